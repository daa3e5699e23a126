/*
 * Tests the commands around saving: choosing the target, making and recognising the backup,
 * erasing an archive and describing it. A save first derives the backup's path, asks backupPlace
 * what is there, lets makeBackup record and write the copy, and then writes the archive. The
 * BackupRecordFile connects these steps: it knows the contents that the program itself left, so a
 * backup is told from a file of the user by its bytes and not by its name or time. Several tests
 * end a child process or limit its file size part way, to check that the order of these writes
 * loses nothing.
 */
#include "archive/ArchiveCommands.h"

#include "archive/ArchiveFile.h"
#include "archive/BackupRecord.h"
#include "archive/DataFormats.h"
#include "archive/UserSetup.h"
#include "archive/uZu_Universal_Unit.h"
#include "localisation/LanguageTables.h"
#include "localisation/MessageTable.h"
#include "platform/FileSystem.h"
#include "support/ChildProcess.h"
#include "support/FatStick.h"
#include "support/TempDir.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "support/Messages.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>

using namespace ArchiveCommands;

// The names belong to the program's own data, so an archive saved under one of them would
// overwrite it. The guard refuses them with or without a folder before it looks at the extension.
TEST(SaveDialogGuard, RefusesTheProgramsOwnFileNamesInAnyFolderAndCase)
{
    const MessageTable m = englishMessages();
    for (const char *path :
         {"/x/VKUserSetup.zvk", "/x/vkdiary.ZVK", "VKNotepad.zvk", "/a/b/VKDIARY.zvk"})
        EXPECT_EQ(SaveDialogGuard(QString::fromLatin1(path), QStringLiteral(".vks"), m).step,
                  SaveTarget::Step::Reserved)
            << path;
    // A letter outside ASCII is no case of the program's names, as on this system's disks.
    for (const char *path : {"/x/VKUſerSetup.zvk", "/x/VKDiary.zv\u212A"})
        EXPECT_EQ(SaveDialogGuard(QString::fromUtf8(path), QStringLiteral(".vks"), m).step,
                  SaveTarget::Step::Write)
            << path;
}

TEST(SaveDialogGuard, AppendsTheExtensionOnlyWhereTheFileNameLacksIt)
{
    TempDir dir;
    const MessageTable m = englishMessages();
    // The extension counts as present wherever it occurs in the file name, in lower case only:
    // "a.vks.old" stays, while "a.VKS" becomes "a.VKS.vks". "VKDiary" is allowed, since with
    // ".vks" added it is not a reserved name.
    const struct {
        const char *chosen;
        const char *target;
    } cases[] = {
        {"a", "a.vks"},
        {"a.VKS", "a.VKS.vks"},
        {"a.vks.old", "a.vks.old"},
        {"VKDiary", "VKDiary.vks"},
        {"x.vks", "x.vks"},
        // Only the file's own name counts, not the folder it is in.
        {"old.vks/a", "old.vks/a.vks"},
    };
    for (const auto &c : cases) {
        // The folder is empty, so no target exists and each case ends in Write and not in a
        // question.
        const SaveTarget t =
            SaveDialogGuard(dir.path(QString::fromLatin1(c.chosen)), QStringLiteral(".vks"), m);
        EXPECT_EQ(t.step, SaveTarget::Step::Write) << c.chosen;
        EXPECT_EQ(t.path, dir.path(QString::fromLatin1(c.target))) << c.chosen;
    }
}

TEST(SaveDialogGuard, AsksBeforeReplacingAFileWithItsDateAndTime)
{
    TempDir dir;
    dir.write(QStringLiteral("a.vks"), "x");
    QFile f(dir.path(QStringLiteral("a.vks")));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // The time can be set only on an open file, so this comes before the close. A fixed date makes
    // the question comparable word for word.
    f.setFileTime(QDateTime(QDate(2004, 3, 5), QTime(14, 7, 9)), QFileDevice::FileModificationTime);
    f.close();
    const SaveTarget t =
        SaveDialogGuard(dir.path(QStringLiteral("a")), QStringLiteral(".vks"), englishMessages());
    // The chosen name was "a", which does not exist. The question is about "a.vks", so the
    // extension has to be added before the guard looks for a file.
    EXPECT_EQ(t.step, SaveTarget::Step::AskOverwrite);
    EXPECT_EQ(
        t.question,
        QStringLiteral("Filename already exists!\r\nDo you want to apply changes "
                       "and overwrite the file?\r\n\r\n(Existing file: 05.03.2004, 14:07:09)"));
}

TEST(AskSaveChanges, NamesTheFileOrTheBackupThatIsOpen)
{
    const MessageTable m = englishMessages();
    ArchiveModel model;
    EXPECT_EQ(
        askSaveChangesText(model, m),
        QStringLiteral(
            "The changes in the archive have not been saved!\r\nDo you want to save the changes?"));
    model.Source_FilePath = QStringLiteral("/d/auto.vks");
    // A backup path alone changes nothing: as long as BackUp_Opened is false, the question names
    // the archive.
    model.BackUp_FilePath = QStringLiteral("/d/auto.bak");
    EXPECT_EQ(askSaveChangesText(model, m),
              QStringLiteral("The changes in the archive \"auto.vks\" have not been saved!\r\nDo "
                             "you want to save the changes?"));
    model.BackUp_Opened = true;
    EXPECT_TRUE(askSaveChangesText(model, m).contains(QStringLiteral("\"auto.bak\"")));
    // A backup restored without an archive name of its own is still named.
    model.Source_FilePath.clear();
    // No archive name can be derived from "x.bak.old", so the source path is empty here, as it
    // would be after opening such a file.
    model.BackUp_FilePath = QStringLiteral("/d/x.bak.old");
    EXPECT_TRUE(askSaveChangesText(model, m).contains(QStringLiteral("\"x.bak.old\"")));
}

