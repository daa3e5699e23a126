/*
 * Saves an archive through the main window's Save command, or through the question on closing, and
 * checks what becomes of the file that stands at the backup's name. A test puts files of chosen
 * ages in the test folder, opens the archive and marks it changed, queues the answers for the
 * prompter, triggers the save, and then compares the texts shown and the bytes on disk. The
 * window, the program state, the folder and the prompter belong to the fixture, so a loop carries
 * them from one round to the next. Shown texts are therefore cleared just before the save under
 * test, after the archive has been opened.
 */
#include "mainwindow/windows/FileCommands.h"

#include "archive/ArchiveFile.h"
#include "archive/DataFormats.h"
#include "archive/UserSetup.h"
#include "mainwindow/windows/uMain.h"
#include "support/FakePrompter.h"
#include "support/TestProgram.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using Answer = Prompter::Answer;

// Every archive made here has the same vehicle and the same single fuelling, so only the name
// tells one file's archive from another's. The fuelling goes into the list at index 0, the place
// of the vehicle just added, and Vozidlo selects that same index.
ArchiveModel oneVehicle(const QString &name)
{
    ArchiveModel m;
    m.Mena = Curr_EUR_EU;
    m.ArchiveName = name;
    hlavne_udaje h;
    h.Name = QStringLiteral("Fabia");
    h.LastUpdate = DataFormats::wallClock(QDate(2024, 1, 1), QTime(10, 0));
    m.addVehicle(h);
    m.TabArray[0] = {FuelRecord{QDate(2024, 2, 1), 1500, 40, 60, 0}};
    m.Vozidlo = 0;
    return m;
}

// The helpers take names relative to the test folder, which may include a subfolder such as
// "1/car". Several of them use ASSERT, which leaves only the helper and not the test: after a
// failed ASSERT the caller runs on with the failure recorded.
class FileCommandsTest : public ::testing::Test, protected TestProgram {
protected:
    void SetUp() override
    {
        // The record of backups is put in the test folder before the window is built and shown, so
        // each test starts without a record and the window works with this one from its first
        // step.
        state.backupRecord = BackupRecordFile(dir.path(BackupRecordFileName));
        build();
        main->FormShow();
    }

    QString path(const QString &name) const { return dir.path(name); }

    // Saves an archive and then sets its modification time back, so that two files can be given a
    // definite order of age: 10 minutes ago is -600 seconds. The time has to be set last, since
    // saving would renew it, and on an open file, as setFileTime requires. ReadWrite opens without
    // truncating, so the saved bytes stay.
    void write(const QString &name, const QString &archiveName, int minutesAgo)
    {
        ArchiveModel m = oneVehicle(archiveName);
        ASSERT_EQ(ArchiveFile::save(m, path(name)), ArchiveFile::SaveResult::Saved);
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-60 * minutesAgo),
                                  QFileDevice::FileModificationTime));
    }

    // Loads into a model of its own, so the archive open in the window is not disturbed. A file
    // that does not load gives a null string, which fails a comparison with any of the names the
    // tests expect.
    QString archiveNameIn(const QString &name) const
    {
        ArchiveModel m;
        return ArchiveFile::load(m, path(name)) == ArchiveFile::LoadResult::Loaded ? m.ArchiveName
                                                                                   : QString();
    }

    // Opens the archive and changes its name, as the user would before a save.
    void openAndChange(const QString &name)
    {
        // The path is queued before the command is triggered, because the open command asks the
        // file dialog for it at once.
        dialogs.paths = {path(name)};
        main->action(Command::mOpen)->trigger();
        ASSERT_EQ(state.model.Source_FilePath, path(name));
        change();
    }
    // Works on the model directly, without a window for the name. A name that differs from the one
    // on disk lets a test see afterwards that this very save reached the file.
    void change(const QString &archiveName = QStringLiteral("changed"))
    {
        state.model.ArchiveName = archiveName;
        state.model.MarkArchiveModified();
    }

    // The texts a save shows when it keeps the file at the backup name.
    QStringList askedAndKept(const QString &backup) const
    {
        // The order matters, as the result is compared with the whole list of shown texts: first
        // the question, then the notice that follows a No. The backup is given by its bare file
        // name, without the folder, because that is how the texts name it.
        return {state.messages.namingFile("Msg_BackUpNotOwn", backup, "Msg_BackUpNotOwnEnd"),
                state.messages.namingFile("Msg_SavedWithoutBackUp", backup,
                                          "Msg_SavedWithoutBackUpEnd")};
    }
};

} // namespace

