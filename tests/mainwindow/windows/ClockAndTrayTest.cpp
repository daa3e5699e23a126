/*
 * Moves a simulated clock by hand and checks what the main window makes of each tick: the time and
 * date labels, the alarm of the timer clock, and the questions asked when the window is closed
 * while the alarm is armed. The tests with an alarm arm it in the shared program state, set the
 * clock, call the tick handler directly and then read the recorded prompts, labels and flags.
 * Answers have to be queued before the action that asks for them. Keeping the timer clock makes
 * the close fail and leaves the program in the tray.
 */
#include "mainwindow/windows/ClockAndTray.h"

#include "mainwindow/windows/MainView.h"
#include "mainwindow/windows/uMain.h"
#include "support/TestProgram.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QSystemTrayIcon>

#include <gtest/gtest.h>

namespace {

const QString kItWas = QStringLiteral("Vendrako timer clock:\r\n\r\nIt was 07:30 !");

class ClockAndTrayTest : public ::testing::Test, protected TestProgram {
protected:
    // The date is written out again because the base is constructed before the member day exists.
    ClockAndTrayTest() : TestProgram(QDate(2026, 3, 14)) {}
    void SetUp() override
    {
        build();
        main->FormShow();
    }

    // AlarmTime and Stopky hold the same moment in two forms and have to agree. Stopky counts
    // seconds from midnight: 07:30 gives 7 * 3600 + 30 * 60 = 27000.
    void arm(int hour, int minute)
    {
        state.timerClock.Stopujeme = true;
        state.timerClock.AlarmTime = QTime(hour, minute);
        state.timerClock.Stopky = hour * 3600 + minute * 60;
    }
    void tickAt(QDate day, QTime time)
    {
        // The clock is set before the handler runs, so the tick sees the new time and no real
        // timer has to elapse.
        clock.set(QDateTime(day, time));
        main->clockAndTray().tmrTimeTimerTimer();
        QCoreApplication::processEvents();
    }
    QString label(const char *name) const
    {
        return main->findChild<QLabel *>(QString::fromLatin1(name))->text();
    }

    const QDate day{2026, 3, 14};
};

} // namespace

TEST_F(ClockAndTrayTest, TheClockShowsTimeAndDateInTheLanguage)
{
    main->action(Command::mCzech)->trigger();
    tickAt(QDate(2026, 7, 1), QTime(9, 5, 7, 300));
    EXPECT_EQ(label("stTime"), QStringLiteral("09:05:07"));
    EXPECT_EQ(label("stDatum"), QStringLiteral("01.Červenec 2026"));
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_EQ(main->findChild<QSystemTrayIcon *>(QStringLiteral("TrayIcon1"))->toolTip(),
              QStringLiteral("Vendrako časovač"));
}

TEST_F(ClockAndTrayTest, ALateTickStillRaisesTheAlarmOnce)
{
    arm(7, 30);
    // A tenth of a second before the alarm nothing may be shown yet.
    tickAt(day, QTime(7, 29, 59, 900));
    EXPECT_TRUE(prompter.shown.isEmpty());
    // The window thread was busy: no tick fell into 07:30:00.
    tickAt(day, QTime(7, 30, 1, 200));
    ASSERT_EQ(prompter.texts(),
              (QStringList{kItWas, kItWas + QStringLiteral("\r\n(Confirmation of timer clock)")}));
    EXPECT_EQ(prompter.shown.first().kind, Prompter::Kind::Warning);
    EXPECT_FALSE(state.timerClock.Stopujeme);
    tickAt(day, QTime(7, 30, 2));
    // The same time a day later stays silent, because the first alarm cleared Stopujeme.
    tickAt(day.addDays(1), QTime(7, 30, 0));
    EXPECT_EQ(prompter.shown.size(), 2);
}

TEST_F(ClockAndTrayTest, AnAlarmAtMidnightFiresAcrossTheDate)
{
    main->action(Command::mSlovak)->trigger();
    // Midnight makes Stopky 0, less than the time of day of the tick before it, so comparing times
    // without the date would not do here.
    arm(0, 0);
    tickAt(day, QTime(23, 59, 59, 500));
    EXPECT_TRUE(prompter.shown.isEmpty());
    tickAt(day.addDays(1), QTime(0, 0, 0, 500));
    ASSERT_EQ(prompter.shown.size(), 2);
    EXPECT_EQ(prompter.last(), QStringLiteral("Vendrako časovač:\r\n\r\nBolo 00:00 !\r\n"
                                              "(Potvrdenie časovača)"));
}

