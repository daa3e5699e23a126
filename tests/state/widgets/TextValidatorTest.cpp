#include "state/widgets/TextValidator.h"

#include "accessories/windows/NotepadEditor.h"
#include "archive/Cp1250.h"
#include "mainwindow/windows/ProgramWindows.h"
#include "mainwindow/windows/uMain.h"
#include "state/widgets/Fields.h"
#include "statistics/windows/NotesMemo.h"
#include "support/DecomposedTexts.h"
#include "support/TestProgram.h"
#include "support/TextFields.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

void commit(QLineEdit *edit, const QString &text, int replaceFrom = 0, int replaceLength = 0)
{
    QInputMethodEvent event;
    event.setCommitString(text, replaceFrom, replaceLength);
    QApplication::sendEvent(edit, &event);
}

void paste(QLineEdit *edit, const QString &text)
{
    QApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

void drop(QLineEdit *edit, const QString &text)
{
    QMimeData data;
    data.setText(text);
    const QPoint at = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &move);
    QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &dropped);
}

void pasteFromTheMenu(QLineEdit *edit, const QString &text)
{
    QApplication::clipboard()->setText(text);
    QContextMenuEvent event(QContextMenuEvent::Mouse, edit->rect().center(),
                            edit->mapToGlobal(edit->rect().center()));
    QApplication::sendEvent(edit, &event);
    auto *menu = edit->findChild<QMenu *>();
    ASSERT_NE(menu, nullptr);
    const QList<QAction *> items = menu->actions();
    const auto paste = std::find_if(items.begin(), items.end(), [](QAction *a) {
        return a->text().startsWith(QStringLiteral("&Paste"));
    });
    ASSERT_NE(paste, items.end());
    (*paste)->trigger();
    delete menu;
}

const struct {
    const char *name;
    std::function<void(QLineEdit *, const QString &)> bring;
} ways[] = {
    {"committed", [](QLineEdit *e, const QString &t) { commit(e, t); }},
    {"pasted", paste},
    {"dropped", drop},
    {"pasted from the menu", pasteFromTheMenu},
};

} // namespace

TEST(ComposingValidator, TheCursorStaysAfterWhatStoodBeforeIt)
{
    const struct {
        const char *text;
        int pos;
        const char *composed;
        int composedPos;
    } cases[] = {
        {"Kon\u030Cia", 4, "Ko\u0148ia", 3},
        {"Kon\u030Cia", 5, "Ko\u0148ia", 4},
        // Between a letter and its mark the cursor goes after the letter made of them.
        {"Kon\u030Cia", 3, "Ko\u0148ia", 3},
        {"e\u0301e\u0301e\u0301", 6, "\u00E9\u00E9\u00E9", 3},
        {"Zimne\u0301", 0, "Zimn\u00E9", 0},
        {"Koňa", 2, "Koňa", 2},
    };
    QLineEdit edit;
    const ComposingValidator validator(&edit);
    for (const auto &c : cases) {
        QString text = QString::fromUtf8(c.text);
        int pos = c.pos;
        EXPECT_EQ(validator.validate(text, pos), QValidator::Acceptable);
        EXPECT_EQ(text.toStdString(), c.composed) << c.text;
        EXPECT_EQ(pos, c.composedPos) << c.text;
    }
}

TEST(ComposingValidator, AMarkTypedAfterItsLetterMakesOneLetter)
{
    EntryField field(Fields::Kind::Text, 30);
    QTest::keyClicks(&field, QStringLiteral("Kon"));
    QKeyEvent caron(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("\u030C"));
    QApplication::sendEvent(&field, &caron);
    QTest::keyClick(&field, Qt::Key_A);
    EXPECT_EQ(field.text(), QStringLiteral("Ko\u0148a"));
    EXPECT_EQ(field.cursorPosition(), 4);
}

// Composed, the text fits: the limit cuts what comes in only after it is composed.
TEST(ComposingValidator, WhatFitsComposedIsTakenWholeAtTheLimit)
{
    QString decomposed;
    for (int i = 0; i < 30; ++i)
        decomposed += QStringLiteral("e\u0301");
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        EntryField field(Fields::Kind::Text, 30);
        field.show();
        way.bring(&field, QStringLiteral("a") + decomposed);
        EXPECT_EQ(field.text(), QStringLiteral("a") + QString(29, u'\u00E9'));
        EXPECT_EQ(field.cursorPosition(), 30);

        // In the middle.
        field.setText(QStringLiteral("abcd"));
        field.setCursorPosition(2);
        way.bring(&field, QStringLiteral("Kon\u030C"));
        EXPECT_EQ(field.text(), QStringLiteral("abKo\u0148cd"));
        EXPECT_EQ(field.cursorPosition(), 5);
    }
}

