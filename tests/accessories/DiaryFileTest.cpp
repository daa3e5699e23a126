/*
 * Checks how the diary is read, when it asks for attention, and that saving never costs the user
 * the old remarks. The file has a language line, a count and one line for each remark: date,
 * semicolon, text and a closing /ZuT or /ZuF for read or unread. Its bytes are inverted, except
 * for the line ends. A save writes the new list, removes the file when the list is empty, and
 * first puts a damaged diary aside when given a path for it, so that path must be asked for before
 * saving.
 */
#include "accessories/DiaryFile.h"

#include "support/ChildProcess.h"
#include "support/LockedFolder.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using Result = DiaryRead::Result;

TEST(DiaryFile, ReadsRemarksWithTheirMarks)
{
    const DiaryRead d =
        parseDiary(invertedLines({"cesky", "4", "05.03.2004;Servis;olej/ZuT",
                                  "6.3.2004;Text/ZuF/ZuT", "07.03.2004;A/zut", "08.03.2004;/ZuT"}));
    ASSERT_EQ(d.result, Result::Read);
    EXPECT_EQ(d.language, QStringLiteral("cesky"));
    ASSERT_EQ(d.remarks.size(), 4);
    // The line splits at its first semicolon, so the second one stays in the text. Likewise the
    // last mark alone counts: Text/ZuF/ZuT is read and keeps /ZuF as text. The mark is
    // case-sensitive, so /zut does not make a remark read.
    EXPECT_EQ(d.remarks[0].Date, QDate(2004, 3, 5));
    EXPECT_EQ(d.remarks[0].Text, QStringLiteral("Servis;olej"));
    EXPECT_TRUE(d.remarks[0].Read);
    EXPECT_EQ(d.remarks[1].Text, QStringLiteral("Text/ZuF"));
    EXPECT_TRUE(d.remarks[1].Read);
    EXPECT_FALSE(d.remarks[2].Read);
    EXPECT_TRUE(d.remarks[3].Text.isEmpty());
}

TEST(DiaryFile, DamagedFiles)
{
    // A count that is missing or negative condemns the file; once the count is good, a fault in
    // the lines after it condemns the remarks area. The largest 32-bit count ends like any other
    // with too few lines behind it, and a count of 0 is a sound, empty diary.
    const struct {
        const char *what;
        QByteArray bytes;
        Result result;
    } cases[] = {
        {"no count", invertedLines({"anglicky", "x"}), Result::FileDamaged},
        {"a negative count", invertedLines({"anglicky", "-1"}), Result::FileDamaged},
        {"fewer lines than counted", invertedLines({"anglicky", "2", "05.03.2004;a/ZuT"}),
         Result::RemarksAreaDamaged},
        {"a huge count", invertedLines({"anglicky", "2147483647"}), Result::RemarksAreaDamaged},
        {"no semicolon", invertedLines({"anglicky", "1", "05.03.2004 a/ZuT"}),
         Result::RemarksAreaDamaged},
        {"no date", invertedLines({"anglicky", "1", "zajtra;a/ZuT"}), Result::RemarksAreaDamaged},
        {"an empty count", invertedLines({"anglicky", "0"}), Result::Read},
    };
    for (const auto &c : cases) {
        const DiaryRead d = parseDiary(c.bytes);
        EXPECT_EQ(d.result, c.result) << c.what;
        if (c.result != Result::Read) {
            // Nothing is handed over in part: the case that counts 2 has one good remark, and it
            // is dropped too.
            EXPECT_TRUE(d.remarks.isEmpty()) << c.what;
        }
    }
    TempDir dir;
    // A diary that does not exist yet reads as an empty one, not as damage.
    EXPECT_EQ(readDiary(dir.path(DiaryFileName)).result, Result::Read);
}

TEST(DiaryFile, RemarksThatWantAttention)
{
    const QDate today(2026, 12, 15);
    // A remark for today counts whether read or not, an older one while it is unread, and a later
    // one not yet. An empty text makes no difference.
    auto due = [&](std::initializer_list<Diar> remarks) {
        return dueRemarks(QList<Diar>(remarks), today);
    };
    EXPECT_FALSE(due({}).any());
    EXPECT_TRUE(due({{today, QStringLiteral("x"), true}}).today);
    EXPECT_FALSE(due({{today, QStringLiteral("x"), true}}).oldUnread);
    EXPECT_TRUE(due({{today.addDays(-1), QStringLiteral("x"), false}}).oldUnread);
    EXPECT_FALSE(due({{today.addDays(-1), QStringLiteral("x"), true}}).any());
    EXPECT_FALSE(due({{today.addDays(1), QStringLiteral("x"), false}}).any());
    const DueRemarks both = due({{today, QString(), false}, {today.addDays(-3), QString(), false}});
    EXPECT_TRUE(both.today && both.oldUnread);
    // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(both.reminder(), "DiaryTodayAndOldUnread");
    EXPECT_STREQ(due({{today, QString(), true}}).reminder(), "DiaryRemarkToday");
    EXPECT_STREQ(due({{today.addDays(-1), QString(), false}}).reminder(), "DiaryOldRemarkUnread");
}

