#include "accessories/DiaryFile.h"

#include "support/TempDir.h"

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
            EXPECT_TRUE(d.remarks.isEmpty()) << c.what;
        }
    }
    TempDir dir;
    EXPECT_EQ(readDiary(dir.path(DiaryFileName)).result, Result::Read);
}

TEST(DiaryFile, RemarksThatWantAttention)
{
    const QDate today(2026, 12, 15);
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
}
