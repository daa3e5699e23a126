#include "dialogs/windows/uInfCar.h"

#include "archive/ArchiveCommands.h"
#include "archive/ArchiveFile.h"
#include "archive/DataFormats.h"
#include "dialogs/windows/uArchiveName.h"
#include "dialogs/windows/uNewCar.h"
#include "mainwindow/windows/ProgramWindows.h"
#include "mainwindow/windows/uMain.h"
#include "state/widgets/Fields.h"
#include "support/FakePrompter.h"
#include "support/FullDisk.h"
#include "support/LockedFolder.h"
#include "support/ModalScript.h"
#include "support/TestProgram.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTableView>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

class VehicleListTest : public ::testing::Test, protected TestProgram {
protected:
    void SetUp() override
    {
        // In a folder of its own, as in the data folder: one can fail while the other does not.
        EXPECT_TRUE(QDir().mkdir(dir.path(QStringLiteral("data"))));
        state.backupRecord =
            BackupRecordFile(dir.path(QStringLiteral("data/") + BackupRecordFileName));
        build();
        main->FormShow();
    }

    // The steps of the archive name window of a new archive.
    void nameTheArchive(const char *name, int currency)
    {
        script.then("formArchiveName", [=](QWidget *w) {
            auto *window = static_cast<TformArchiveName *>(w);
            EXPECT_TRUE(window->currencyPanel()->isVisibleTo(window));
            window->nameField()->setText(QString::fromUtf8(name));
            window->currencyList()->setCurrentIndex(currency);
            window->cmdOKfANClick();
        });
    }
    void enterVehicle(const char *name, const char *plate, const char *tank = "50",
                      const char *price = "1000")
    {
        script.then("formNewCar", [=](QWidget *w) {
            auto *window = static_cast<TformNewCar *>(w);
            window->field("txtVozidlofNC")->setText(QString::fromUtf8(name));
            window->field("txtSPZfNC")->setText(QString::fromUtf8(plate));
            window->field("txtNadrzfNC")->setText(QString::fromUtf8(tank));
            window->field("txtCenafNC")->setText(QString::fromUtf8(price));
            window->cmdOKfNCClick();
        });
    }
    void onTheList(std::function<void(TformInfCar *)> action)
    {
        script.then("formInfCar", [action](QWidget *w) { action(static_cast<TformInfCar *>(w)); });
    }

    QStringList names() const
    {
        QStringList out;
        for (const hlavne_udaje &h : state.model.Hlavicka)
            out << h.Name;
        return out;
    }

    ModalScript script;
};

} // namespace

TEST_F(VehicleListTest, ANewArchiveIsNamedAndItsFirstVehicleBecomesCurrent)
{
    onTheList([](TformInfCar *w) { w->cmdNovyfICClick(); });
    nameTheArchive("  Rodina  ", 5);
    enterVehicle("Škoda Fabia", "BA-123AB");
    main->action(Command::mNewArchive)->trigger();
    EXPECT_TRUE(script.pending().isEmpty()) << script.pending().join(u',').toStdString();
    EXPECT_EQ(state.model.ArchiveName, QStringLiteral("Rodina"));
    EXPECT_EQ(state.model.Mena, QStringLiteral("Kč"));
    EXPECT_EQ(names(), QStringList{QStringLiteral("Škoda Fabia")});
    EXPECT_EQ(state.model.Vozidlo, 0);
    EXPECT_TRUE(state.model.Mame_auticko);
    EXPECT_FALSE(state.model.Saved);
    EXPECT_TRUE(main->action(Command::mSave)->isEnabled());
    EXPECT_TRUE(main->action(Command::mSaveArchiveAs)->isEnabled());
    EXPECT_TRUE(main->action(Command::mCosts)->isEnabled());
    EXPECT_FALSE(main->windows().window(QStringLiteral("formInfCar"))->isVisible());
    EXPECT_EQ(main->findChild<QComboBox *>(QStringLiteral("comboCars"))->currentText(),
              QStringLiteral("Škoda Fabia [BA-123AB]"));
    const QWidget *newCar = main->windows().window(QStringLiteral("formNewCar"));
    EXPECT_EQ(newCar->findChild<QLabel *>(QStringLiteral("lblSkfNC"))->text(),
              QStringLiteral("Kč"));
    EXPECT_EQ(newCar->windowTitle(), QStringLiteral("Vendrako - New Vehicle"));
}

