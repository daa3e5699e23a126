/*
 * Runs the main window on a temporary folder, with fakes for the messages, the file dialogs and,
 * where time matters, the clock. A typical test writes an archive and a settings file and then
 * calls FormShow(), which reads both, so the files have to come first. It then triggers menu
 * actions and compares the messages, the dialog setups, the model and the bytes on disk. Answers
 * and paths are queued before the action that uses them, because the action runs to its end inside
 * the trigger. A second fixture deletes the window while its timer clock is armed and counts what
 * still runs meanwhile.
 */
#include "mainwindow/windows/uMain.h"

#include "accessories/windows/uFind.h"
#include "archive/ArchiveFile.h"
#include "archive/DataFormats.h"
#include "archive/windows/uProtection.h"
#include "mainwindow/windows/ProgramWindows.h"
#include "platform/FileSearch.h"
#include "platform/widgets/Prompter.h"
#include "support/FakeClock.h"
#include "support/FakeFileDialogs.h"
#include "support/FakePrompter.h"
#include "support/ModalScript.h"
#include "support/SlowFolder.h"
#include "support/TempDir.h"
#include "support/TestProgram.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

// Fabia at index 0 has no fuellings and Octavia at index 1 has two, so the row count of the table
// tells which vehicle is shown.
ArchiveModel twoVehicles()
{
    ArchiveModel m;
    m.Mena = Curr_EUR_EU;
    m.ArchiveName = QStringLiteral("Rodina");
    for (const char *name : {"Fabia", "Octavia"}) {
        hlavne_udaje h;
        h.Name = QString::fromLatin1(name);
        h.Plate = QStringLiteral("BA-1");
        h.TankVolume = 45;
        h.LastUpdate = DataFormats::wallClock(QDate(2024, 1, 1), QTime(10, 0));
        m.addVehicle(h);
    }
    m.TabArray[1] = {FuelRecord{QDate(2024, 2, 1), 1500, 40, 60, 0},
                     FuelRecord{QDate(2024, 1, 1), 1000, 35, 50, 0}};
    // Vehicles are counted from 0, so 1 chooses Octavia, the vehicle expected in the chooser after
    // loading.
    m.Vozidlo = 1;
    return m;
}

// TestProgram brings the state, the folder, the fakes and the window; this class adds the helpers
// that write files and read widgets.
class MainWindowTest : public ::testing::Test, protected TestProgram {
protected:
    void SetUp() override
    {
        // Pointed into the test's folder before build(), so the window starts with a backup record
        // of its own and leaves other records alone.
        state.backupRecord = BackupRecordFile(dir.path(BackupRecordFileName));
        build();
        // The cast relies on window() giving the password window under this name. With no delay, a
        // typed password has its verdict by the time the next one is typed.
        static_cast<TformProtection *>(main->windows().window(QStringLiteral("formProtection")))
            ->gate()
            .checkDelayMs = 0;
    }

    QString path(const char *name) const { return dir.path(QString::fromLatin1(name)); }

    // Takes the model by value, so setting the password and the protection flag leaves the
    // caller's model as it was. An empty password writes an unprotected archive. A failed save
    // ends this helper but not the test that called it.
    void writeArchive(const char *name, ArchiveModel m = twoVehicles(),
                      const QString &password = {})
    {
        if (!password.isEmpty()) {
            m.ArchivePassword = password;
            m.Zasifrovane = true;
        }
        ASSERT_EQ(ArchiveFile::save(m, path(name)), ArchiveFile::SaveResult::Saved);
    }

    // Must run before FormShow(), which reads this file. The archive path is stored as given and
    // need not exist, which the test of a missing archive uses.
    void writeSettings(const QString &jazyk, const QString &archive)
    {
        UserSetup s;
        s.Jazyk = jazyk;
        s.Source_FilePath = archive;
        ASSERT_TRUE(saveUserSetup(state.settingsPath, s));
    }

    // Types the passwords into the password window once it is up, one try each.
    void typePasswords(QStringList passwords)
    {
        // The script runs when the modal window is up, long after this function has returned,
        // hence the captured copy of the list.
        script.then("formProtection", [passwords](QWidget *window) {
            auto *w = static_cast<TformProtection *>(window);
            for (const QString &p : passwords) {
                // The right password or the last permitted wrong one closes the window; what is
                // left of the list is then dropped.
                if (!w->isVisible())
                    return;
                w->passwordEdit()->setText(p);
                w->cmdOKpPfPClick();
            }
            // A list too short to settle the matter would leave the modal window open and the test
            // waiting in it, so it is closed here.
            if (w->isVisible())
                w->close();
        });
    }

    // Gives null when no child has both this name and this type. The helpers below use the result
    // without a check, so their names must match the form.
    template <typename T> T *child(const char *name) const
    {
        return main->findChild<T *>(QString::fromLatin1(name));
    }
    QString status() const { return child<QLabel>("stInfo")->text(); }
    int rows() const { return child<QTableView>("listTabulka")->model()->rowCount(); }
    QString header(int column) const
    {
        return child<QTableView>("listTabulka")
            ->model()
            ->headerData(column, Qt::Horizontal)
            .toString();
    }

    ModalScript script;
};

} // namespace

TEST_F(MainWindowTest, AWindowShownWithItsArchiveAndGraphIsDestroyedCleanly)
{
    // The address sanitizer catches a part that outlives what it reads while the window dies.
    writeArchive("auta.vks");
    writeSettings(Jazyk_anglicky, path("auta.vks"));
    main->show();
    main->FormShow();
    // Waits until the window is really on the screen, so that its parts have been at work before
    // they are destroyed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    ASSERT_EQ(rows(), 2);
    // Destroyed inside the test body, while the state, the fakes and the folder it works with
    // still exist.
    main.reset();
}

