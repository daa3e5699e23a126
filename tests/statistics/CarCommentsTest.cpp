#include "statistics/CarComments.h"

#include <gtest/gtest.h>

using namespace CarComments;

TEST(CarComments, EveryLineBreakCountsTwo)
{
    // The lines are written apart by "|".
    const struct {
        const char *notes;
        const char *lines;
        int count;
    } cases[] = {
        {"", "", 0},
        {"abc\r\nde", "abc|de", 7},
        {"abc\r\n", "abc|", 5},
        {"a\nb\rc", "a|b|c", 7},
        {"\r\n\r\n", "||", 4},
        // The editor's own line and paragraph separators.
        {"a\u2028b\u2029c", "a|b|c", 7},
    };
    for (const auto &c : cases) {
        const QString notes = QString::fromUtf8(c.notes);
        EXPECT_EQ(lines(notes), QString::fromLatin1(c.lines).split(u'|')) << c.notes;
        EXPECT_EQ(charsCount(lines(notes)), c.count) << c.notes;
    }
}

TEST(CarComments, BlankLinesMakeNoNotes)
{
    EXPECT_EQ(notes({QStringLiteral(" a"), QStringLiteral("b ")}), QStringLiteral(" a\r\nb "));
    EXPECT_EQ(notes({QStringLiteral("  "), QString(), QStringLiteral("\t")}), QString());
    EXPECT_EQ(notes({QString()}), QString());
}

TEST(CarComments, WhatComesInIsCutToTheRoom)
{
    const struct {
        const char *text;
        int room;
        const char *fitted;
    } cases[] = {
        {"abc", 3, "abc"},
        {"abc", 1, "a"},
        {"abc", 0, ""},
        {"abc", -5, ""},
        // A line break needs two; CR LF, CR and LF are one each.
        {"a\r\nb", 2, "a"},
        {"a\r\nb", 3, "a\n"},
        {"a\r\nb\rc\nd", 10, "a\nb\nc\nd"},
        // What a code page 1250 file cannot hold takes no room.
        {"a\u4E2Db\U0001F600c\u010D", 4, "abc\u010D"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fitting(QString::fromUtf8(c.text), c.room), QString::fromUtf8(c.fitted))
            << c.text << " " << c.room;
}

TEST(CarComments, WhatComesInIsComposedWithTheLetterBeforeItAndWhatItReplacesIsRoom)
{
    const QString full = QString(998, u'x');
    const struct {
        const char *what;
        QString notes;
        int from;
        int to;
        QString incoming;
        Entering in;
    } cases[] = {
        {"composed",
         QString(),
         0,
         0,
         QStringLiteral("Kon\u030Ce\u0301"),
         {0, 0, QStringLiteral("Ko\u0148\u00E9")}},
        {"composed before it is cut",
         full,
         998,
         998,
         QStringLiteral("e\u0301e\u0301e\u0301"),
         {998, 998, QStringLiteral("\u00E9\u00E9")}},
        {"a mark for the letter before",
         full + QStringLiteral("n"),
         999,
         999,
         QStringLiteral("\u030Cx"),
         {998, 999, QStringLiteral("\u0148x")}},
        {"a mark for the letter before a selection",
         QStringLiteral("nabc"),
         1,
         3,
         QStringLiteral("\u030C"),
         {0, 3, QStringLiteral("\u0148")}},
        {"a mark for no letter of the code page",
         QStringLiteral("n"),
         1,
         1,
         QStringLiteral("\u0303a"),
         {1, 1, QStringLiteral("a")}},
        {"a mark at the start of a line",
         QStringLiteral("n\n"),
         2,
         2,
         QStringLiteral("\u030C"),
         {2, 2, QString()}},
        {"a mark where nothing fits",
         QString(1200, u'n'),
         1200,
         1200,
         QStringLiteral("\u030C"),
         {1200, 1200, QString()}},
        {"the replaced characters make room",
         full + QStringLiteral("ab"),
         998,
         1000,
         QStringLiteral("ZZZZ"),
         {998, 1000, QStringLiteral("ZZ")}},
        {"a replaced line break makes room for two",
         full + QStringLiteral("\n"),
         998,
         999,
         QStringLiteral("ZZZZ"),
         {998, 999, QStringLiteral("ZZ")}},
    };
    for (const auto &c : cases) {
        const Entering in = entering(c.notes, c.from, c.to, c.incoming);
        EXPECT_EQ(in.from, c.in.from) << c.what;
        EXPECT_EQ(in.to, c.in.to) << c.what;
        EXPECT_EQ(in.text.toStdString(), c.in.text.toStdString()) << c.what;
    }
}