TEST_F(VehicleListTest, CancellingTheArchiveNameCreatesNothing)
{
    onTheList([](TformInfCar *w) {
        w->cmdNovyfICClick();
        w->close();
    });
    script.then("formArchiveName", [](QWidget *w) {
        static_cast<TformArchiveName *>(w)->nameField()->setText(QStringLiteral("ab"));
        static_cast<TformArchiveName *>(w)->cmdOKfANClick(); // two letters: refused silently
        EXPECT_TRUE(w->isVisible());
        w->close();
    });
    main->action(Command::mNewArchive)->trigger();
    EXPECT_TRUE(script.pending().isEmpty());
    EXPECT_EQ(state.model.Pocet_hlaviciek(), -1);
    EXPECT_TRUE(state.model.ArchiveName.isEmpty());
}

TEST_F(VehicleListTest, MoreVehiclesAreSortedAndTheDuplicateIsRefused)
{
    onTheList([](TformInfCar *w) { w->cmdNovyfICClick(); });
    nameTheArchive("Rodina", 0);
    enterVehicle("Zastava", "ZA-1");
    main->action(Command::mNewArchive)->trigger();

    onTheList([this](TformInfCar *w) {
        enterVehicle("Audi", "AU-1");
        w->cmdNovyfICClick();
        // The same vehicle again: refused, the dialog stays until it is cancelled.
        script.then("formNewCar", [this](QWidget *d) {
            auto *car = static_cast<TformNewCar *>(d);
            car->field("txtVozidlofNC")->setText(QStringLiteral("AUDI"));
            car->field("txtSPZfNC")->setText(QStringLiteral("au 1"));
            car->field("txtNadrzfNC")->setText(QStringLiteral("40"));
            car->field("txtCenafNC")->setText(QStringLiteral("0"));
            car->cmdOKfNCClick();
            EXPECT_EQ(prompter.last(),
                      QStringLiteral("Vehicle is in the list already.\r\nEnter another vehicle."));
            EXPECT_TRUE(car->isVisible());
            car->reject();
        });
        w->cmdNovyfICClick();
        EXPECT_EQ(w->selectedRow(), -1);
        w->selectRow(0);
        w->cmdZvolitfICClick();
    });
    main->action(Command::mInfAboutCar)->trigger();
    EXPECT_TRUE(script.pending().isEmpty()) << script.pending().join(u',').toStdString();
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Audi"), QStringLiteral("Zastava")}));
    EXPECT_EQ(state.model.Vozidlo, 0);
    EXPECT_EQ(main->findChild<QComboBox *>(QStringLiteral("comboCars"))->count(), 2);
}

TEST_F(VehicleListTest, EditingAVehicleKeepsItCurrentUnderItsNewName)
{
    onTheList([](TformInfCar *w) { w->cmdNovyfICClick(); });
    nameTheArchive("Rodina", 0);
    enterVehicle("Audi", "AU-1");
    main->action(Command::mNewArchive)->trigger();
    onTheList([this](TformInfCar *w) {
        enterVehicle("Zastava", "ZA-1");
        w->cmdNovyfICClick();
        w->selectRow(0);
        w->cmdZvolitfICClick();
    });
    main->action(Command::mInfAboutCar)->trigger();
    ASSERT_EQ(state.model.Vozidlo, 0);

    onTheList([this](TformInfCar *w) {
        w->selectRow(0);
        script.then("formNewCar", [](QWidget *d) {
            auto *car = static_cast<TformNewCar *>(d);
            EXPECT_EQ(car->windowTitle(), QStringLiteral("Vendrako - Edit Vehicle"));
            EXPECT_EQ(car->field("txtNadrzfNC")->text(), QStringLiteral("50"));
            car->field("txtVozidlofNC")->setText(QStringLiteral("Zeta"));
            car->cmdOKfNCClick();
        });
        w->cmdUpravitfICClick();
        EXPECT_EQ(w->selectedRow(), 1);
        w->close();
    });
    main->action(Command::mInfAboutCar)->trigger();
    EXPECT_TRUE(script.pending().isEmpty());
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Zastava"), QStringLiteral("Zeta")}));
    EXPECT_EQ(state.model.Vozidlo, 1);
}