namespace {

// Counts its reads: a read while the windows go is a tick that reached them.
class CountingClock : public FakeClock {
public:
    using FakeClock::FakeClock;
    QDateTime now() const override
    {
        ++reads;
        return FakeClock::now();
    }
    // now() is const, so the counter it raises has to be mutable.
    mutable int reads = 0;
};

// Runs the event loop as it goes, as a window may do while it is destroyed.
class LoopWhenDestroyed : public QObject {
public:
    using QObject::QObject;
    // As a child of a window this object is deleted in the middle of that window's destruction,
    // and any timer due at that point fires from here.
    ~LoopWhenDestroyed() override { QCoreApplication::processEvents(); }
};

// A main window whose timer clock is armed and whose clock ticks at every pass of the event
// loop, so that a tick while the windows go surely comes.
class MainWindowShutdownTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        state.settingsPath = dir.path(QStringLiteral("VKUserSetup.zvk"));
        state.backupRecord = BackupRecordFile(dir.path(BackupRecordFileName));
        main = std::make_unique<TformMain>(state, prompter, dialogs, clock);
        // Armed before the first tick. The alarm at 23:00 and 23 * 3600 = 82800 in Stopky leave it
        // armed through the ticks of this method, as the last assertion confirms; a clock that had
        // already gone off would leave the shutdown tests with nothing to catch.
        state.timerClock.Stopujeme = true;
        state.timerClock.AlarmTime = QTime(23, 0);
        state.timerClock.Stopky = 23 * 3600;
        main->findChild<QTimer *>(QStringLiteral("tmrTimeTimer"))->start(0);
        QCoreApplication::processEvents();
        // Shows that the ticks do read this clock. Without that, a count of 0 during the
        // destruction would prove nothing.
        ASSERT_GT(clock.reads, 0);
        ASSERT_TRUE(state.timerClock.Stopujeme);
    }
    // Deletes the main window; false when the event loop ran or the clock ticked meanwhile.
    void destroy()
    {
        // The guard is the timer's context object. If the event loop does not run here, the guard
        // dies with the call and takes the pending shot along, so loopRan cannot be set later by
        // someone else's loop.
        QObject guard;
        QTimer::singleShot(0, &guard, [this] { loopRan = true; });
        // Drops the ticks counted so far, so that the number taken after reset() covers the
        // destruction and nothing else.
        clock.reads = 0;
        main.reset();
        ticksWhileGoing = clock.reads;
    }

    TempDir dir;
    ProgramState state;
    FakePrompter prompter;
    FakeFileDialogs dialogs;
    CountingClock clock{QDate(2026, 3, 14)};
    // Declared after the folder, the state, the fakes and the clock, so that it is destroyed
    // before them even when a test stops before destroy().
    std::unique_ptr<TformMain> main;
    bool loopRan = false;
    int ticksWhileGoing = 0;
};

} // namespace

TEST_F(MainWindowShutdownTest, ABusySearchEndsWithoutTheEventLoopWhileTheTimerClockIsArmed)
{
    // Under the address sanitizer the tick that reached the gone timer clock window was a use
    // after free.
    auto *find = static_cast<TformFind *>(main->windows().window(QStringLiteral("formFind")));
    const QString slow = dir.path(QStringLiteral("slow"));
    // The helper fills the folder and returns the filter to search it with, so the two always
    // belong together.
    find->FindFilter = fillSlowFolder(slow);
    find->volumeList()->addItem(slow);
    // The folder was added at the end of the list, so its index is count() - 1.
    find->volumeList()->setCurrentIndex(find->volumeList()->count() - 1);
    find->FindButtonClick();
    // The search must still be running when the window is deleted; a finished one would let the
    // test pass without touching the case it is about.
    ASSERT_TRUE(find->search().isBusy());
    destroy();
    // Waiting for the search by running the event loop would also let the armed clock tick among
    // windows that are half gone, so the loop must stay still.
    EXPECT_FALSE(loopRan);
    EXPECT_EQ(ticksWhileGoing, 0);
}

TEST_F(MainWindowShutdownTest, NoTickReachesTheWindowsWhileTheyGo)
{
    // The notepad goes after the timer clock window.
    new LoopWhenDestroyed(main->windows().window(QStringLiteral("formNotepad")));
    // Deleting the notepad deletes its child made above, whose destructor runs the event loop. A
    // timer still going would tick at that moment. Here loopRan is not checked, since the loop
    // runs on purpose.
    destroy();
    EXPECT_EQ(ticksWhileGoing, 0);
}

TEST_F(MainWindowTest, AFirstStartHasNoArchiveEnglishAndTheClassicStyle)
{
    // Neither a settings file nor an archive has been written, so what follows are the defaults.
    main->FormShow();
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Vendrako"));
    EXPECT_EQ(main->action(Command::mFile)->text(), QStringLiteral("&File"));
    EXPECT_TRUE(main->action(Command::mEnglish)->isChecked());
    EXPECT_TRUE(main->action(Command::mClassic)->isChecked());
    EXPECT_EQ(state.model.Mena, QStringLiteral("€"));
    // Without an archive these commands have nothing to work on. Opening is a way to get one, so
    // mOpen stays enabled.
    for (Command name : {Command::mSave, Command::mSaveArchiveAs, Command::mCosts,
                         Command::mProtection, Command::mPaste, Command::mArchive})
        EXPECT_FALSE(main->action(name)->isEnabled()) << commandName(name);
    EXPECT_TRUE(main->action(Command::mOpen)->isEnabled());
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_EQ(header(3), QStringLiteral("Price [€]"));

    // Leaving writes the settings; no archive is named.
    EXPECT_TRUE(main->close());
    // Nothing was changed, so the saved settings equal a default UserSetup. That alone does not
    // show that a file was written, hence the check of its existence.
    EXPECT_EQ(loadUserSetup(state.settingsPath), UserSetup{});
    EXPECT_TRUE(QFile::exists(state.settingsPath));
}

TEST_F(MainWindowTest, TheArchiveOfTheLastRunComesBackInTheSavedLanguage)
{
    writeArchive("auta.vks");
    writeSettings(Jazyk_slovensky, path("auta.vks"));
    main->FormShow();
    EXPECT_TRUE(prompter.shown.isEmpty()) << prompter.last().toStdString();
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Vendrako - auta"));
    EXPECT_EQ(main->action(Command::mFile)->text(), QStringLiteral("&Súbor"));
    EXPECT_TRUE(main->action(Command::mSlovak)->isChecked());
    EXPECT_EQ(status(), QStringLiteral("Otvorené"));
    EXPECT_EQ(child<QComboBox>("comboCars")->count(), 2);
    // The archive was saved with Vozidlo 1, so the second of the two vehicles is chosen again and
    // its two fuellings fill the table.
    EXPECT_EQ(child<QComboBox>("comboCars")->currentText(), QStringLiteral("Octavia [BA-1]"));
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(header(3), QStringLiteral("Cena [€]"));
    EXPECT_TRUE(main->action(Command::mCosts)->isEnabled());
    // An archive just loaded holds no changes, so there is nothing to save yet.
    EXPECT_FALSE(main->action(Command::mSave)->isEnabled());

    // Switching vehicles in the chooser shows the other's fuellings.
    child<QComboBox>("comboCars")->setCurrentIndex(0);
    // setCurrentIndex() does not emit activated(), which a choice made by the user does, so the
    // signal is sent by hand. Index 0 is Fabia, hence no rows.
    emit child<QComboBox>("comboCars")->activated(0);
    EXPECT_EQ(state.model.Vozidlo, 0);
    EXPECT_EQ(rows(), 0);
}

