/*
 * Tests the password entry that the protection, import and export windows use, and the gate behind
 * it. A row made by addRow joins a label, an edit and an OK button, and its callback runs when OK
 * is pressed. The gate delays a test through afterWait, reads a file through testFile and counts
 * wrong tries for one showing of the window. Closing the window ends a waiting test, and a new
 * showing starts with three tries.
 */
#include "archive/windows/PasswordGate.h"

#include "archive/windows/uExportProtection.h"
#include "archive/windows/uImportProtection.h"
#include "archive/windows/uProtection.h"
#include "platform/widgets/FlatButton.h"
#include "state/ProgramState.h"
#include "support/FakePrompter.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Sends key presses because setText would skip the edit's key handling, where a blank is refused.
// The text of the event carries the character, so Key_unknown will do for the rest.
void type(QLineEdit *edit, const QString &text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, c == u' ' ? Qt::Key_Space : Qt::Key_unknown,
                        Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
    }
}

class PasswordGateTest : public ::testing::Test {
protected:
    void SetUp() override { window.resize(300, 100); }

    PasswordRow addRow(PasswordGate::Enter enter)
    {
        return gate.addRow(&window, "Password", "pPfT", QRect(0, 0, 200, 20), QRect(0, 22, 200, 24),
                           enter, [this] { ++pressed; });
    }

    // The gate is built with references to the prompter and the window, so both must be declared
    // before it and outlive it.
    FakePrompter prompter;
    QDialog window;
    PasswordGate gate{window, prompter};
    int pressed = 0;
};

} // namespace

TEST(PasswordWindows, EveryPasswordEditShowsStarsAndTakesNoBlank)
{
    ProgramState state;
    FakePrompter prompter;
    TformProtection protection(state, prompter);
    TformImportProtection import(state, prompter);
    TformExportProtection exportWindow(state, prompter);
    for (QLineEdit *edit : {protection.passwordEdit(), protection.newPasswordEdit(),
                            import.passwordEdit(), exportWindow.passwordEdit()}) {
        SCOPED_TRACE(edit->objectName().toStdString());
        type(edit, QStringLiteral("a b c"));
        EXPECT_EQ(edit->text(), QStringLiteral("abc"));
        EXPECT_EQ(edit->displayText(), QStringLiteral("***"));
        EXPECT_EQ(edit->maxLength(), 20);
    }
}

TEST_F(PasswordGateTest, EnterPressesOkOnlyForAnEntryLongEnoughToTest)
{
    const struct {
        PasswordGate::Enter enter;
        const char *typed;
        int pressed;
        bool okFocused;
    } cases[] = {
        {PasswordGate::Enter::PressesOk, " ab ", 0, false},
        {PasswordGate::Enter::PressesOk, "abc", 1, false},
        {PasswordGate::Enter::FocusesOkFirst, "ab", 0, false},
        {PasswordGate::Enter::FocusesOkFirst, " abc ", 1, true},
    };
    window.show();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        pressed = 0;
        // The rows of earlier rounds stay in the window and share one counter, so the counter is
        // set back to 0 before a new row is used.
        const PasswordRow row = addRow(c.enter);
        row.edit->show();
        row.ok->show();
        row.edit->setFocus();
        row.edit->setText(QString::fromLatin1(c.typed));
        QTest::keyClick(row.edit, Qt::Key_Return);
        EXPECT_EQ(pressed, c.pressed);
        EXPECT_EQ(window.focusWidget() == row.ok, c.okFocused);
        // A click on OK reaches the callback even for the two-letter entry. The length check
        // tested here belongs to the Enter key.
        row.ok->click();
        EXPECT_EQ(pressed, c.pressed + 1);
    }
}

TEST_F(PasswordGateTest, OneTestWaitsAtATimeAndTheWindowClosingDropsIt)
{
    const PasswordRow row = addRow(PasswordGate::Enter::PressesOk);
    gate.checkDelayMs = 30;
    window.show();
    int tested = 0;
    gate.afterWait(row, [&tested] { ++tested; });
    // This second request comes while the first still waits and is dropped, not queued, so the
    // count ends at 1. The button is disabled meanwhile.
    gate.afterWait(row, [&tested] { ++tested; });
    EXPECT_FALSE(row.ok->isEnabled());
    QTest::qWait(150);
    EXPECT_EQ(tested, 1);
    EXPECT_TRUE(row.ok->isEnabled());

    gate.afterWait(row, [&tested] { ++tested; });
    window.close();
    // The wait is five times the delay, so a test that outlived the closing would have run by now.
    // The button must be enabled again for the next showing.
    QTest::qWait(150);
    EXPECT_EQ(tested, 1);
    EXPECT_TRUE(row.ok->isEnabled());
}

TEST_F(PasswordGateTest, ThreeTriesAShowingAndOnlyAWrongPasswordUsesOne)
{
    TempDir dir;
    const PasswordRow row = addRow(PasswordGate::Enter::PressesOk);
    window.show();
    row.edit->setText(QStringLiteral("ab"));
    // An entry of two letters ends here without a message. With three letters the missing file is
    // reported as damaged, but no try is used, since the password was not proved wrong.
    gate.testFile(row, dir.path(QStringLiteral("gone.vke")), QStringLiteral("damaged"),
                  QStringLiteral("wrong"));
    EXPECT_TRUE(prompter.shown.isEmpty());
    row.edit->setText(QStringLiteral("abc"));
    gate.testFile(row, dir.path(QStringLiteral("gone.vke")), QStringLiteral("damaged"),
                  QStringLiteral("wrong"));
    EXPECT_EQ(prompter.last(), QStringLiteral("damaged"));
    EXPECT_EQ(gate.tries(), 3);

    // Two wrong tries leave one, and the new showing restores three. countWrongTry returns true
    // for the try that uses up the last, here the third after reopening.
    EXPECT_FALSE(gate.countWrongTry());
    EXPECT_FALSE(gate.countWrongTry());
    window.hide();
    window.show();
    EXPECT_EQ(gate.tries(), 3);
    EXPECT_FALSE(gate.countWrongTry());
    EXPECT_FALSE(gate.countWrongTry());
    EXPECT_TRUE(gate.countWrongTry());
}
