/*
 * Checks the byte and text helpers beneath the archive format, then the sealing built on them.
 * InvertText and HexText work on bytes, AnsiUpperCase and StripDiacritics on characters.
 * CryptBuffer seals a content under a password, and OpenProtectedContent opens it and also
 * compares the inverted first line with that password. TestProtectedFile adds the trimming of the
 * typed entry, the length check and the reading of the file. A failure shows as an empty optional
 * or a Result value, so callers must test before using the content.
 */
#include "archive/uZu_Universal_Unit.h"

#include "archive/Cp1250.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

TEST(InvertText, ComplementsEveryByteAndUndoesItself)
{
    EXPECT_EQ(InvertText(QByteArray()), QByteArray());
    QByteArray all;
    QByteArray reversed;
    // The complement of b is 255 - b, so inverting the ascending table must give the descending
    // one: 00 becomes FF and 01 becomes FE.
    for (int b = 0; b < 256; ++b) {
        all.append(char(b));
        reversed.prepend(char(b));
    }
    EXPECT_EQ(InvertText(all), reversed);
    EXPECT_EQ(InvertText(InvertText(all)), all);
    // ő, ň and ĺ become LF, CR and the end-of-file mark.
    EXPECT_EQ(InvertText("\xF5\xF2\xE5"), QByteArray("\x0A\x0D\x1A"));
}

// A second argument of 1 encodes. A line end is encoded byte for byte, so a lone LF gives 0A and
// gains no CR.
TEST(HexText, EncodesTwoUpperCaseDigitsPerByte)
{
    EXPECT_EQ(HexText("", 1), QByteArray());
    EXPECT_EQ(HexText("Ab", 1), QByteArray("4162"));
    EXPECT_EQ(HexText("\r\n", 1), QByteArray("0D0A"));
    EXPECT_EQ(HexText("\n", 1), QByteArray("0A"));
    EXPECT_EQ(HexText("\xFF", 1), QByteArray("FF"));
}

