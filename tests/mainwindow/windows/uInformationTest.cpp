#include "mainwindow/windows/uInformation.h"

#include "archive/UserSetup.h"
#include "localisation/LanguageTables.h"
#include "localisation/widgets/WindowTexts.h"
#include "state/ProgramState.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Shows the window, lets `act` play on it, closes it.
void showing(TformInformation &w, const std::function<void()> &act)
{
    QTimer::singleShot(0, &w, [&w, act] {
        act();
        w.reject();
    });
    w.exec();
}

} // namespace

TEST(InformationWindow, TheContentsChooseTheSectionsAndTheWholeTextIgnoresThem)
{
    ProgramState state;
    state.model.Mena = Curr_EUR_EU;
    state.settings.Jazyk = Jazyk_cesky;
    TformInformation w(state);
    applyWindowTexts(&w, languageTable(Jazyk_cesky));
    const HelpText::Sections cs =
        HelpText::sections(languageTable(Jazyk_cesky), Curr_EUR_EU, false);
    const auto shown = [&w] {
        return w.memo()->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    };

    showing(w, [&] {
        EXPECT_TRUE(w.contentsPanel()->isVisible());
        EXPECT_FALSE(w.memo()->isVisible());
        // The introduction and the end cannot be unticked.
        w.sectionBox(0)->click();
        w.sectionBox(14)->click();
        w.sectionBox(3)->click();
        EXPECT_TRUE(w.sectionBox(0)->isChecked());
        EXPECT_TRUE(w.sectionBox(14)->isChecked());
        // No box keeps a focus frame after a click, but a box the keyboard reached keeps the
        // focus, so that Tab goes on from there.
        QWidget *holder = w.findChild<QWidget *>(QStringLiteral("stFocusfVKH"));
        EXPECT_EQ(w.focusWidget(), holder);
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        w.sectionBox(5)->setFocus();
        QTest::keyClick(w.sectionBox(5), Qt::Key_Space);
        EXPECT_TRUE(w.sectionBox(5)->isChecked());
        EXPECT_EQ(w.focusWidget(), w.sectionBox(5));
        w.sectionBox(6)->click();
        EXPECT_EQ(w.focusWidget(), holder);
        w.sectionBox(5)->click();
        w.sectionBox(6)->click();
        w.cmdShowfVKHClick();
        EXPECT_TRUE(w.memo()->isVisible());
        EXPECT_EQ(shown(), QStringLiteral("\r\n") + cs[0] + cs[3] + cs[14]);
        w.cmdContentsfVKHClick();
        w.cmdSelectNonefVKHClick();
        w.cmdShowfVKHClick();
        EXPECT_EQ(shown(), QStringLiteral("\r\n") + cs[0] + cs[14]);
    });

    // Unstructured, the window opens on the whole text; the ticks stay for the contents.
    state.settings.StructuralInfo = false;
    showing(w, [&] {
        EXPECT_FALSE(w.contentsPanel()->isVisible());
        EXPECT_EQ(shown().size(),
                  QStringLiteral("\r\n").size() +
                      std::accumulate(cs.begin(), cs.end(), qsizetype(0),
                                      [](qsizetype n, const QString &s) { return n + s.size(); }));
        EXPECT_FALSE(w.sectionBox(3)->isChecked());
    });
}