TEST(ArchiveCommands, BackupPathsOfTheOpenDialog)
{
    using ArchiveFile::archivePathForBackup;
    // The extension is changed letter by letter and keeps its case: in "x.Bak" the B becomes V,
    // the a becomes k and the k becomes s, which gives "x.Vks". The folder's own ".bak" is left
    // alone.
    EXPECT_EQ(archivePathForBackup(QStringLiteral("/d/x.bak")), QStringLiteral("/d/x.vks"));
    EXPECT_EQ(archivePathForBackup(QStringLiteral("/old.bak.d/X.BAK")),
              QStringLiteral("/old.bak.d/X.VKS"));
    EXPECT_EQ(archivePathForBackup(QStringLiteral("/d/x.Bak")), QStringLiteral("/d/x.Vks"));
    // An archive without the ".vks" ending gets ".vkb" added to its whole name, so the way back
    // just takes it off.
    EXPECT_EQ(archivePathForBackup(QStringLiteral("/d/car.vkb")), QStringLiteral("/d/car"));
    // No archive name comes from a name that no archive's backup has.
    for (const char *name : {"/d/x.txt", "/d/x.bak.old", "/d/car.vks.vkb", "/d/car.VKS.vkb",
                             "/d/.vkb", "/d/car.VKB", "/d/car.ba\u212A"})
        EXPECT_EQ(archivePathForBackup(QString::fromUtf8(name)), QString()) << name;
    // With a long s the name does not end in ".vks", so its backup is the added kind and leads
    // back to the full name.
    EXPECT_EQ(archivePathForBackup(QStringLiteral("/d/car.vkſ.vkb")), QStringLiteral("/d/car.vkſ"));

    ArchiveModel model;
    openedFromBackup(model, QStringLiteral("/old.vks.d/x.bak"));
    EXPECT_TRUE(model.BackUp_Opened);
    EXPECT_EQ(model.Source_FilePath, QStringLiteral("/old.vks.d/x.vks"));
    EXPECT_EQ(model.BackUp_FilePath, QStringLiteral("/old.vks.d/x.bak"));

    ArchiveModel underived;
    // The file can be shown under its own path, but savePath is empty, so a save has no target
    // until the user gives one and the opened file is not overwritten.
    openedFromBackup(underived, QStringLiteral("/d/x.bak.old"));
    EXPECT_TRUE(underived.Source_FilePath.isEmpty());
    EXPECT_EQ(openFilePath(underived), QStringLiteral("/d/x.bak.old"));
    EXPECT_TRUE(savePath(underived).isEmpty());
}

TEST(ArchiveCommands, NoTwoArchivesOfAFolderShareABackupAndEveryRestoreNamesItsOwn)
{
    // All of them in one folder, so that nothing on disk can make two names meet.
    TempDir dir;
    // "ſ" (long s) and the Kelvin sign fold to "s" and "k" in Unicode, never in a file name.
    const char *names[] = {"car",         "car.vks",      "car.VKS",
                           "car.vks.vks", "car.vks.2024", "car.bak",
                           "car.vkb",     "car.bak.vks",  "car.vks.2024.vks",
                           "car.vkſ",     "car.v\u212As", "car.v\u212AS"};
    QSet<QString> backups;
    // The names differ partly in case alone, as "car.vks" and "car.VKS" do, so the temporary
    // folder has to be on a file system that tells them apart.
    for (const char *name : names)
        dir.write(QString::fromUtf8(name), "a");
    for (const char *name : names) {
        const QString archive = dir.path(QString::fromUtf8(name));
        const QString backup = ArchiveFile::backupPathFor(archive);
        // A backup under the archive's own name would be overwritten by the very save it is made
        // for.
        EXPECT_NE(backup, archive) << name;
        EXPECT_FALSE(backups.contains(backup)) << name << " shares " << backup.toStdString();
        backups.insert(backup);
        // Leading back to exactly one archive is the stronger check: if two archives shared a
        // backup, it could not name both. For example "car" gives "car.vkb", and that gives "car"
        // again.
        EXPECT_EQ(ArchiveFile::archivePathForBackup(backup), archive) << name;
    }
    EXPECT_EQ(ArchiveFile::backupPathFor(dir.path(QStringLiteral("car.vks"))),
              dir.path(QStringLiteral("car.bak")));
}