TEST_F(MainWindowTest, AMissingOrDamagedArchiveOfTheLastRun)
{
    // This file was never written. A missing archive is passed over without a message and its path
    // is forgotten.
    writeSettings(Jazyk_anglicky, path("gone.vks"));
    main->FormShow();
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_TRUE(state.model.Source_FilePath.isEmpty());

    dir.write(QStringLiteral("bad.vks"), invertedLines({"0", "\x80", "N", "0", "0", "A"}));
    writeSettings(Jazyk_anglicky, path("bad.vks"));
    // The first window has had its start already, so a second one is built on the same state to go
    // through it with the new settings.
    TformMain second(state, prompter, dialogs);
    second.FormShow();
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.last(),
              QStringLiteral("Archive file to be loaded is either damaged or it has "
                             "been externally modified!"));
    EXPECT_FALSE(second.action(Command::mCosts)->isEnabled());
    EXPECT_FALSE(second.action(Command::mSaveArchiveAs)->isEnabled());
    // With the path dropped, a later save has no target and must ask for a name instead of writing
    // over the damaged file.
    EXPECT_TRUE(state.model.Source_FilePath.isEmpty());
}

TEST_F(MainWindowTest, AnArchiveFileWithAnEmptyFirstLineIsDamagedNotProtected)
{
    dir.write(QStringLiteral("empty.vks"), "\r\n");
    writeSettings(Jazyk_anglicky, path("empty.vks"));
    // No password is expected. Should the window come up after all, the script closes it and the
    // checks below report the mistake instead of the test hanging.
    typePasswords({});
    main->FormShow();
    EXPECT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.last(),
              QStringLiteral("Archive file to be loaded is either damaged or it has "
                             "been externally modified!"));
    // Neither flag may remain from the attempt, or the next archive would be taken for a protected
    // or half-opened one.
    EXPECT_FALSE(state.model.Zasifrovane || state.model.Zaciatok);
    EXPECT_TRUE(state.model.Source_FilePath.isEmpty());
}

TEST_F(MainWindowTest, AProtectedArchiveOpensWithItsPassword)
{
    writeArchive("tajny.vks", twoVehicles(), QStringLiteral("heslo"));
    writeSettings(Jazyk_anglicky, path("tajny.vks"));
    typePasswords({QStringLiteral("he"), QStringLiteral("zle"), QStringLiteral("heslo")});
    main->FormShow();
    // Two tries are wrong but one message comes: the two letters of "he" are passed over without
    // one, "zle" is refused and "heslo" opens the archive.
    EXPECT_EQ(prompter.texts(),
              QStringList{QStringLiteral("Incorrect password for archive access!")});
    // Pocet_hlaviciek() gives the last index and not the number of vehicles: 1 for two of them, -1
    // for none.
    EXPECT_EQ(state.model.Pocet_hlaviciek(), 1);
    EXPECT_TRUE(state.model.Zasifrovane);
    EXPECT_EQ(state.model.ArchivePassword, QStringLiteral("heslo"));
    EXPECT_TRUE(child<QLabel>("imProtectionP")->isVisibleTo(main.get()));
    // The deciphered text must not stay in the model once the archive has been read from it.
    EXPECT_TRUE(state.model.DecipheredArchive.isEmpty());
}

TEST_F(MainWindowTest, ThreeWrongPasswordsLeaveTheArchiveClosedAndUntouchable)
{
    writeArchive("tajny.vks", twoVehicles(), QStringLiteral("heslo"));
    // The bytes of the protected file, kept to show at the end that nothing has written to it.
    const QByteArray sealed = dir.read(QStringLiteral("tajny.vks"));
    writeSettings(Jazyk_anglicky, path("tajny.vks"));
    // The last try differs from the password in its capital letter alone, so it also shows that
    // case counts.
    typePasswords({QStringLiteral("aaa"), QStringLiteral("bbb"), QStringLiteral("Heslo")});
    main->FormShow();
    // Three refusals and the closing notice make 4 messages.
    ASSERT_EQ(prompter.shown.size(), 4);
    EXPECT_EQ(prompter.last(),
              QStringLiteral("Archive file \"tajny.vks\" not loaded!\r\n(This file is "
                             "now saved in the target directory henceforth!)"));
    EXPECT_EQ(state.model.Pocet_hlaviciek(), -1);
    EXPECT_FALSE(state.model.Zasifrovane);
    // The path stays although nothing was loaded, so the save further down has the protected file
    // as its target and must turn away from it.
    EXPECT_EQ(state.model.Source_FilePath, path("tajny.vks"));

    // An archive built afterwards is never saved over the protected one.
    hlavne_udaje h;
    h.Name = QStringLiteral("Nové");
    state.model.addVehicle(h);
    state.model.Vozidlo = 0;
    main->action(Command::mSaveArchiveAs)->setEnabled(true); // as the vehicle list does
    state.model.MarkArchiveModified();
    // Marking the model as modified has enabled Save. No path is queued, so the dialog that comes
    // up is cancelled and no file is written.
    main->action(Command::mSave)->trigger();
    EXPECT_EQ(dialogs.setups.size(), 1); // Save as was offered instead
    EXPECT_EQ(dir.read(QStringLiteral("tajny.vks")), sealed);
    EXPECT_FALSE(QFile::exists(path("tajny.bak")));
}