TEST_F(VehicleListTest, DeletingOneVehicleMovesTheCurrentOne)
{
    onTheList([](TformInfCar *w) { w->cmdNovyfICClick(); });
    nameTheArchive("Rodina", 0);
    enterVehicle("A", "1");
    main->action(Command::mNewArchive)->trigger();
    onTheList([this](TformInfCar *w) {
        enterVehicle("B", "2");
        w->cmdNovyfICClick();
        enterVehicle("C", "3");
        w->cmdNovyfICClick();
        w->selectRow(2);
        w->cmdZvolitfICClick();
    });
    main->action(Command::mInfAboutCar)->trigger();
    ASSERT_EQ(state.model.Vozidlo, 2);

    prompter.answers = {Prompter::Answer::No, Prompter::Answer::Yes, Prompter::Answer::Yes};
    onTheList([this](TformInfCar *w) {
        w->selectRow(0);
        w->cmdOdstranitfICClick(); // No
        EXPECT_EQ(state.model.Pocet_hlaviciek(), 2);
        EXPECT_EQ(prompter.last(),
                  QStringLiteral("Do you really want to delete A [1] and all relating data?"));
        w->cmdOdstranitfICClick(); // a vehicle before the current one
        EXPECT_EQ(state.model.Vozidlo, 1);
        w->selectRow(1);
        w->cmdOdstranitfICClick(); // the current one: the first becomes current
        EXPECT_EQ(state.model.Vozidlo, 0);
        w->close();
    });
    main->action(Command::mInfAboutCar)->trigger();
    EXPECT_EQ(names(), QStringList{QStringLiteral("B")});
}

TEST_F(VehicleListTest, ClosingWithVehiclesButNoneChosenIsRefused)
{
    hlavne_udaje h;
    h.Name = QStringLiteral("A");
    state.model.addVehicle(h);
    onTheList([this](TformInfCar *w) {
        w->close();
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(prompter.last(), QStringLiteral("Select the vehicle from the list."));
        w->selectRow(0);
        w->cmdZvolitfICClick();
    });
    main->action(Command::mInfAboutCar)->trigger();
    EXPECT_TRUE(script.pending().isEmpty());
    EXPECT_EQ(state.model.Vozidlo, 0);
}

class LastVehicleTest : public VehicleListTest {
protected:
    void SetUp() override
    {
        VehicleListTest::SetUp();
        ArchiveModel saved;
        saved.Mena = Curr_EUR_EU;
        saved.ArchiveName = QStringLiteral("Rodina");
        for (const char *name : {"A", "B"}) {
            hlavne_udaje h;
            h.Name = QString::fromLatin1(name);
            h.Plate = QString::fromLatin1(name);
            h.TankVolume = 40;
            h.LastUpdate = DataFormats::wallClock(QDate(2024, 1, 1), QTime(9, 0));
            saved.addVehicle(h);
        }
        saved.Vozidlo = 0;
        archive = dir.path(QStringLiteral("a.vks"));
        ASSERT_EQ(ArchiveFile::save(saved, archive), ArchiveFile::SaveResult::Saved);
        leaveBackup(archive, QStringLiteral("a.bak"));
        dialogs.paths = {archive};
        main->action(Command::mOpen)->trigger();
        ASSERT_EQ(state.model.Pocet_hlaviciek(), 1);
        // The session's language differs from the settings file's; a reload must keep it.
        main->action(Command::mCzech)->trigger();
    }

    // Deletes every vehicle, then closes the list with the given answers.
    void deleteAllAndClose(QList<Prompter::Answer> closeAnswers)
    {
        onTheList([this, closeAnswers](TformInfCar *w) {
            w->selectRow(0);
            prompter.answers = {Prompter::Answer::Yes, Prompter::Answer::Yes};
            w->cmdOdstranitVsfICClick();
            EXPECT_EQ(state.model.Pocet_hlaviciek(), -1);
            prompter.answers = closeAnswers;
            w->close();
            if (w->isVisible())
                w->close(); // after Cancel: the question again, answered by what is left
        });
        main->action(Command::mInfAboutCar)->trigger();
        EXPECT_TRUE(script.pending().isEmpty());
    }

    // The archive's former file, as a save leaves it.
    void leaveBackup(const QString &of, const QString &name)
    {
        ASSERT_EQ(
            ArchiveCommands::makeBackup(ArchiveModel(), of, dir.path(name), state.backupRecord),
            ArchiveCommands::BackupResult::Made);
    }

    void enterVehicleAfterNaming()
    {
        nameTheArchive("Nový", 0);
        enterVehicle("Nové", "N-1");
    }

    // Another archive, written by another copy of the program.
    void writeAnotherArchive(const QString &path)
    {
        ArchiveModel fresh;
        fresh.Mena = Curr_EUR_EU;
        fresh.ArchiveName = QStringLiteral("Nový");
        hlavne_udaje h;
        h.Name = QStringLiteral("N");
        h.Plate = QStringLiteral("N");
        h.TankVolume = 40;
        h.LastUpdate = DataFormats::wallClock(QDate(2024, 1, 1), QTime(9, 0));
        fresh.addVehicle(h);
        fresh.Vozidlo = 0;
        ASSERT_EQ(ArchiveFile::save(fresh, path), ArchiveFile::SaveResult::Saved);
    }

    void open(const QString &path)
    {
        dialogs.paths = {path};
        main->action(Command::mOpen)->trigger();
        ASSERT_EQ(state.model.Source_FilePath, path);
    }

