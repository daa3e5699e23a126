/*
 * Plays the about window by calling its handlers directly, then reads back its widgets, the
 * program state and the fakes. The fixture owns the state, the prompter, the clock and the lock
 * lights that the window works on, so texts, time and lamp changes can be set or recorded. Three
 * double-clicks in order open the code panel, and a code entered there switches state.ZuMaster.
 * The ticks that matter are made by hand, so nothing waits for real time.
 */
#include "mainwindow/windows/uAbout.h"

#include "archive/UserSetup.h"
#include "localisation/LanguageTables.h"
#include "state/ProgramState.h"
#include "support/FakeClock.h"
#include "support/FakePrompter.h"
#include "support/ShownPictures.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Keeps the lamp changes in call order instead of passing them on, so a test can compare a whole
// run with an expected list.
class FakeLockLights : public LockLights {
public:
    void set(Lock lock, bool on) override { changes.push_back({lock, on}); }
    std::vector<DiagnosticMode::LightChange> changes;
};

class AboutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tests compare English texts, so the English table has to be in place before the
        // first message.
        state.messages.fill(languageTable(Jazyk_anglicky));
        about.codeWaitMs = 0;
    }

    // The three double-clicks in the order that opens the panel, with no timer tick between them,
    // so no step lapses.
    void sequence()
    {
        about.lblControlLDblClick();
        about.lblControlRDblClick();
        about.lblAutorProgramuDblClick();
    }
    void typeCode(const QString &code)
    {
        about.codeEdit()->setText(code);
        about.cmdPasswordfAClick();
    }

    ProgramState state;
    FakePrompter prompter;
    FakeClock clock{QDate(2026, 3, 4)};
    FakeLockLights lights;
    // Works on the four members above, so it stays declared after them: members are destroyed in
    // reverse order, and the window has to go first.
    TformAbout about{state, prompter, clock, lights};
};

} // namespace

TEST_F(AboutTest, TheVersionIsThePackagesAndItsMetadatas)
{
    QFile metadata(QStringLiteral(VENDRAKO_BUILT_METAINFO));
    ASSERT_TRUE(metadata.open(QIODevice::ReadOnly)) << VENDRAKO_BUILT_METAINFO;
    // match() stops at the first hit, so the topmost release entry counts and older ones below it
    // are ignored.
    const QRegularExpressionMatch newest =
        QRegularExpression(QStringLiteral("<release version=\"([^\"]+)\""))
            .match(QString::fromUtf8(metadata.readAll()));
    ASSERT_TRUE(newest.hasMatch());
    about.show();
    const auto *version = about.findChild<QLabel *>(QStringLiteral("lblNoVersion"));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), newest.captured(1));
    about.hide();
}

TEST_F(AboutTest, TheHiddenSequenceOpensTheCodePanelOnlyInItsOrderAndTime)
{
    about.lblAutorProgramuDblClick();
    about.lblControlRDblClick();
    about.lblAutorProgramuDblClick();
    EXPECT_FALSE(about.codePanel()->isVisibleTo(&about));

    // The third step out of order forgets the first.
    about.lblControlLDblClick();
    // The author label comes where the right one is due, so the left step is lost and the correct
    // pair after it has nothing to build on.
    about.lblAutorProgramuDblClick();
    about.lblControlRDblClick();
    about.lblAutorProgramuDblClick();
    EXPECT_FALSE(about.codePanel()->isVisibleTo(&about));

    // The second tick of the timer after a step forgets it.
    about.lblControlLDblClick();
    EXPECT_TRUE(about.truthTimer()->isActive());
    about.tmrTruthTimer();
    about.lblControlRDblClick();
    about.tmrTruthTimer();
    about.tmrTruthTimer();
    EXPECT_FALSE(about.truthTimer()->isActive());
    about.lblAutorProgramuDblClick();
    EXPECT_FALSE(about.codePanel()->isVisibleTo(&about));

    // Two ticks pass here and the panel still opens, because the right step starts the count again
    // and each step has a single tick behind it. One count over the whole sequence would have run
    // out.
    about.lblControlLDblClick();
    about.tmrTruthTimer();
    about.lblControlRDblClick();
    about.tmrTruthTimer();
    about.lblAutorProgramuDblClick();
    EXPECT_TRUE(about.codePanel()->isVisibleTo(&about));
    EXPECT_TRUE(about.codeEdit()->text().isEmpty());
}

