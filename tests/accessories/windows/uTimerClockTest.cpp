/*
 * Tests the alarm window together with the TimerClockState it works on. A time goes from the two
 * edits through the On button, or Enter in the minutes, into the state, and the label of the armed
 * time is written from there. The state lives outside the window, so closing and showing clears
 * the edits but not the alarm.
 */
#include "accessories/windows/uTimerClock.h"

#include "accessories/TimerClock.h"
#include "state/widgets/Fields.h"
#include "support/FakePrompter.h"
#include "support/Messages.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The state, the messages and the prompter are declared before the window that is built from them
// and so outlive it.
class TimerClockWindowTest : public ::testing::Test {
protected:
    void enter(const char *hours, const char *minutes)
    {
        window.hoursField()->setText(QString::fromUtf8(hours));
        window.minutesField()->setText(QString::fromUtf8(minutes));
    }
    QString armedLabel() const { return window.armedTime()->text(); }

    TimerClockState clock;
    MessageTable messages = englishMessages();
    FakePrompter prompter;
    TformTimerClock window{clock, messages, prompter};
};

} // namespace

TEST_F(TimerClockWindowTest, OnArmsOffClearsAndTheArmedTimeOutlivesTheWindow)
{
    window.show();
    EXPECT_EQ(window.hoursField()->text(), QStringLiteral("00"));
    EXPECT_EQ(window.minutesField()->text(), QStringLiteral("00"));
    EXPECT_EQ(armedLabel(), QStringLiteral("->  00:00:00  <-"));

    // A pasted hour with a blank before it is trimmed in the edit.
    enter(" 7", "5");
    window.cmdZapnutfTCClick();
    EXPECT_EQ(window.hoursField()->text(), QStringLiteral("7"));
    EXPECT_TRUE(clock.Stopujeme);
    // The armed time is kept in seconds since midnight: 7 * 3600 + 5 * 60 = 25500, shown as
    // 07:05:00.
    EXPECT_EQ(clock.Stopky, 7 * 3600 + 5 * 60);
    EXPECT_EQ(armedLabel(), QStringLiteral("->  07:05:00  <-"));
    EXPECT_TRUE(prompter.shown.isEmpty());

    window.close();
    // A tick of the clock arrives while the window is closed. It must not disturb the alarm or the
    // label.
    window.showRemainingTime(QStringLiteral("01:02:03"));
    window.show();
    EXPECT_TRUE(clock.Stopujeme);
    EXPECT_EQ(window.hoursField()->text(), QStringLiteral("00"));
    EXPECT_EQ(armedLabel(), QStringLiteral("->  07:05:00  <-"));

    // A refused time leaves the alarm as it was.
    enter("24", "00");
    // Hours run from 0 to 23, so 24 is refused with an error and the 25500 seconds stay armed.
    window.cmdZapnutfTCClick();
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].kind, Prompter::Kind::Error);
    EXPECT_EQ(prompter.last(), messages["Msg_IncorrectTime"]);
    EXPECT_EQ(clock.Stopky, 7 * 3600 + 5 * 60);

    // Off ends the alarm and also puts back the remaining time, which still showed the last tick.
    window.cmdVypnutfTCClick();
    EXPECT_FALSE(clock.Stopujeme);
    EXPECT_EQ(window.remainingTime()->text(), QStringLiteral("00:00:00"));
    EXPECT_EQ(armedLabel(), QStringLiteral("->  00:00:00  <-"));
}

// The window opens with "00" in both edits: each is typed over as the focus comes to it.
TEST_F(TimerClockWindowTest, ATimeTypedOverTheZerosWithEnterAfterEachArmsIt)
{
    window.show();
    // Key events need a widget with the focus, which exists once the window is active. The focus
    // widget is asked for anew at every step, because Enter moves it from the hours to the
    // minutes.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("06"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("45"));
    // The second Enter, in the minutes, is the one that arms the alarm.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(clock.Stopujeme);
    EXPECT_EQ(clock.AlarmTime, QTime(6, 45));
    EXPECT_EQ(armedLabel(), QStringLiteral("->  06:45:00  <-"));
    // Armed, the hours are typed over again.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("21"));
    EXPECT_EQ(window.hoursField()->text(), QStringLiteral("21"));
}

TEST_F(TimerClockWindowTest, TheKeyboardEntersDigitsAndEnterArmsOnlyFromAFullEdit)
{
    window.show();
    window.hoursField()->clear();
    // The letter and the colon are refused, "1" and "9" are taken, and "5" is refused because the
    // edit holds two digits.
    QTest::keyClicks(window.hoursField(), QStringLiteral("1a:95"));
    EXPECT_EQ(window.hoursField()->text(), QStringLiteral("19"));
    window.minutesField()->clear();
    QTest::keyClicks(window.minutesField(), QStringLiteral("3"));
    // One digit is not a full edit, so Enter does nothing yet. With "30" complete, the same key
    // arms 19:30.
    QTest::keyClick(window.minutesField(), Qt::Key_Return);
    EXPECT_FALSE(clock.Stopujeme);
    QTest::keyClicks(window.minutesField(), QStringLiteral("0"));
    QTest::keyClick(window.minutesField(), Qt::Key_Return);
    EXPECT_TRUE(clock.Stopujeme);
    EXPECT_EQ(clock.AlarmTime, QTime(19, 30));
}
