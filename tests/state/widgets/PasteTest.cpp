// A paste of nothing, or of what a field cannot take, in every kind of text field and in every
// field of the program's windows, beside the plain Qt widgets given the same clipboard.
#include "accessories/windows/NotepadEditor.h"
#include "archive/ArchiveModel.h"
#include "localisation/LanguageTables.h"
#include "localisation/MessageTable.h"
#include "mainwindow/windows/ProgramWindows.h"
#include "mainwindow/windows/uMain.h"
#include "state/widgets/Fields.h"
#include "state/widgets/TextValidator.h"
#include "statistics/windows/NotesMemo.h"
#include "support/FakeClock.h"
#include "support/FakePrompter.h"
#include "support/TestProgram.h"
#include "support/TextFields.h"

#include "archive/UserSetup.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// What a clipboard, and the selection, may hold. `offers` is false where it holds no format at
// all: the plain Qt 6.4 editors end at a paste of that, so they are not asked; a field takes
// nothing of it. `textless` where it holds no text any field reads, `huge` where its text is
// longer than any field holds.
struct Contents {
    const char *name;
    bool xOnly;
    bool offers;
    bool textless;
    std::function<void(QClipboard::Mode)> put;
    bool huge = false;
};

void putData(QClipboard::Mode mode, const std::function<void(QMimeData &)> &fill)
{
    auto *data = new QMimeData;
    fill(*data);
    QGuiApplication::clipboard()->setMimeData(data, mode);
}

// Another program copies a text and ends, as a user closes the program copied from: the
// clipboard and the selection are left with no owner.
void copiedByAProgramThatEnded(QClipboard::Mode)
{
    QProcess owner;
    owner.start(QStringLiteral(VENDRAKO_CLIPBOARD_OWNER), {QStringLiteral("gone")});
    ASSERT_TRUE(owner.waitForReadyRead(10000)) << owner.errorString().toStdString();
    QClipboard *clipboard = QGuiApplication::clipboard();
    ASSERT_TRUE(QTest::qWaitFor([&] { return clipboard->text() == QStringLiteral("gone"); }))
        << "the other program holds the clipboard";
    owner.closeWriteChannel();
    ASSERT_TRUE(owner.waitForFinished(10000));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return clipboard->mimeData()->formats().isEmpty() &&
               clipboard->mimeData(QClipboard::Selection)->formats().isEmpty();
    })) << "no program holds it";
}

const QString kHuge = QString(QString(79, u'x') + u'\n').repeated((4 << 20) / 80);

const Contents contents[] = {
    {"nothing", false, false, true,
     [](QClipboard::Mode mode) { QGuiApplication::clipboard()->clear(mode); }},
    // As a window system gives a clipboard no program holds.
    {"no format at all", false, false, true,
     [](QClipboard::Mode mode) { putData(mode, [](QMimeData &) {}); }},
    {"what a program that ended copied", true, false, true, copiedByAProgramThatEnded},
    {"a picture alone", false, true, true,
     [](QClipboard::Mode mode) {
         QImage picture(16, 16, QImage::Format_RGB32);
         picture.fill(Qt::red);
         putData(mode, [&](QMimeData &d) { d.setImageData(picture); });
     }},
    {"HTML alone", false, true, false,
     [](QClipboard::Mode mode) {
         putData(mode, [](QMimeData &d) { d.setHtml(QStringLiteral("<b>Zimn\u00E9</b>")); });
     }},
    {"rich text alone", false, true, true,
     [](QClipboard::Mode mode) {
         putData(mode, [](QMimeData &d) {
             d.setData(QStringLiteral("text/rtf"), QByteArrayLiteral("{\\rtf1 Zimn\\'e9}"));
         });
     }},
    {"an empty text", false, true, true,
     [](QClipboard::Mode mode) { QGuiApplication::clipboard()->setText(QString(), mode); }},
    {"a text", false, true, false,
     [](QClipboard::Mode mode) {
         QGuiApplication::clipboard()->setText(QStringLiteral("Zimne\u0301 4"), mode);
     }},
    {"a huge text", false, true, false,
     [](QClipboard::Mode mode) { QGuiApplication::clipboard()->setText(kHuge, mode); }, true},
};

QTextDocument *documentOf(QWidget *field)
{
    if (auto *memo = qobject_cast<QPlainTextEdit *>(field))
        return memo->document();
    if (auto *editor = qobject_cast<QTextEdit *>(field))
        return editor->document();
    return nullptr;
}

QTextCursor cursorOf(QWidget *field)
{
    if (auto *memo = qobject_cast<QPlainTextEdit *>(field))
        return memo->textCursor();
    return static_cast<QTextEdit *>(field)->textCursor();
}