TEST_F(FileCommandsTest, ASaveReplacesUnaskedOnlyTheBackupItLeftAndAsksAboutAnyOtherFile)
{
    // What stands at the backup's name when the tested save begins. The LeftBy values start from a
    // real earlier save, so the program has had the chance to record that backup; the others are
    // put there behind its back.
    enum There {
        SeparateNewerArchive,
        SeparateOlderArchive,
        CopyOfTheArchive, // "cp -p": the archive's bytes and times
        OtherProgramsFile,
        LeftBySave,
        LeftBySaveOfAFutureArchive, // the archive came from a machine whose clock ran ahead
        LeftBySaveThatWasKilled,    // the backup and the archive of the same time
        LeftBySaveNewerThanArchive,
        LeftBySaveCopiedBack,
        Folder,
        LinkToNothing,
        LinkToAFile,
        Pipe,
    };
    // "answers" is what the user replies, "asked" tells whether the question is expected, and
    // "replaced" whether the backup ends up with the archive's former bytes. The names show the
    // two rules for a backup's name: "auto.vks" has its extension exchanged for "bak", while
    // "car", which has none, gets ".vkb" added.
    const struct {
        const char *archive;
        const char *backup;
        There there;
        QList<Answer> answers;
        bool asked;
        bool replaced;
    } cases[] = {
        {"car", "car.vkb", SeparateNewerArchive, {Answer::No}, true, false},
        {"car", "car.vkb", SeparateNewerArchive, {Answer::Yes}, true, true},
        // Closing the box keeps the file.
        {"car", "car.vkb", SeparateNewerArchive, {}, true, false},
        {"auto.vks", "auto.bak", SeparateNewerArchive, {Answer::No}, true, false},
        {"car", "car.vkb", SeparateOlderArchive, {Answer::No}, true, false},
        {"auto.vks", "auto.bak", SeparateOlderArchive, {Answer::Yes}, true, true},
        {"car", "car.vkb", CopyOfTheArchive, {Answer::No}, true, false},
        {"car", "car.vkb", OtherProgramsFile, {Answer::No}, true, false},
        {"car", "car.vkb", OtherProgramsFile, {Answer::Yes}, true, true},
        {"car", "car.vkb", LeftBySave, {}, false, true},
        {"auto.vks", "auto.bak", LeftBySave, {}, false, true},
        {"car", "car.vkb", LeftBySaveOfAFutureArchive, {}, false, true},
        {"auto.vks", "auto.bak", LeftBySaveThatWasKilled, {}, false, true},
        {"car", "car.vkb", LeftBySaveNewerThanArchive, {}, false, true},
        {"car", "car.vkb", LeftBySaveCopiedBack, {}, false, true},
        {"car", "car.vkb", Folder, {}, false, false},
        {"car", "car.vkb", LinkToNothing, {}, false, false},
        {"auto.vks", "auto.bak", LinkToAFile, {}, false, false},
        {"car", "car.vkb", Pipe, {}, false, false},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.backup << " " << c.there << " " << c.answers.size());
        // Every case in a folder of its own.
        const QString sub = QString::number(++n) + u'/';
        ASSERT_TRUE(QDir().mkpath(path(sub)));
        const QString archive = sub + QString::fromLatin1(c.archive);
        const QString backup = sub + QString::fromLatin1(c.backup);
        // Written only for LinkToAFile, but compared in every case. With LinkToNothing a save that
        // wrote through the link would create this file, and the comparison at the end would show
        // it.
        const QString target = sub + QStringLiteral("elsewhere");
        write(archive, QStringLiteral("archive"), 10);
        // Read back from the disk and not computed, so that the copy gets the time exactly as the
        // file system keeps it.
        const QDateTime archiveTime = QFileInfo(path(archive)).lastModified();
        const auto setTime = [&](const QString &name, const QDateTime &time) {
            QFile f(path(name));
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.setFileTime(time, QFileDevice::FileModificationTime));
        };
        switch (c.there) {
        case SeparateNewerArchive:
            write(backup, QStringLiteral("separate"), 1);
            break;
        case SeparateOlderArchive:
            write(backup, QStringLiteral("separate"), 20);
            break;
        case CopyOfTheArchive:
            dir.write(backup, dir.read(archive));
            setTime(backup, archiveTime);
            break;
        case OtherProgramsFile:
            dir.write(backup, "another program's notes");
            break;
        // The archive's time is moved a year ahead before it is opened, and the case then goes on
        // to the same first save as the others. The backup is thus made from an archive whose time
        // lies in the future.
        case LeftBySaveOfAFutureArchive:
            setTime(archive, QDateTime::currentDateTime().addYears(1));
            [[fallthrough]];
        case LeftBySave:
        case LeftBySaveThatWasKilled:
        case LeftBySaveNewerThanArchive:
        case LeftBySaveCopiedBack:
            // This first save finds nothing at the backup's name and leaves a backup there. The
            // backup then holds the name "archive" and the archive file "changed".
            openAndChange(archive);
            main->action(Command::mSave)->trigger();
            ASSERT_TRUE(QFileInfo(path(backup)).isFile());
            break;
        case Folder:
            ASSERT_TRUE(QDir().mkdir(path(backup)));
            break;
        case LinkToNothing:
            ASSERT_TRUE(QFile::link(path(target), path(backup)));
            break;
        case LinkToAFile:
            write(target, QStringLiteral("separate"), 20);
            ASSERT_TRUE(QFile::link(path(target), path(backup)));
            break;
        case Pipe:
            // encodeName turns the path into the bytes the system call expects, and its temporary
            // lives until the call has returned. 0600 lets only the owner read and write, and
            // mkfifo gives 0 on success.
            ASSERT_EQ(mkfifo(QFile::encodeName(path(backup)).constData(), 0600), 0);
            break;
        }
        // The three adjustments from here on need the backup that the first save has just left, so
        // they come after the switch. Each changes something a check by file times or file
        // identity might rely on, and none may bring up the question.
        if (c.there == LeftBySaveThatWasKilled)
            setTime(archive, QFileInfo(path(backup)).lastModified());
        // The backup is made a minute newer than the archive, the same order of age as
        // SeparateNewerArchive, where the question is expected. The two cases together show that
        // age alone does not decide.
        if (c.there == LeftBySaveNewerThanArchive)
            setTime(backup, QFileInfo(path(archive)).lastModified().addSecs(60));
        // The file is removed first, so that a new one is created instead of the old one being
        // overwritten. Only the bytes and the modification time come back, as when a user restores
        // the backup from elsewhere, and the program still has to take it for its own.
        if (c.there == LeftBySaveCopiedBack) {
            const QByteArray bytes = dir.read(backup);
            const QDateTime time = QFileInfo(path(backup)).lastModified();
            ASSERT_TRUE(QFile::remove(path(backup)));
            dir.write(backup, bytes);
            setTime(backup, time);
        }
        // Taken before the tested save, because a replaced backup must equal the archive as it was
        // until then. After a LeftBySave preparation the old backup holds the name "archive" and
        // the old archive "changed", so the two byte strings differ and a backup left unreplaced
        // would be noticed.
        const QByteArray oldArchive = dir.read(archive);
        // A pipe is never opened: it would wait for a writer.
        const QByteArray oldBackup = c.there == Pipe ? QByteArray() : dir.read(backup);
        const QByteArray oldTarget = dir.read(target);
        // The archive is opened again only after all the changes on disk, so that the program
        // meets the files in their final state. What was shown during the preparation is dropped
        // next and does not count.
        openAndChange(archive);
        prompter.shown.clear();
        prompter.answers = c.answers;
        main->action(Command::mSave)->trigger();

        // The archive is saved whatever the answer.
        EXPECT_TRUE(state.model.Saved);
        EXPECT_EQ(archiveNameIn(archive), QStringLiteral("changed"));
        const QString name = QString::fromLatin1(c.backup);
        // Builds the expected texts in the order they appear. A Yes leaves the question alone, a
        // No or a closed box adds the notice, a folder, link or pipe gives one notice without a
        // question, and a backup of the program's own gives an empty list.
        QStringList texts;
        if (c.asked)
            texts << state.messages.namingFile("Msg_BackUpNotOwn", name, "Msg_BackUpNotOwnEnd");
        if (c.asked && !c.replaced)
            texts << state.messages.namingFile("Msg_SavedWithoutBackUp", name,
                                               "Msg_SavedWithoutBackUpEnd");
        if (c.there == Folder)
            texts << QStringLiteral("The archive has been saved without a backup.\r\nIn the "
                                    "backup's place, \"car.vkb\" is a folder, which has been left "
                                    "unchanged.");
        if (c.there == LinkToNothing || c.there == LinkToAFile)
            texts << QStringLiteral("The archive has been saved without a backup.\r\nIn the "
                                    "backup's place, \"") +
                         name + QStringLiteral("\" is a link, which has been left unchanged.");
        if (c.there == Pipe)
            texts << QStringLiteral("The archive has been saved without a backup.\r\nIn the "
                                    "backup's place, \"car.vkb\" is something other than a file, "
                                    "which has been left unchanged.");
        EXPECT_EQ(prompter.texts(), texts);
        // Whatever is not a plain file is checked by its kind, since a save that replaced it would
        // leave a regular file there. Reading the bytes would not do: for a link they would be the
        // target's, and a pipe would block. isSymLink also holds for a link whose target is
        // missing.
        if (c.there == Folder)
            EXPECT_TRUE(QFileInfo(path(backup)).isDir());
        else if (c.there == LinkToNothing || c.there == LinkToAFile)
            EXPECT_TRUE(QFileInfo(path(backup)).isSymLink());
        else if (c.there == Pipe)
            EXPECT_FALSE(QFileInfo(path(backup)).isFile());
        else
            EXPECT_EQ(dir.read(backup), c.replaced ? oldArchive : oldBackup);
        EXPECT_EQ(dir.read(target), oldTarget);
    }
}