TEST(ArchiveCommands, TheBackupIsAWholeCopyOrTheOldOneStays)
{
    TempDir dir;
    const QString archive = dir.path(QStringLiteral("a.vks"));
    const QString backup = dir.path(QStringLiteral("a.bak"));
    dir.write(QStringLiteral("a.vks"), "new");
    dir.write(QStringLiteral("a.bak"), "old");
    BackupRecordFile record(dir.path(BackupRecordFileName));
    // A model without a password makes makeBackup copy the bytes as they are, so these short texts
    // need not be real archives.
    const ArchiveModel model;
    // The old file was not in the record, yet it is replaced. makeBackup does not ask whose file
    // is there; the caller finds that out with backupPlace beforehand.
    ASSERT_EQ(makeBackup(model, archive, backup, record), BackupResult::Made);
    EXPECT_EQ(dir.read(QStringLiteral("a.bak")), QByteArray("new"));
    EXPECT_EQ(dir.read(QStringLiteral("a.vks")), QByteArray("new"));
    // With no archive to read, the copy fails before the existing backup is touched.
    EXPECT_EQ(makeBackup(model, dir.path(QStringLiteral("missing.vks")), backup, record),
              BackupResult::NotWritten);
    EXPECT_EQ(dir.read(QStringLiteral("a.bak")), QByteArray("new"));
}

// A FAT stick through FUSE keeps no permissions or times of the archive's: the backup is made
// there all the same, and the next save knows it as its own.
TEST(ArchiveCommands, TheBackupIsMadeOnAFileSystemThatRefusesPermissionsAndTimes)
{
    TempDir dir;
    const QString archive = dir.path(QStringLiteral("a.vks"));
    const QString backup = dir.path(QStringLiteral("a.bak"));
    BackupRecordFile record(dir.path(BackupRecordFileName));
    dir.write(QStringLiteral("a.vks"), "new");
    dir.write(QStringLiteral("a.bak"), "old");
    // Both files get the mode that the simulated stick is given below, so they look the same
    // before and after it is in place.
    for (const QString &file : {archive, backup})
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0700), 0);
    ASSERT_EQ(makeBackup(ArchiveModel(), archive, backup, record), BackupResult::Made);
    // Stays in effect until the end of the test, as long as the object lives. The first backup was
    // therefore made on an ordinary file system and the second one is not.
    const FatStick stick(ENOSYS, 0700);
    dir.write(QStringLiteral("a.vks"), "newer");
    ASSERT_EQ(::chmod(QFile::encodeName(archive).constData(), 0700), 0);
    EXPECT_EQ(backupPlace(backup, record), BackupPlace::Own);
    EXPECT_EQ(makeBackup(ArchiveModel(), archive, backup, record), BackupResult::Made);
    EXPECT_EQ(dir.read(QStringLiteral("a.bak")), QByteArray("newer"));
    EXPECT_EQ(backupPlace(backup, record), BackupPlace::Own);
}

namespace {

// Builds one vehicle with fixed dates, so that two calls with the same count give equal archives.
// The records run from the newest to the oldest: a count of 3 gives 4, 3 and 2 January 2000 with
// 1003, 1002 and 1001. Calling removeLast on them drops the record of 2 January.
ArchiveModel archiveWithFuellings(int count)
{
    ArchiveModel m;
    m.Mena = Curr_EUR_EU;
    hlavne_udaje h;
    h.Name = QStringLiteral("Škoda");
    h.LastUpdate = DataFormats::wallClock(QDate(2024, 1, 1), QTime(8, 0));
    m.addVehicle(h);
    for (int i = count; i > 0; --i)
        m.TabArray[0].append(
            FuelRecord{QDate(2000, 1, 1).addDays(i), 1000 + i, 40.5, 60.25, 60.25 / 40.5});
    m.Vozidlo = 0;
    return m;
}

// Keeps the permission bits and masks out the file type. A file that is missing gives 0, which
// differs from the modes expected here.
unsigned modeOf(const QString &path)
{
    struct stat info {};
    return stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Opening for reading and writing leaves the content as it is, unlike opening for writing alone. A
// failed assertion ends this helper but not the test that called it.
void setModified(const QString &path, const QDateTime &time)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(time, QFileDevice::FileModificationTime));
}

// As "cp -p" copies: the bytes, the permissions and the times.
bool copyWithTimes(const QString &from, const QString &to)
{
    const std::optional<QByteArray> bytes = FileSystem::readFile(from);
    // An unreadable source ends here with false and writes nothing. The stamp taken from the
    // source is what gives the copy its permissions and times.
    return bytes && FileSystem::writeFileAtomically(to, *bytes, FileSystem::fileStamp(from));
}

} // namespace

