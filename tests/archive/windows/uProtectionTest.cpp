/*
 * Drives the archive protection window as a user would, by filling its edits and calling its click
 * handlers, and then reads the shared ProgramState, the prompter's messages and the visible
 * widgets. The window has three jobs: choosing a new password, unlocking a protected archive
 * before its protection goes off, and testing a password on a file that is being opened. The
 * model's Zasifrovane, Zaciatok and ProtectionMode pick the job, so the tests set them before
 * open(). Later tests cover typing, delays, contrast, keyboard use and pictures.
 */
#include "archive/windows/uProtection.h"

#include "archive/ArchiveFile.h"
#include "archive/DataFormats.h"
#include "archive/uZu_Universal_Unit.h"
#include "localisation/LanguageTables.h"
#include "localisation/widgets/WindowTexts.h"
#include "state/ProgramState.h"
#include "support/FakePrompter.h"
#include "support/ShownPictures.h"
#include "support/TempDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

class ProtectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tests compare exact English texts, so both the messages and the window's own texts
        // are filled from the English table first.
        state.messages.fill(languageTable(Jazyk_anglicky));
        applyWindowTexts(&window, languageTable(Jazyk_anglicky));
        // With no delay the tests can check the result right after an OK call. A test about
        // waiting sets its own delay.
        window.gate().checkDelayMs = 0;
        window.onProtectionChanged = [this](bool on) { icons = on; };
    }
    // A failed ASSERT_TRUE leaves this helper but not the test that called it, so the test goes on
    // with a hidden window and further failures may follow from that.
    void open()
    {
        window.show();
        ASSERT_TRUE(window.isVisible());
    }
    // Returns null for a name the window does not have, and the tests use the result unchecked, so
    // a renamed widget must be renamed here as well.
    QPushButton *button(const char *name)
    {
        return window.findChild<QPushButton *>(QString::fromLatin1(name));
    }
    QLabel *label(const char *name)
    {
        return window.findChild<QLabel *>(QString::fromLatin1(name));
    }

    // The window keeps using state and prompter, so they come first: members are built in this
    // order and destroyed in reverse.
    ProgramState state;
    FakePrompter prompter;
    TformProtection window{state, prompter};
    bool icons = false;
};

} // namespace

TEST_F(ProtectionTest, SwitchingProtectionOnTakesTheNewPasswordTwice)
{
    open();
    // The height tells which part of the window is shown: 170 for switching the protection, 135
    // for asking for the password.
    EXPECT_EQ(window.height(), 170);
    EXPECT_EQ(label("stStatusfP")->text(), QStringLiteral("D E - A C T I V A T E D"));
    EXPECT_TRUE(button("cmdActivatefP")->isEnabled());
    EXPECT_FALSE(button("cmdDeactivatefP")->isEnabled());

    window.cmdActivatefPClick();
    window.newPasswordEdit()->setText(QStringLiteral("ab"));
    window.cmdOKpNPfPClick(); // too short: nothing
    EXPECT_EQ(label("lblNewPasswordpNPfP")->text(),
              QStringLiteral("New Password (min. 3, max. 20):"));
    // The blanks around the entry are trimmed before it is kept, which is why "tajne" confirms it
    // further down.
    window.newPasswordEdit()->setText(QStringLiteral(" tajne "));
    window.cmdOKpNPfPClick();
    EXPECT_EQ(label("lblNewPasswordpNPfP")->text(), QStringLiteral("Confirm password:"));
    // A confirmation that differs gives a message and leaves the protection off. The first entry
    // is still remembered, so the next confirmation can succeed without typing it again.
    window.newPasswordEdit()->setText(QStringLiteral("ine"));
    window.cmdOKpNPfPClick();
    EXPECT_EQ(prompter.last(), QStringLiteral("Discordance of Passwords!"));
    EXPECT_FALSE(state.model.Zasifrovane);
    window.newPasswordEdit()->setText(QStringLiteral("tajne"));
    window.cmdOKpNPfPClick();
    EXPECT_TRUE(state.model.Zasifrovane);
    EXPECT_EQ(state.model.ArchivePassword, QStringLiteral("tajne"));
    // Switching the protection changes the archive in memory, so it must count as unsaved until it
    // is written.
    EXPECT_FALSE(state.model.Saved);
    EXPECT_TRUE(icons);
    EXPECT_EQ(label("stStatusfP")->text(), QStringLiteral("A C T I V A T E D"));
    EXPECT_FALSE(button("cmdActivatefP")->isEnabled());
    EXPECT_TRUE(button("cmdDeactivatefP")->isEnabled());
}