TEST_F(ClockAndTrayTest, WaitingInTheTrayTheAlarmEndsTheProgramAfterTheSaveQuestion)
{
    arm(7, 30);
    state.model.MarkArchiveModified();
    tickAt(day, QTime(7, 0, 0));
    // No to saving, Yes to keeping the timer clock.
    prompter.answers = {Prompter::Answer::No, Prompter::Answer::Yes};
    EXPECT_FALSE(main->close());
    ASSERT_EQ(prompter.shown.size(), 2);
    // The question reads one second more than the 30 minutes from 07:00:00 to 07:30:00, while the
    // countdown label of the last test reads the plain difference.
    EXPECT_EQ(prompter.last(), QStringLiteral("Vendrako timer clock:\r\n\r\nRemaining time: "
                                              "00:30:01\r\nDo you want to keep the timer clock "
                                              "henceforth in operation?"));
    EXPECT_TRUE(main->clockAndTray().Sme_mimo_programu);
    EXPECT_FALSE(QFile::exists(state.settingsPath));

    prompter.shown.clear();
    prompter.answers = {Prompter::Answer::No};
    tickAt(day, QTime(7, 30, 0, 200));
    // The two alarm boxes, then the save question of the closing, which ends the program.
    ASSERT_EQ(prompter.shown.size(), 3);
    EXPECT_TRUE(prompter.shown.last().question);
    EXPECT_TRUE(QFile::exists(state.settingsPath));
}

TEST_F(ClockAndTrayTest, BackFromTheTrayTheStatusReadsOpened)
{
    arm(7, 30);
    tickAt(day, QTime(7, 0, 0));
    // The archive is unmodified, so no save question comes first and this answer goes to the timer
    // clock question.
    prompter.answers = {Prompter::Answer::Yes};
    EXPECT_FALSE(main->close());
    ASSERT_TRUE(main->clockAndTray().Sme_mimo_programu);
    main->view().stInfo->setText(QStringLiteral("Saved"));

    main->findChild<QAction *>(QStringLiteral("pRefresh"))->trigger();
    EXPECT_FALSE(main->clockAndTray().Sme_mimo_programu);
    EXPECT_EQ(main->view().stInfo->text(), QStringLiteral("Opened"));
    EXPECT_TRUE(state.timerClock.Stopujeme);

    // Asked again at the next close; No lets the program end and the alarm is lost.
    prompter.shown.clear();
    EXPECT_TRUE(main->close());
    EXPECT_EQ(prompter.shown.size(), 1);
}

TEST_F(ClockAndTrayTest, TheTimerClockQuestionFollowsTheSaveQuestionUnlessItWasCancelled)
{
    arm(7, 30);
    state.model.MarkArchiveModified();
    tickAt(day, QTime(7, 0, 0));
    prompter.answers = {Prompter::Answer::Cancel};
    EXPECT_FALSE(main->close());
    EXPECT_EQ(prompter.shown.size(), 1);

    // Yes to saving an archive without a file, whose dialog is cancelled: the program stays,
    // but the timer clock is still asked about.
    prompter.shown.clear();
    prompter.answers = {Prompter::Answer::Yes, Prompter::Answer::No};
    EXPECT_FALSE(main->close());
    EXPECT_EQ(prompter.shown.size(), 2);
    EXPECT_FALSE(main->clockAndTray().Sme_mimo_programu);
}

TEST_F(ClockAndTrayTest, TheTimerClockWindowShowsTheCountdown)
{
    arm(7, 30);
    // From 07:28:58 to 07:30:00 are 62 seconds, shown as 00:01:02; the 100 ms do not lower the
    // count.
    tickAt(day, QTime(7, 28, 58, 100));
    const auto *window = main->findChild<QWidget *>(QStringLiteral("formTimerClock"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("stTimefTC"))->text(),
              QStringLiteral("00:01:02"));
}