// A No is an answer for one save only and must not be remembered, nor may the file it kept be
// recorded as a backup. The same question is therefore expected at two saves in a row, at the save
// on closing and at two saves after a new start.
TEST_F(FileCommandsTest, ANoHoldsAtEverySaveAfterItOnClosingAndAfterANewStart)
{
    enum Kept { NewerArchive, OlderArchive, OtherProgramsFile };
    for (const Kept kept : {NewerArchive, OlderArchive, OtherProgramsFile}) {
        SCOPED_TRACE(kept);
        const QString sub = QString::number(kept) + u'/';
        ASSERT_TRUE(QDir().mkpath(path(sub)));
        const QString archive = sub + QStringLiteral("car");
        const QString backup = sub + QStringLiteral("car.vkb");
        write(archive, QStringLiteral("archive"), 10);
        // The archive is 10 minutes old, so 1 minute makes the other archive newer and 20 minutes
        // make it older. The third kind is not an archive at all.
        if (kept == OtherProgramsFile)
            dir.write(backup, "SEPARATE");
        else
            write(backup, QStringLiteral("separate"), kept == NewerArchive ? 1 : 20);
        const QByteArray separate = dir.read(backup);
        const QStringList asked = askedAndKept(QStringLiteral("car.vkb"));

        openAndChange(archive);
        // The archive is not opened again between the two saves. The first one has rewritten it
        // and changed its time, and the second must still ask.
        for (const char *name : {"first", "second"}) {
            prompter.shown.clear();
            prompter.answers = {Answer::No};
            change(QString::fromLatin1(name));
            main->action(Command::mSave)->trigger();
            EXPECT_EQ(prompter.texts(), asked) << name;
            EXPECT_EQ(dir.read(backup), separate) << name;
            EXPECT_EQ(archiveNameIn(archive), QString::fromLatin1(name));
        }

        // The save of the close question asks once, as Save does.
        change(QStringLiteral("closing"));
        prompter.shown.clear();
        // The Yes answers the close question and the No the question about the backup. The first
        // shown text is the close question, so mid(1) leaves the two that an ordinary save shows.
        // Closing hides the window without destroying it, and the next round opens its archive in
        // the same one.
        prompter.answers = {Answer::Yes, Answer::No};
        ASSERT_TRUE(main->close());
        EXPECT_EQ(prompter.texts().mid(1), asked);
        EXPECT_EQ(dir.read(backup), separate);
        EXPECT_EQ(archiveNameIn(archive), QStringLiteral("closing"));

        // The program started anew knows no more than it did.
        ProgramState next;
        next.settingsPath = state.settingsPath;
        next.backupRecord = BackupRecordFile(state.backupRecord.path());
        FakePrompter nextPrompter;
        TformMain again(next, nextPrompter, dialogs);
        again.FormShow();
        ASSERT_EQ(next.model.Source_FilePath, path(archive));
        for (const char *name : {"after a new start", "and once more"}) {
            nextPrompter.shown.clear();
            nextPrompter.answers = {Answer::No};
            // change() works on the first program's model, so the same two steps are done here on
            // the new one's.
            next.model.ArchiveName = QString::fromLatin1(name);
            next.model.MarkArchiveModified();
            again.action(Command::mSave)->trigger();
            EXPECT_EQ(nextPrompter.texts(), asked) << name;
            EXPECT_EQ(dir.read(backup), separate) << name;
        }
    }
}