    // Another archive under the erased one's name, written by another copy of the program.
    void openANewArchiveOfTheSameName()
    {
        writeAnotherArchive(archive);
        open(archive);
    }

    // A change saved by the window, with No to replacing "a.bak": the question must come.
    void saveAndKeepTheBackup(TformMain &window, ProgramState &in, FakePrompter &answers)
    {
        in.model.ArchiveName += u'+';
        in.model.MarkArchiveModified();
        answers.shown.clear();
        answers.answers = {Prompter::Answer::No};
        window.action(Command::mSave)->trigger();
        EXPECT_EQ(
            answers.texts(),
            (QStringList{in.messages.namingFile("Msg_BackUpNotOwn", QStringLiteral("a.bak"),
                                                "Msg_BackUpNotOwnEnd"),
                         in.messages.namingFile("Msg_SavedWithoutBackUp", QStringLiteral("a.bak"),
                                                "Msg_SavedWithoutBackUpEnd")}));
    }

    QString archive;
};

TEST_F(LastVehicleTest, YesErasesTheArchiveAndAsksAboutTheBackupByName)
{
    // The backup has the archive's own time, as a save killed after its backup leaves it.
    const QByteArray backup = dir.read(QStringLiteral("a.bak"));
    deleteAllAndClose({Prompter::Answer::Yes, Prompter::Answer::Yes});
    EXPECT_FALSE(QFile::exists(archive));
    EXPECT_FALSE(QFile::exists(dir.path(QStringLiteral("a.bak"))));
    EXPECT_EQ(state.model.Pocet_hlaviciek(), -1);
    EXPECT_EQ(prompter.last(), QStringLiteral("Chcete smazat také soubor zálohy \"a.bak\"?"));
    // The same bytes put back by the user are the user's now.
    dir.write(QStringLiteral("a.bak"), backup);
    EXPECT_EQ(ArchiveCommands::backupPlace(dir.path(QStringLiteral("a.bak")), state.backupRecord),
              ArchiveCommands::BackupPlace::Foreign);
}

TEST_F(LastVehicleTest, ErasingTheBackupTooErasesTheArchivesOwnOnly)
{
    // "a" beside "a.vks": the backup of "a.vks" stays when "a" goes with its own.
    const QByteArray backupOfTheOther = dir.read(QStringLiteral("a.bak"));
    const QString bare = dir.path(QStringLiteral("a"));
    ASSERT_TRUE(QFile::copy(archive, bare));
    leaveBackup(bare, QStringLiteral("a.vkb"));
    dialogs.paths = {bare};
    main->action(Command::mOpen)->trigger();
    ASSERT_EQ(state.model.Source_FilePath, bare);
    deleteAllAndClose({Prompter::Answer::Yes, Prompter::Answer::Yes});
    EXPECT_FALSE(QFile::exists(bare));
    EXPECT_FALSE(QFile::exists(dir.path(QStringLiteral("a.vkb"))));
    EXPECT_TRUE(QFile::exists(archive));
    EXPECT_EQ(dir.read(QStringLiteral("a.bak")), backupOfTheOther);
}

TEST_F(LastVehicleTest, AFileThatNoSaveOfTheArchiveLeftIsNeitherOfferedNorErased)
{
    // A separate archive "a.vkb" older than "a", and a file of another program as "a.bak".
    const QString bare = dir.path(QStringLiteral("a"));
    ASSERT_TRUE(QFile::copy(archive, bare));
    ASSERT_TRUE(QFile::copy(archive, dir.path(QStringLiteral("a.vkb"))));
    QFile separate(dir.path(QStringLiteral("a.vkb")));
    ASSERT_TRUE(separate.open(QIODevice::ReadWrite));
    ASSERT_TRUE(separate.setFileTime(QFileInfo(bare).lastModified().addSecs(-60),
                                     QFileDevice::FileModificationTime));
    separate.close();
    for (const QString &path : {bare, archive}) {
        SCOPED_TRACE(path.toStdString());
        if (path == archive) {
            QFile::remove(dir.path(QStringLiteral("a.bak")));
            dir.write(QStringLiteral("a.bak"), "notes");
            QFile other(dir.path(QStringLiteral("a.bak")));
            ASSERT_TRUE(other.open(QIODevice::ReadWrite));
            ASSERT_TRUE(other.setFileTime(QFileInfo(archive).lastModified().addSecs(-60),
                                          QFileDevice::FileModificationTime));
        }
        dialogs.paths = {path};
        main->action(Command::mOpen)->trigger();
        ASSERT_EQ(state.model.Source_FilePath, path);
        prompter.shown.clear();
        deleteAllAndClose({Prompter::Answer::Yes});
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_EQ(prompter.last(), state.messages["Msg_LastVehicleDeleted"]);
    }
    EXPECT_TRUE(QFile::exists(dir.path(QStringLiteral("a.vkb"))));
    EXPECT_EQ(dir.read(QStringLiteral("a.bak")), QByteArray("notes"));
}