TEST_F(AboutTest, ThreeWrongCodesCloseThePanelAndTheRightOneSwitchesTheModeOn)
{
    QSignalSpy changed(&about, &TformAbout::zuMasterChanged);
    sequence();
    // An empty code is a wrong try like the others: with the two below it makes the three that
    // close the panel.
    typeCode(QString());
    typeCode(QStringLiteral("zv040320261159"));
    EXPECT_TRUE(about.codePanel()->isVisibleTo(&about));
    EXPECT_EQ(about.codeEdit()->text(), QStringLiteral("zv040320261159"));
    typeCode(QStringLiteral("xx"));
    EXPECT_FALSE(about.codePanel()->isVisibleTo(&about));
    EXPECT_EQ(prompter.texts(), QStringList(3, QStringLiteral("Incorrect password!")));
    EXPECT_EQ(prompter.shown.last().kind, Prompter::Kind::Error);
    EXPECT_FALSE(state.ZuMaster);

    // The code of the minute checked, which the clock gives; typed in upper case with blanks.
    clock.set(QDateTime(QDate(2026, 3, 4), QTime(23, 59, 30)));
    // On 4 March 2026 at 23:59:30 the code is zv and then 04 03 2026 23 59, with the seconds
    // dropped. The sequence is played again because the third wrong try closed the panel.
    sequence();
    typeCode(QStringLiteral("  ZV040320262359 "));
    EXPECT_TRUE(state.ZuMaster);
    EXPECT_FALSE(about.codePanel()->isVisibleTo(&about));
    ASSERT_EQ(changed.size(), 1);
    EXPECT_TRUE(changed.first().first().toBool());

    // While the mode is on the sequence cannot start; a double-click on its mark ends it.
    about.tmrTruthTimer();
    about.tmrTruthTimer();
    about.lblControlLDblClick();
    about.lblControlRDblClick();
    about.lblAutorProgramuDblClick();
    EXPECT_FALSE(about.codePanel()->isVisibleTo(&about));
    about.imZuMasterDblClick();
    EXPECT_FALSE(state.ZuMaster);
    EXPECT_FALSE(changed.last().first().toBool());
}

TEST_F(AboutTest, TheLightShowRunsOutsideTheSimpleStyleAndEveryClosingLeavesNumLockOn)
{
    using Lock = LockLights::Lock;
    const std::vector<DiagnosticMode::LightChange> closing = {
        {Lock::Num, true}, {Lock::Caps, false}, {Lock::Scroll, false}};
    state.settings.Styl = Styl_jednoduchy;
    // mAboutClick() holds the caller until the window closes, so the checks and the closing are
    // queued first and run inside its event loop.
    QTimer::singleShot(0, &about, [this] {
        EXPECT_FALSE(about.logoTimer()->isActive());
        about.reject();
    });
    about.mAboutClick();
    EXPECT_EQ(lights.changes, closing);

    lights.changes.clear();
    state.settings.Styl = Styl_moderny;
    QTimer::singleShot(0, &about, [this] {
        EXPECT_TRUE(about.logoTimer()->isActive());
        about.tmrLogoTimer();
        about.accept();
    });
    about.mAboutClick();
    EXPECT_FALSE(about.logoTimer()->isActive());
    // Two changes made while the window was open and three of the closing give 5. The size is
    // asserted first, since begin() + 2 needs at least two entries.
    ASSERT_EQ(lights.changes.size(), 5u);
    EXPECT_EQ(std::vector(lights.changes.begin() + 2, lights.changes.end()), closing);
}

// The focus is always on a control the user sees, at the opening, all the way round by Tab and
// after the code panel closes; OK holds it first, so Enter closes the window.
TEST_F(AboutTest, TheFocusStaysOnWhatTheUserSees)
{
    // Being visible is not enough for Qt's notion of seen: the control's rectangle, mapped to the
    // window, must also lie wholly inside it. A failed ASSERT leaves this lambda, not the test.
    auto seen = [this](const char *when) {
        const QWidget *w = about.focusWidget();
        ASSERT_NE(w, nullptr) << when;
        EXPECT_TRUE(w->isVisible()) << when << ' ' << w->objectName().toStdString();
        EXPECT_TRUE(about.rect().contains(QRect(w->mapTo(&about, QPoint()), w->size())))
            << when << ' ' << w->objectName().toStdString();
    };
    about.show();
    about.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
    seen("opened");
    EXPECT_EQ(about.focusWidget()->objectName(), QStringLiteral("LBOK"));
    // The two addresses and OK, one Tab each.
    QSet<const QWidget *> stops;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(about.focusWidget(), Qt::Key_Tab);
        seen("after Tab");
        stops.insert(about.focusWidget());
    }
    EXPECT_EQ(stops.size(), 3);
    EXPECT_EQ(about.focusWidget()->objectName(), QStringLiteral("LBOK"));

    sequence();
    typeCode(QStringLiteral("xx"));
    typeCode(QStringLiteral("xx"));
    typeCode(QStringLiteral("xx"));
    seen("code panel closed");
    about.reject();
}

// The picture of the diagnostic mode at its size, on a scaled screen too.
TEST_F(AboutTest, ShowsEveryPictureAtItsSize)
{
    expectPictureShownAt(about.findChild<QLabel *>(QStringLiteral("imZuMaster")), QSize(32, 32));
}