TEST_F(MainWindowTest, TheCloseQuestion)
{
    writeArchive("a.vks");
    writeSettings(Jazyk_anglicky, path("a.vks"));
    main->FormShow();
    // FormShow() has read the settings by now. With the file removed, its presence later tells
    // whether closing wrote it.
    QFile::remove(state.settingsPath);
    const QByteArray original = dir.read(QStringLiteral("a.vks"));
    state.model.ArchiveName = QStringLiteral("Zmenené");
    state.model.MarkArchiveModified();
    EXPECT_TRUE(main->action(Command::mSave)->isEnabled());
    EXPECT_EQ(status(), QStringLiteral("Modified"));

    prompter.answers = {Prompter::Answer::Cancel};
    // Cancel keeps the window open and stops before the settings are written, so there is still no
    // file.
    EXPECT_FALSE(main->close());
    EXPECT_EQ(prompter.last(),
              QStringLiteral("The changes have not been saved!\r\nDo you want to save "
                             "the changes to Source file before ending?"));
    EXPECT_FALSE(QFile::exists(state.settingsPath));

    prompter.answers = {Prompter::Answer::No};
    // No gives up the changes in the archive but still leaves, and leaving writes the settings
    // with the path.
    EXPECT_TRUE(main->close());
    EXPECT_EQ(dir.read(QStringLiteral("a.vks")), original);
    EXPECT_EQ(loadUserSetup(state.settingsPath).Source_FilePath, path("a.vks"));

    // The answer No saved nothing and the changes are still marked, so closing once more asks
    // again and Yes now writes them.
    prompter.answers = {Prompter::Answer::Yes};
    EXPECT_TRUE(main->close());
    ArchiveModel reread;
    ASSERT_EQ(ArchiveFile::load(reread, path("a.vks")), ArchiveFile::LoadResult::Loaded);
    EXPECT_EQ(reread.ArchiveName, QStringLiteral("Zmenené"));
    // The backup holds the bytes from before the save, not a copy of what was just written.
    EXPECT_EQ(dir.read(QStringLiteral("a.bak")), original);
}

TEST_F(MainWindowTest, SaveKeepsTheOldFileAsBackupAndReportsNothingElse)
{
    writeArchive("a.vks");
    writeSettings(Jazyk_anglicky, path("a.vks"));
    main->FormShow();
    const QByteArray original = dir.read(QStringLiteral("a.vks"));
    main->action(Command::mSave)->trigger(); // nothing changed: nothing happens
    EXPECT_FALSE(QFile::exists(path("a.bak")));

    state.model.TabArray[1].removeLast();
    // The list was changed directly, which tells the window nothing. The mark is what enables Save
    // and lets the trigger below do its work.
    state.model.MarkArchiveModified();
    main->action(Command::mSave)->trigger();
    // Saving over the archive's own file is silent; a message comes when the file has to be
    // created, as further down.
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_EQ(dir.read(QStringLiteral("a.bak")), original);
    EXPECT_NE(dir.read(QStringLiteral("a.vks")), original);
    EXPECT_TRUE(state.model.Saved);
    EXPECT_EQ(status(), QStringLiteral("Saved"));
    EXPECT_FALSE(main->action(Command::mSave)->isEnabled());

    // A file deleted from outside is written anew and announced.
    QFile::remove(path("a.vks"));
    state.model.MarkArchiveModified();
    main->action(Command::mSave)->trigger();
    EXPECT_EQ(prompter.last(),
              QStringLiteral("Source file has been created and saved to:\r\n\r\n") +
                  path("a.vks").toUpper());
}

TEST_F(MainWindowTest, SaveAsFollowsTheAcceptRule)
{
    main->FormShow();
    ArchiveModel built = twoVehicles();
    // The vehicle data are copied list by list instead of assigning the whole model, so the state
    // goes through the save with no file path of its own.
    state.model.Hlavicka = built.Hlavicka;
    state.model.TabArray = built.TabArray;
    state.model.Naklady = built.Naklady;
    state.model.OilArray = built.OilArray;
    state.model.ChangesArray = built.ChangesArray;
    state.model.VehicleKeys = built.VehicleKeys;
    state.model.Vozidlo = 0;
    main->action(Command::mSaveArchiveAs)->setEnabled(true); // as the vehicle list does
    state.model.MarkArchiveModified();
    dir.write(QStringLiteral("old.vks"), "old");

    prompter.answers = {Prompter::Answer::No, Prompter::Answer::Yes};
    // The queue in order: vkdiary.ZVK is refused as a name, old is answered No, old again is
    // answered Yes, and nove is left over. The dialog comes back after a refusal or a No.
    dialogs.paths = {path("vkdiary.ZVK"), path("old"), path("old"), path("nove")};
    main->action(Command::mSave)->trigger(); // no path yet: Save as
    ASSERT_EQ(dialogs.setups.size(), 1);
    EXPECT_EQ(dialogs.setups[0].title, QStringLiteral("Vendrako - Save archive As"));
    EXPECT_EQ(dialogs.setups[0].filter, QStringLiteral("Vendrako File (*.vks)|*.vks"));
    // One refused name and two overwrite questions make 3, so an accepted overwrite is not
    // announced afterwards.
    ASSERT_EQ(prompter.shown.size(), 3);
    EXPECT_TRUE(
        prompter.shown[0].text.startsWith(QStringLiteral("You cannot intitule the file as:")));
    EXPECT_TRUE(prompter.shown[1].text.startsWith(QStringLiteral("Filename already exists!")));
    EXPECT_TRUE(prompter.shown[2].question);
    // The second overwrite question was answered Yes: old.vks is the archive now.
    EXPECT_TRUE(dialogs.paths == QStringList{path("nove")});
    // The chosen name was old. The extension is added before the look for an existing file, or
    // old.vks would not have raised the question.
    EXPECT_EQ(state.model.Source_FilePath, path("old.vks"));
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Vendrako - old"));
    ArchiveModel reread;
    EXPECT_EQ(ArchiveFile::load(reread, path("old.vks")), ArchiveFile::LoadResult::Loaded);

    // A new name is announced with its path.
    state.model.MarkArchiveModified();
    dialogs.paths = {path("nove")};
    // nove.vks does not exist, so no question comes and the notice of a created file is the last
    // message.
    main->action(Command::mSaveArchiveAs)->trigger();
    EXPECT_EQ(prompter.last(),
              QStringLiteral("Source file has been created and saved to:\r\n\r\n") +
                  path("nove.vks").toUpper());
}