// A backup that no record knows is treated like a stranger's file, even under the usual name. A
// Yes replaces it and makes the new file the program's own, so the saves that follow are silent.
TEST_F(FileCommandsTest, ABackupLeftBeforeTheRecordIsAskedAboutOnceAndThenTheProgramsOwn)
{
    write(QStringLiteral("car.vks"), QStringLiteral("archive"), 10);
    write(QStringLiteral("car.bak"), QStringLiteral("former"), 20);
    openAndChange(QStringLiteral("car.vks"));
    prompter.shown.clear();
    prompter.answers = {Answer::Yes};
    const QByteArray before = dir.read(QStringLiteral("car.vks"));
    main->action(Command::mSave)->trigger();
    EXPECT_EQ(prompter.texts(),
              QStringList{state.messages.namingFile("Msg_BackUpNotOwn", QStringLiteral("car.bak"),
                                                    "Msg_BackUpNotOwnEnd")});
    EXPECT_EQ(dir.read(QStringLiteral("car.bak")), before);
    // Each round compares with the archive as it was just before its save. After "again" the
    // backup holds the archive named "changed", and after "and again" the one named "again", so a
    // backup that stopped following would fail in the second round.
    for (const char *name : {"again", "and again"}) {
        prompter.shown.clear();
        const QByteArray previous = dir.read(QStringLiteral("car.vks"));
        change(QString::fromLatin1(name));
        main->action(Command::mSave)->trigger();
        EXPECT_TRUE(prompter.shown.isEmpty()) << name;
        EXPECT_EQ(dir.read(QStringLiteral("car.bak")), previous) << name;
    }
}