TEST(ArchiveCommands, OnlyTheBackupTheProgramLeftIsErasedWithItsArchive)
{
    // The bytes are made once and shared by all cases: one archive anybody can read and the same
    // one sealed with a password.
    const QByteArray plain = *ArchiveFile::encode(archiveWithFuellings(1));
    const QByteArray sealed = *ArchiveFile::sealPlainFile(plain, QStringLiteral("heslo"));
    const QDateTime saved = QDateTime(QDate(2024, 5, 1), QTime(10, 0));
    // The flag leftBySave alone decides the expected result. The seconds only vary the file times,
    // to show that they have no say.
    const struct {
        const char *archive;
        const char *backup;
        QByteArray bytes;
        bool leftBySave;
        int secondsAfterTheArchive;
    } cases[] = {
        // The program's own backup, whatever its time says.
        {"car", "car.vkb", plain, true, -60},
        {"car.vks", "car.bak", plain, true, 0},
        {"car.VKS", "car.BAK", sealed, true, 60},
        // A separate archive kept under the backup's name, older, newer or of the same time.
        {"car", "car.vkb", plain, false, -60},
        {"car", "car.vkb", plain, false, 60},
        {"car.vks", "car.bak", sealed, false, 0},
        {"car", "car.vkb", "not an archive", false, -60},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.backup << " " << c.leftBySave << " " << c.secondsAfterTheArchive);
        TempDir dir;
        const QString archive = dir.path(QString::fromLatin1(c.archive));
        const QString backup = dir.path(QString::fromLatin1(c.backup));
        BackupRecordFile record(dir.path(BackupRecordFileName));
        // With leftBySave the backup goes through makeBackup and so into the record. Otherwise the
        // same kind of bytes are written past it, as a user's copy would be.
        if (c.leftBySave) {
            dir.write(QString::fromLatin1(c.archive), c.bytes);
            ASSERT_EQ(makeBackup(ArchiveModel(), archive, backup, record), BackupResult::Made);
        } else {
            dir.write(QString::fromLatin1(c.backup), c.bytes);
        }
        // The archive must differ from its backup by now, as after a save. If they were equal, a
        // comparison of the two files could pass for knowledge of the record.
        dir.write(QString::fromLatin1(c.archive), plain + "saved since");
        // The times are set last, because every write before would have moved them to the present.
        setModified(archive, saved);
        setModified(backup, saved.addSecs(c.secondsAfterTheArchive));
        const QByteArray before = dir.read(QString::fromLatin1(c.backup));
        // The archive is removed, while the backup's path is only handed back, so that the caller
        // can ask the user about it.
        const ArchiveErase erased = eraseArchive(archive, record);
        EXPECT_TRUE(erased.erased);
        EXPECT_FALSE(QFile::exists(archive));
        EXPECT_EQ(erased.backup, c.leftBySave ? backup : QString());
        EXPECT_TRUE(erased.recordWritten);
        // The backup is only offered: it stays as it was, and its bytes are the user's now.
        EXPECT_EQ(dir.read(QString::fromLatin1(c.backup)), before);
        EXPECT_EQ(backupPlace(backup, record), BackupPlace::Foreign);
        // A second object on the same path reads the record from disk, which shows that the backup
        // was forgotten there too and not just in memory.
        EXPECT_EQ(backupPlace(backup, BackupRecordFile(record.path())), BackupPlace::Foreign);
    }
    TempDir dir;
    BackupRecordFile record(dir.path(BackupRecordFileName));
    // An archive that does not exist counts as not erased, and no backup is offered for it.
    const ArchiveErase gone = eraseArchive(dir.path(QStringLiteral("gone.vks")), record);
    EXPECT_FALSE(gone.erased);
    EXPECT_EQ(gone.backup, QString());
}