TEST_F(MainWindowTest, OpeningAndRestoringThroughTheOpenDialog)
{
    writeArchive("x.vks");
    ArchiveModel older = twoVehicles();
    older.ArchiveName = QStringLiteral("Staré");
    writeArchive("x.bak", older);
    main->FormShow();

    dialogs.paths = {path("none.vks"), path("x.vks")};
    // One trigger uses both paths: the missing file is reported and the dialog opens again for
    // x.vks.
    main->action(Command::mOpen)->trigger();
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.last(),
              QStringLiteral("File \"") + path("none.vks") + QStringLiteral("\" does not exist."));
    EXPECT_EQ(state.model.ArchiveName, QStringLiteral("Rodina"));
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Vendrako - x"));
    EXPECT_FALSE(main->action(Command::mPaste)->isEnabled());

    dialogs.paths = {path("x.bak")};
    main->action(Command::mOpenBF)->trigger();
    EXPECT_EQ(dialogs.setups.last().filter, QStringLiteral("Vendrako BackUp File|*.bak;*.vkb"));
    EXPECT_EQ(state.model.ArchiveName, QStringLiteral("Staré"));
    EXPECT_TRUE(state.model.BackUp_Opened);
    // The archive's path is worked out from the backup's name, x.bak giving x.vks, so the next
    // save goes to the archive and not to the backup.
    EXPECT_EQ(state.model.Source_FilePath, path("x.vks"));
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Vendrako - x (BackUp)"));
    main->action(Command::mSlovak)->trigger();
    // The title holds a translated word, so a change of language has to build it anew and keep the
    // restored state in it.
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Vendrako - x (Záloha)"));
    main->action(Command::mEnglish)->trigger();

    // Its first save overwrites the archive after a question, and makes no backup.
    const QByteArray backup = dir.read(QStringLiteral("x.bak"));
    state.model.MarkArchiveModified();
    prompter.answers = {Prompter::Answer::Yes};
    main->action(Command::mSave)->trigger();
    EXPECT_EQ(prompter.last(),
              QStringLiteral("Source file \"x.vks\" already exists!\r\nDo you want "
                             "to apply the changes and overwrite it?"));
    // Making a backup now would put the x.vks about to be replaced over x.bak, the very file the
    // restore came from.
    EXPECT_EQ(dir.read(QStringLiteral("x.bak")), backup);
    // The model was marked but not changed, so saving it gives the same bytes as the backup it was
    // read from.
    EXPECT_EQ(dir.read(QStringLiteral("x.vks")), backup);

    // A damaged file closes what was open.
    dir.write(QStringLiteral("bad.bak"), invertedLines({"0", "x"}));
    dialogs.paths = {path("bad.bak")};
    main->action(Command::mOpenBF)->trigger();
    EXPECT_EQ(prompter.last(),
              QStringLiteral("BackUp file is either damaged or it has been externally modified!"));
    // The restored archive was still open. A failed load does not fall back to it: the model is
    // empty, with -1 as its last index, and the title is bare.
    EXPECT_EQ(state.model.Pocet_hlaviciek(), -1);
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Vendrako"));
    EXPECT_FALSE(main->action(Command::mCosts)->isEnabled());
}

TEST_F(MainWindowTest, EveryArchiveGetsItsBackupAndARestoreNeverWritesOverItsBackup)
{
    writeArchive("car.vks.2024");
    writeSettings(Jazyk_anglicky, path("car.vks.2024"));
    main->FormShow();
    const QByteArray original = dir.read(QStringLiteral("car.vks.2024"));
    state.model.MarkArchiveModified();
    main->action(Command::mSave)->trigger();
    // The name does not end in .vks, so .vkb is added to the whole of it instead of an extension
    // being replaced.
    EXPECT_EQ(dir.read(QStringLiteral("car.vks.2024.vkb")), original);

    // A backup whose name gives no archive: Save asks for a name and the backup stays.
    ArchiveModel older = twoVehicles();
    older.ArchiveName = QStringLiteral("Staré");
    writeArchive("x.bak.old", older);
    const QByteArray backup = dir.read(QStringLiteral("x.bak.old"));
    dialogs.paths = {path("x.bak.old")};
    main->action(Command::mOpenBF)->trigger();
    EXPECT_EQ(state.model.ArchiveName, QStringLiteral("Staré"));
    // x.bak.old ends neither in .bak nor in .vkb, so no archive name can be taken from it and the
    // path stays empty. The title shows the name without its last extension.
    EXPECT_TRUE(state.model.Source_FilePath.isEmpty());
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Vendrako - x.bak (BackUp)"));
    state.model.MarkArchiveModified();
    // The backup itself is picked as the target. The added .vks turns it into x.bak.old.vks, so
    // the backup is not written over.
    dialogs.paths = {path("x.bak.old")};
    main->action(Command::mSave)->trigger();
    EXPECT_EQ(dialogs.setups.last().title, QStringLiteral("Vendrako - Save archive As"));
    // There is no archive path to start from, so the dialog opens in the folder of the backup.
    EXPECT_EQ(dialogs.setups.last().folder, QFileInfo(path("x.bak.old")).absolutePath());
    EXPECT_EQ(dir.read(QStringLiteral("x.bak.old")), backup);
    EXPECT_EQ(state.model.Source_FilePath, path("x.bak.old.vks"));
    EXPECT_EQ(dir.read(QStringLiteral("x.bak.old.vks")), backup);
}