namespace {

// The entry fields of the data-entry windows and the diary, as a user reaches them.
class EntryFieldsTest : public ::testing::Test, protected TestProgram {
protected:
    void SetUp() override { build().FormShow(); }

    QLineEdit *field(const char *window, const char *name) const
    {
        QWidget *w = main->windows().window(QString::fromLatin1(window));
        if (auto *combo = w->findChild<QComboBox *>(QString::fromLatin1(name)))
            return combo->lineEdit();
        return w->findChild<QLineEdit *>(QString::fromLatin1(name));
    }
};

} // namespace

TEST_F(EntryFieldsTest, LettersThatComeWithTheirMarksApartAreTakenComposed)
{
    const struct {
        const char *window;
        const char *name;
    } fields[] = {
        {"formNewCar", "txtVozidlofNC"},
        {"formNewCosts", "comboPopisfNN"},
        {"formDiary", "txtPoznamkafD"},
    };
    for (const auto &f : fields) {
        QLineEdit *edit = field(f.window, f.name);
        ASSERT_NE(edit, nullptr) << f.name;
        for (const DecomposedText &c : decomposedTexts()) {
            for (const auto &way : {ways[0], ways[1]}) {
                SCOPED_TRACE(std::string(f.name) + " " + c.name + " " + way.name);
                edit->clear();
                way.bring(edit, c.text);
                EXPECT_EQ(edit->text().toStdString(), c.inField.toStdString());
            }
        }
    }
}

namespace {

// The widget a user's keys and input method reach: an editable choice takes them for its edit.
QWidget *receiver(QLineEdit *edit)
{
    auto *choice = qobject_cast<QComboBox *>(edit->parentWidget());
    return choice && choice->lineEdit() == edit ? static_cast<QWidget *>(choice) : edit;
}

void commitTo(QLineEdit *edit, const QString &text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(receiver(edit), &event);
}

void pasteWith(QLineEdit *edit, const QString &text, const QKeySequence &keys)
{
    QApplication::clipboard()->setText(text);
    const QKeyCombination key = keys[0];
    QTest::keyClick(receiver(edit), key.key(), key.keyboardModifiers());
}

void typeMarks(QLineEdit *edit, const QString &marks)
{
    for (QChar mark : marks) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(mark));
        QApplication::sendEvent(receiver(edit), &key);
    }
}

// Letters as other programs give them, base and mark apart, and as they are stored.
const struct {
    const char *apart;
    const char *whole;
} letters[] = {
    {"e\u0301", "\u00E9"}, {"n\u030C", "\u0148"}, {"u\u0301", "\u00FA"}, {"o\u0302", "\u00F4"},
    {"C\u030C", "\u010C"}, {"a\u0308", "\u00E4"}, {"l\u030C", "\u013E"}, {"Z", "Z"},
};

// `count` letters, base and mark apart, and as they are stored.
std::pair<QString, QString> lettersApart(int count)
{
    std::pair<QString, QString> out;
    for (int i = 0; i < count; ++i) {
        const auto &l = letters[std::size_t(i) % std::size(letters)];
        out.first += QString::fromUtf8(l.apart);
        out.second += QString::fromUtf8(l.whole);
    }
    return out;
}

} // namespace