TEST(ArchiveCommands, ASaveReplacesWithoutAQuestionOnlyTheBackupItLeftWhateverTheTimes)
{
    const QByteArray plain = *ArchiveFile::encode(archiveWithFuellings(1));
    const QByteArray sealed = *ArchiveFile::sealPlainFile(plain, QStringLiteral("heslo"));
    const QDateTime saved = QDateTime(QDate(2024, 5, 1), QTime(10, 0));
    // 31,536,000 seconds, which an int holds with room to spare.
    constexpr int aYear = 365 * 86400;
    enum Kind {
        Left,           // the backup a save left
        LeftCopiedBack, // that backup copied away and back with its times
        LeftThenEdited, // that backup, written over by the user
        Kept,           // a file the user keeps there
        CopyOfArchive,  // the archive copied there with its times
        Folder,
        Dangling,
        LinkToLeft, // a link to a file of the bytes the save left
        Pipe,
        Nothing,
    };
    // Each row gives the names, what lies at the backup's path, its bytes, its age against the
    // archive and the answer expected from backupPlace. Own and Foreign each appear with older,
    // newer and equal times, so no rule based on time could pass.
    const struct {
        const char *archive;
        const char *backup;
        Kind kind;
        QByteArray bytes;
        int secondsAfterTheArchive;
        BackupPlace place;
    } cases[] = {
        {"car", "car.vkb", Left, plain, -60, BackupPlace::Own},
        {"car.vks", "car.bak", Left, sealed, -1, BackupPlace::Own},
        // A save killed after its backup, and an archive dated ahead by a clock that ran fast.
        {"car", "car.vkb", Left, plain, 0, BackupPlace::Own},
        {"car.vks", "car.bak", Left, plain, 60, BackupPlace::Own},
        {"car", "car.vkb", Left, plain, aYear, BackupPlace::Own},
        {"car", "car.vkb", LeftCopiedBack, plain, -60, BackupPlace::Own},
        {"car", "car.vkb", LeftThenEdited, plain, -60, BackupPlace::Foreign},
        // A separate archive, older, newer or of the same time, and files of other programs.
        {"car", "car.vkb", Kept, plain, -60, BackupPlace::Foreign},
        {"car.vks", "car.bak", Kept, sealed, -aYear, BackupPlace::Foreign},
        {"car", "car.vkb", Kept, plain, 60, BackupPlace::Foreign},
        {"car.vks", "car.bak", Kept, sealed, 0, BackupPlace::Foreign},
        {"car", "car.vkb", CopyOfArchive, plain, 0, BackupPlace::Foreign},
        {"car", "car.vkb", Kept, "not an archive", -60, BackupPlace::Foreign},
        {"car.vks", "car.bak", Kept, "", -60, BackupPlace::Foreign},
        // Nothing that is no plain file is put out of the way.
        {"car", "car.vkb", Folder, {}, -60, BackupPlace::Folder},
        {"car", "car.vkb", Dangling, {}, -60, BackupPlace::Link},
        {"car.vks", "car.bak", LinkToLeft, plain, -60, BackupPlace::Link},
        {"car", "car.vkb", Pipe, {}, -60, BackupPlace::Other},
        {"car", "car.vkb", Nothing, {}, -60, BackupPlace::Free},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.backup << " " << c.kind << " " << c.secondsAfterTheArchive);
        TempDir dir;
        const QString archive = dir.path(QString::fromLatin1(c.archive));
        const QString backup = dir.path(QString::fromLatin1(c.backup));
        BackupRecordFile record(dir.path(BackupRecordFileName));
        const QString elsewhere = dir.path(QStringLiteral("elsewhere"));
        dir.write(QString::fromLatin1(c.archive), c.bytes);
        switch (c.kind) {
        case Left:
        case LeftCopiedBack:
        case LeftThenEdited:
            // For these kinds the archive holds the row's bytes at this moment, so the recorded
            // backup holds them too.
            ASSERT_EQ(makeBackup(ArchiveModel(), archive, backup, record), BackupResult::Made);
            break;
        case LinkToLeft:
            ASSERT_EQ(makeBackup(ArchiveModel(), archive, backup, record), BackupResult::Made);
            // The recorded bytes are now behind a link. Following it would find a known content
            // and answer Own, but replacing a link is not the same as replacing a file.
            ASSERT_TRUE(QFile::rename(backup, elsewhere));
            ASSERT_TRUE(QFile::link(elsewhere, backup));
            break;
        case Kept:
            dir.write(QString::fromLatin1(c.backup), c.bytes);
            break;
        case CopyOfArchive:
            ASSERT_TRUE(copyWithTimes(archive, backup));
            break;
        case Folder:
            ASSERT_TRUE(QDir().mkdir(backup));
            break;
        case Dangling:
            // A test for existence follows links and would call this place free, although a link
            // of that name is there.
            ASSERT_TRUE(QFile::link(dir.path(QStringLiteral("nowhere")), backup));
            break;
        case Pipe:
            // Opening a pipe for reading waits for a writer, so backupPlace has to look at the
            // type before it reads, or this case would hang.
            ASSERT_EQ(mkfifo(QFile::encodeName(backup).constData(), 0600), 0);
            break;
        case Nothing:
            break;
        }
        // The backup comes back as another file with equal bytes and times, so it must be known by
        // its content and not by the identity of the file.
        if (c.kind == LeftCopiedBack) {
            ASSERT_TRUE(copyWithTimes(backup, elsewhere));
            ASSERT_TRUE(QFile::remove(backup));
            ASSERT_TRUE(copyWithTimes(elsewhere, backup));
        }
        if (c.kind == LeftThenEdited)
            dir.write(QString::fromLatin1(c.backup), plain.chopped(1) + 'x');
        // The save after the backup rewrites the archive; the file times then fall as they may.
        if (c.kind != CopyOfArchive)
            dir.write(QString::fromLatin1(c.archive), plain + "saved since");
        setModified(archive, saved);
        // isFile follows links, so a link to a plain file needs the second check: setting its time
        // would change the target. Folders, pipes and empty places drop out with the first one.
        if (QFileInfo(backup).isFile() && !QFileInfo(backup).isSymLink())
            setModified(backup, saved.addSecs(c.secondsAfterTheArchive));
        EXPECT_EQ(backupPlace(backup, record), c.place);
    }
}

TEST(ArchiveCommands, ADamagedRecordMakesEveryBackupAStrangersFile)
{
    TempDir dir;
    const QString archive = dir.path(QStringLiteral("car.vks"));
    const QString backup = dir.path(QStringLiteral("car.bak"));
    BackupRecordFile record(dir.path(BackupRecordFileName));
    dir.write(QStringLiteral("car.vks"), *ArchiveFile::encode(archiveWithFuellings(1)));
    ASSERT_EQ(makeBackup(ArchiveModel(), archive, backup, record), BackupResult::Made);
    ASSERT_EQ(backupPlace(backup, record), BackupPlace::Own);
    // The intact record is kept, so that each kind of damage starts from the same bytes: cut
    // short, halved, emptied, lengthened by 8 bytes, or with one byte in the middle exchanged.
    const QByteArray good = dir.read(BackupRecordFileName);
    for (const QByteArray &damaged :
         {good.chopped(1), good.left(good.size() / 2), QByteArray(), good + good.left(8),
          QByteArray(good).replace(good.size() / 2, 1, "\x7f")}) {
        // The damage is written behind the back of the existing object, which still has to notice
        // it, so the record must be read from disk at each use.
        dir.write(BackupRecordFileName, damaged);
        // In doubt the backup counts as the user's. The worst that follows is a question too many,
        // while the opposite mistake would overwrite a file unasked.
        EXPECT_EQ(backupPlace(backup, record), BackupPlace::Foreign) << damaged.size();
        // This erases the archive, which is why it is written again for the next round.
        EXPECT_EQ(eraseArchive(archive, record).backup, QString()) << damaged.size();
        dir.write(QStringLiteral("car.vks"), *ArchiveFile::encode(archiveWithFuellings(1)));
    }
    // The next backup starts the record afresh, with the backup it writes.
    ASSERT_EQ(makeBackup(ArchiveModel(), archive, backup, record), BackupResult::Made);
    EXPECT_EQ(backupPlace(backup, record), BackupPlace::Own);
}

