/*
 * Checks the record of which bytes the program wrote to which backup path, by which a file on disk
 * counts as its own backup or not. Entries are added with a path and the bytes, looked up against
 * the file now at that path, and turned into text and back when saved and loaded. A record that
 * cannot be read in full loads as an empty one, so doubt means that no file is taken for a backup.
 * The last test covers BackupRecordFile, which ties a record to a file and keeps in memory the
 * changes the disk refused.
 */
#include "archive/BackupRecord.h"

#include "support/LockedFolder.h"
#include "support/TempDir.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sys/stat.h>

namespace {

// ReadWrite leaves the content as it is, where WriteOnly would empty the file. Call this after the
// bytes are written, since a later write would renew the time.
void setModified(const QString &path, const QDateTime &time)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(time, QFileDevice::FileModificationTime));
}

} // namespace

TEST(BackupRecord, AFileIsTheProgramsOwnBackupOnlyByTheBytesWrittenThere)
{
    const QByteArray written = "the archive as it was";
    const QDateTime now = QDateTime::currentDateTime();
    // What stands at the backup path when the record is asked. Nothing and Folder make no use of
    // the bytes of their case.
    enum There { Nothing, Bytes, LinkToBytes, Folder };
    const struct {
        const char *what;
        There there;
        QByteArray bytes;
        const char *at; // where the bytes were recorded
        // Runs from ten years back (-86400 * 3650) to a year ahead (86400 * 365). The answer stays
        // the same, because the modification time is no evidence of who wrote the file.
        qint64 secondsFromNow;
        bool own;
    } cases[] = {
        {"the bytes written", Bytes, written, "car.vkb", 0, true},
        {"the bytes written, dated in the future", Bytes, written, "car.vkb", 86400 * 365, true},
        {"the bytes written, dated long ago", Bytes, written, "car.vkb", -86400 * 3650, true},
        {"one byte changed", Bytes, "the archive as it waS", "car.vkb", 0, false},
        {"a byte more", Bytes, written + '\n', "car.vkb", 0, false},
        {"a byte less", Bytes, written.chopped(1), "car.vkb", 0, false},
        {"an empty file", Bytes, "", "car.vkb", 0, false},
        {"the bytes of another path's backup", Bytes, written, "other.vkb", 0, false},
        {"a link to the bytes written", LinkToBytes, written, "car.vkb", 0, false},
        {"a folder", Folder, {}, "car.vkb", 0, false},
        {"nothing", Nothing, {}, "car.vkb", 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const QString backup = dir.path(QStringLiteral("car.vkb"));
        BackupRecord record;
        // The bytes are recorded before any file exists, so add takes them from the caller and not
        // from the disk. With other.vkb here, the same bytes found later at car.vkb do not count.
        record.add(dir.path(QString::fromLatin1(c.at)), written);
        switch (c.there) {
        case Nothing:
            break;
        case Bytes:
            dir.write(QStringLiteral("car.vkb"), c.bytes);
            setModified(backup, now.addSecs(c.secondsFromNow));
            break;
        case LinkToBytes:
            dir.write(QStringLiteral("elsewhere"), c.bytes);
            // The link leads to exactly the recorded bytes and still must not count: a link in
            // place of the backup file itself is refused, while a linked folder on the way to it
            // is accepted, as the next test shows.
            ASSERT_TRUE(QFile::link(dir.path(QStringLiteral("elsewhere")), backup));
            break;
        case Folder:
            ASSERT_TRUE(QDir().mkdir(backup));
            break;
        }
        EXPECT_EQ(record.holds(backup), c.own);
        // The same, read back from the disk by a program started anew.
        ASSERT_TRUE(record.save(dir.path(BackupRecordFileName)));
        EXPECT_EQ(BackupRecord::load(dir.path(BackupRecordFileName)).holds(backup), c.own);
    }
}

TEST(BackupRecord, APathSpelledAnotherWayIsTheSamePlace)
{
    TempDir dir;
    ASSERT_TRUE(QDir().mkdir(dir.path(QStringLiteral("d"))));
    dir.write(QStringLiteral("d/car.vkb"), "bytes");
    BackupRecord record;
    record.add(dir.path(QStringLiteral("d/car.vkb")), "bytes");
    EXPECT_TRUE(record.holds(dir.path(QStringLiteral("d/../d/./car.vkb"))));
    EXPECT_TRUE(record.holds(dir.path(QStringLiteral("d//car.vkb"))));
    // The archive opened through a linked folder has the backup it had by the folder's name.
    ASSERT_TRUE(QFile::link(dir.path(QStringLiteral("d")), dir.path(QStringLiteral("linked"))));
    EXPECT_TRUE(record.holds(dir.path(QStringLiteral("linked/car.vkb"))));
    // The other direction: recorded through the link, found by the real folder. Both sides
    // therefore have to resolve the folder before they compare.
    BackupRecord byLink;
    byLink.add(dir.path(QStringLiteral("linked/car.vkb")), "bytes");
    EXPECT_TRUE(byLink.holds(dir.path(QStringLiteral("d/car.vkb"))));
}

TEST(BackupRecord, TheLastFewBackupsOfAPathStayItsOwn)
{
    TempDir dir;
    const QString backup = dir.path(QStringLiteral("car.vkb"));
    const auto version = [](int n) { return QByteArray("version ") + QByteArray::number(n); };
    BackupRecord record;
    // One version more than the limit, so the first one drops out. With a limit of 4, versions 1
    // to 5 are added and 2 to 5 remain.
    for (int n = 1; n <= BackupRecord::DigestsPerPath + 1; ++n)
        record.add(backup, version(n));
    // size() counts digests, not paths: there is just one path here.
    EXPECT_EQ(record.size(), BackupRecord::DigestsPerPath);
    for (int n = 1; n <= BackupRecord::DigestsPerPath + 1; ++n) {
        dir.write(QStringLiteral("car.vkb"), version(n));
        EXPECT_EQ(record.holds(backup), n > 1) << n;
    }
    // Bytes written again count as the newest, so they outlive the others.
    record.add(backup, version(2));
    // Adds two versions fewer than the limit. With a limit of 4 the order is 3, 4, 5, 2 before the
    // loop; adding 6 and 7 pushes out 3 and 4 and leaves 5, 2, 6, 7. Had version 2 kept its old
    // place, it would have gone first.
    for (int n = BackupRecord::DigestsPerPath + 2; n < 2 * BackupRecord::DigestsPerPath; ++n)
        record.add(backup, version(n));
    dir.write(QStringLiteral("car.vkb"), version(2));
    EXPECT_TRUE(record.holds(backup));
    dir.write(QStringLiteral("car.vkb"), version(3));
    EXPECT_FALSE(record.holds(backup));

    // Forgetting a path drops all its digests, not just the newest.
    record.forget(backup);
    dir.write(QStringLiteral("car.vkb"), version(2));
    EXPECT_FALSE(record.holds(backup));
    EXPECT_EQ(record.size(), 0);
}

TEST(BackupRecord, StaysSmallByForgettingThePathsWrittenLongestAgo)
{
    TempDir dir;
    const auto backup = [&](int n) { return dir.path(QStringLiteral("car%1.vkb").arg(n)); };
    BackupRecord record;
    // Ten paths too many, each with twice the digests it may keep, so both limits are at work at
    // once.
    const int paths = BackupRecord::PathCount + 10;
    for (int n = 0; n < paths; ++n)
        for (int round = 0; round < 2 * BackupRecord::DigestsPerPath; ++round)
            record.add(backup(n), QByteArray::number(n) + ' ' + QByteArray::number(round));
    EXPECT_EQ(record.size(), BackupRecord::PathCount * BackupRecord::DigestsPerPath);
    for (int n = 0; n < paths; ++n) {
        QFile f(backup(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The bytes of the last round, the newest of this path, so only the limit on paths can
        // make the lookup fail.
        f.write(QByteArray::number(n) + ' ' +
                QByteArray::number(2 * BackupRecord::DigestsPerPath - 1));
        f.close();
        // paths - PathCount is 10: paths 0 to 9 were written longest ago and are gone, the rest
        // are held.
        EXPECT_EQ(record.holds(backup(n)), n >= paths - BackupRecord::PathCount) << n;
    }
    // What is kept reads back whole.
    ASSERT_TRUE(record.save(dir.path(BackupRecordFileName)));
    const BackupRecord reread = BackupRecord::load(dir.path(BackupRecordFileName));
    EXPECT_EQ(reread.size(), record.size());
    // Equal text also means equal order, which matters because the order decides what is forgotten
    // next.
    EXPECT_EQ(reread.encode(), record.encode());
}

TEST(BackupRecord, TheFileIsALineFileOfDigests)
{
    BackupRecord record;
    record.add(QStringLiteral("/d/car.vkb"), "abc");
    // After the heading line comes one line per digest: the place as 64 hex digits, the size in
    // bytes (3 for abc) and the digest of the content, with a single blank between them. The path
    // itself is not written out.
    EXPECT_EQ(record.encode(),
              invertedLines({"zalohy",
                             "bf2cd007e60a0ba2ac913ea371a11260f370c091c80035927d4f0192ebd737a3 3 "
                             "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"}));
    // An empty record still has its heading, which sets it apart from an empty file; that one
    // counts as damaged in the next test.
    EXPECT_EQ(BackupRecord().encode(), invertedLines({"zalohy"}));
    EXPECT_EQ(BackupRecord::parse(record.encode()).encode(), record.encode());
}

TEST(BackupRecord, ADamagedOrStrangeRecordHoldsNothing)
{
    const QByteArray place = "bf2cd007e60a0ba2ac913ea371a11260f370c091c80035927d4f0192ebd737a3";
    const QByteArray digest = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
    const QByteArray entry = place + " 3 " + digest;
    // The record as the program writes it holds the backup; each change below makes it damaged.
    ASSERT_EQ(BackupRecord::parse(invertedLines({"zalohy", entry})).size(), 1);
    QByteArray tooMany = invertedLines({"zalohy"});
    // The <= gives one entry above the limit. Each number is padded to 64 digits, so every line is
    // well formed by itself and no two places are the same.
    for (int n = 0; n <= BackupRecord::PathCount * BackupRecord::DigestsPerPath; ++n)
        tooMany += invertedLines({QByteArray::number(n).rightJustified(64, '0') + " 3 " + digest});
    // Each case departs from a good record in one respect. The size needs a strict check of its
    // own: Qt's number parsing would accept +3, and 9999999999999999999 is above the qint64
    // maximum of 9223372036854775807.
    const struct {
        const char *what;
        QByteArray content;
    } cases[] = {
        {"empty", ""},
        {"not inverted", "zalohy\r\n" + entry + "\r\n"},
        {"another first line", invertedLines({"0", entry})},
        {"no first line", invertedLines({entry})},
        {"an empty line", invertedLines({"zalohy", entry, ""})},
        {"a capital digit", invertedLines({"zalohy", entry.toUpper()})},
        {"a digest too short", invertedLines({"zalohy", place + " 3 " + digest.chopped(1)})},
        {"a digest too long", invertedLines({"zalohy", place + "0 3 " + digest})},
        {"no size", invertedLines({"zalohy", place + "  " + digest})},
        {"a signed size", invertedLines({"zalohy", place + " +3 " + digest})},
        {"a negative size", invertedLines({"zalohy", place + " -3 " + digest})},
        {"a size past any file",
         invertedLines({"zalohy", place + " 9999999999999999999 " + digest})},
        {"a blank too many", invertedLines({"zalohy", place + "  3 " + digest})},
        {"a tab for a blank", invertedLines({"zalohy", place + "\t3 " + digest})},
        {"a field too many", invertedLines({"zalohy", entry + " 3"})},
        {"a line cut short", invertedLines({"zalohy"}) + invertedLines({entry}).chopped(10)},
        {"more entries than ever written", tooMany},
        {"bytes of another program", QByteArray(300, '\xff')},
    };
    TempDir dir;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Parsing is all or nothing: a good entry followed by an empty line gives 0, not 1.
        EXPECT_EQ(BackupRecord::parse(c.content).size(), 0);
        dir.write(BackupRecordFileName, c.content);
        EXPECT_EQ(BackupRecord::load(dir.path(BackupRecordFileName)).size(), 0);
    }
}

TEST(BackupRecord, ARecordThatIsNoFileOrTooLongIsNotReadAtAll)
{
    TempDir dir;
    const QString path = dir.path(BackupRecordFileName);
    BackupRecord record;
    record.add(dir.path(QStringLiteral("car.vkb")), "abc");
    const QByteArray good = record.encode();

    // A long tail after a good record: nothing of it is taken.
    dir.write(BackupRecordFileName, good + QByteArray(64 * 1024, 'x'));
    // Not even the good entry at the start survives, so a reader must not keep what it took in
    // before it met the tail.
    EXPECT_EQ(BackupRecord::load(path).size(), 0);
    // The path has to be free, as mkfifo fails where something already exists.
    QFile::remove(path);
    // A pipe would keep the reader waiting for a writer that never comes.
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    EXPECT_EQ(BackupRecord::load(path).size(), 0);
    QFile::remove(path);
    ASSERT_TRUE(QDir().mkdir(path));
    EXPECT_EQ(BackupRecord::load(path).size(), 0);
    // Loading from a folder just gives an empty record, but saving onto one has to report failure,
    // or the caller would believe the record is on disk.
    EXPECT_FALSE(record.save(path));
    // A missing file loads as an empty record too, so a first run needs no special handling.
    EXPECT_EQ(BackupRecord::load(dir.path(QStringLiteral("missing"))).size(), 0);
}

// What the file did not take, a backup forgotten or the record put back after an erase that did
// not happen, is what the run knows till the file takes a write, and goes in with the first one.
TEST(BackupRecordFile, WhatTheFileDidNotTakeHoldsForTheRunAndGoesInWithTheFirstWrite)
{
    // Two ways for memory and disk to differ. Forgotten: the folder is locked, so the entry is
    // gone in memory but still in the file. PutBack: the entry was already removed from the file,
    // and the lock keeps its return from being written.
    enum Waiting { Forgotten, PutBack };
    // Three occasions that must carry a waiting change to disk: adding another backup, an explicit
    // writeWaiting(), and the destructor, which reset() on the optional sets off.
    const struct {
        const char *name;
        std::function<void(std::optional<BackupRecordFile> &, const QString &backup)> write;
    } writes[] = {
        {"another backup recorded",
         [](std::optional<BackupRecordFile> &record, const QString &backup) {
             // A different path, so this write says nothing about the backup itself and only takes
             // the waiting change along.
             EXPECT_TRUE(record->add(backup + QStringLiteral(".other"), "other"));
         }},
        {"a save of an archive", [](auto &record, const QString &) { record->writeWaiting(); }},
        {"the end of the run", [](auto &record, const QString &) { record.reset(); }},
    };
    for (const Waiting waiting : {Forgotten, PutBack}) {
        for (const auto &w : writes) {
            SCOPED_TRACE(testing::Message()
                         << (waiting == Forgotten ? "forgotten, " : "put back, ") << w.name);
            TempDir dir;
            // The record gets a folder of its own, so locking it leaves the backups outside
            // readable; holds() still has to compare their bytes.
            ASSERT_TRUE(QDir().mkdir(dir.path(QStringLiteral("data"))));
            const QString path = dir.path(QStringLiteral("data/") + BackupRecordFileName);
            const QString backup = dir.path(QStringLiteral("a.bak"));
            const QString beside = dir.path(QStringLiteral("b.bak"));
            dir.write(QStringLiteral("a.bak"), "a");
            dir.write(QStringLiteral("b.bak"), "b");
            std::optional<BackupRecordFile> record(std::in_place, path);
            ASSERT_TRUE(record->add(backup, "a"));
            ASSERT_TRUE(record->add(beside, "b"));
            // Taken while both backups are recorded; it is what putBack restores later.
            const BackupRecord before = record->load();
            // Declared after dir and record, so it is destroyed before them if the test leaves
            // early, and the folder is unlocked before the record's destructor and the clean-up
            // run.
            std::optional<LockedFolder> lock;
            // This forget has to come before the lock, because it must reach the file.
            if (waiting == PutBack)
                ASSERT_TRUE(record->forget(backup));
            lock.emplace(dir.path(QStringLiteral("data")));
            if (!lock->locked())
                GTEST_SKIP() << "the folder cannot be locked here";
            if (waiting == Forgotten)
                EXPECT_FALSE(record->forget(backup));
            else
                record->putBack(before);
            // What the run itself must believe: the entry is there once put back and gone once
            // forgotten. Until a write succeeds, the file says the opposite.
            const bool own = waiting == PutBack;
            EXPECT_EQ(record->load().holds(backup), own);
            EXPECT_TRUE(record->load().holds(beside));
            // A second object on the same path knows only the file, so it shows that the change
            // has not reached the disk yet.
            EXPECT_EQ(BackupRecordFile(path).load().holds(backup), !own);

            // Unlocked first, or the write below would be refused as well.
            lock.reset();
            w.write(record, backup);
            // Read straight from the file, since record is empty after the reset() case.
            const BackupRecord written = BackupRecord::load(path);
            EXPECT_EQ(written.holds(backup), own);
            // The other entry must survive, so the write carries the whole record and not just the
            // change.
            EXPECT_TRUE(written.holds(beside));
        }
    }
}
