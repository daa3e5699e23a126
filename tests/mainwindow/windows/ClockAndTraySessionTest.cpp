#include "accessories/windows/uTimerClock.h"
#include "mainwindow/windows/ClockAndTray.h"
#include "mainwindow/windows/MainView.h"
#include "mainwindow/windows/ProgramWindows.h"
#include "mainwindow/windows/uMain.h"
#include "support/StatusNotifierWatcher.h"
#include "support/TestProgram.h"

#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

// The timer clock kept at the program's end, in a desktop session of the program's own
// (tests/support/in-session): an X server or a Wayland compositor, and a session bus where a
// notification area may listen.

namespace {

const QDate kDay{2026, 3, 14};

class KeptTimerClock : public ::testing::Test, protected TestProgram {
protected:
    KeptTimerClock() : TestProgram(kDay) {}
    void SetUp() override
    {
        build();
        main->show();
        main->FormShow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    }

    // File > Exit with the timer clock armed for 07:30, and Yes to keeping it; then the time
    // the window system takes to answer.
    void keep()
    {
        // The user's window has the keyboard when the user chooses the menu's item, and Qt has
        // told the application so. Weston gives it late; Qt 6.4's Wayland plugin reports the
        // keyboard to the window at once but to the application only after a round trip, and
        // one that the compositor's taking of the keyboard overtakes leaves the application
        // believing the window has it for good, so no switch back is told after.
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return QGuiApplication::focusWindow() == main->windowHandle(); }, 5000));
        state.timerClock.Stopujeme = true;
        state.timerClock.AlarmTime = QTime(7, 30);
        state.timerClock.Stopky = 7 * 3600 + 30 * 60;
        tickAt(QTime(7, 0));
        prompter.answers = {Prompter::Answer::Yes};
        main->action(Command::mExit)->trigger();
        ASSERT_EQ(prompter.shown.size(), 1);
        ASSERT_TRUE(main->clockAndTray().Sme_mimo_programu);
        // A loaded compositor answers late: the window loses the keyboard first, which a switch
        // back before it would find still there. An X server without a window manager keeps it.
        if (QGuiApplication::platformName().startsWith(QStringLiteral("wayland")))
            ASSERT_TRUE(QTest::qWaitFor([this] { return !main->isActiveWindow(); }, 15000));
        QTest::qWait(500);
        prompter.shown.clear();
    }
    void tickAt(QTime time)
    {
        clock.set(QDateTime(kDay, time));
        main->clockAndTray().tmrTimeTimerTimer();
        QCoreApplication::processEvents();
    }
    bool ended() const { return !main->isVisible() && QFile::exists(state.settingsPath); }
};

// Qt asks once per run whether a notification area listens, so the tests with one and those
// without run apart.
class WithAStatusNotifierHost : public KeptTimerClock {
protected:
    void SetUp() override
    {
        watcher = std::make_unique<StatusNotifierWatcher>();
        ASSERT_TRUE(watcher->serving());
        KeptTimerClock::SetUp();
    }
    std::unique_ptr<StatusNotifierWatcher> watcher;
};

using WithNoNotificationArea = KeptTimerClock;

} // namespace

TEST_F(WithAStatusNotifierHost, AClickOnTheIconShowsTheTimerClock)
{
    keep();
    EXPECT_FALSE(main->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !watcher->items().isEmpty(); }, 5000))
        << "the icon never registered with the notification area";
    ASSERT_TRUE(watcher->activate(watcher->items().first(), QPoint(20, 10)));
    EXPECT_TRUE(QTest::qWaitFor([this] { return main->windows().timerClock->isVisible(); }, 5000));
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(main->clockAndTray().Sme_mimo_programu);
}

TEST_F(WithNoNotificationArea, TheKeptTimerClockWaitsAndItsAlarmEndsTheProgram)
{
    keep();
    EXPECT_TRUE(main->clockAndTray().Sme_mimo_programu);
    tickAt(QTime(7, 30, 0, 200));
    // The two boxes of the alarm, then the program ends with no question asked.
    EXPECT_EQ(prompter.shown.size(), 2);
    EXPECT_TRUE(ended());
}

TEST_F(WithNoNotificationArea, AnExitWhileKeptEndsTheProgramWithoutAskingAgain)
{
    keep();
    main->action(Command::mExit)->trigger();
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_TRUE(ended());
}

TEST_F(WithNoNotificationArea, OnWaylandTheWindowBroughtBackIsOpenedAndAsksAgain)
{
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    ASSERT_FALSE(xdotool.isEmpty()) << "xdotool is not installed";
    keep();
    EXPECT_TRUE(main->clockAndTray().Sme_mimo_programu);
    main->view().stInfo->setText(QStringLiteral("Saved"));
    // Weston's window switcher, as the user calls it on its keyboard, brings the window back.
    // It gives the window the keyboard only as it ends, so the window closed below is never one
    // that weston 10's switcher still holds, which crashed it.
    ASSERT_EQ(QProcess::execute(xdotool, {QStringLiteral("mousemove"), QStringLiteral("50"),
                                          QStringLiteral("50"), QStringLiteral("keydown"),
                                          QStringLiteral("super"), QStringLiteral("key"),
                                          QStringLiteral("Tab"), QStringLiteral("keyup"),
                                          QStringLiteral("super")}),
              0);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !main->clockAndTray().Sme_mimo_programu; }, 15000));
    EXPECT_EQ(main->view().stInfo->text(), QStringLiteral("Opened"));

    prompter.answers = {Prompter::Answer::No};
    main->action(Command::mExit)->trigger();
    EXPECT_EQ(prompter.shown.size(), 1);
    EXPECT_TRUE(ended());
}
