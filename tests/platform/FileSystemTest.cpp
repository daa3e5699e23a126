#include "platform/FileSystem.h"

#include "support/ChildProcess.h"
#include "support/FatStick.h"
#include "support/FullDisk.h"
#include "support/LockedFolder.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <sys/stat.h>

TEST(FileSystem, WritesAndReadsWholeFiles)
{
    TempDir dir;
    const QString path = dir.path(QStringLiteral("f.bin"));
    EXPECT_FALSE(FileSystem::readFile(path));
    EXPECT_FALSE(FileSystem::isFile(path));
    EXPECT_FALSE(FileSystem::isReadable(path));
    ASSERT_TRUE(FileSystem::writeFileAtomically(path, QByteArray("abc\0def", 7)));
    EXPECT_EQ(FileSystem::readFile(path), QByteArray("abc\0def", 7));
    EXPECT_TRUE(FileSystem::isFile(path));
    EXPECT_TRUE(FileSystem::isReadable(path));
    EXPECT_FALSE(FileSystem::isFile(dir.path(QString())));
    ASSERT_TRUE(FileSystem::writeFileAtomically(path, QByteArray()));
    EXPECT_EQ(FileSystem::readFile(path), QByteArray());
}

TEST(FileSystem, AFileLongerThanItsLimitIsNotRead)
{
    TempDir dir;
    const QString path = dir.path(QStringLiteral("f.bin"));
    dir.write(QStringLiteral("f.bin"), QByteArray(100, 'x'));
    EXPECT_EQ(FileSystem::readFile(path, 100), QByteArray(100, 'x'));
    EXPECT_EQ(FileSystem::readFile(path, 1000), QByteArray(100, 'x'));
    EXPECT_FALSE(FileSystem::readFile(path, 99));
    EXPECT_FALSE(FileSystem::readFile(path, 0));
    EXPECT_FALSE(FileSystem::readFile(dir.path(QStringLiteral("missing")), 100));
}

TEST(FileSystem, AWriteThatFailsHalfwayLeavesTheOldFileIntact)
{
    // Below Qt's write buffer the bytes reach the disk only inside commit(); above it, in write().
    for (const qsizetype size : {2048, 100000}) {
        TempDir dir;
        const QString path = dir.path(QStringLiteral("archiv.vks"));
        const QByteArray old(3000, 'o');
        ASSERT_TRUE(FileSystem::writeFileAtomically(path, old));
        EXPECT_EQ(inChildProcess([&] {
                      limitFileSize(1000);
                      return FileSystem::writeFileAtomically(path, QByteArray(size, 'n'))
                                 ? std::string("the write succeeded")
                                 : std::string();
                  }),
                  "")
            << size;
        EXPECT_EQ(FileSystem::readFile(path), old) << size;
        // No temporary file is left beside it.
        EXPECT_EQ(QDir(dir.path(QString())).entryList(QDir::Files),
                  QStringList{QStringLiteral("archiv.vks")})
            << size;
    }
}

TEST(FileSystem, AFolderThatCannotBeWrittenFailsTheWrite)
{
    TempDir dir;
    EXPECT_FALSE(FileSystem::writeFileAtomically(dir.path(QStringLiteral("none/x")), "x"));
    // A folder in the way of the file.
    QDir(dir.path(QString())).mkdir(QStringLiteral("sub"));
    EXPECT_FALSE(FileSystem::writeFileAtomically(dir.path(QStringLiteral("sub")), "x"));
}

TEST(FileSystem, AWriteThatFindsTheDiskFullLeavesTheOldFileAndTheNextOneWrites)
{
    TempDir dir;
    const QString path = dir.path(QStringLiteral("VKBackUps.zvk"));
    ASSERT_TRUE(FileSystem::writeFileAtomically(path, "old"));
    {
        const FullDisk disk({true});
        EXPECT_FALSE(FileSystem::writeFileAtomically(path, "new"));
        EXPECT_EQ(FileSystem::readFile(path), QByteArray("old"));
        EXPECT_EQ(QDir(dir.path(QString())).entryList(QDir::Files),
                  QStringList{QStringLiteral("VKBackUps.zvk")});
        EXPECT_TRUE(FileSystem::writeFileAtomically(path, "new"));
    }
    EXPECT_EQ(FileSystem::readFile(path), QByteArray("new"));
}

TEST(FileSystem, AFolderAllowsChangesUnlessItIsLocked)
{
    TempDir dir;
    ASSERT_TRUE(QDir().mkdir(dir.path(QStringLiteral("open"))));
    ASSERT_TRUE(QDir().mkdir(dir.path(QStringLiteral("locked"))));
    const LockedFolder folder(dir.path(QStringLiteral("locked")));
    if (!folder.locked())
        GTEST_SKIP() << "the folder cannot be locked here";
    EXPECT_TRUE(FileSystem::folderAllowsChanges(dir.path(QStringLiteral("open"))));
    EXPECT_FALSE(FileSystem::folderAllowsChanges(dir.path(QStringLiteral("locked"))));
    EXPECT_FALSE(FileSystem::folderAllowsChanges(dir.path(QStringLiteral("missing"))));
}