TEST_F(MainWindowTest, CarAndCarVksKeepTwoBackupsAndEachRestoreSavesOverItsOwnArchive)
{
    // Replacing the extension would give both archives the same car.bak. A name with .vks gets
    // .bak and the bare name gets .vkb, so the two stay apart.
    const struct {
        const char *archive;
        const char *backup;
    } archives[] = {{"car.vks", "car.bak"}, {"car", "car.vkb"}};
    for (const auto &a : archives) {
        ArchiveModel m = twoVehicles();
        // Each archive carries its own file name inside, so a backup taken from the wrong one is
        // noticed when it is read.
        m.ArchiveName = QString::fromLatin1(a.archive);
        writeArchive(a.archive, m);
    }
    main->FormShow();
    for (const auto &a : archives) {
        dialogs.paths = {path(a.archive)};
        main->action(Command::mOpen)->trigger();
        ASSERT_EQ(state.model.ArchiveName, QString::fromLatin1(a.archive));
        // The second save meets a backup that already exists and has to replace it. The backups
        // are checked after both archives have been through this, so one that overwrote the
        // other's would show.
        for (int save = 0; save < 2; ++save) {
            state.model.MarkArchiveModified();
            main->action(Command::mSave)->trigger();
        }
    }
    for (const auto &a : archives) {
        ArchiveModel backup;
        ASSERT_EQ(ArchiveFile::load(backup, path(a.backup)), ArchiveFile::LoadResult::Loaded)
            << a.backup;
        EXPECT_EQ(backup.ArchiveName, QString::fromLatin1(a.archive));
    }

    // The restore dialog offers both kinds, in the language in force.
    const struct {
        Command language;
        const char *filter;
    } languages[] = {{Command::mSlovak, "Súbor zálohy Vendrako|*.bak;*.vkb"},
                     {Command::mCzech, "Soubor zálohy Vendrako|*.bak;*.vkb"},
                     {Command::mEnglish, "Vendrako BackUp File|*.bak;*.vkb"}};
    for (const auto &l : languages) {
        main->action(l.language)->trigger();
        // No path is queued, so nothing is loaded, but the dialog's setup is recorded with the
        // filter of the new language.
        main->action(Command::mOpenBF)->trigger(); // cancelled
        EXPECT_EQ(dialogs.setups.last().filter, QString::fromUtf8(l.filter));
    }
    for (const auto &a : archives) {
        // qstrcmp() gives 0 for equal texts, so car is paired with car.vks and the reverse.
        const char *other = qstrcmp(a.archive, "car") == 0 ? "car.vks" : "car";
        const QByteArray untouched = dir.read(QString::fromLatin1(other));
        dialogs.paths = {path(a.backup)};
        main->action(Command::mOpenBF)->trigger();
        EXPECT_EQ(state.model.Source_FilePath, path(a.archive));
        EXPECT_EQ(state.model.ArchiveName, QString::fromLatin1(a.archive));
        state.model.ArchiveName = QStringLiteral("restored");
        state.model.MarkArchiveModified();
        // The first save after a restore asks before it overwrites the archive, so an answer has
        // to be waiting.
        prompter.answers = {Prompter::Answer::Yes};
        main->action(Command::mSave)->trigger();
        ArchiveModel saved;
        ASSERT_EQ(ArchiveFile::load(saved, path(a.archive)), ArchiveFile::LoadResult::Loaded);
        EXPECT_EQ(saved.ArchiveName, QStringLiteral("restored")) << a.archive;
        // The other archive is as it was.
        EXPECT_EQ(dir.read(QString::fromLatin1(other)), untouched) << a.archive;
    }
}

TEST_F(MainWindowTest, OpeningAsksAboutUnsavedChangesFirst)
{
    writeArchive("x.vks");
    writeSettings(Jazyk_anglicky, path("x.vks"));
    main->FormShow();
    state.model.MarkArchiveModified();
    prompter.answers = {Prompter::Answer::Cancel};
    main->action(Command::mOpen)->trigger();
    EXPECT_EQ(prompter.last(), QStringLiteral("The changes in the archive \"x.vks\" have not been "
                                              "saved!\r\nDo you want to save the changes?"));
    // Cancel ends the command before its dialog: no setup was recorded, and the open archive
    // stays.
    EXPECT_TRUE(dialogs.setups.isEmpty());
}

TEST_F(MainWindowTest, TheLanguageSwitch)
{
    writeArchive("a.vks");
    writeSettings(Jazyk_anglicky, path("a.vks"));
    main->FormShow();
    state.model.MarkArchiveModified();
    main->action(Command::mSave)->trigger();
    ASSERT_EQ(status(), QStringLiteral("Saved"));
    // A value and a phrase from the language table, side by side: the switch must translate the
    // phrase and leave the number alone.
    child<QLabel>("stSpotreba")->setText(QStringLiteral("7,25"));
    child<QLabel>("stKolisanie")->setText(QStringLiteral("Inaccessible"));

    main->action(Command::mSlovak)->trigger();
    EXPECT_EQ(status(), QStringLiteral("Uložené"));
    EXPECT_EQ(child<QLabel>("stKolisanie")->text(), QStringLiteral("Neprístupné"));
    EXPECT_EQ(child<QLabel>("stSpotreba")->text(), QStringLiteral("7,25"));
    EXPECT_EQ(header(3), QStringLiteral("Cena [€]"));
    // The other windows are translated along with the main one, even while they are not shown.
    EXPECT_EQ(main->windows().window(QStringLiteral("formProtection"))->windowTitle(),
              QStringLiteral("Vendrako - Ochrana archívu"));

    main->action(Command::mCzech)->trigger();
    EXPECT_EQ(status(), QStringLiteral("Uloženo"));
    EXPECT_EQ(main->action(Command::mFile)->text(), QStringLiteral("&Soubor"));
    EXPECT_EQ(main->action(Command::mHelp)->text(), QStringLiteral("Náp&ověda"));
    EXPECT_EQ(state.settings.Jazyk, Jazyk_cesky);

    // Choosing the language in force changes nothing and keeps its mark.
    child<QLabel>("stInfo")->setText(QStringLiteral("Saved"));
    // The English word was planted while Czech is in force. A real switch would turn it into
    // "Uloženo", so finding it untouched shows that the texts were not gone through again.
    main->action(Command::mCzech)->trigger();
    EXPECT_TRUE(main->action(Command::mCzech)->isChecked());
    EXPECT_EQ(status(), QStringLiteral("Saved"));

    main->action(Command::mEnglish)->trigger();
    EXPECT_EQ(header(3), QStringLiteral("Price [€]"));
    EXPECT_EQ(main->action(Command::mFile)->text(), QStringLiteral("&File"));
    EXPECT_TRUE(main->close());
    // The language goes into the settings at closing, and it is the last one chosen that counts.
    EXPECT_EQ(loadUserSetup(state.settingsPath).Jazyk, Jazyk_anglicky);
}