// Every field a user types text into, plain or the edit of an editable choice, stores what comes
// in by every way as it is stored: whole when it fits composed, else cut between whole letters.
TEST_F(EntryFieldsTest, EveryTextFieldCountsWhatComesInComposedAndNeverPartsALetterFromItsMark)
{
    const struct {
        const char *name;
        std::function<void(QLineEdit *, const QString &)> bring;
    } ways[] = {
        {"committed", commitTo},
        {"pasted with Ctrl+V",
         [](QLineEdit *e, const QString &t) {
             pasteWith(e, t, QKeySequence(Qt::CTRL | Qt::Key_V));
         }},
        {"pasted with Shift+Insert",
         [](QLineEdit *e, const QString &t) {
             pasteWith(e, t, QKeySequence(Qt::SHIFT | Qt::Key_Insert));
         }},
        {"pasted from the menu", pasteFromTheMenu},
        {"dropped", drop},
    };
    QStringList fields;
    for (QWidget *window : main->windows().all()) {
        for (QLineEdit *edit : window->findChildren<QLineEdit *>()) {
            auto *field = qobject_cast<EntryField *>(edit);
            if (!qobject_cast<const ComposingValidator *>(edit->validator()) ||
                edit->isReadOnly() || (field && field->kind() != Fields::Kind::Text))
                continue;
            const QString name = receiver(edit)->objectName();
            // A field whose window rewrites what comes in (the About window's code, kept in
            // small letters) stores its own form of these letters.
            edit->clear();
            commitTo(edit, QStringLiteral("Z"));
            const bool rewritten = edit->text() != QStringLiteral("Z");
            edit->clear();
            if (rewritten)
                continue;
            fields << name;
            const int limit = edit->maxLength();
            const bool lineSafe = qobject_cast<const LineSafeValidator *>(edit->validator());
            for (const auto &way : ways) {
                SCOPED_TRACE(name.toStdString() + " " + way.name);
                // At the limit, and over it.
                for (const int count : {limit, limit + 3}) {
                    const auto [apart, whole] = lettersApart(count);
                    edit->clear();
                    way.bring(edit, apart);
                    EXPECT_EQ(edit->text().toStdString(), whole.first(limit).toStdString());
                }
                // A mark that makes no letter with its "n": a field for a file refuses it,
                // another keeps it; where the limit falls between them, neither comes in.
                const QString spain = QStringLiteral("Espan\u0303a");
                edit->clear();
                way.bring(edit, spain);
                EXPECT_EQ(edit->text(), lineSafe ? QString() : spain);
                edit->clear();
                const QString before(limit - 5, u'x');
                way.bring(edit, before + spain);
                EXPECT_EQ(edit->text(), before + QStringLiteral("Espa"));
            }
            // A mark alone in a full field joins the letter before it.
            for (const auto &way : {ways[0], ways[1]}) {
                SCOPED_TRACE(name.toStdString() + " a mark " + way.name);
                edit->clear();
                way.bring(edit, QString(limit, u'e'));
                way.bring(edit, QStringLiteral("\u0301"));
                EXPECT_EQ(edit->text(), QString(limit - 1, u'e') + u'\u00E9');
            }
            // Typed at the limit, where a field has one; a formula's field takes its keys itself.
            if (limit == QLineEdit().maxLength())
                continue;
            SCOPED_TRACE(name.toStdString() + " a mark typed");
            edit->setText(QString(limit - 2, u'a') + QStringLiteral("Zn"));
            typeMarks(edit, QStringLiteral("\u030C"));
            EXPECT_EQ(edit->text(), QString(limit - 2, u'a') + QStringLiteral("Z\u0148"));
            EXPECT_EQ(edit->cursorPosition(), limit);
            typeMarks(edit, QStringLiteral("\u0301"));
            EXPECT_EQ(edit->text(), QString(limit - 2, u'a') + QStringLiteral("Z\u0148"))
                << "no letter of the code page has two marks";
            edit->clear();
        }
    }
    for (const char *name :
         {"txtVozidlofNC", "comboPopisfNN", "comboPredmetfOCH", "txtPoznamkafD", "txtSearchfC"})
        EXPECT_TRUE(fields.contains(QString::fromLatin1(name))) << name;
}

namespace {

// Where the cursor stands, or -1 while something is selected.
int cursorOf(QWidget *field)
{
    if (QLineEdit *edit = lineOf(field))
        return edit->hasSelectedText() ? -1 : edit->cursorPosition();
    QTextCursor cursor = qobject_cast<QPlainTextEdit *>(field)
                             ? static_cast<QPlainTextEdit *>(field)->textCursor()
                             : static_cast<QTextEdit *>(field)->textCursor();
    return cursor.hasSelection() ? -1 : cursor.position();
}

void dropInto(QWidget *field, const QString &text)
{
    QMimeData data;
    data.setText(text);
    QWidget *surface = surfaceOf(field);
    const QPoint at = caretOf(field);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &move);
    QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &dropped);
}

// What a field holds, and where its cursor stands ("selected" while something is).
std::string stateOf(QWidget *field)
{
    const int cursor = cursorOf(field);
    return textOf(field).toStdString() + " | " +
           (cursor < 0 ? std::string("selected") : std::to_string(cursor));
}