TEST(FileSystem, AKeptCopyHoldsTheBytesALaterWriteReplacesAndReplacesNothing)
{
    TempDir dir;
    const auto at = [&](const char *name) { return dir.path(QString::fromLatin1(name)); };
    const auto read = [&](const char *name) { return dir.read(QString::fromLatin1(name)); };
    dir.write(QStringLiteral("d.zvk"), "old");
    ASSERT_TRUE(FileSystem::keepCopy(at("d.zvk"), at("kept.zvk")));
    ASSERT_TRUE(FileSystem::writeFileAtomically(at("d.zvk"), "new"));
    EXPECT_EQ(read("kept.zvk"), QByteArray("old"));
    EXPECT_EQ(read("d.zvk"), QByteArray("new"));

    // Nothing at the copy's name is replaced, not even a link to nothing.
    EXPECT_FALSE(FileSystem::keepCopy(at("d.zvk"), at("kept.zvk")));
    EXPECT_EQ(read("kept.zvk"), QByteArray("old"));
    ASSERT_TRUE(QFile::link(at("nowhere"), at("dangling.zvk")));
    EXPECT_FALSE(FileSystem::keepCopy(at("d.zvk"), at("dangling.zvk")));
    EXPECT_FALSE(QFileInfo::exists(at("nowhere")));

    // Through a symbolic link the file it names is kept, which the write then replaces.
    dir.write(QStringLiteral("target"), "named");
    ASSERT_TRUE(QFile::link(at("target"), at("link.zvk")));
    ASSERT_TRUE(FileSystem::keepCopy(at("link.zvk"), at("link-kept.zvk")));
    ASSERT_TRUE(FileSystem::writeFileAtomically(at("link.zvk"), "new"));
    EXPECT_EQ(read("link-kept.zvk"), QByteArray("named"));
    EXPECT_EQ(read("target"), QByteArray("new"));

    // A file nobody may read is kept too.
    ASSERT_TRUE(QFile::setPermissions(at("d.zvk"), {}));
    EXPECT_TRUE(FileSystem::keepCopy(at("d.zvk"), at("unreadable.zvk")));
    ASSERT_TRUE(QFile::setPermissions(at("unreadable.zvk"), QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_EQ(read("unreadable.zvk"), QByteArray("new"));
}

// A FAT stick mounted through FUSE has no hard links and refuses every change of permissions
// or times, each driver with an error of its own; the copies that take a file's stamp, a backup
// and a damaged diary's, are made there all the same.
TEST(FileSystem, CopiesWithAStampAreMadeOnAFileSystemThatRefusesPermissionsAndTimes)
{
    for (const int error : {EPERM, ENOTSUP, ENOSYS}) {
        SCOPED_TRACE(error);
        TempDir dir;
        const auto at = [&](const char *name) { return dir.path(QString::fromLatin1(name)); };
        dir.write(QStringLiteral("car.vks"), "archive");
        dir.write(QStringLiteral("car.bak"), "older backup");
        dir.write(QStringLiteral("VKDiary.zvk"), "damaged");
        for (const char *name : {"car.vks", "car.bak", "VKDiary.zvk"})
            ASSERT_TRUE(::chmod(QFile::encodeName(at(name)).constData(), 0644) == 0);
        FatStick stick(error);

        EXPECT_TRUE(FileSystem::writeFileAtomically(at("car.bak"), "archive",
                                                    FileSystem::fileStamp(at("car.vks"))));
        EXPECT_EQ(dir.read(QStringLiteral("car.bak")), QByteArray("archive"));

        EXPECT_TRUE(FileSystem::keepCopy(at("VKDiary.zvk"), at("VKDiary-damaged.zvk")));
        EXPECT_EQ(dir.read(QStringLiteral("VKDiary-damaged.zvk")), QByteArray("damaged"));
        QStringList files = QDir(dir.path(QString())).entryList(QDir::Files);
        files.sort();
        EXPECT_EQ(files,
                  (QStringList{QStringLiteral("VKDiary-damaged.zvk"), QStringLiteral("VKDiary.zvk"),
                               QStringLiteral("car.bak"), QStringLiteral("car.vks")}));
    }
}

// Where the file system's own permissions let in someone the stamp keeps out, the copy is not
// made: a private archive's backup is never readable by the others, not even on a stick. Nor is
// it made where setting the stamp fails for another reason than a refusal.
TEST(FileSystem, ACopyIsNotMadeWhereTheRefusedPermissionsWouldLetOthersIn)
{
    struct Case {
        int error;
        unsigned file;  // the permissions of the file copied
        unsigned stick; // the stick's own
        bool made;
    } cases[] = {
        {EPERM, 0600, 0644, false},   {EPERM, 0640, 0644, false},
        {ENOTSUP, 0600, 0660, false}, {EPERM, 0600, 0600, true},
        {ENOSYS, 0644, 0600, true},   {EPERM, 0444, 0644, true}, // writing is the owner's alone
        {EIO, 0644, 0644, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.error) + ": " + QString::number(c.file, 8).toStdString() +
                     " on a stick of " + QString::number(c.stick, 8).toStdString());
        TempDir dir;
        const QString archive = dir.path(QStringLiteral("car.vks"));
        const QString backup = dir.path(QStringLiteral("car.bak"));
        dir.write(QStringLiteral("car.vks"), "archive");
        dir.write(QStringLiteral("car.bak"), "older backup");
        ASSERT_TRUE(::chmod(QFile::encodeName(archive).constData(), c.file) == 0);
        FatStick stick(c.error, c.stick);
        EXPECT_EQ(
            FileSystem::writeFileAtomically(backup, "archive", FileSystem::fileStamp(archive)),
            c.made);
        EXPECT_EQ(dir.read(QStringLiteral("car.bak")),
                  c.made ? QByteArray("archive") : QByteArray("older backup"));
        EXPECT_EQ(QDir(dir.path(QString())).entryList(QDir::Files).size(), 2);
        EXPECT_EQ(FileSystem::keepCopy(archive, dir.path(QStringLiteral("kept.vks"))), c.made);
    }
}