TEST_F(ProtectionTest, ThreeFailedConfirmationsAbandonTheNewPasswordButNotTheWindow)
{
    open();
    window.cmdActivatefPClick();
    window.newPasswordEdit()->setText(QStringLiteral("prvé"));
    window.cmdOKpNPfPClick();
    // The third failed confirmation drops the remembered entry and goes back to the start. Unlike
    // three wrong passwords for unlocking, this does not close the window.
    for (int i = 0; i < 3; ++i) {
        window.newPasswordEdit()->setText(QStringLiteral("druhé"));
        window.cmdOKpNPfPClick();
    }
    EXPECT_EQ(prompter.shown.size(), 3);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(state.model.Zasifrovane);
    EXPECT_TRUE(button("cmdActivatefP")->isEnabled());
    // This starting text has a small p in "password", while the one shown after cmdActivatefPClick
    // has a capital. They are separate texts and are compared exactly.
    EXPECT_EQ(label("lblNewPasswordpNPfP")->text(),
              QStringLiteral("New password (min. 3, max. 20):"));
}

TEST_F(ProtectionTest, AProtectedArchiveIsUnlockedBeforeItsProtectionGoesOff)
{
    state.model.Zasifrovane = true;
    state.model.ArchivePassword = QStringLiteral("heslo");
    open();
    EXPECT_EQ(window.height(), 135);
    EXPECT_TRUE(label("imTL_RedfP")->isVisibleTo(&window));

    // The light follows the entry as it changes, before OK is pressed: yellow for an unfinished or
    // different text, green for the password itself, red for an empty edit.
    window.passwordEdit()->setText(QStringLiteral("hes"));
    EXPECT_TRUE(label("imTL_YellowfP")->isVisibleTo(&window));
    window.passwordEdit()->setText(QStringLiteral("heslo"));
    EXPECT_TRUE(label("imTL_GreenfP")->isVisibleTo(&window));
    window.passwordEdit()->clear();
    EXPECT_TRUE(label("imTL_RedfP")->isVisibleTo(&window));

    // When the password is compared with the one in memory, an empty entry counts as a wrong try.
    // Testing on a file is different: there a short entry is passed over in silence.
    window.cmdOKpPfPClick(); // empty: simply wrong
    EXPECT_EQ(prompter.last(), QStringLiteral("Incorrect password for archive protection access!"));
    // Case matters, so this is the second wrong try. One is left, and the right password still
    // gets through on it.
    window.passwordEdit()->setText(QStringLiteral("Heslo"));
    window.cmdOKpPfPClick();
    EXPECT_EQ(window.height(), 135);
    window.passwordEdit()->setText(QStringLiteral("heslo"));
    window.cmdOKpPfPClick();
    EXPECT_EQ(window.height(), 170);
    EXPECT_TRUE(button("cmdDeactivatefP")->isEnabled());

    window.cmdDeactivatefPClick();
    EXPECT_FALSE(state.model.Zasifrovane);
    // "0" is the value that stands for no password, so it replaces the old one when the protection
    // goes off.
    EXPECT_EQ(state.model.ArchivePassword, QStringLiteral("0"));
    EXPECT_FALSE(icons);
    EXPECT_FALSE(state.model.Saved);
}

TEST_F(ProtectionTest, ThreeWrongPasswordsCloseTheWindowAndReopeningGivesThreeAgain)
{
    state.model.Zasifrovane = true;
    state.model.ArchivePassword = QStringLiteral("heslo");
    open();
    for (int i = 0; i < 3; ++i) {
        window.passwordEdit()->setText(QStringLiteral("zle"));
        window.cmdOKpPfPClick();
    }
    EXPECT_FALSE(window.isVisible());
    // The tries are back at three as soon as the window has closed, so the next showing does not
    // begin with none left.
    EXPECT_EQ(window.gate().tries(), 3);
}