// A text with the cursor after it.
std::string at(const QString &text)
{
    return text.toStdString() + " | " + std::to_string(text.size());
}

// Each way text comes into a field: each way a paste comes, a drop and an input method; those of
// the selection only where the system has one.
struct UndoWay {
    const char *name;
    bool selection;
    std::function<void(QWidget *, const QString &)> bring;
};

const std::vector<UndoWay> &undoWays()
{
    static const std::vector<UndoWay> ways = [] {
        std::vector<UndoWay> all;
        for (const PasteWay &way : pasteWays())
            all.push_back(
                {way.name, way.mode == QClipboard::Selection, [&way](QWidget *f, const QString &t) {
                     QApplication::clipboard()->setText(t, way.mode);
                     way.paste(f);
                 }});
        all.push_back({"a drop", false, dropInto});
        all.push_back({"an input method", false, [](QWidget *f, const QString &t) {
                           QInputMethodEvent event;
                           event.setCommitString(t);
                           QApplication::sendEvent(f, &event);
                       }});
        all.push_back(
            {"an input method that shows it first", false, [](QWidget *f, const QString &t) {
                 for (qsizetype shown = 1; shown <= t.size(); ++shown) {
                     QInputMethodEvent composing(t.first(shown), {});
                     QApplication::sendEvent(f, &composing);
                 }
                 QInputMethodEvent event;
                 event.setCommitString(t);
                 QApplication::sendEvent(f, &event);
             }});
        return all;
    }();
    return ways;
}

// The fields a user types into, and texts of the kind each takes: typed, brought in twice (the
// first beginning with a mark that joins the letter typed last), typed after.
struct UndoField {
    const char *name;
    std::function<std::unique_ptr<QWidget>()> make;
    bool digits = false;
};

const UndoField undoFields[] = {
    {"a plain field",
     [] { return lineWith([](QLineEdit *e) { return new ComposingValidator(e); }); }},
    {"a field for a file",
     [] { return lineWith([](QLineEdit *e) { return new LineSafeValidator(e); }); }},
    {"an entry field", [] { return std::make_unique<EntryField>(Fields::Kind::Text, 40); }},
    {"a number field", [] { return std::make_unique<EntryField>(Fields::Kind::Integer, 9); }, true},
    {"an amount field", [] { return std::make_unique<EntryField>(Fields::Kind::Decimal, 9); },
     true},
    {"a choice", [] { return choiceOfEntryField(Fields::Kind::Text, 40); }},
    {"the notes", [] { return std::make_unique<NotesMemo>(); }},
    {"the notepad", [] { return std::make_unique<NotepadEditor>(); }},
};

} // namespace