TEST(ArchiveCommands, NoBackupIsLeftThatTheRecordDoesNotKnow)
{
    for (const int fuellings : {60, 3000}) {
        SCOPED_TRACE(fuellings);
        TempDir dir;
        const QString archive = dir.path(QStringLiteral("a.vks"));
        const QString backup = dir.path(QStringLiteral("a.bak"));
        BackupRecordFile record(dir.path(BackupRecordFileName));
        ArchiveModel model = archiveWithFuellings(fuellings);
        ASSERT_EQ(ArchiveFile::save(model, archive), ArchiveFile::SaveResult::Saved);
        ASSERT_EQ(makeBackup(model, archive, backup, record), BackupResult::Made);
        // Makes the archive differ from the first backup, so that the checks below can tell the
        // old backup from a new one.
        model.TabArray[0].removeLast();
        ASSERT_EQ(ArchiveFile::save(model, archive), ArchiveFile::SaveResult::Saved);
        const QByteArray oldBackup = dir.read(QStringLiteral("a.bak"));
        const QByteArray oldArchive = dir.read(QStringLiteral("a.vks"));
        // Guards the limit used next: with an archive of less than 1000 bytes the child would
        // finish its backup and not be killed.
        ASSERT_GT(oldArchive.size(), 1000);

        // Killed while the backup is written, after the record took it: the old backup stays,
        // and stays the program's.
        EXPECT_EQ(inChildProcess([&] {
                      killAtFileSize(1000);
                      makeBackup(model, archive, backup, record);
                      return std::string("not killed");
                  }),
                  "child killed by signal 9");
        EXPECT_EQ(dir.read(QStringLiteral("a.bak")), oldBackup);
        // The record already holds the new content while the old file is still there. For the
        // answer to be Own, adding an entry must not drop the one before.
        EXPECT_EQ(backupPlace(backup, record), BackupPlace::Own);

        // Killed while the archive is written after its backup: the backup is the archive as it
        // is on the disk, of the same time, and still the program's.
        ArchiveModel larger = archiveWithFuellings(3 * fuellings);
        EXPECT_EQ(inChildProcess([&] {
                      // The limit lies between the two writes: the backup is as large as the old
                      // archive and fits, the larger archive does not. With an archive of 2000
                      // bytes the limit is 3000, and three times as many records need about 6000.
                      killAtFileSize(rlim_t(oldArchive.size()) + 1000);
                      makeBackup(model, archive, backup, record);
                      ArchiveFile::save(larger, archive);
                      return std::string("not killed");
                  }),
                  "child killed by signal 9");
        EXPECT_EQ(dir.read(QStringLiteral("a.vks")), oldArchive);
        EXPECT_EQ(dir.read(QStringLiteral("a.bak")), oldArchive);
        // The equal times show that the backup took over the archive's time when it was written.
        EXPECT_EQ(QFileInfo(backup).lastModified(), QFileInfo(archive).lastModified());
        EXPECT_EQ(backupPlace(backup, record), BackupPlace::Own);

        // A record that cannot be written: no backup either, and the old one stays as it was.
        BackupRecordFile unwritable(dir.path(QStringLiteral("missing/") + BackupRecordFileName));
        // The record's folder does not exist, so it cannot be created. The record comes first, so
        // the failure is known before any backup is written.
        EXPECT_EQ(makeBackup(model, archive, dir.path(QStringLiteral("b.bak")), unwritable),
                  BackupResult::NotRecorded);
        EXPECT_FALSE(QFile::exists(dir.path(QStringLiteral("b.bak"))));
    }
}

TEST(ArchiveCommands, AFullDiskLosesNeitherTheArchiveNorItsBackupNorTheSettings)
{
    // A small archive reaches the disk only when the save is committed, a large one on the way.
    for (const int fuellings : {60, 3000}) {
        TempDir dir;
        const QString archive = dir.path(QStringLiteral("a.vks"));
        const QString backup = dir.path(QStringLiteral("a.bak"));
        const QString settings = dir.path(UserSetupFileName);
        ArchiveModel model = archiveWithFuellings(fuellings);
        ASSERT_EQ(ArchiveFile::save(model, archive), ArchiveFile::SaveResult::Saved);
        dir.write(QStringLiteral("a.bak"), "the old backup");
        ASSERT_TRUE(saveUserSetup(settings, UserSetup{}));
        BackupRecordFile record(dir.path(BackupRecordFileName));
        // Enters the text as a backup that the program left, so the last check can ask whether the
        // record survived the failed writes.
        ASSERT_TRUE(record.add(backup, "the old backup"));
        const QByteArray oldRecord = dir.read(BackupRecordFileName);
        const QByteArray oldArchive = dir.read(QStringLiteral("a.vks"));
        const QByteArray oldSettings = dir.read(UserSetupFileName);
        // For 60 records this asks for more than 1800 bytes and for 3000 more than 90,000, far
        // above the limit of 16 set below.
        ASSERT_GT(oldArchive.size(), fuellings * 30);

        model.TabArray[0].removeLast();
        UserSetup changed;
        changed.Jazyk = Jazyk_slovensky;
        EXPECT_EQ(inChildProcess([&] {
                      // Here a write beyond 16 bytes fails with an error and does not kill the
                      // child, because all three saves have to be tried one after another.
                      limitFileSize(16);
                      // Expectations that failed in the child would not reach the test's own
                      // results, so the child collects them as text and an empty text means
                      // success.
                      std::string wrong;
                      // The record is written before the backup, so it is the first to hit the
                      // limit and the old backup is not touched at all.
                      if (makeBackup(model, archive, backup, record) != BackupResult::NotRecorded)
                          wrong += "backup recorded; ";
                      if (ArchiveFile::save(model, archive) != ArchiveFile::SaveResult::SaveFailed)
                          wrong += "archive saved; ";
                      if (saveUserSetup(settings, changed))
                          wrong += "settings saved; ";
                      return wrong;
                  }),
                  "")
            << fuellings;
        // A failed save must leave the old content whole. A file emptied or half written by the
        // attempt would show in one of these comparisons.
        EXPECT_EQ(dir.read(QStringLiteral("a.vks")), oldArchive) << fuellings;
        EXPECT_EQ(dir.read(QStringLiteral("a.bak")), QByteArray("the old backup")) << fuellings;
        EXPECT_EQ(dir.read(UserSetupFileName), oldSettings) << fuellings;
        EXPECT_EQ(dir.read(BackupRecordFileName), oldRecord) << fuellings;
        EXPECT_EQ(backupPlace(backup, record), BackupPlace::Own) << fuellings;
    }
}

