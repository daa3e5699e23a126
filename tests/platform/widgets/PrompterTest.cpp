#include "platform/widgets/Prompter.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

// A box stays within the screen, and a word it cannot break, a path or a text the user typed,
// stands whole in it rather than cut off at its edge.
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
    for (const auto &c : cases) {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_TRUE(box) << c.what;
            seen = true;
            const QRect screen = box->screen()->availableGeometry();
            EXPECT_TRUE(screen.contains(box->frameGeometry())) << c.what;
            const bool whole = c.whole && screen.width() >= c.screenNeeded;
            auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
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