// What comes in by any way is one step of the undo history of its own, as a paste is in a plain
// line edit: Ctrl+Z takes back that alone and leaves the cursor where it stood, Ctrl+Y and
// Ctrl+Shift+Z bring it back, and so do the menu's Undo and Redo.
TEST(ComposingValidator, WhatComesInIsOneStepToUndoAndRedo)
{
    for (const UndoField &f : undoFields) {
        const QString typed = f.digits ? QStringLiteral("12") : QStringLiteral("abc");
        const QString first = f.digits ? QStringLiteral("34") : QStringLiteral("\u0301Kon\u030C");
        const QString second = f.digits ? QStringLiteral("56") : QStringLiteral("uvw");
        const QString once = f.digits ? QStringLiteral("1234") : QStringLiteral("ab\u0107Ko\u0148");
        const QString twice = once + second;
        const QString last = f.digits ? QStringLiteral("7") : QStringLiteral("q");
        for (const UndoWay &way : undoWays()) {
            if (way.selection && !QApplication::clipboard()->supportsSelection())
                continue;
            SCOPED_TRACE(std::string(f.name) + ", " + way.name);
            const std::unique_ptr<QWidget> field = f.make();
            field->show();
            field->setFocus();
            QWidget *w = field.get();
            QTest::keyClicks(w, typed);
            way.bring(w, first);
            ASSERT_EQ(stateOf(w), at(once));
            if (QLineEdit *edit = lineOf(w)) {
                // The step begins and ends unheard: the cursor moves once, past what came in.
                QSignalSpy moves(edit, &QLineEdit::cursorPositionChanged);
                QSignalSpy selections(edit, &QLineEdit::selectionChanged);
                way.bring(w, second);
                EXPECT_EQ(moves.size(), 1);
                EXPECT_EQ(selections.size(), 0);
            } else {
                way.bring(w, second);
            }
            ASSERT_EQ(stateOf(w), at(twice));

            press(w, Qt::CTRL | Qt::Key_Z);
            EXPECT_EQ(stateOf(w), at(once));
            press(w, Qt::CTRL | Qt::Key_Z);
            EXPECT_EQ(stateOf(w), at(typed));
            press(w, Qt::CTRL | Qt::Key_Y);
            EXPECT_EQ(stateOf(w), at(once));
            press(w, Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
            EXPECT_EQ(stateOf(w), at(twice));
            chooseFromTheMenu(w, QStringLiteral("&Undo"));
            EXPECT_EQ(stateOf(w), at(once));
            chooseFromTheMenu(w, QStringLiteral("&Redo"));
            EXPECT_EQ(stateOf(w), at(twice));
            // Typing goes on where the cursor stands, a step of its own, as after a line edit's
            // own paste; a text editor would join it to what came in. The typing after it joins
            // it as typing does.
            QTest::keyClicks(w, last + last);
            EXPECT_EQ(stateOf(w), at(twice + last + last));
            press(w, Qt::CTRL | Qt::Key_Z);
            EXPECT_EQ(stateOf(w), at(twice));
            press(w, Qt::CTRL | Qt::Key_Y);
            EXPECT_EQ(stateOf(w), at(twice + last + last));
        }
    }
}

// A mark typed on its own joins the letter before; Ctrl+Z takes back the mark alone and leaves
// the cursor after the letter, as it stood, with nothing selected.
TEST(ComposingValidator, AMarkTypedAloneIsOneStepToUndoAndRedo)
{
    for (const UndoField &f : undoFields) {
        if (f.digits)
            continue;
        SCOPED_TRACE(f.name);
        const std::unique_ptr<QWidget> field = f.make();
        field->show();
        field->setFocus();
        QWidget *w = field.get();
        QTest::keyClicks(w, QStringLiteral("abe"));
        QKeyEvent mark(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("\u0301"));
        QApplication::sendEvent(w, &mark);
        ASSERT_EQ(stateOf(w), at(QStringLiteral("ab\u00E9")));
        press(w, Qt::CTRL | Qt::Key_Z);
        EXPECT_EQ(stateOf(w), at(QStringLiteral("abe")));
        press(w, Qt::CTRL | Qt::Key_Y);
        EXPECT_EQ(stateOf(w), at(QStringLiteral("ab\u00E9")));
        QTest::keyClicks(w, QStringLiteral("r"));
        EXPECT_EQ(stateOf(w), at(QStringLiteral("ab\u00E9r")));
        press(w, Qt::CTRL | Qt::Key_Z);
        EXPECT_EQ(stateOf(w), at(QStringLiteral("ab\u00E9")));
    }
}

// What comes in over a selection takes its place in one step, also where it begins with a mark
// that joins the letter before the selection: Ctrl+Z brings back what was selected alone, in a
// line edit selected again, as after the edit's own paste (a text editor's cursor follows it).
TEST(ComposingValidator, WhatTakesTheSelectionsPlaceIsOneStep)
{
    for (const UndoField &f : undoFields) {
        if (f.digits)
            continue;
        for (const UndoWay &way : undoWays()) {
            // A drop goes where it is dropped, and the selection's own ways need no selection.
            if (way.selection || std::string(way.name) == "a drop")
                continue;
            SCOPED_TRACE(std::string(f.name) + ", " + way.name);
            const std::unique_ptr<QWidget> field = f.make();
            // A text editor takes the selection out as a composition begins, a step of its own.
            if (!lineOf(field.get()) &&
                std::string(way.name) == "an input method that shows it first")
                continue;
            field->show();
            field->setFocus();
            QWidget *w = field.get();
            QTest::keyClicks(w, QStringLiteral("abcXY"));
            press(w, Qt::SHIFT | Qt::Key_Left);
            press(w, Qt::SHIFT | Qt::Key_Left);
            way.bring(w, QStringLiteral("\u0301z"));
            ASSERT_EQ(stateOf(w), at(QStringLiteral("ab\u0107z")));
            press(w, Qt::CTRL | Qt::Key_Z);
            EXPECT_EQ(stateOf(w), lineOf(w) ? "abcXY | selected" : at(QStringLiteral("abcXY")));
            press(w, Qt::CTRL | Qt::Key_Y);
            EXPECT_EQ(stateOf(w), at(QStringLiteral("ab\u0107z")));
        }
    }
}

// A letter typed over a letter selected, taken back and brought back: what is typed next goes
// where the cursor stands. The edit's own redo leaves a selection that begins before the text,
// which the next key would take out of the middle of it.
TEST(ComposingValidator, WhatIsTypedAfterARedoGoesWhereTheCursorStands)
{
    for (const UndoField &f : undoFields) {
        if (f.digits)
            continue;
        SCOPED_TRACE(f.name);
        const std::unique_ptr<QWidget> field = f.make();
        field->show();
        field->setFocus();
        QWidget *w = field.get();
        QTest::keyClicks(w, QStringLiteral("abcd"));
        press(w, Qt::SHIFT | Qt::Key_Left);
        QTest::keyClicks(w, QStringLiteral("x"));
        press(w, Qt::CTRL | Qt::Key_Z);
        ASSERT_EQ(textOf(w), QStringLiteral("abcd"));
        press(w, Qt::CTRL | Qt::Key_Y);
        EXPECT_EQ(stateOf(w), at(QStringLiteral("abcx")));
        QTest::keyClicks(w, QStringLiteral("q"));
        EXPECT_EQ(stateOf(w), at(QStringLiteral("abcxq")));
    }
}

// A window that follows a field's edits hears each thing that comes in once, with the text it
// made, as after the edit's own paste: the step's boundaries are no edits of their own.
TEST(ComposingValidator, WhatComesInIsOneEditToWhoeverFollowsTheField)
{
    for (const UndoField &f : undoFields) {
        for (const UndoWay &way : undoWays()) {
            if (way.selection && !QApplication::clipboard()->supportsSelection())
                continue;
            const std::unique_ptr<QWidget> field = f.make();
            QLineEdit *edit = lineOf(field.get());
            if (!edit)
                continue;
            SCOPED_TRACE(std::string(f.name) + ", " + way.name);
            field->show();
            field->setFocus();
            const QString typed = f.digits ? QStringLiteral("12") : QStringLiteral("abc");
            const QString brought = f.digits ? QStringLiteral("34") : QStringLiteral("xyz");
            QTest::keyClicks(field.get(), typed);
            QSignalSpy edited(edit, &QLineEdit::textEdited);
            QSignalSpy changed(edit, &QLineEdit::textChanged);
            way.bring(field.get(), brought);
            ASSERT_EQ(edit->text(), typed + brought);
            EXPECT_EQ(changed.size(), 1);
            ASSERT_EQ(edited.size(), 1);
            EXPECT_EQ(edited.front().front().toString(), typed + brought);
        }
    }
}

namespace {

// What a line edit holds as the fields store it, composed: the text, where the cursor stands
// and what is chosen, counted in composed letters.
struct Shown {
    QString text;
    int cursor = 0;
    int from = 0; // what is chosen, [from, to)
    int to = 0;
    bool operator==(const Shown &) const = default;
};

Shown shownIn(const QLineEdit *edit)
{
    const QString text = edit->text();
    const auto letters = [&](int pos) {
        return int(
            Cp1250::composed(QStringView(text).first(std::clamp(pos, 0, int(text.size())))).size());
    };
    Shown s{Cp1250::composed(text), letters(edit->cursorPosition())};
    if (edit->hasSelectedText()) {
        s.from = letters(edit->selectionStart());
        s.to = letters(edit->selectionEnd());
    }
    return s;
}

std::string told(const Shown &s)
{
    std::string out = s.text.toStdString() + " | " + std::to_string(s.cursor);
    if (s.to > s.from)
        out += ", [" + std::to_string(s.from) + ", " + std::to_string(s.to) + ") chosen";
    return out;
}

// Where a plain line edit's text, base and mark apart, stands after `letters` composed letters.
int positionIn(const QLineEdit *edit, int letters)
{
    int pos = 0;
    while (pos < edit->text().size() &&
           (Cp1250::composed(QStringView(edit->text()).first(pos + 1)).size() <= letters))
        ++pos;
    return pos;
}

void clickBefore(QLineEdit *edit, int pos)
{
    for (int x = 0; x < edit->width(); ++x) {
        const QPoint at(x, edit->height() / 2);
        if (edit->cursorPositionAt(at) == pos) {
            QTest::mouseClick(edit, Qt::LeftButton, {}, at);
            return;
        }
    }
    ADD_FAILURE() << "no place to click before letter " << pos;
}

// A field and a plain line edit side by side, given the same keys, clicks and texts; what comes
// into the field by a way of its own comes into the plain edit by its own paste, base and mark
// apart. The plain edit is what each step should leave, but for its redo: it puts the cursor a
// letter after where it stood before an insertion and may leave chosen a letter that nobody
// chose; there what a redo should leave is what the undo before it took back.
class Beside {
public:
    Beside(QWidget *field, int limit) : m_field(field), m_edit(lineOf(field)), m_limit(limit)
    {
        for (QWidget *w : {m_field, static_cast<QWidget *>(&m_plain)}) {
            w->show();
            w->setFocus();
        }
    }

    void type(const QString &keys)
    {
        for (QChar key : keys) {
            const Shown now = expected();
            QTest::keyClicks(m_field, QString(key));
            // A full field takes no more letters; the plain edit has no limit of its own.
            if (now.text.size() - (now.to - now.from) < m_limit)
                QTest::keyClicks(&m_plain, QString(key));
        }
        heard();
    }
    void press(QKeyCombination key)
    {
        QTest::keyClick(m_field, key.key(), key.keyboardModifiers());
        QTest::keyClick(&m_plain, key.key(), key.keyboardModifiers());
        heard();
    }
    void click(int letter)
    {
        clickBefore(m_edit, letter);
        clickBefore(&m_plain, positionIn(&m_plain, letter));
        heard();
    }
    void bring(const std::function<void(QWidget *, const QString &)> &way, const QString &text)
    {
        way(m_field, text);
        QApplication::clipboard()->setText(text);
        QTest::keyClick(&m_plain, Qt::Key_V, Qt::ControlModifier);
        heard();
    }
    void undo()
    {
        if (m_plain.isUndoAvailable())
            m_undone.push_back(expected());
        QTest::keyClick(m_field, Qt::Key_Z, Qt::ControlModifier);
        m_plain.undo();
        heard();
    }
    void redo()
    {
        const bool redone = m_plain.isRedoAvailable();
        QTest::keyClick(m_field, Qt::Key_Y, Qt::ControlModifier);
        m_plain.redo();
        if (!redone || m_undone.empty())
            return;
        m_expected = m_undone.back();
        m_undone.pop_back();
        // Typing goes on in the plain edit where it should have stood.
        const int cursor = positionIn(&m_plain, m_expected.cursor);
        if (m_expected.to == m_expected.from &&
            (m_plain.hasSelectedText() || m_plain.cursorPosition() != cursor))
            m_plain.setCursorPosition(cursor);
    }

    Shown expected() const { return m_expected; }
    Shown shown() const { return shownIn(m_edit); }

private:
    void heard()
    {
        m_expected = shownIn(&m_plain);
        if (!m_plain.isRedoAvailable())
            m_undone.clear();
    }

    QWidget *m_field;
    QLineEdit *m_edit;
    int m_limit;
    QLineEdit m_plain;
    Shown m_expected;
    std::vector<Shown> m_undone;
};

} // namespace

// A mark that joins the letter before it, by whatever way it comes and wherever it lands, is
// taken back and brought back as a step of its own, with nothing chosen that the user did not
// choose: a letter left chosen after a redo is what the next key takes out.
TEST(ComposingValidator, AMarkJoinedToItsLetterComesBackWithNothingChosen)
{
    const struct {
        const char *name;
        std::function<std::unique_ptr<QWidget>(int limit)> make;
    } fields[] = {
        {"a plain field",
         [](int limit) {
             auto edit = std::make_unique<QLineEdit>();
             edit->setMaxLength(limit);
             edit->setValidator(new ComposingValidator(edit.get()));
             return std::unique_ptr<QWidget>(std::move(edit));
         }},
        {"an entry field",
         [](int limit) { return std::make_unique<EntryField>(Fields::Kind::Text, limit); }},
        {"a choice of entry field",
         [](int limit) {
             return std::unique_ptr<QWidget>(choiceOfEntryField(Fields::Kind::Text, limit));
         }},
        {"a choice of its own edit",
         [](int limit) {
             auto choice = editableChoice();
             choice->lineEdit()->setMaxLength(limit);
             choice->lineEdit()->setValidator(new LineSafeValidator(choice->lineEdit()));
             return std::unique_ptr<QWidget>(std::move(choice));
         }},
    };
    const struct {
        const char *name;
        std::function<void(QWidget *, const QString &)> bring;
        bool overAChoice = true; // a drop and the middle button go where they land
        bool selection = false;  // pasted from the system's selection, where it has one
    } ways[] = {
        {"typed alone", [](QWidget *f, const QString &mark) { typeMarks(lineOf(f), mark); }},
        {"committed by an input method",
         [](QWidget *f, const QString &mark) { commitTo(lineOf(f), mark); }},
        {"committed by an input method in its letter's place",
         [](QWidget *f, const QString &mark) {
             QInputMethodEvent event;
             event.setCommitString(Cp1250::composed(QStringLiteral("e") + mark), -1, 1);
             QApplication::sendEvent(receiver(lineOf(f)), &event);
         }},
        {"pasted",
         [](QWidget *f, const QString &mark) {
             pasteWith(lineOf(f), mark, QKeySequence(Qt::CTRL | Qt::Key_V));
         }},
        {"pasted from the menu",
         [](QWidget *f, const QString &mark) {
             QApplication::clipboard()->setText(mark);
             chooseFromTheMenu(f, QStringLiteral("&Paste"));
         }},
        {"pasted with the middle button",
         [](QWidget *f, const QString &mark) {
             QApplication::clipboard()->setText(mark, QClipboard::Selection);
             QLineEdit *edit = lineOf(f);
             QTest::mouseClick(edit, Qt::MiddleButton, {},
                               edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center());
         },
         false, true},
        {"dropped", [](QWidget *f, const QString &mark) { drop(lineOf(f), mark); }, false},
    };
    // What the user does before the mark comes in, in a field that holds `limit` letters.
    const struct {
        const char *name;
        int limit;
        std::function<void(Beside &)> before;
        bool chosen = false;
    } scenes[] = {
        {"after letters typed", 40, [](Beside &b) { b.type(QStringLiteral("abce")); }},
        {"after a letter pasted", 40,
         [](Beside &b) {
             b.type(QStringLiteral("abc"));
             b.bring(undoWays()[0].bring, QStringLiteral("e"));
         }},
        {"in the middle, after a click", 40,
         [](Beside &b) {
             b.type(QStringLiteral("abecd"));
             b.click(3);
         }},
        {"in a full field", 4, [](Beside &b) { b.type(QStringLiteral("abce")); }},
        {"in the middle of a full field", 5,
         [](Beside &b) {
             b.type(QStringLiteral("abecd"));
             b.click(3);
         }},
        {"in place of letters chosen", 40,
         [](Beside &b) {
             b.type(QStringLiteral("abeXY"));
             b.press(Qt::SHIFT | Qt::Key_Left);
             b.press(Qt::SHIFT | Qt::Key_Left);
         },
         true},
    };
    // Ctrl+Z (U), Ctrl+Y (R) and a letter typed, in turn after the mark.
    for (const char *keys : {"UURq", "UURRq", "URUq", "UUURRRq"}) {
        for (const auto &f : fields) {
            for (const auto &way : ways) {
                for (const auto &scene : scenes) {
                    if ((scene.chosen && !way.overAChoice) ||
                        (way.selection && !QApplication::clipboard()->supportsSelection()))
                        continue;
                    const std::unique_ptr<QWidget> field = f.make(scene.limit);
                    Beside beside(field.get(), scene.limit);
                    scene.before(beside);
                    beside.bring(way.bring, QStringLiteral("\u0301"));
                    std::string done = "the mark";
                    const std::string what =
                        std::string(f.name) + ", " + way.name + ", " + scene.name;
                    ASSERT_EQ(told(beside.shown()), told(beside.expected())) << what;
                    for (const char *key = keys; *key; ++key) {
                        if (*key == 'U') {
                            beside.undo();
                            done += ", Ctrl+Z";
                        } else if (*key == 'R') {
                            beside.redo();
                            done += ", Ctrl+Y";
                        } else {
                            beside.type(QString(QLatin1Char(*key)));
                            done += std::string(", ") + *key;
                        }
                        EXPECT_EQ(told(beside.shown()), told(beside.expected()))
                            << what << ": " << done;
                    }
                }
            }
        }
    }
}
