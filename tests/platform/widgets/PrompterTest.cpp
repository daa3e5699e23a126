#include "platform/widgets/Prompter.h"

#include "support/ScreenReaderEvents.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// The label that shows a box's text, found as a user sees it.
QLabel *textLabel(const QMessageBox *box)
{
    const QList<QLabel *> labels = box->findChildren<QLabel *>();
    const auto found = std::find_if(labels.begin(), labels.end(),
                                    [&](const QLabel *l) { return l->text() == box->text(); });
    return found == labels.end() ? nullptr : *found;
}

// While it lives, the parts of every message box made are named as no release of the toolkit
// names them, as a release may name them otherwise.
class PartsNamedOtherwise : public QObject {
public:
    PartsNamedOtherwise() { QApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded && qobject_cast<QMessageBox *>(watched)) {
            QObject *part = static_cast<QChildEvent *>(event)->child();
            const auto rename = [part] {
                if (part->objectName() != QLatin1String("part"))
                    part->setObjectName(QStringLiteral("part"));
            };
            rename();
            connect(part, &QObject::objectNameChanged, this, rename);
        }
        return false;
    }
};

// Everything a screen reader may read of a part of a box and of the parts within it.
QStringList heardOf(QAccessibleInterface *part)
{
    QStringList out;
    for (const QAccessible::Text t :
         {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help})
        out << part->text(t);
    if (QAccessibleTextInterface *text = part->textInterface())
        out << text->text(0, text->characterCount());
    for (int i = 0; i < part->childCount(); ++i)
        out << heardOf(part->child(i));
    return out;
}

} // namespace

// A screen reader told of a box hears its message as it was written, of the box and of the label
// that shows it, whatever the label does to wrap it where it is drawn.
TEST(Prompter, AScreenReaderHearsEveryBoxAsItWasWritten)
{
    const struct {
        const char *what;
        QString text;
    } messages[] = {
        {"a long path",
         QStringLiteral("Archive cannot be saved!\r\nFile \"/media/jozef/USB-KLUC-16GB/Zalohy/"
                        "Vozidla/Archivy-rodiny-Mrkvickovcov-z-Bratislavy-a-z-Brna/"
                        "SkodaOctaviaCombiDieselSkodaFabiaKombiBenzinSkodaSuperbKombiNaftaRok2026/"
                        "zaloha-pred-predajom.vks\" is probably used by another program.")},
        {"a long word",
         QStringLiteral("Data \"") + QString(300, u'W') +
             QStringLiteral("\" is incorrect!\r\nInsert a date, for example 5.11.2026.")},
        {"a short text", QStringLiteral("Heuristic check done.")},
        {"lines", QStringLiteral("You have deleted the last vehicle!\r\nDo you want to apply "
                                 "changes and erase Source file?\r\n\r\n   \"Yes\" erases it.")},
    };
    const struct {
        const char *what;
        std::function<void(MessageBoxPrompter &, const QString &)> show;
    } kinds[] = {
        {"information", [](MessageBoxPrompter &p, const QString &t) { p.information(nullptr, t); }},
        {"warning", [](MessageBoxPrompter &p, const QString &t) { p.warning(nullptr, t); }},
        {"error", [](MessageBoxPrompter &p, const QString &t) { p.error(nullptr, t); }},
        {"question",
         [](MessageBoxPrompter &p, const QString &t) {
             p.ask(nullptr, Prompter::Kind::Confirmation, Prompter::Buttons::YesNo, t);
         }},
        {"question with Cancel",
         [](MessageBoxPrompter &p, const QString &t) {
             p.ask(nullptr, Prompter::Kind::Warning, Prompter::Buttons::YesNoCancel, t);
         }},
    };
    MessageBoxPrompter boxes;
    for (const auto &m : messages) {
        const QString written =
            QString(m.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        const QString start = written.left(12);
        for (const auto &k : kinds) {
            const std::string what = std::string(m.what) + ", " + k.what;
            ScreenReaderEvents told;
            bool seen = false;
            QTimer::singleShot(0, [&] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                ASSERT_TRUE(box) << what;
                seen = true;
                const QList<ScreenReaderEvents::Event> events = told.about(box);
                EXPECT_TRUE(std::any_of(events.begin(), events.end(),
                                        [](const ScreenReaderEvents::Event &e) {
                                            return e.type == QAccessible::Alert;
                                        }))
                    << what;
                const QStringList heard = heardOf(QAccessible::queryAccessibleInterface(box));
                EXPECT_TRUE(heard.contains(written)) << what;
                for (const QString &text : heard) {
                    // No mark the eye does not see: a zero-width space, a joiner, a soft hyphen.
                    EXPECT_EQ(
                        std::count_if(text.begin(), text.end(),
                                      [](QChar c) { return c.category() == QChar::Other_Format; }),
                        0)
                        << what << ": " << text.toStdString();
                    // Nothing else put in or left out where the message is heard.
                    if (text.contains(start)) {
                        EXPECT_EQ(text.toStdString(), written.toStdString()) << what;
                    }
                }
                box->accept();
            });
            k.show(boxes, m.text);
            EXPECT_TRUE(seen) << what;
        }
    }
}