TEST(ArchiveCommands, TheBackupKeepsTheArchivesPermissionsAndTime)
{
    TempDir dir;
    const QString archive = dir.path(QStringLiteral("a.vks"));
    const QString backup = dir.path(QStringLiteral("a.bak"));
    ArchiveModel model = archiveWithFuellings(3);
    ASSERT_EQ(ArchiveFile::save(model, archive), ArchiveFile::SaveResult::Saved);
    // Only the owner may read the archive. A backup with wider permissions would open the same
    // data to others.
    ASSERT_EQ(chmod(QFile::encodeName(archive).constData(), 0600), 0);
    const QDateTime saved(QDate(2004, 3, 5), QTime(14, 7, 9));
    {
        QFile f(archive);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(saved, QFileDevice::FileModificationTime));
    }
    // A first backup, and one over an old backup that anybody could read.
    for (const bool oldBackup : {false, true}) {
        // In the second round the file there is readable by everyone. Writing into it and keeping
        // its mode would leave 0644, so the mode has to come from the archive.
        if (oldBackup) {
            dir.write(QStringLiteral("a.bak"), "old");
            chmod(QFile::encodeName(backup).constData(), 0644);
        }
        BackupRecordFile record(dir.path(BackupRecordFileName));
        ASSERT_EQ(makeBackup(model, archive, backup, record), BackupResult::Made) << oldBackup;
        EXPECT_EQ(dir.read(QStringLiteral("a.bak")), dir.read(QStringLiteral("a.vks")));
        // The mode is compared as a whole, so any additional right for group or others would fail.
        EXPECT_EQ(modeOf(backup), 0600u) << oldBackup;
        EXPECT_EQ(QFileInfo(backup).lastModified(), saved) << oldBackup;
    }
    // The archive written afterwards keeps its permissions too.
    model.MarkArchiveModified();
    ASSERT_EQ(ArchiveFile::save(model, archive), ArchiveFile::SaveResult::Saved);
    EXPECT_EQ(modeOf(archive), 0600u);
}

TEST(ArchiveCommands, TheBackupOfAProtectedArchiveIsAlwaysSealed)
{
    TempDir dir;
    const QString archive = dir.path(QStringLiteral("a.vks"));
    const QString backup = dir.path(QStringLiteral("a.bak"));
    ArchiveModel plain = archiveWithFuellings(3);
    plain.ArchiveName = QStringLiteral("Rodinný archív");
    ASSERT_EQ(ArchiveFile::save(plain, archive), ArchiveFile::SaveResult::Saved);

    // The password was just switched on: the file on disk is still the plain one.
    ArchiveModel model = plain;
    model.ArchivePassword = QStringLiteral("Heslo ň");
    model.Zasifrovane = true;
    // Makes the model differ from the file on disk, so that the comparison further down shows
    // which of the two the backup was made from.
    model.TabArray[0].removeLast();
    BackupRecordFile record(dir.path(BackupRecordFileName));
    ASSERT_EQ(makeBackup(model, archive, backup, record), BackupResult::Made);
    const QByteArray sealed = dir.read(QStringLiteral("a.bak"));
    EXPECT_EQ(ArchiveFile::firstLine(sealed), ArchiveFile::FirstLine::Protected);
    // A backup that InvertText alone could turn back into readable text would show the archive's
    // name here.
    EXPECT_FALSE(InvertText(sealed).contains("Rodinn"));
    // A wrong password gives no content at all, not a garbled one.
    EXPECT_FALSE(OpenProtectedContent(sealed, QStringLiteral("0")));
    // It opens with the new password and holds the archive as it was on disk.
    const std::optional<QByteArray> content =
        OpenProtectedContent(sealed, QStringLiteral("Heslo ň"));
    ASSERT_TRUE(content);
    ArchiveModel restored;
    ASSERT_EQ(ArchiveFile::loadContent(restored, *content, backup),
              ArchiveFile::LoadResult::Loaded);
    // The record removed from the model is still there, so the backup holds the saved archive and
    // not the unsaved changes.
    EXPECT_EQ(restored.TabArray, plain.TabArray);
    EXPECT_EQ(restored.ArchiveName, plain.ArchiveName);
    // The plain archive was saved without this flag, so sealing has to set it. Otherwise a save
    // after restoring could drop the protection.
    EXPECT_TRUE(restored.Zasifrovane);

    // A file on disk that is sealed already, under any password, is copied as it is; so is a
    // plain one when the archive has no password.
    ASSERT_EQ(ArchiveFile::save(model, archive), ArchiveFile::SaveResult::Saved);
    ArchiveModel noPassword = plain;
    // The archive on disk is sealed by now. A model with the password must not seal it a second
    // time, and one without must not unseal it, so both give the same bytes.
    for (const ArchiveModel *m : {&model, &noPassword}) {
        ASSERT_EQ(makeBackup(*m, archive, backup, record), BackupResult::Made);
        EXPECT_EQ(dir.read(QStringLiteral("a.bak")), dir.read(QStringLiteral("a.vks")));
    }
    ASSERT_EQ(ArchiveFile::save(plain, archive), ArchiveFile::SaveResult::Saved);
    ASSERT_EQ(makeBackup(noPassword, archive, backup, record), BackupResult::Made);
    EXPECT_EQ(dir.read(QStringLiteral("a.bak")), dir.read(QStringLiteral("a.vks")));
}