TEST_F(MainWindowTest, QtsOwnTextsSpeakTheLanguageInForce)
{
    main->FormShow();
    // A real prompter instead of the fake, since the texts under test are those Qt puts on its own
    // buttons.
    MessageBoxPrompter boxes;
    // The Yes of a question the program asks, which is then answered No.
    auto yes = [&] {
        QString text;
        // The answer dies with the call, also when no question came.
        const QObject answering;
        // Queued before ask(), which waits in the box's own event loop; the shot then finds the
        // box as the active modal widget.
        QTimer::singleShot(0, &answering, [&text] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            // The text is read before the box is answered, and its mnemonic mark is removed so
            // that the bare word can be compared.
            text = box->button(QMessageBox::Yes)->text().remove(u'&');
            box->button(QMessageBox::No)->click();
        });
        EXPECT_EQ(boxes.ask(main.get(), Prompter::Kind::Confirmation, Prompter::Buttons::YesNo,
                            QStringLiteral("?")),
                  Prompter::Answer::No);
        return text;
    };
    // The kind of a folder, as the file dialogs list it.
    auto folder = [] { return QFileIconProvider().type(QFileInfo(QDir::tempPath())); };
    main->action(Command::mSlovak)->trigger();
    EXPECT_EQ(yes(), QStringLiteral("Áno"));
    EXPECT_EQ(folder(), QStringLiteral("Priečinok"));
    main->action(Command::mCzech)->trigger();
    EXPECT_EQ(yes(), QStringLiteral("Ano"));
    EXPECT_EQ(folder(), QStringLiteral("Složka"));
    main->action(Command::mEnglish)->trigger();
    // English comes last, after two translations, to show that they are taken away again and not
    // just replaced by each other.
    EXPECT_EQ(yes(), QStringLiteral("Yes"));
    EXPECT_EQ(folder(), QStringLiteral("Folder"));
}

TEST_F(MainWindowTest, TheKeyboardReachesTheControlsAndTheMenus)
{
    writeArchive("a.vks");
    writeSettings(Jazyk_slovensky, path("a.vks"));
    main->FormShow();
    main->hideIntroPanel();
    main->show();
    main->activateWindow();
    // QApplication::focusWidget() gives null while no window of the program is active, and the
    // keys below are sent to what it returns.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));

    // Tab goes as the window is read, from the chooser and the table to the graph's pictures and
    // round to the record commands down the window's left side.
    auto *table = child<QTableView>("listTabulka");
    auto button = [this](Command name) {
        QWidget *w = nullptr;
        // An action can be tied to menus as well as to buttons. The tool button is the one Tab can
        // reach; the result is null when there is none.
        for (QObject *o : main->action(name)->associatedObjects())
            if (auto *b = qobject_cast<QToolButton *>(o))
                w = b;
        return w;
    };
    const QList<QWidget *> chain{
        child<QComboBox>("comboCars"), table,
        // The style picture shows only for bars and points.
        child<QToolButton>("imGrafShow"), child<QToolButton>("imGragResize"),
        child<QPushButton>("cmdLogDown"), button(Command::tNew), button(Command::tEdit),
        button(Command::tCopy), button(Command::tPaste), button(Command::tDelete)};
    // The focus is set by hand once. After that each Tab is sent to whatever holds the focus, so a
    // wrong step is reported at its own place in the chain.
    chain.first()->setFocus();
    for (qsizetype i = 1; i < chain.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), chain[i]) << "step " << i;
    }
    // One Tab more closes the ring: from the delete button back to the chooser.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), chain.first());
    // Within the table the arrows move.
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key_Down);
    EXPECT_EQ(table->currentIndex().row(), 1);
    EXPECT_EQ(QApplication::focusWidget(), table);

    // Alt alone takes the keyboard to the menu bar, at its first menu.
    QTest::keyPress(table, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(table, Qt::Key_Alt);
    EXPECT_EQ(main->menuBar()->activeAction(), main->action(Command::mFile));
    EXPECT_TRUE(main->menuBar()->hasFocus());
    // Gives the keyboard back from the menu bar, so that the later keys do not start from an
    // active menu.
    QTest::keyClick(main->menuBar(), Qt::Key_Escape);

    // Each menu of the bar has a letter of its own; the texts stay as they are.
    QStringList titles;
    for (QAction *a : main->menuBar()->actions())
        titles << a->text();
    // The marked letters are S, p, N, a, r and o. Two titles begin with N and two with P, so some
    // marks stand inside the word to keep the letters apart.
    EXPECT_EQ(titles, (QStringList{QStringLiteral("&Súbor"), QStringLiteral("Ú&pravy"),
                                   QStringLiteral("&Nástroje"), QStringLiteral("N&astavenia"),
                                   QStringLiteral("P&ríslušenstvo"), QStringLiteral("P&omoc")}));
    main->action(Command::mEnglish)->trigger();
    EXPECT_EQ(main->action(Command::mTools)->text(), QStringLiteral("&Tools"));

    // F10 opens the first menu; so does Alt and the letter of a menu its own.
    QTest::keyClick(main.get(), Qt::Key_F10);
    EXPECT_EQ(main->menuBar()->activeAction(), main->action(Command::mFile));
    EXPECT_TRUE(main->action(Command::mFile)->menu()->isVisible());
    // An open menu would take the next key for itself, so it is closed before Alt+T is tried.
    main->action(Command::mFile)->menu()->close();
    QTest::keyClick(main.get(), Qt::Key_T, Qt::AltModifier);
    EXPECT_TRUE(main->action(Command::mTools)->menu()->isVisible());
    main->action(Command::mTools)->menu()->close();
}

TEST_F(MainWindowTest, TheArchiveInformation)
{
    writeArchive("a.vks");
    writeSettings(Jazyk_anglicky, path("a.vks"));
    main->FormShow();
    main->action(Command::mArchive)->trigger();
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_TRUE(prompter.last().startsWith(QStringLiteral("Archive: ") + path("a.vks").toUpper()));
    EXPECT_TRUE(prompter.last().contains(QStringLiteral("Archive name: Rodina")));
    // The archive is still loaded in the model, but the information is read from the file at each
    // call, so without the file the command reports damage.
    QFile::remove(path("a.vks"));
    main->action(Command::mArchive)->trigger();
    EXPECT_EQ(prompter.last(),
              QStringLiteral("Archive file to be loaded is either damaged or it has "
                             "been externally modified!"));
}