TEST_F(LastVehicleTest, AnArchiveThatWillNotGoIsReportedAndTheQuestionStays)
{
    LockedFolder lock(dir.path(QString()));
    if (!lock.locked())
        GTEST_SKIP() << "the folder cannot be locked here";
    deleteAllAndClose({Prompter::Answer::Yes, Prompter::Answer::No});
    const QString question = state.messages["Msg_LastVehicleDeleted"];
    EXPECT_EQ(prompter.texts().mid(prompter.texts().indexOf(question)),
              (QStringList{question,
                           state.messages.namingFile("Msg_ArchiveEraseFailed", archive,
                                                     "Msg_ArchiveEraseFailedEnd"),
                           question}));
    // No then brought back the archive that is still there, and with it its own backup.
    EXPECT_TRUE(QFile::exists(archive));
    EXPECT_EQ(state.model.Pocet_hlaviciek(), 1);
    EXPECT_EQ(ArchiveCommands::backupPlace(dir.path(QStringLiteral("a.bak")), state.backupRecord),
              ArchiveCommands::BackupPlace::Own);
}

TEST_F(LastVehicleTest, NoReloadsTheArchiveThatWasOpenInTheSessionsLanguage)
{
    deleteAllAndClose({Prompter::Answer::No});
    EXPECT_TRUE(QFile::exists(archive));
    EXPECT_EQ(state.model.Pocet_hlaviciek(), 1);
    EXPECT_EQ(state.model.Source_FilePath, archive);
    EXPECT_EQ(state.settings.Jazyk, Jazyk_cesky);
    EXPECT_EQ(main->action(Command::mFile)->text(), QStringLiteral("&Soubor"));
}

TEST_F(LastVehicleTest, CancelKeepsTheListOpenUntilAnotherAnswer)
{
    deleteAllAndClose({Prompter::Answer::Cancel, Prompter::Answer::No});
    EXPECT_EQ(state.model.Pocet_hlaviciek(), 1);
    EXPECT_TRUE(QFile::exists(archive));
}

TEST_F(LastVehicleTest, AVehicleCreatedAfterTheDeletionEndsTheQuestion)
{
    onTheList([this](TformInfCar *w) {
        w->selectRow(0);
        prompter.answers = {Prompter::Answer::Yes, Prompter::Answer::Yes};
        w->cmdOdstranitVsfICClick();
        enterVehicleAfterNaming();
        w->cmdNovyfICClick(); // the new first vehicle becomes current and the list closes
    });
    main->action(Command::mInfAboutCar)->trigger();
    ASSERT_TRUE(script.pending().isEmpty()) << script.pending().join(u',').toStdString();
    ASSERT_EQ(state.model.Pocet_hlaviciek(), 0);

    // A new archive later: its empty list closes without asking to erase the old file.
    onTheList([](TformInfCar *w) { w->close(); });
    prompter.answers = {Prompter::Answer::No};
    main->action(Command::mNewArchive)->trigger();
    EXPECT_TRUE(QFile::exists(archive));
    for (const FakePrompter::Shown &s : prompter.shown)
        EXPECT_NE(s.text, state.messages["Msg_LastVehicleDeleted"]);
}

TEST_F(VehicleListTest, AnUnchangedEditKeepsTheVehicleAsItWasRead)
{
    struct Case {
        const char *name;
        const char *plate;
        qint32 tank;
        qint32 price;
    };
    // Longer than the typing limits of 30 and 15 characters, and the largest numbers.
    const Case cases[] = {
        {"Škoda Octavia Combi 2.0 TDI 4x4 RS", "BA-123AB; CZ-9999", 50, 0},
        {"Fabia", "P", 999999999, 999999999},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        resetArchive(state.model);
        hlavne_udaje h;
        h.Name = QString::fromUtf8(c.name);
        h.Plate = QString::fromUtf8(c.plate);
        h.TankVolume = c.tank;
        h.PurchasePrice = c.price;
        h.LastUpdate = DataFormats::wallClock(QDate(2024, 1, 1), QTime(8, 0));
        state.model.addVehicle(h);
        state.model.Vozidlo = 0;
        state.model.Mame_auticko = true;
        main->zobrazenie_archivu();
        onTheList([this](TformInfCar *w) {
            w->selectRow(0);
            script.then("formNewCar", [this](QWidget *d) {
                static_cast<TformNewCar *>(d)->cmdOKfNCClick();
                EXPECT_FALSE(d->isVisible()) << prompter.last().toStdString();
            });
            w->cmdUpravitfICClick();
            w->close();
        });
        main->action(Command::mInfAboutCar)->trigger();
        EXPECT_TRUE(script.pending().isEmpty());
        ASSERT_EQ(state.model.Hlavicka.size(), 1);
        const hlavne_udaje &after = state.model.Hlavicka[0];
        EXPECT_EQ(after.Name, h.Name);
        EXPECT_EQ(after.Plate, h.Plate);
        EXPECT_EQ(after.TankVolume, h.TankVolume);
        EXPECT_EQ(after.PurchasePrice, h.PurchasePrice);
    }
}

