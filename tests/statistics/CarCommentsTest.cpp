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