// What the field holds, with its format, what it can take back and, unless left out, where its
// cursor and selection stand.
std::string stateOf(QWidget *field, bool cursorToo = true)
{
    if (auto *date = qobject_cast<DateField *>(field))
        return lineOf(field)->text().toStdString() + " | typed " + date->typedText().toStdString();
    std::string cursorAt;
    std::string history;
    std::string text;
    if (QLineEdit *edit = lineOf(field)) {
        text = edit->text().toStdString();
        cursorAt = std::to_string(edit->selectionStart()) + "+" +
                   std::to_string(edit->selectionLength()) + " at " +
                   std::to_string(edit->cursorPosition());
        history = std::string(edit->isUndoAvailable() ? " undo" : "") +
                  (edit->isRedoAvailable() ? " redo" : "");
    } else {
        QTextDocument *document = documentOf(field);
        const QTextCursor cursor = cursorOf(field);
        text = document->toHtml().toStdString();
        cursorAt = std::to_string(cursor.anchor()) + "-" + std::to_string(cursor.position());
        history = " undo " + std::to_string(document->availableUndoSteps()) + " redo " +
                  std::to_string(document->availableRedoSteps());
    }
    return text + " |" + (cursorToo ? " " + cursorAt : std::string()) + history;
}

bool available(const Contents &c, QClipboard::Mode mode)
{
    const bool x = QGuiApplication::platformName() == QStringLiteral("xcb");
    return (!c.xOnly || x) &&
           (mode != QClipboard::Selection || QGuiApplication::clipboard()->supportsSelection());
}

// "abc" with "b" selected; a date field holds its date.
void fill(QWidget *field)
{
    if (qobject_cast<DateField *>(field))
        return;
    if (QLineEdit *edit = lineOf(field)) {
        edit->setText(QStringLiteral("abc"));
        edit->setSelection(1, 1);
        return;
    }
    if (auto *memo = qobject_cast<QPlainTextEdit *>(field))
        memo->setPlainText(QStringLiteral("abc"));
    else
        static_cast<QTextEdit *>(field)->setPlainText(QStringLiteral("abc"));
    QTextCursor cursor = cursorOf(field);
    cursor.setPosition(1);
    cursor.setPosition(2, QTextCursor::KeepAnchor);
    if (auto *memo = qobject_cast<QPlainTextEdit *>(field))
        memo->setTextCursor(cursor);
    else
        static_cast<QTextEdit *>(field)->setTextCursor(cursor);
}

// A field of each kind the program builds, and the plain Qt widget it stands beside.
struct Kind {
    const char *name;
    std::function<std::unique_ptr<QWidget>()> make;
    std::function<std::unique_ptr<QWidget>()> plain;
    // Of what it holds; 0 where the field reads what comes in otherwise, -1 for none: a huge
    // text is then not tried, as an editor lays out megabytes for long.
    int limit;
};

std::unique_ptr<QWidget> plainLine()
{
    return std::make_unique<QLineEdit>();
}

struct DateServices {
    FakePrompter prompter;
    MessageTable messages;
    FakeClock clock{QDate(2026, 12, 16)};
    DateServices() { messages.fill(languageTable(Jazyk_anglicky)); }
};

std::unique_ptr<QWidget> dateField()
{
    static DateServices services;
    auto field = std::make_unique<DateField>();
    field->setServices(services.prompter, services.messages, services.clock);
    field->setDate(QDate(2024, 12, 15));
    return field;
}

const Kind kinds[] = {
    {"the notepad", [] { return std::make_unique<NotepadEditor>(); },
     [] { return std::make_unique<QTextEdit>(); }, -1},
    {"the notes", [] { return std::make_unique<NotesMemo>(); },
     [] { return std::make_unique<QPlainTextEdit>(); }, CommentsCharsCount},
    {"a plain field",
     [] { return lineWith([](QLineEdit *e) { return new ComposingValidator(e); }); }, plainLine,
     40},
    {"a field for a file",
     [] { return lineWith([](QLineEdit *e) { return new LineSafeValidator(e); }); }, plainLine, 40},
    {"an entry field", [] { return std::make_unique<EntryField>(Fields::Kind::Text, 40); },
     plainLine, 40},
    {"a number field", [] { return std::make_unique<EntryField>(Fields::Kind::Integer, 9); },
     plainLine, 9},
    {"a choice", [] { return choiceOfEntryField(Fields::Kind::Text, 40); }, editableChoice, 40},
    {"a date field", dateField, plainLine, 0},
};

} // namespace