TEST(DiaryFile, SavedRemarksReadBackWhole)
{
    // ň and ĺ invert to CR and the end-of-file mark; ";" and a marker inside the text stay text.
    const QList<Diar> remarks = {
        {QDate(2026, 3, 5), QStringLiteral("kôň; ĺ/ZuF"), true},
        {QDate(2026, 1, 9), QStringLiteral("ň"), false},
        {QDate(1999, 12, 31), QStringLiteral("Servis/ZuT"), false},
    };
    TempDir dir;
    const QString path = dir.path(DiaryFileName);
    ASSERT_EQ(saveDiary(path, QStringLiteral("slovensky"), remarks), DiarySave::Written);
    // The mark goes after the whole text, so an unread Servis/ZuT is stored as Servis/ZuT/ZuF and
    // loses just the last mark when read. The remarks keep the order given, which is not that of
    // their dates.
    EXPECT_EQ(dir.read(DiaryFileName),
              invertedLines({"slovensky", "3", "05.03.2026;k\xF4\xF2; \xE5/ZuF/ZuT",
                             "09.01.2026;\xF2/ZuF", "31.12.1999;Servis/ZuT/ZuF"}));
    const DiaryRead back = readDiary(path);
    ASSERT_EQ(back.result, Result::Read);
    EXPECT_EQ(back.language, QStringLiteral("slovensky"));
    ASSERT_EQ(back.remarks.size(), 3);
    for (qsizetype i = 0; i < 3; ++i) {
        EXPECT_EQ(back.remarks[i].Date, remarks[i].Date);
        EXPECT_EQ(back.remarks[i].Text, remarks[i].Text);
        EXPECT_EQ(back.remarks[i].Read, remarks[i].Read);
    }
}

TEST(DiaryFile, LinesEndAtABareLfToo)
{
    QByteArray lf = invertedLines({"anglicky", "2", "05.03.2004;a/ZuT", "06.03.2004;b\xF2/ZuF"});
    // Swaps the real line ends, which are not inverted. The \xF2 of the second remark has become a
    // lone CR, and it must stay a letter of the text.
    lf.replace("\r\n", "\n");
    const DiaryRead d = parseDiary(lf);
    ASSERT_EQ(d.result, Result::Read);
    ASSERT_EQ(d.remarks.size(), 2);
    EXPECT_EQ(d.remarks[1].Text, QStringLiteral("bň"));
}

TEST(DiaryFile, SavingFailsWithoutTouchingTheOldFileAndAnEmptyDiaryRemovesIt)
{
    TempDir dir;
    const QString path = dir.path(DiaryFileName);
    const QByteArray old = invertedLines({"cesky", "1", "01.01.2020;x/ZuT"});
    dir.write(DiaryFileName, old);
    // ő inverts to the LF that ends a line: no remark may hold it.
    EXPECT_FALSE(isDiaryText(QStringLiteral("Győr")));
    EXPECT_EQ(saveDiary(path, QStringLiteral("cesky"),
                        {{QDate(2020, 1, 1), QStringLiteral("Győr"), false}}),
              DiarySave::Failed);
    EXPECT_EQ(dir.read(DiaryFileName), old);
    // The folder none does not exist, so here the write fails and not the check of the text.
    EXPECT_EQ(saveDiary(dir.path(QStringLiteral("none/") + DiaryFileName), QStringLiteral("cesky"),
                        {{QDate(2020, 1, 1), QStringLiteral("x"), false}}),
              DiarySave::Failed);

    EXPECT_EQ(saveDiary(path, QStringLiteral("cesky"), {}), DiarySave::Deleted);
    EXPECT_FALSE(QFile::exists(path));
    const DiaryRead none = readDiary(path);
    EXPECT_EQ(none.result, Result::Read);
    // The result is the same as for an empty diary; this flag tells that there was no file to
    // open.
    EXPECT_FALSE(none.opened);
}