// A box stays within the screen, and a word it cannot break, a path or a text the user typed,
// stands whole in it rather than cut off at its edge, whatever the toolkit names its parts.
TEST(Prompter, ABoxKeepsItsWordsWholeWithinTheScreen)
{
    const QString path = QStringLiteral("/home/jozef/Dokumenty/Vozidla/Archivy/2026/Skoda-Fabia-"
                                        "kombi-1.2-TSI/zaloha-pred-opravou.vks");
    const struct {
        const char *what;
        QString text;
        bool whole;           // every word fits
        int screenNeeded = 0; // the least width of a screen it fits on whole
    } cases[] = {
        {"a short message",
         QStringLiteral("Data \"35.11.2026\" is incorrect!\r\nInsert a date, "
                        "for example 5.11.2026."),
         true},
        {"a path", QStringLiteral("Archive cannot be saved!\r\n") + path, true},
        // Wider than the box Qt itself makes on a screen of more than 1024 pixels.
        {"a long path",
         QStringLiteral("Archive cannot be saved!\r\n/media/jozef/USB-KLUC-16GB/Zalohy/Vozidla/"
                        "Archivy-rodiny-Mrkvickovcov/2026/Skoda-Octavia-Combi-2.0-TDI/"
                        "zaloha-pred-predajom.vks"),
         true, 1280},
        {"a refused text",
         QStringLiteral("Data \"WWWWWWWWWWWWWWWWWWW\u2026WWWWWWWWWWWWWWWWWWW\" is "
                        "incorrect!\r\nInsert a date, for example 5.11.2026."),
         true},
        {"many words", QStringLiteral("Zadajte dátum, napríklad 5.11.2026. ").repeated(60), true},
        {"a word wider than the screen", QString(400, u'W'), false},
    };
    MessageBoxPrompter boxes;
    for (const bool named : {true, false}) {
        SCOPED_TRACE(named ? "its parts named as the toolkit names them"
                           : "its parts named otherwise");
        const std::unique_ptr<PartsNamedOtherwise> otherwise(named ? nullptr
                                                                   : new PartsNamedOtherwise);
        for (const auto &c : cases) {
            bool seen = false;
            QTimer::singleShot(0, [&] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                ASSERT_TRUE(box) << c.what;
                seen = true;
                const QRect screen = box->screen()->availableGeometry();
                EXPECT_TRUE(screen.contains(box->frameGeometry())) << c.what;
                const bool whole = c.whole && screen.width() >= c.screenNeeded;
                QLabel *label = textLabel(box);
                ASSERT_TRUE(label) << c.what;
                EXPECT_TRUE(box->rect().contains(label->geometry())) << c.what;
                // A word too wide for any box may break where a zero-width space marks it.
                const QStringList words = label->text().split(
                    QRegularExpression(QStringLiteral("[\\s\\x{200B}]+")), Qt::SkipEmptyParts);
                // Unwrapped, every line fits; wrapped, the lines fit in its height.
                if (label->wordWrap()) {
                    EXPECT_LE(label->heightForWidth(label->width()), label->height()) << c.what;
                } else if (whole) {
                    EXPECT_LE(label->sizeHint().width(), label->width()) << c.what;
                }
                for (const QString &word : words) {
                    if (!whole)
                        break;
                    EXPECT_LE(label->fontMetrics().horizontalAdvance(word), label->width())
                        << c.what << ": " << word.toStdString();
                }
                box->accept();
            });
            boxes.show(nullptr, Prompter::Kind::Error, c.text);
            EXPECT_TRUE(seen) << c.what;
        }
    }
}

// The toolkit says nowhere how wide it makes its boxes; should a release make them otherwise,
// this fails rather than the boxes cutting off or breaking words they need not.
TEST(Prompter, TheToolkitsBoxesAreAsWideAsItCountsWith)
{
    const struct {
        const char *what;
        QString text;
        int MessageBoxPrompter::Widths::*width;
    } cases[] = {
        {"many short words, wrapped", QStringLiteral("Zadajte dátum. ").repeated(100),
         &MessageBoxPrompter::Widths::soft},
        {"a word wider than any box", QString(2000, u'W'), &MessageBoxPrompter::Widths::hard},
    };
    for (const auto &c : cases) {
        QMessageBox box;
        box.setTextFormat(Qt::PlainText);
        box.setText(c.text);
        int width = 0;
        QTimer::singleShot(0, &box, [&] {
            width = box.width();
            box.accept();
        });
        box.exec();
        EXPECT_EQ(width, MessageBoxPrompter::widthsOn(*box.screen()).*c.width) << c.what;
    }
}