// Input is taken two characters at a time, and a pair with a wrong digit is skipped whole:
// "41Z262" splits into 41, Z2 and 62 and gives "Ab". Skipping just the Z would read 26 next. An
// odd last digit is dropped, so "416" gives "A".
TEST(HexText, DecodesEitherCaseAndSkipsWhatIsNoPair)
{
    const struct {
        const char *in;
        QByteArray out;
    } cases[] = {
        {"4162", "Ab"}, {"4a62", "Jb"}, {"4A62", "Jb"}, {"41Z262", "Ab"},
        {"416", "A"},   {"", ""},       {"zz", ""},     {"0d0A", "\r\n"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HexText(c.in, 0), c.out) << c.in;
    EXPECT_EQ(HexText("4162", 7), QByteArray("Ab"));

    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    EXPECT_EQ(HexText(HexText(all, 1), 0), all);
}

// The length of the text must not change, which is why ß stays one character and does not become
// SS.
TEST(AnsiUpperCase, TurnsEachLetterIntoOneCapital)
{
    EXPECT_EQ(AnsiUpperCase(QStringLiteral("Maß žltá ľščťňőű")),
              QStringLiteral("MAß ŽLTÁ ĽŠČŤŇŐŰ"));
    // Letters a full upper-casing makes two of stay as they are.
    EXPECT_EQ(AnsiUpperCase(QStringLiteral("ŉ ǆ ﬁ")), QStringLiteral("ŉ Ǆ ﬁ"));
    EXPECT_EQ(AnsiUpperCase(QStringLiteral("12 € $")), QStringLiteral("12 € $"));
}

TEST(StripDiacritics, FoldsTheAccentedLettersOfTheCodePage)
{
    EXPECT_EQ(StripDiacritics(QStringLiteral("Žltá Škoda")), QStringLiteral("Zlta Skoda"));
    EXPECT_EQ(StripDiacritics(QStringLiteral("€ß§µ")), QStringLiteral("EB§u"));
    EXPECT_EQ(StripDiacritics(QString()), QString());
    EXPECT_EQ(StripDiacritics(QStringLiteral("ŁłĽľŔŕŢţőŐ")), QStringLiteral("LlLlRrTtoO"));

    // 83 characters fold, 41 to lower-case and 42 to upper-case letters; no other byte changes.
    int lower = 0;
    int upper = 0;
    // Goes through the upper half of the code page one byte at a time. Characters that fold to
    // themselves, such as §, are left out of the counts.
    for (int b = 0x80; b < 0x100; ++b) {
        const char byte = char(b);
        const QString c = Cp1250::decode(QByteArrayView(&byte, 1));
        const QString folded = StripDiacritics(c);
        ASSERT_EQ(folded.size(), 1);
        if (folded == c)
            continue;
        // The case of the result decides the count, not that of the source: ß folds to B and so
        // counts as upper.
        const char16_t u = folded[0].unicode();
        (u >= 'a' && u <= 'z' ? lower : upper) += 1;
        EXPECT_TRUE((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z'));
    }
    EXPECT_EQ(lower, 41);
    EXPECT_EQ(upper, 42);
}

class CryptBufferTest : public ::testing::Test {
protected:
    // The step 7 is odd, so the pattern runs through 256 different bytes (3, 10, 17 and on) before
    // it repeats, with CR, LF and zero among them.
    static QByteArray bytes(int n)
    {
        QByteArray b;
        for (int i = 0; i < n; ++i)
            b.append(char(i * 7 + 3));
        return b;
    }
};

TEST_F(CryptBufferTest, SealedBuffersOpenUnderTheirPassword)
{
    // The sizes take in the empty content, a single byte and both sides of 255 to 256.
    for (int n : {0, 1, 255, 256, 510, 5000}) {
        const QByteArray plain = bytes(n);
        const std::optional<QByteArray> sealed = CryptBuffer(plain, QStringLiteral("heslo"), 1);
        ASSERT_TRUE(sealed) << n;
        // CF is the complement of the digit 0 (255 - 48 = 207), so these three bytes are what
        // InvertText("0") and CR LF make. A sealed buffer must not begin like a content whose
        // first line is that.
        EXPECT_NE(sealed->left(3), QByteArray("\xCF\r\n"));
        EXPECT_EQ(CryptBuffer(*sealed, QStringLiteral("heslo"), 0), plain) << n;
        // Mode 2 opens a seal just as mode 0 does.
        EXPECT_EQ(CryptBuffer(*sealed, QStringLiteral("heslo"), 2), plain) << n;
    }
}

// Equal content and password must still give different seals, so sealed buffers cannot be compared
// to find out whether their contents match.
TEST_F(CryptBufferTest, SealingTwiceGivesDifferentBytes)
{
    const auto a = CryptBuffer(bytes(64), QStringLiteral("heslo"), 1);
    const auto b = CryptBuffer(bytes(64), QStringLiteral("heslo"), 1);
    ASSERT_TRUE(a && b);
    EXPECT_NE(*a, *b);
    EXPECT_FALSE(a->contains(bytes(64)));
}

TEST_F(CryptBufferTest, AWrongPasswordOrAnyChangedByteFails)
{
    const std::optional<QByteArray> sealed = CryptBuffer(bytes(300), QStringLiteral("heslo"), 1);
    ASSERT_TRUE(sealed);
    // Reordered letters, another case, nothing.
    for (const QString &wrong : {QStringLiteral("olseh"), QStringLiteral("Heslo"), QString()})
        EXPECT_FALSE(CryptBuffer(*sealed, wrong, 0)) << wrong.toStdString();
    // Flips one bit near the start, further in and in the last byte. Each time the opening must
    // fail outright and not return altered content.
    for (qsizetype at : {qsizetype(0), qsizetype(10), qsizetype(40), sealed->size() - 1}) {
        QByteArray changed = *sealed;
        changed[at] = char(changed[at] ^ 1);
        EXPECT_FALSE(CryptBuffer(changed, QStringLiteral("heslo"), 0)) << at;
    }
    EXPECT_FALSE(CryptBuffer(sealed->left(sealed->size() - 1), QStringLiteral("heslo"), 0));
    EXPECT_FALSE(CryptBuffer(QByteArray(), QStringLiteral("heslo"), 0));
}

TEST_F(CryptBufferTest, ThePasswordTestWantsLineOneToBeTheCandidate)
{
    const QByteArray content = InvertText("Tajn\xE9") + "\r\n" + InvertText("0") + "\r\n";
    const QString password = QStringLiteral("Tajné");
    const std::optional<QByteArray> sealed = CryptBuffer(content, password, 1);
    ASSERT_TRUE(sealed);
    EXPECT_EQ(OpenProtectedContent(*sealed, password), content);
    EXPECT_FALSE(OpenProtectedContent(*sealed, QStringLiteral("tajné")));

    // Sealed under a password that is not its line 1: the content is refused all the same.
    const auto other = CryptBuffer(content, QStringLiteral("iné"), 1);
    ASSERT_TRUE(other);
    EXPECT_FALSE(OpenProtectedContent(*other, QStringLiteral("iné")));

    // Only the program writes inside a seal, with CR LF: line 1 is the password up to its CR LF,
    // or to the end of a content without any line end, and an LF inside it is the password's ő.
    const QByteArray withO = InvertText("ab\xF5\xF2") + "\r\n" + InvertText("0") + "\r\n";
    const auto o = CryptBuffer(withO, QStringLiteral("abőň"), 1);
    ASSERT_TRUE(o);
    EXPECT_EQ(OpenProtectedContent(*o, QStringLiteral("abőň")), withO);
    const QByteArray lfContent = InvertText("abc") + "\n" + InvertText("0");
    const auto lf = CryptBuffer(lfContent, QStringLiteral("abc"), 1);
    ASSERT_TRUE(lf);
    EXPECT_FALSE(OpenProtectedContent(*lf, QStringLiteral("abc")));
    const auto noLine = CryptBuffer(InvertText("abc"), QStringLiteral("abc"), 1);
    ASSERT_TRUE(noLine);
    EXPECT_TRUE(OpenProtectedContent(*noLine, QStringLiteral("abc")));
}

TEST_F(CryptBufferTest, AProtectedFileIsTestedUnderTheTrimmedEntry)
{
    TempDir dir;
    const QByteArray content = InvertText("heslo") + "\r\n" + InvertText("0") + "\r\n";
    const std::optional<QByteArray> sealed = CryptBuffer(content, QStringLiteral("heslo"), 1);
    ASSERT_TRUE(sealed);
    dir.write(QStringLiteral("t.vks"), *sealed);
    using R = ProtectedFileTest::Result;
    // " \the\t " is "he" between blanks and tabs, so trimming leaves two characters. The last row
    // shows the order of the checks: a short entry is reported before the missing file is noticed.
    const struct {
        const char *file;
        const char *typed;
        R result;
    } cases[] = {
        {"t.vks", " \the\t ", R::TooShort}, {"missing.vks", "heslo", R::Unreadable},
        {"t.vks", "Heslo", R::Wrong},       {"t.vks", " heslo\t", R::Right},
        {"missing.vks", "he", R::TooShort},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const ProtectedFileTest test =
            TestProtectedFile(dir.path(QString::fromLatin1(c.file)), QString::fromLatin1(c.typed));
        EXPECT_EQ(test.result, c.result);
        EXPECT_EQ(test.content, c.result == R::Right ? content : QByteArray());
        if (c.result == R::Right) {
            EXPECT_EQ(test.password, QStringLiteral("heslo"));
        }
    }
}