TEST(DiaryFile, ADamagedDiaryMovesAsideWholeWhenANewListIsSavedOverIt)
{
    TempDir dir;
    const QString path = dir.path(DiaryFileName);
    // The second date is not in day.month.year form, which spoils the diary although its first
    // remark is sound.
    const QByteArray damaged =
        invertedLines({"cesky", "2", "01.01.2020;dobre/ZuT", "2026-03-02;x"});
    dir.write(DiaryFileName, damaged);
    // The path depends on the copies already there, so it is worked out anew before each save:
    // first VKDiary-damaged.zvk, then VKDiary-damaged-2.zvk once that name is taken.
    const QString copy = damagedDiaryCopyPath(path);
    EXPECT_EQ(copy, dir.path(QStringLiteral("VKDiary-damaged.zvk")));
    const QList<Diar> fresh = {{QDate(2026, 3, 5), QStringLiteral("nová"), false}};
    ASSERT_EQ(saveDiary(path, QStringLiteral("cesky"), fresh, copy), DiarySave::Written);
    EXPECT_EQ(dir.read(QStringLiteral("VKDiary-damaged.zvk")), damaged);
    EXPECT_EQ(readDiary(path).remarks.size(), 1);

    // A second damaged file takes the next free name, also when the list saved is empty.
    dir.write(DiaryFileName, "\xFF");
    EXPECT_EQ(damagedDiaryCopyPath(path), dir.path(QStringLiteral("VKDiary-damaged-2.zvk")));
    ASSERT_EQ(saveDiary(path, QStringLiteral("cesky"), {}, damagedDiaryCopyPath(path)),
              DiarySave::Deleted);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(dir.read(QStringLiteral("VKDiary-damaged-2.zvk")), QByteArray("\xFF"));
    EXPECT_EQ(dir.read(QStringLiteral("VKDiary-damaged.zvk")), damaged);
}

TEST(DiaryFile, AKillAtAnyWriteOfADamagedDiarysSaveLeavesTheOldDiaryOrTheNew)
{
    const QByteArray damaged =
        invertedLines({"cesky", "2", "01.01.2020;dobre/ZuT", "2026-03-02;x"});
    const QList<Diar> fresh = {{QDate(2026, 3, 5), QStringLiteral("nová"), false},
                               {QDate(2026, 3, 1), QStringLiteral("stará"), true}};
    const QByteArray written = *diaryContent(QStringLiteral("cesky"), fresh);
    // A kill at every byte of the new file; past its last byte the save runs to its end.
    for (rlim_t bytes = 0; bytes <= rlim_t(written.size()); ++bytes) {
        SCOPED_TRACE(bytes);
        TempDir dir;
        const QString path = dir.path(DiaryFileName);
        const QString copy = damagedDiaryCopyPath(path);
        dir.write(DiaryFileName, damaged);
        // With a new file of n bytes, the limits 0 to n - 1 stop the save part way and the limit n
        // lets it finish, which makes n + 1 rounds.
        const bool killed = bytes < rlim_t(written.size());
        // The limit and the kill belong to a child process so that the test itself lives on to
        // look at the folder. An empty text reports success.
        EXPECT_EQ(inChildProcess([&] {
                      killAtFileSize(bytes);
                      return saveDiary(path, QStringLiteral("cesky"), fresh, copy) ==
                                     DiarySave::Written
                                 ? std::string()
                                 : std::string("not saved");
                  }),
                  killed ? "child killed by signal 9" : "");
        // The diary's own name must hold a file after each kill, so the old one may not be moved
        // away before the new one is complete. The next line allows no mixture of the two.
        ASSERT_TRUE(QFileInfo::exists(path));
        EXPECT_EQ(dir.read(DiaryFileName), killed ? damaged : written);
        // The copy is checked for the finished save alone; after a kill it is enough that the
        // diary itself is whole.
        if (!killed) {
            EXPECT_EQ(dir.read(QStringLiteral("VKDiary-damaged.zvk")), damaged);
        }
    }
}

TEST(DiaryFile, AFileThatWillNotGoIsAFailedSave)
{
    TempDir dir;
    QDir().mkpath(dir.path(QStringLiteral("locked")));
    const QString path = dir.path(QStringLiteral("locked/") + DiaryFileName);
    const QByteArray old = invertedLines({"cesky", "1", "01.01.2020;x/ZuT"});
    dir.write(QStringLiteral("locked/") + DiaryFileName, old);
    // Locked after the old file is written, which would fail otherwise. Being declared after the
    // temporary folder, the lock is also destroyed before it.
    LockedFolder lock(dir.path(QStringLiteral("locked")));
    // A user whose rights override folder permissions could still delete here, and the failures
    // expected below would not come.
    if (!lock.locked())
        GTEST_SKIP() << "the folder cannot be locked here";
    // Neither removed for an empty list, nor moved aside as a damaged one.
    EXPECT_EQ(saveDiary(path, QStringLiteral("cesky"), {}), DiarySave::Failed);
    EXPECT_EQ(saveDiary(path, QStringLiteral("cesky"),
                        {{QDate(2020, 1, 1), QStringLiteral("y"), false}},
                        damagedDiaryCopyPath(path)),
              DiarySave::Failed);
    EXPECT_EQ(dir.read(QStringLiteral("locked/") + DiaryFileName), old);
    EXPECT_FALSE(QFile::exists(dir.path(QStringLiteral("locked/VKDiary-damaged.zvk"))));
}