// The backup here is truly the program's own, left by the first save, yet a record that cannot be
// read in full counts as no proof of that. The save then asks, and a No keeps the file.
TEST_F(FileCommandsTest, ADamagedRecordMakesTheSaveAskAndNeverReplace)
{
    write(QStringLiteral("car.vks"), QStringLiteral("archive"), 10);
    openAndChange(QStringLiteral("car.vks"));
    main->action(Command::mSave)->trigger();
    ASSERT_TRUE(QFile::exists(path(QStringLiteral("car.bak"))));
    const QByteArray record = dir.read(BackupRecordFileName);
    ASSERT_FALSE(record.isEmpty());
    // Each variant is derived from the intact record read above, so no round depends on what the
    // save of the round before wrote. They are a record cut short, a fragment, an empty file, zero
    // bytes, and a complete record with bytes after its end.
    for (const QByteArray &damaged : {record.left(record.size() - 5), QByteArray("zalohy\r\n"),
                                      QByteArray(), QByteArray(2000, '\0'), record + "\xff\xff"}) {
        SCOPED_TRACE(damaged.size());
        // The program keeps running while its record changes on disk. The expected question
        // therefore also requires the save to go by the file and not by what it remembers of the
        // first save.
        dir.write(BackupRecordFileName, damaged);
        const QByteArray own = dir.read(QStringLiteral("car.bak"));
        prompter.shown.clear();
        prompter.answers = {Answer::No};
        change(QString::number(damaged.size()));
        main->action(Command::mSave)->trigger();
        EXPECT_EQ(prompter.texts(), askedAndKept(QStringLiteral("car.bak")));
        EXPECT_EQ(dir.read(QStringLiteral("car.bak")), own);
    }
}