TEST(ArchiveCommands, ALockedArchiveIsNeverTheSaveTarget)
{
    ArchiveModel model;
    model.Source_FilePath = QStringLiteral("/d/secret.vks");
    EXPECT_EQ(savePath(model), model.Source_FilePath);
    // The path stays in the model, but savePath ignores it from here on, so a new archive cannot
    // overwrite the locked one.
    model.SourceFileLocked = true;
    EXPECT_TRUE(savePath(model).isEmpty());
    // Nor does its name stand for an archive built afterwards.
    MessageTable m;
    m.fill(languageTable(Jazyk_anglicky));
    // The general text is expected although a path is set, because naming the locked file would
    // suggest that the changes belong to it.
    EXPECT_EQ(askSaveChangesText(model, m), m["Msg_ArchiveChangesUnsaved"]);
}

TEST(ArchiveCommands, TheArchiveInformation)
{
    TempDir dir;
    ArchiveModel model;
    model.ArchiveName = QStringLiteral("Rodina");
    hlavne_udaje h;
    h.Name = QStringLiteral("A");
    h.LastUpdate = DataFormats::wallClock(QDate(2024, 1, 1), QTime(8, 0));
    model.addVehicle(h);
    model.addVehicle(h);
    // The records belong to the first vehicle and the cost to the second, while the first is
    // selected. The totals of 2 and 1 are therefore counted over all vehicles and not over the
    // selected one.
    model.TabArray[0] = {FuelRecord{QDate(2020, 1, 1), 1, 1, 1, 1},
                         FuelRecord{QDate(2020, 1, 2), 2, 1, 1, 1}};
    model.Naklady[1] = {all_naklady{QStringLiteral("c"), QDate(2020, 1, 1), 1}};
    model.Vozidlo = 0;
    const QString path = dir.path(QStringLiteral("info.vks"));
    // The information needs a file on disk, as its size and the time of its last change are part
    // of the text.
    ASSERT_EQ(ArchiveFile::save(model, path), ArchiveFile::SaveResult::Saved);

    const QString text =
        archiveInformation(model, englishMessages(), QStringLiteral("Archive name: "));
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    // Stops here when the number of lines is wrong, because the fixed positions below would
    // otherwise read past the end or compare the wrong line.
    ASSERT_EQ(lines.size(), 13) << text.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Archive: ") + path.toUpper());
    EXPECT_EQ(lines[2], QStringLiteral("Archive name: Rodina"));
    EXPECT_EQ(lines[4], QStringLiteral("Total count of vehicles: 2"));
    EXPECT_EQ(lines[5], QStringLiteral("Total count of records: 2"));
    EXPECT_EQ(lines[6], QStringLiteral("Total count of costs: 1"));
    EXPECT_EQ(lines[7], QStringLiteral("Total count of oil changes: 0"));
    EXPECT_EQ(lines[8], QStringLiteral("Total count of other changes: 0"));
    const qint64 size = QFileInfo(path).size();
    // So small an archive is below one kB, so the figure starts with a zero and a decimal comma.
    // The exact bytes stand in the brackets.
    EXPECT_TRUE(lines[10].startsWith(QStringLiteral("Archive size: 0,")));
    EXPECT_TRUE(lines[10].endsWith(QStringLiteral(" kB  (") + QString::number(size) +
                                   QStringLiteral(" B)")));
    EXPECT_TRUE(lines[12].startsWith(QStringLiteral("The last update of archive: ")));
    EXPECT_TRUE(lines[12].contains(QStringLiteral(" in time ")));

    // Points the model at a file that does not exist. The answer is an empty text as a whole, not
    // one with gaps for the size and the time.
    model.InfoFilePath = dir.path(QStringLiteral("gone.vks"));
    EXPECT_TRUE(archiveInformation(model, englishMessages(), QString()).isEmpty());
}