TEST_F(ProtectionTest, TheAccessModeTestsThePasswordOnTheFile)
{
    TempDir dir;
    ArchiveModel m;
    hlavne_udaje h;
    h.Name = QStringLiteral("A");
    h.LastUpdate = DataFormats::wallClock(QDate(2024, 1, 1), QTime(8, 0));
    m.addVehicle(h);
    m.Vozidlo = 0;
    m.ArchivePassword = QStringLiteral("heslo");
    m.Zasifrovane = true;
    const QString path = dir.path(QStringLiteral("t.vks"));
    // A real protected file is written first, because in this mode the password is tested by
    // opening the file and not by comparing it with the model.
    ASSERT_EQ(ArchiveFile::save(m, path), ArchiveFile::SaveResult::Saved);

    state.model.Source_FilePath = path;
    // Zaciatok marks that an archive is being opened. With this mode the path comes from
    // Source_FilePath. The model's ArchivePassword is not set here, so the value found at the end
    // must come from the entry that opened the file.
    state.model.Zaciatok = true;
    state.model.Zasifrovane = true;
    state.model.ProtectionMode = QStringLiteral("nacitavanie");
    open();
    window.passwordEdit()->setText(QStringLiteral("he"));
    window.cmdOKpPfPClick();
    EXPECT_TRUE(prompter.shown.isEmpty());
    window.passwordEdit()->setText(QStringLiteral("heslo"));
    window.cmdOKpPfPClick();
    EXPECT_FALSE(window.isVisible());
    // Success clears Zaciatok, closes the window and leaves the deciphered text in the model. Its
    // first line is the inverted password, as in the file.
    EXPECT_FALSE(state.model.Zaciatok);
    EXPECT_EQ(state.model.ArchivePassword, QStringLiteral("heslo"));
    EXPECT_TRUE(state.model.DecipheredArchive.startsWith(InvertText("heslo") + "\r\n"));
}

TEST_F(ProtectionTest, AFileThatCannotBeReadShowsItsDamagedFileMessageAndKeepsTheWindow)
{
    TempDir dir;
    const struct {
        const char *file;
        const char *message;
    } cases[] = {
        {"gone.vks", "Archive file to be loaded is either damaged or it has been externally "
                     "modified!"},
        {"gone.BAK", "BackUp file is either damaged or it has been externally modified!"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        prompter.shown.clear();
        // In the OpenDialog mode the path is taken from OpenDialogFileName. The file name also
        // chooses the message: a .BAK file is reported as a backup, the .vks one as an archive.
        state.OpenDialogFileName = dir.path(QString::fromLatin1(c.file));
        state.model.Zaciatok = true;
        state.model.Zasifrovane = true;
        state.model.ProtectionMode = QStringLiteral("OpenDialog");
        open();
        // Three is the number of wrong passwords that would close the window. A file that cannot
        // be read uses no try, so after three the window is still open and Zaciatok still set.
        for (int i = 0; i < 3; ++i) {
            window.passwordEdit()->setText(QStringLiteral("heslo"));
            window.cmdOKpPfPClick();
        }
        ASSERT_EQ(prompter.shown.size(), 3);
        EXPECT_EQ(prompter.last(), QString::fromUtf8(c.message));
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(state.model.Zaciatok);
        // The window must close before the next case, so that open() makes a new showing which
        // reads the changed state.
        window.close();
    }
}

TEST_F(ProtectionTest, SpacesAndUnstorableTextsNeverReachAPassword)
{
    open();
    window.cmdActivatefPClick();
    QLineEdit *edit = window.newPasswordEdit();
    // Goes through key presses because the refusal happens while typing; setText would put the
    // characters in directly.
    auto type = [edit](const QString &text) {
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, c == u' ' ? Qt::Key_Space : Qt::Key_unknown,
                            Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &press);
        }
    };
    type(QStringLiteral("a b"));
    EXPECT_EQ(edit->text(), QStringLiteral("ab"));
    // ő is refused although code page 1250 has it: its byte F5 inverts to 0A, a line feed. 日 has
    // no byte in that page at all. ň and x are taken.
    type(QStringLiteral("ňőx日"));
    EXPECT_EQ(edit->text(), QStringLiteral("abňx"));
}