// Of a clipboard that holds nothing a plain widget takes, a field takes nothing either: nothing
// of it changes, the selection stays, nothing is added to its undo history, and typing after it
// joins the typing before as if no paste had come. What a plain widget takes, the field takes as
// its rules let it, within its limit, as one step that undo takes back.
TEST(Paste, AFieldTakesOfAClipboardOnlyWhatAPlainWidgetTakes)
{
    for (const Kind &kind : kinds) {
        for (const PasteWay &way : pasteWays()) {
            for (const Contents &c : contents) {
                if (!available(c, way.mode) || (c.huge && kind.limit < 0))
                    continue;
                SCOPED_TRACE(std::string(kind.name) + ", " + way.name + ", " + c.name);
                const std::unique_ptr<QWidget> field = kind.make();
                const std::unique_ptr<QWidget> twin = kind.make();
                for (QWidget *w : {field.get(), twin.get()}) {
                    w->show();
                    fill(w);
                }
                const std::string before = stateOf(field.get(), !way.placesCursor);
                // Of a huge text a plain widget takes its most; it is not asked, as a plain
                // editor lays out megabytes for long.
                bool takes = c.huge;
                if (c.offers && !c.huge) {
                    const std::unique_ptr<QWidget> plain = kind.plain();
                    plain->show();
                    c.put(way.mode);
                    way.paste(plain.get());
                    takes = !textOf(plain.get()).isEmpty();
                }
                c.put(way.mode);
                way.paste(field.get());
                if (!takes) {
                    EXPECT_EQ(stateOf(field.get(), !way.placesCursor), before);
                    if (way.placesCursor)
                        continue;
                    for (QWidget *w : {field.get(), twin.get()}) {
                        QTest::keyClicks(w, QStringLiteral("d"));
                        press(w, Qt::CTRL | Qt::Key_Z);
                    }
                    EXPECT_EQ(stateOf(field.get()), stateOf(twin.get()));
                    continue;
                }
                const QString text = textOf(field.get());
                if (kind.limit > 0) {
                    EXPECT_LE(text.size(), kind.limit);
                }
                if (stateOf(field.get()) != before) {
                    press(field.get(), Qt::CTRL | Qt::Key_Z);
                    EXPECT_EQ(textOf(field.get()), textOf(twin.get()));
                }
            }
        }
    }
}

namespace {

// Every window of the program with its fields, as a user reaches them.
class PasteInWindows : public ::testing::Test, protected TestProgram {
protected:
    void SetUp() override { build().FormShow(); }

    // Every field a user types text into: a line edit, the edit of an editable choice, a date
    // field, a memo and the notepad. The year box of a drop-down calendar is Qt's own.
    QList<QWidget *> fields() const
    {
        QList<QWidget *> found;
        for (QWidget *w : main->findChildren<QWidget *>()) {
            if (auto *edit = qobject_cast<QLineEdit *>(w)) {
                auto *choice = qobject_cast<QComboBox *>(edit->parentWidget());
                if (qobject_cast<QAbstractSpinBox *>(edit->parentWidget()))
                    continue;
                if (choice && choice->lineEdit() == edit)
                    found << choice;
                else if (!edit->isReadOnly())
                    found << edit;
            } else if (qobject_cast<DateField *>(w)) {
                found << w;
            } else if (auto *memo = qobject_cast<QPlainTextEdit *>(w)) {
                if (!memo->isReadOnly())
                    found << memo;
            } else if (auto *editor = qobject_cast<QTextEdit *>(w)) {
                if (!editor->isReadOnly())
                    found << editor;
            }
        }
        return found;
    }
};

} // namespace

// Every text field of every window, whatever its kind, takes nothing of a clipboard that holds no
// text, and ends nothing.
TEST_F(PasteInWindows, EveryFieldTakesNothingOfAClipboardWithoutText)
{
    const QList<QWidget *> all = fields();
    QStringList names;
    for (QWidget *field : all)
        names << field->objectName();
    // Selecting in a field may take the selection: what is pasted is put in after.
    for (const PasteWay &way : pasteWays()) {
        for (const Contents &c : contents) {
            if (!available(c, way.mode) || !c.textless)
                continue;
            for (QWidget *field : all) {
                SCOPED_TRACE(field->objectName().toStdString() + ", " + way.name + ", " + c.name);
                fill(field);
                const std::string before = stateOf(field, !way.placesCursor);
                c.put(way.mode);
                way.paste(field);
                EXPECT_EQ(stateOf(field, !way.placesCursor), before);
            }
        }
    }
    for (const char *name : {"richMainfN", "memoCommentspCfIC", "txtPoznamkafD", "txtDatumfD",
                             "comboPopisfNN", "txtArchiveNamefAN", "txtPriklad", "txtSearchfC"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
}