TEST_F(FileCommandsTest, ARecordThatCannotBeWrittenLeavesNoBackupAndSaysSo)
{
    write(QStringLiteral("car.vks"), QStringLiteral("archive"), 10);
    write(QStringLiteral("car.bak"), QStringLiteral("kept"), 20);
    const QByteArray kept = dir.read(QStringLiteral("car.bak"));
    // A folder at the record's path cannot be opened as a file for writing, whoever runs the test,
    // while file permissions would not stop root. It has to be made before the first save, as
    // mkdir fails once a record exists.
    ASSERT_TRUE(QDir().mkdir(state.backupRecord.path()));
    openAndChange(QStringLiteral("car.vks"));
    prompter.shown.clear();
    prompter.answers = {Answer::Yes};
    main->action(Command::mSave)->trigger();
    EXPECT_EQ(
        prompter.texts(),
        (QStringList{state.messages.namingFile("Msg_BackUpNotOwn", QStringLiteral("car.bak"),
                                               "Msg_BackUpNotOwnEnd"),
                     QStringLiteral("The archive has been saved without a backup.\r\nThe "
                                    "record of backups \"") +
                         state.backupRecord.path() + QStringLiteral("\" cannot be written.")}));
    // The old file stays in spite of the Yes: a backup that could not be recorded would be a
    // stranger's file to the next save. The archive itself is still saved.
    EXPECT_EQ(dir.read(QStringLiteral("car.bak")), kept);
    EXPECT_TRUE(state.model.Saved);
    EXPECT_EQ(archiveNameIn(QStringLiteral("car.vks")), QStringLiteral("changed"));
}