TEST_F(ProtectionTest, OneTryAtATimeAndNoneAfterTheWindowClosed)
{
    state.model.Zasifrovane = true;
    state.model.ArchivePassword = QStringLiteral("heslo");
    window.gate().checkDelayMs = 30;
    open();
    window.passwordEdit()->setText(QStringLiteral("zle"));
    window.cmdOKpPfPClick();
    window.cmdOKpPfPClick(); // pressed again while waiting
    // Waits up to five seconds for the first message, so a slow machine does not fail the test.
    // The fixed wait after it gives a second message time to appear if the second press had been
    // accepted.
    for (int i = 0; i < 500 && prompter.shown.isEmpty(); ++i)
        QTest::qWait(10);
    QTest::qWait(100);
    EXPECT_EQ(prompter.shown.size(), 1);
    // Two presses during one wait cost one try, so two are left.
    EXPECT_EQ(window.gate().tries(), 2);

    window.cmdOKpPfPClick();
    window.close();
    // Closing during the wait drops the test: no second message comes, and the tries return to
    // three.
    QTest::qWait(200);
    EXPECT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(window.gate().tries(), 3);
}

// The contrast ratio of two colours (1 to 21); 4.5 is the least for text to read well.
static double contrast(const QColor &a, const QColor &b)
{
    // Each channel is turned from its stored value into linear light before it is weighted. The
    // three weights add up to 1, so white has luminance 1 and black 0.
    auto luminance = [](const QColor &c) {
        auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    // The added 0.05 keeps black from causing a division by zero and sets the upper end of the
    // scale: white on black is 1.05 / 0.05 = 21. The larger value goes on top, so the order of the
    // colours does not matter.
    const double la = luminance(a) + 0.05;
    const double lb = luminance(b) + 0.05;
    return std::max(la, lb) / std::min(la, lb);
}

TEST_F(ProtectionTest, TheStatusLineAndThePasswordLabelReadInEveryStyleAndState)
{
    // The text's colour against what lies under a label, inside its frame, beside its text.
    auto readable = [this](const char *name, QPoint spot) {
        QLabel *l = label(name);
        // The picture is taken from the window and not from the label alone, so it holds whatever
        // the window paints behind a transparent label.
        const QImage shot = window.grab(QRect(l->mapTo(&window, QPoint()), l->size())).toImage();
        // A negative x counts from the right edge: -2 in a picture 100 pixels wide reads column
        // 98. The spot must miss the letters and the frame, or the measured colour would not be
        // the background.
        const QColor under =
            shot.pixelColor(spot.x() < 0 ? shot.width() + spot.x() : spot.x(), shot.height() / 2);
        const QColor text = l->palette().color(QPalette::WindowText);
        return ::testing::AssertionResult(contrast(text, under) >= 4.5)
               << name << ": " << text.name().toStdString() << " on " << under.name().toStdString();
    };
    // Access mode is paired just with a protected archive, since an unprotected one asks for no
    // password when it is opened.
    const struct {
        bool access, protectedNow;
    } states[] = {{true, true}, {false, true}, {false, false}};
    for (const QString *styl : {&Styl_jednoduchy, &Styl_moderny, &Styl_klasicky}) {
        for (const auto &s : states) {
            // Style and state are set while the window is closed, so that the showing which
            // follows takes them up.
            state.settings.Styl = *styl;
            state.model.Zaciatok = s.access;
            state.model.Zasifrovane = s.protectedNow;
            state.model.ArchivePassword =
                s.protectedNow ? QStringLiteral("tajne") : QStringLiteral("0");
            open();
            const std::string where = styl->toStdString() + (s.access ? " access" : " manage") +
                                      (s.protectedNow ? " protected" : "");
            EXPECT_TRUE(readable("stStatusfP", QPoint(4, 0))) << where;
            // The password label is checked just for a protected archive, where the password is
            // asked for.
            if (s.protectedNow) {
                EXPECT_TRUE(readable("lblPasswordpPfP", QPoint(-2, 0))) << where;
            }
            window.close();
        }
    }
}

TEST_F(ProtectionTest, PasswordsShowAStarForEveryCharacter)
{
    state.model.Zasifrovane = true;
    state.model.ArchivePassword = QStringLiteral("tajne");
    open();
    window.passwordEdit()->setText(QStringLiteral("abc"));
    EXPECT_EQ(window.passwordEdit()->displayText(), QStringLiteral("***"));
    window.newPasswordEdit()->setText(QStringLiteral("abcd"));
    // The new password edit is checked while the unlocking part is shown, so its stars do not
    // depend on the edit being visible.
    EXPECT_EQ(window.newPasswordEdit()->displayText(), QStringLiteral("****"));
}

// Tab never leaves the status line, since the buttons take no Tab: each has a letter of its
// own, so Alt and the letter switch the protection on or off and close the window from there.
TEST_F(ProtectionTest, EachButtonIsPressedByAnAltLetterOfItsOwnInEachLanguage)
{
    for (const QString &jazyk : {Jazyk_anglicky, Jazyk_slovensky, Jazyk_cesky}) {
        SCOPED_TRACE(jazyk.toStdString());
        state.settings.Jazyk = jazyk;
        state.model.Zasifrovane = false;
        // The mnemonics are part of the translated texts, so these must be applied before the
        // letters are collected.
        applyWindowTexts(&window, languageTable(jazyk));
        open();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // The keyboard starts on the status line, which makes this the place the Alt letters have
        // to work from.
        ASSERT_EQ(window.focusWidget(), label("stStatusfP"));

        QList<int> letters;
        // findChildren also returns hidden widgets, so a letter shared by two parts of the window
        // counts as a clash even if they are not shown together.
        for (const QWidget *w : window.findChildren<QWidget *>()) {
            const auto *b = qobject_cast<const QAbstractButton *>(w);
            const auto *l = qobject_cast<const QLabel *>(w);
            // A text without a mnemonic gives an empty key sequence, whose first key is 0, and is
            // left out. Labels are included because they can carry a letter as well.
            const int letter = QKeySequence::mnemonic(b   ? b->text()
                                                      : l ? l->text()
                                                          : QString())[0]
                                   .toCombined();
            if (letter)
                letters << letter;
        }
        for (int letter : letters)
            EXPECT_EQ(letters.count(letter), 1) << QKeySequence(letter).toString().toStdString();

        // A mnemonic clicks its button a moment later, as a click that shows.
        auto press = [this](const char *name) {
            QPushButton *b = button(name);
            const int key = QKeySequence::mnemonic(b->text())[0].toCombined();
            // A failed ASSERT_NE ends this lambda and not the test, so the checks after the call
            // still run.
            ASSERT_NE(key, 0) << name;
            bool clicked = false;
            const auto c =
                QObject::connect(b, &QPushButton::clicked, [&clicked] { clicked = true; });
            // mnemonic() gives Alt and the letter in one number. Alt is taken out of the key and
            // passed as the modifier, as a real key press has it. The key goes to the widget in
            // focus, so the letter is proved to work from there.
            QTest::keyClick(window.focusWidget(), Qt::Key(key & ~Qt::AltModifier), Qt::AltModifier);
            EXPECT_TRUE(QTest::qWaitFor([&clicked] { return clicked; })) << name;
            // The connection refers to the local variable clicked and must be cut before that goes
            // out of scope, or a later click would write to a dead variable.
            QObject::disconnect(c);
        };
        press("cmdActivatefP");
        EXPECT_TRUE(window.newPasswordEdit()->isVisible());
        EXPECT_EQ(window.focusWidget(), window.newPasswordEdit());
        // The focus is now in the new password edit, so this also shows that Alt with a letter
        // closes the window while an edit has the keyboard.
        press("cmdClosefP");
        EXPECT_FALSE(window.isVisible());

        state.model.Zasifrovane = true;
        state.model.ArchivePassword = QStringLiteral("heslo");
        open();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // The archive must be unlocked first; the button that switches the protection off belongs
        // to the part shown after that.
        window.passwordEdit()->setText(QStringLiteral("heslo"));
        window.cmdOKpPfPClick();
        press("cmdDeactivatefP");
        EXPECT_FALSE(state.model.Zasifrovane);
        press("cmdClosefP");
        EXPECT_FALSE(window.isVisible());
    }
}

// The traffic lights at their size, drawn anew for a scaled screen (the test runs again at
// scales 2 and 1.5).
TEST_F(ProtectionTest, ShowsEveryPictureAtItsSize)
{
    // The pictures are looked up and checked without opening the window, so their size must not
    // depend on a showing.
    for (const char *name : {"imTL_GreenfP", "imTL_YellowfP", "imTL_RedfP"})
        expectPictureShownAt(label(name), QSize(16, 16));
}