TEST_F(VehicleListTest, TheArchiveNameWindowShowsALongNameWhole)
{
    // Another program may have named the archive beyond the 50 characters one can type.
    const QString name = QStringLiteral("Family cars of the Novak household, Bratislava and Brno");
    ASSERT_GT(name.size(), 50);
    state.model.ArchiveName = name;
    auto *window = main->findChild<TformArchiveName *>();
    ASSERT_TRUE(window);
    window->show();
    EXPECT_EQ(window->nameField()->text(), name);
    window->hide();
}

// The backup the user chose to keep when its archive was erased is the user's from then on: a
// new archive saved under the old name asks before it replaces it.
TEST_F(LastVehicleTest, ABackupKeptAtTheEraseIsAskedAboutByTheNextArchiveOfThatName)
{
    const QByteArray kept = dir.read(QStringLiteral("a.bak"));
    deleteAllAndClose({Prompter::Answer::Yes, Prompter::Answer::No});
    ASSERT_FALSE(QFile::exists(archive));
    ASSERT_EQ(dir.read(QStringLiteral("a.bak")), kept);
    openANewArchiveOfTheSameName();
    saveAndKeepTheBackup(*main, state, prompter);
    EXPECT_EQ(dir.read(QStringLiteral("a.bak")), kept);
}

// What may come between the user's Yes to erasing the archive and the answer about its backup,
// and what may fail at the erase itself: a kill while the question is open, a record of backups
// that cannot be written at the question, throughout or once, an archive or a backup that will
// not go, in a folder that allows no changes or protected itself, and the record failing beside
// it. A backup the user keeps, or that would not go, is never the program's own again; the
// backup of an archive that stays is never anything else.
enum class Record { Writable, FailsAtTheQuestion, FailsThroughout, FailsOnce, FailsAtThePutBack };
enum class Locked { Nothing, ArchiveFolder, ArchiveFile, BackupFile };
// The boxes after the question about the last vehicle.
enum class Box {
    BackupQuestion,
    RecordFailed,
    ArchiveInItsFolder,
    ArchiveItself,
    BackupItself,
    LastVehicleAgain,
};
struct EraseCase {
    const char *name;
    Record record;
    Locked locked;
    bool killedAtTheQuestion;
    Prompter::Answer eraseTheBackup;
    std::vector<Box> boxes;
    bool archiveStays;
};
const EraseCase eraseCases[] = {
    {"KilledAtTheQuestion",
     Record::Writable,
     Locked::Nothing,
     true,
     Prompter::Answer::No,
     {Box::BackupQuestion},
     false},
    {"RecordFailsAtTheQuestion",
     Record::FailsAtTheQuestion,
     Locked::Nothing,
     false,
     Prompter::Answer::No,
     {Box::BackupQuestion},
     false},
    {"RecordFailsThroughout",
     Record::FailsThroughout,
     Locked::Nothing,
     false,
     Prompter::Answer::No,
     {Box::RecordFailed, Box::BackupQuestion},
     false},
    {"RecordFailsOnce",
     Record::FailsOnce,
     Locked::Nothing,
     false,
     Prompter::Answer::No,
     {Box::RecordFailed, Box::BackupQuestion},
     false},
    {"BackupWillNotGo",
     Record::Writable,
     Locked::BackupFile,
     false,
     Prompter::Answer::Yes,
     {Box::BackupQuestion, Box::BackupItself},
     false},
    {"ArchiveWillNotGo",
     Record::Writable,
     Locked::ArchiveFolder,
     false,
     Prompter::Answer::No,
     {Box::ArchiveInItsFolder, Box::LastVehicleAgain},
     true},
    {"ArchiveAndRecordFail",
     Record::FailsThroughout,
     Locked::ArchiveFolder,
     false,
     Prompter::Answer::No,
     {Box::ArchiveInItsFolder, Box::LastVehicleAgain},
     true},
    {"ProtectedArchiveAndRecordFailingOnce",
     Record::FailsOnce,
     Locked::ArchiveFile,
     false,
     Prompter::Answer::No,
     {Box::ArchiveItself, Box::LastVehicleAgain},
     true},
    {"RecordFailsAtThePutBack",
     Record::FailsAtThePutBack,
     Locked::ArchiveFolder,
     false,
     Prompter::Answer::No,
     {Box::ArchiveInItsFolder, Box::LastVehicleAgain},
     true},
};
void PrintTo(const EraseCase &c, std::ostream *out)
{
    *out << c.name;
}