// The expected texts are written out in full and not taken from the message table, so a changed or
// missing translation fails here. Every round must leave "car.vkb" as it found it, because the
// next language starts from the same files.
TEST_F(FileCommandsTest, TheQuestionAndTheNoticesNameTheFileInEachLanguage)
{
    write(QStringLiteral("car"), QStringLiteral("archive"), 10);
    write(QStringLiteral("car.vkb"), QStringLiteral("separate"), 1);
    const QByteArray separate = dir.read(QStringLiteral("car.vkb"));
    const struct {
        Command language;
        const char *question;
        const char *notice;
        const char *folder;
        const char *link;
    } languages[] = {
        {Command::mEnglish,
         "File \"car.vkb\" is not recorded by this program as a backup of this archive."
         "\r\nDo you want to replace it with the backup of the archive?\r\n   \"Yes\" "
         "replaces the file.\r\n   \"No\" keeps the file and saves the archive without a backup.",
         "The archive has been saved without a backup.\r\nFile \"car.vkb\" has been left "
         "unchanged.",
         "The archive has been saved without a backup.\r\nIn the backup's place, \"car.vkb\" is "
         "a folder, which has been left unchanged.",
         "The archive has been saved without a backup.\r\nIn the backup's place, \"car.vkb\" is "
         "a link, which has been left unchanged."},
        {Command::mSlovak,
         "Súbor \"car.vkb\" tento program nemá zaznamenaný ako zálohu tohto archívu."
         "\r\nChcete ho nahradiť zálohou archívu?\r\n   \"Áno\" súbor nahradí.\r\n   "
         "\"Nie\" súbor ponechá a uloží archív bez zálohy.",
         "Archív bol uložený bez zálohy.\r\nSúbor \"car.vkb\" zostal nezmenený.",
         "Archív bol uložený bez zálohy.\r\nNa mieste zálohy \"car.vkb\" je priečinok, ktorý "
         "zostal nezmenený.",
         "Archív bol uložený bez zálohy.\r\nNa mieste zálohy \"car.vkb\" je odkaz, ktorý zostal "
         "nezmenený."},
        {Command::mCzech,
         "Soubor \"car.vkb\" tento program nemá zaznamenaný jako zálohu tohoto archívu."
         "\r\nChcete jej nahradit zálohou archívu?\r\n   \"Ano\" soubor nahradí.\r\n   "
         "\"Ne\" soubor ponechá a uloží archív bez zálohy.",
         "Archív byl uložen bez zálohy.\r\nSoubor \"car.vkb\" zůstal beze změny.",
         "Archív byl uložen bez zálohy.\r\nNa místě zálohy \"car.vkb\" je složka, která zůstala "
         "beze změny.",
         "Archív byl uložen bez zálohy.\r\nNa místě zálohy \"car.vkb\" je odkaz, který zůstal "
         "beze změny."},
    };
    const QString backup = path(QStringLiteral("car.vkb"));
    for (const auto &l : languages) {
        main->action(l.language)->trigger();
        openAndChange(QStringLiteral("car"));
        prompter.shown.clear();
        // The close question's Yes saves as Save does, and asks as Save does.
        prompter.answers = {Answer::Yes, Answer::No};
        EXPECT_TRUE(main->close());
        // The three texts are the close question, the question about the backup and the notice.
        // The size is asserted because a shorter list would make the indexes below invalid.
        ASSERT_EQ(prompter.shown.size(), 3);
        EXPECT_EQ(prompter.shown[1].text, QString::fromUtf8(l.question));
        EXPECT_EQ(prompter.shown[1].kind, Prompter::Kind::Warning);
        EXPECT_EQ(prompter.shown[2].text, QString::fromUtf8(l.notice));
        EXPECT_EQ(dir.read(QStringLiteral("car.vkb")), separate);
        // From the second language on, the file holds "by a link" from the round before, so the
        // name shows that the save on closing has written it anew.
        EXPECT_EQ(archiveNameIn(QStringLiteral("car")), QStringLiteral("changed"));

        // The separate file is moved away first, since neither mkdir nor link can take a name that
        // is in use. The model is still in memory after the close, so the saves below need no new
        // opening.
        ASSERT_TRUE(QFile::rename(backup, path(QStringLiteral("kept"))));
        ASSERT_TRUE(QDir().mkdir(backup));
        prompter.shown.clear();
        change(QStringLiteral("by a folder"));
        main->action(Command::mSave)->trigger();
        EXPECT_EQ(prompter.texts(), QStringList{QString::fromUtf8(l.folder)});
        // rmdir removes only an empty folder, so its success also shows that the save put nothing
        // inside.
        ASSERT_TRUE(QDir().rmdir(backup));
        ASSERT_TRUE(QFile::link(path(QStringLiteral("kept")), backup));
        prompter.shown.clear();
        change(QStringLiteral("by a link"));
        main->action(Command::mSave)->trigger();
        EXPECT_EQ(prompter.texts(), QStringList{QString::fromUtf8(l.link)});
        // Removing the link leaves its target alone, and the target then gets its old name back.
        // The bytes read after that show that nothing was written through the link.
        ASSERT_TRUE(QFile::remove(backup));
        ASSERT_TRUE(QFile::rename(path(QStringLiteral("kept")), backup));
        EXPECT_EQ(dir.read(QStringLiteral("car.vkb")), separate);
    }
}
