#include "archive/LineFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

std::vector<QByteArray> allLines(const QByteArray &content)
{
    LineReader r(content);
    std::vector<QByteArray> lines;
    while (auto l = r.next())
        lines.push_back(l->toByteArray());
    return lines;
}

} // namespace

TEST(LineFile, WritesInvertedTextAndAPlainCrLf)
{
    LineWriter w;
    w.add(QByteArrayView("0"));
    w.add(QByteArrayView(""));
    ASSERT_TRUE(w.addText(QStringLiteral("Škoda")));
    EXPECT_EQ(std::move(w).content(),
              QByteArray("\xCF\r\n\r\n") + QByteArray("\x75\x94\x90\x9B\x9E\r\n"));
}

TEST(LineFile, SplitsOnlyAtCrLfAndReadsToTheEnd)
{
    // ň, ő and ĺ invert to CR, LF and the end-of-file mark: none of them alone ends a line.
    const std::vector<QByteArray> lines =
        allLines(invertedLines({"\xF2", "\xF5", "x\xE5y", "\xF2x", "a\xF2", "", "last"}));
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], QByteArray("\xF2"));
    EXPECT_EQ(lines[1], QByteArray("\xF5"));
    EXPECT_EQ(lines[2], QByteArray("x\xE5y"));
    EXPECT_EQ(lines[3], QByteArray("\xF2x"));
    EXPECT_EQ(lines[4], QByteArray("a\xF2"));
    EXPECT_EQ(lines[5], QByteArray());
    EXPECT_EQ(lines[6], QByteArray("last"));
}

TEST(LineFile, AFileWithoutAnyCrLfEndsItsLinesAtLf)
{
    // A tool that turns CR LF into LF leaves a CR LF where a text ended in ň (whose byte is the
    // CR); the known line 1 of every line file ("0", the empty line of the settings, a language
    // word) says how the lines end. ő (the LF) stays inside its line of a CR LF file; no tool
    // can keep it apart from a line end once CR LF became LF.
    const struct {
        std::vector<QByteArray> lines;
        bool convertible;
    } files[] = {
        {{"0", "Plze\xF2", "abc", "5"}, true},
        {{"0", "", "\x8Akoda", "\xF2x", "k\xF4\xF2", "\xF2\xF2", "last\xF2"}, true},
        {{"", "cesky", "moderny", "/d/k\xF4\xF2", "0"}, true},
        {{"anglicky", "1", "05.03.2004;de\xF2/ZuT"}, true},
        {{"0", "Gy\xF5r", "\xF5", "Plze\xF2", "\xF5\xF2", "last"}, false},
        {{"", "slovensky", "/d/Gy\xF5r/Plze\xF2", "1"}, false},
    };
    for (const auto &f : files) {
        QByteArray crLf;
        for (const QByteArray &line : f.lines)
            crLf += invertedLines({line});
        QByteArray lf = crLf;
        lf.replace("\r\n", "\n");
        for (const QByteArray &content : f.convertible ? QList{crLf, lf} : QList{crLf}) {
            EXPECT_EQ(allLines(content), f.lines) << content.toHex().constData();
            // Whoever looks at line 1 alone takes the same line.
            EXPECT_TRUE(firstLineIs(content, f.lines[0])) << content.toHex().constData();
        }
    }
}

TEST(LineFile, ALastLineWithoutCrLfCountsAndNothingFollowsTheEnd)
{
    QByteArray content = invertedLines({"a", "b"});
    content.append(char(~'c'));
    EXPECT_EQ(allLines(content), (std::vector<QByteArray>{"a", "b", "c"}));
    EXPECT_TRUE(allLines(QByteArray()).empty());

    LineReader r(invertedLines({"a"}));
    EXPECT_EQ(r.nextOrEmpty(), QByteArrayView("a"));
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(r.nextOrEmpty(), QByteArrayView());
}

TEST(LineFile, RefusesTextsThatCannotSurviveALine)
{
    EXPECT_TRUE(isLineSafeText(QStringLiteral("kôň, ó, ő, ň")));
    EXPECT_TRUE(isLineSafeText(QStringLiteral("őň")));
    EXPECT_FALSE(isLineSafeText(QStringLiteral("koňő")));
    EXPECT_FALSE(isLineSafeText(QStringLiteral("日本")));

    LineWriter w;
    EXPECT_FALSE(w.addText(QStringLiteral("aňőb")));
    EXPECT_TRUE(std::move(w).content().isEmpty());
}

TEST(LineFile, EveryLineSafeTextReadsBack)
{
    QByteArray everyByte;
    for (int b = 1; b < 256; ++b)
        if (b != 0xF2)
            everyByte.append(char(b));
    const std::vector<QByteArray> texts = {"a\xF2",   "\xF5",     "\xF5\xF2",         "\xF2\xF2",
                                           everyByte, "\xE5\xE5", QByteArray("\0", 1)};
    LineWriter w;
    for (const QByteArray &t : texts)
        w.add(t);
    EXPECT_EQ(allLines(std::move(w).content()), texts);
}

TEST(LineFile, LooksAtLineOneWithoutInvertingTheFile)
{
    const struct {
        QByteArray content;
        const char *line;
        bool is;
    } cases[] = {
        {"\xCF\r\n\x9E", "0", true},
        {"\xCF", "0", true},
        {"\xCF\xCF\r\n", "0", false},
        {"\xCF\r", "0", false},
        {"\xCF\n\x9E\n", "0", true},
        {"\xCF\n\x9E\r\n", "0", true}, // "0", then "aň" of a file whose CR LF became LF
        {"\n\xCF", "", true},
        {"", "0", false},
        {"\r\n\xCF", "", true},
        {"", "", false},
        {"\xCF", "", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(firstLineIs(c.content, QByteArrayView(c.line)), c.is)
            << c.content.toHex().constData() << " / " << c.line;
}