TEST_F(MainWindowTest, WhatWasSavedOpensAgainAtTheNextStart)
{
    writeArchive("a.vks");
    writeSettings(Jazyk_cesky, path("a.vks"));
    main->FormShow();
    state.model.ArchiveName = QStringLiteral("Nový název");
    state.model.MarkArchiveModified();
    main->action(Command::mSave)->trigger();
    // Switched after the save, so the new language can reach the next start through the settings
    // written at closing, not through the archive.
    main->action(Command::mSlovak)->trigger();
    ASSERT_TRUE(main->close());

    // A fresh state and a second window stand for the next start. What they have from the first
    // run is on disk: the settings, the archive and the backup record.
    ProgramState next;
    next.settingsPath = state.settingsPath;
    next.backupRecord = BackupRecordFile(state.backupRecord.path());
    TformMain again(next, prompter, dialogs);
    again.FormShow();
    EXPECT_EQ(next.model.ArchiveName, QStringLiteral("Nový název"));
    EXPECT_EQ(next.settings.Jazyk, Jazyk_slovensky);
    EXPECT_EQ(again.windowTitle(), QStringLiteral("Vendrako - a"));
}

TEST_F(MainWindowTest, TheScaleButtonsGrowAndShrinkTheWindowByOneStep)
{
    main->FormShow();
    const int height = main->height();
    auto *up = child<QPushButton>("cmdLogUp");
    child<QPushButton>("cmdLogDown")->click();
    // One step is 140 pixels. cmdLogDown makes the window taller and brings up cmdLogUp, which
    // takes the step back and hides again at the starting height.
    EXPECT_EQ(main->height(), height + 140);
    // isVisibleTo() tells whether the button would show if the window did, so the check does not
    // need the window on the screen.
    EXPECT_TRUE(up->isVisibleTo(main.get()));
    up->click();
    EXPECT_EQ(main->height(), height);
    EXPECT_FALSE(up->isVisibleTo(main.get()));
}

TEST_F(MainWindowTest, EachStyleProcedurePutsItsStyleInForce)
{
    main->FormShow();
    const struct {
        void (TformMain::*procedure)();
        const QString &word;
        Command item;
    } cases[] = {
        {&TformMain::styl_moderny, Styl_moderny, Command::mModern},
        {&TformMain::styl_jednoduchy, Styl_jednoduchy, Command::mSimple},
        {&TformMain::styl_klasicky, Styl_klasicky, Command::mClassic},
    };
    // The classic style is in force at the start and comes last in the table, so each procedure
    // has a different style to replace and none passes by doing nothing.
    for (const auto &c : cases) {
        (main.get()->*c.procedure)();
        EXPECT_EQ(state.settings.Styl, c.word);
        EXPECT_TRUE(main->action(c.item)->isChecked()) << commandName(c.item);
        // Only the classic style offers the graph's colours.
        EXPECT_EQ(main->action(Command::mColorG)->isVisible(), c.word == Styl_klasicky)
            << commandName(c.item);
    }
}

TEST_F(MainWindowTest, TheCostMarksHintShowsTheCostsTextAsItIs)
{
    main->FormShow();
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    // The markup is the point of this text: taken as rich text it would show a bold x and lose its
    // tags.
    const QString hint = QStringLiteral("<b>x</b>; 05.02.2024; 80,00 €.");
    main->markCostClipboard(hint);
    auto *mark = child<QLabel>("stNakladyM");
    EXPECT_EQ(mark->text(), QStringLiteral("C"));
    EXPECT_EQ(mark->toolTip(), hint);
    // Sent straight to the label, with the same point in its own and in screen coordinates, so no
    // pointer has to rest on it.
    QHelpEvent help(QEvent::ToolTip, QPoint(1, 1), mark->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(mark, &help);
    ASSERT_TRUE(QToolTip::isVisible());
    // The hint shows markup as markup only when it is taken for rich text.
    const QString shown = QToolTip::text();
    // A hint that Qt would take for rich text is turned into the plain text a reader sees; any
    // other is compared as it stands. An unescaped <b>x</b> would come out as x and fail.
    EXPECT_EQ(Qt::mightBeRichText(shown) ? QTextDocumentFragment::fromHtml(shown).toPlainText()
                                         : shown,
              hint);
    // The tooltip belongs to the whole application and not to this window, so it is hidden before
    // the next test.
    QToolTip::hideText();
}

TEST_F(MainWindowTest, TheDiaryReminderAfterTheStartNamesWhatIsDue)
{
    const QDate today(2024, 2, 29);
    const FakeClock clock(today);
    // A state of its own, because the diary path and the fixed clock have to be in place before
    // the window is built.
    ProgramState own;
    own.settingsPath = state.settingsPath;
    own.backupRecord = BackupRecordFile(state.backupRecord.path());
    own.diaryPath = path("diary");
    TformMain window(own, prompter, dialogs, clock);
    window.FormShow();
    // Builds one diary line: the date, a semicolon, the text, and then /ZuT for a remark already
    // read or /ZuF for one that is not.
    auto remark = [](QDate day, bool read) {
        return DataFormats::formatDate(day).toLatin1() + ";Servis" + (read ? "/ZuT" : "/ZuF");
    };
    const struct {
        QByteArray diary;
        const char *question;
    } cases[] = {
        {invertedLines({"anglicky", "1", remark(today, true)}),
         "You have written a remark in the diary on this day!"},
        {invertedLines({"anglicky", "1", remark(today.addDays(-1), false)}),
         "You have not read an old remark yet!"},
        {invertedLines({"anglicky", "2", remark(today, true), remark(today.addDays(-9), false)}),
         "You have written a remark in the diary on this day and have not yet read the old one!"},
    };
    for (const auto &c : cases) {
        // The file is replaced after the window has started, so the reminder must read it anew at
        // each call. With today at 29 February 2024, the old remarks are those of 28 and 20
        // February.
        dir.write(QStringLiteral("diary"), c.diary);
        // Answered No, so that the check ends with the question and the diary does not open.
        prompter.answers = {Prompter::Answer::No};
        window.nacitanie_poznamok(false);
        EXPECT_EQ(prompter.last(),
                  QString::fromLatin1(c.question) + QStringLiteral("\r\nDo you want to read it?"));
    }
}