// The first write the record may take once it is mended: a save of the archive of that name, a
// save of another archive as that name, or the program's end.
enum class OnceMended { Save, SaveAs, ProgramEnd };

class BackupAtTheEraseTest
    : public LastVehicleTest,
      public ::testing::WithParamInterface<std::tuple<EraseCase, OnceMended>> {
protected:
    // A change saved by the window, which replaces "a.bak" without a question.
    void saveAndReplaceTheBackup(TformMain &window, ProgramState &in, FakePrompter &answers)
    {
        const QByteArray former = dir.read(QStringLiteral("a.vks"));
        in.model.ArchiveName += u'+';
        in.model.MarkArchiveModified();
        answers.shown.clear();
        answers.answers.clear();
        window.action(Command::mSave)->trigger();
        EXPECT_EQ(answers.texts(), QStringList());
        EXPECT_EQ(dir.read(QStringLiteral("a.bak")), former);
    }
};

TEST_P(BackupAtTheEraseTest, LeavesTheBackupTheProgramsOwnExactlyWhileItsArchiveStays)
{
    // Named apart: clang 14 lets no lambda capture a structured binding.
    const EraseCase &c = std::get<0>(GetParam());
    const OnceMended mended = std::get<1>(GetParam());
    const QString backup = dir.path(QStringLiteral("a.bak"));
    const QString recordPath = state.backupRecord.path();
    const QByteArray kept = dir.read(QStringLiteral("a.bak"));
    const QString question =
        state.messages.namingFile("Msg_EraseBackUpToo", backup, "Msg_EraseBackUpTooEnd");
    const QString lastVehicle = state.messages["Msg_LastVehicleDeleted"];
    std::unique_ptr<LockedFolder> lock;
    const auto lockTheRecord = [&] {
        lock = std::make_unique<LockedFolder>(QFileInfo(recordPath).path());
        return lock->locked();
    };
    if (c.record == Record::FailsThroughout && !lockTheRecord())
        GTEST_SKIP() << "the folder cannot be locked here";
    std::unique_ptr<LockedFolder> archiveFolder;
    std::unique_ptr<LockedFile> protectedFile;
    switch (c.locked) {
    case Locked::Nothing:
        break;
    case Locked::ArchiveFolder:
        archiveFolder = std::make_unique<LockedFolder>(dir.path(QString()));
        if (!archiveFolder->locked())
            GTEST_SKIP() << "the folder cannot be locked here";
        break;
    case Locked::ArchiveFile:
    case Locked::BackupFile:
        protectedFile =
            std::make_unique<LockedFile>(c.locked == Locked::ArchiveFile ? archive : backup);
        if (!protectedFile->locked())
            GTEST_SKIP() << "the file cannot be locked here";
        break;
    }
    // The disk fills up for the record's writes at the erase, once the question about the last
    // vehicle is open: at the first, or at the second only.
    std::unique_ptr<FullDisk> disk;
    bool asked = false;
    // Named apart: a lambda cannot take a structured binding on clang 14.
    prompter.whileAsking = [&, &c = c](const QString &text) {
        if (text == lastVehicle && !disk && c.record == Record::FailsOnce)
            disk = std::make_unique<FullDisk>(std::vector<bool>{true});
        if (text == lastVehicle && !disk && c.record == Record::FailsAtThePutBack)
            disk = std::make_unique<FullDisk>(std::vector<bool>{false, true});
        if (text != question)
            return;
        asked = true;
        // A kill now leaves what the disk holds to the next start.
        if (c.killedAtTheQuestion) {
            EXPECT_EQ(ArchiveCommands::backupPlace(backup, BackupRecordFile(recordPath)),
                      ArchiveCommands::BackupPlace::Foreign);
        }
        if (c.record == Record::FailsAtTheQuestion && !lockTheRecord())
            ADD_FAILURE() << "the folder cannot be locked here";
    };
    // No keeps the backup, or once the archive stayed, brings the archive back.
    deleteAllAndClose(
        {Prompter::Answer::Yes, c.archiveStays ? Prompter::Answer::No : c.eraseTheBackup});
    prompter.whileAsking = nullptr;
    disk.reset();
    archiveFolder.reset();
    protectedFile.reset();

    QStringList boxes;
    for (const Box box : c.boxes) {
        switch (box) {
        case Box::BackupQuestion:
            boxes << question;
            break;
        case Box::RecordFailed:
            // By its whole path.
            boxes << state.messages["Msg_BackUpForgetFailed"] + recordPath +
                         state.messages["Msg_BackUpForgetFailedEnd"];
            break;
        case Box::ArchiveInItsFolder:
            boxes << state.messages.namingFile("Msg_ArchiveEraseFailed", archive,
                                               "Msg_ArchiveEraseFailedEnd");
            break;
        case Box::ArchiveItself:
            boxes << state.messages.namingFile("Msg_ArchiveEraseFailed", archive,
                                               "Msg_ArchiveEraseFailedFileEnd");
            break;
        case Box::BackupItself:
            boxes << state.messages.namingFile("Msg_BackUpEraseFailed", backup,
                                               "Msg_BackUpEraseFailedFileEnd");
            break;
        case Box::LastVehicleAgain:
            boxes << lastVehicle;
            break;
        }
    }
    const QStringList shown = prompter.texts();
    EXPECT_EQ(shown.mid(shown.indexOf(lastVehicle) + 1), boxes);
    EXPECT_EQ(asked, !c.archiveStays);
    EXPECT_EQ(QFile::exists(archive), c.archiveStays);
    EXPECT_EQ(dir.read(QStringLiteral("a.bak")), kept);
    if (c.archiveStays)
        ASSERT_EQ(state.model.Source_FilePath, archive);

    // The next save of that name asks about the backup where the user kept it, and replaces the
    // archive's own backup without a question.
    const auto nextSave = [&](TformMain &window, ProgramState &in, FakePrompter &answers) {
        if (c.archiveStays)
            saveAndReplaceTheBackup(window, in, answers);
        else
            saveAndKeepTheBackup(window, in, answers);
    };
    switch (mended) {
    case OnceMended::Save:
        // The next archive of that name, saved while the record still fails, and once it is
        // mended.
        if (!c.archiveStays) {
            openANewArchiveOfTheSameName();
            nextSave(*main, state, prompter);
        }
        lock.reset();
        nextSave(*main, state, prompter);
        break;
    case OnceMended::SaveAs:
        lock.reset();
        writeAnotherArchive(dir.path(QStringLiteral("b.vks")));
        open(dir.path(QStringLiteral("b.vks")));
        dialogs.paths = {archive};
        // Yes to replacing the archive that would not go.
        prompter.answers = {Prompter::Answer::Yes};
        main->action(Command::mSaveArchiveAs)->trigger();
        ASSERT_EQ(state.model.Source_FilePath, archive);
        ASSERT_TRUE(state.model.Saved);
        break;
    case OnceMended::ProgramEnd:
        lock.reset();
        ASSERT_TRUE(main->close());
        // The program's state ends with it, the record of backups with it.
        main.reset();
        {
            const BackupRecordFile ended = std::move(state.backupRecord);
        }
        if (!c.archiveStays)
            writeAnotherArchive(archive);
        break;
    }
    if (!c.archiveStays)
        EXPECT_EQ(dir.read(QStringLiteral("a.bak")), kept);
    {
        // The program started anew knows it as well: it was on the disk before the answer, or
        // went there at the first write the record took once it was mended.
        ProgramState next;
        next.settingsPath = state.settingsPath;
        next.backupRecord = BackupRecordFile(recordPath);
        FakePrompter nextPrompter;
        TformMain again(next, nextPrompter, dialogs);
        again.FormShow();
        dialogs.paths = {archive};
        again.action(Command::mOpen)->trigger();
        ASSERT_EQ(next.model.Source_FilePath, archive);
        nextSave(again, next, nextPrompter);
        if (!c.archiveStays)
            EXPECT_EQ(dir.read(QStringLiteral("a.bak")), kept);
    }
}

INSTANTIATE_TEST_SUITE_P(
    , BackupAtTheEraseTest,
    ::testing::Combine(::testing::ValuesIn(eraseCases),
                       ::testing::Values(OnceMended::Save, OnceMended::SaveAs,
                                         OnceMended::ProgramEnd)),
    [](const ::testing::TestParamInfo<std::tuple<EraseCase, OnceMended>> &info) {
        const std::string name = std::get<EraseCase>(info.param).name;
        switch (std::get<OnceMended>(info.param)) {
        case OnceMended::Save:
            return name + "_ThenSaved";
        case OnceMended::SaveAs:
            return name + "_ThenSavedAs";
        case OnceMended::ProgramEnd:
            break;
        }
        return name + "_ThenEnded";
    });
