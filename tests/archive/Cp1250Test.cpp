#include "archive/Cp1250.h"

#include <gtest/gtest.h>

#include <iconv.h>

namespace {

// The C library's own table of the code page, to check ours against byte by byte.
QString systemDecode(unsigned char byte)
{
    iconv_t cd = iconv_open("UTF-16LE", "CP1250");
    if (cd == iconv_t(-1))
        return {};
    char in[1] = {char(byte)};
    char16_t out[4] = {};
    char *src = in;
    char *dst = reinterpret_cast<char *>(out);
    size_t inLeft = 1;
    size_t outLeft = sizeof out;
    const size_t r = iconv(cd, &src, &inLeft, &dst, &outLeft);
    iconv_close(cd);
    if (r == size_t(-1))
        return {};
    return QString(reinterpret_cast<const QChar *>(out), qsizetype((sizeof out - outLeft) / 2));
}

} // namespace

TEST(Cp1250, EveryAssignedByteMatchesTheSystemTable)
{
    if (systemDecode('A') != QStringLiteral("A"))
        GTEST_SKIP() << "no CP1250 converter in the C library";
    int assigned = 0;
    for (int b = 0; b < 256; ++b) {
        const QString expected = systemDecode(static_cast<unsigned char>(b));
        if (expected.isEmpty())
            continue;
        ++assigned;
        const char byte = char(b);
        EXPECT_EQ(Cp1250::decode(QByteArrayView(&byte, 1)), expected) << "byte " << b;
        EXPECT_EQ(Cp1250::encode(expected), QByteArray(1, byte)) << "byte " << b;
    }
    EXPECT_EQ(assigned, 251);
}

TEST(Cp1250, EveryByteSurvivesARoundTrip)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    EXPECT_EQ(Cp1250::encode(Cp1250::decode(all)), all);
}

TEST(Cp1250, RefusesCharactersTheCodePageLacks)
{
    for (const QString &text :
         {QStringLiteral("€ä£"), QStringLiteral("日本"), QStringLiteral("ñ")}) {
        EXPECT_FALSE(Cp1250::encode(text).has_value()) << text.toStdString();
        EXPECT_FALSE(Cp1250::canEncode(text)) << text.toStdString();
    }
    EXPECT_TRUE(Cp1250::canEncode(QStringLiteral("Žltá Škoda ľščťžýáíéúäôň €")));
}

TEST(Cp1250, TheCurrencyLineReadsA3AsThePoundSign)
{
    EXPECT_EQ(Cp1250::decodeCurrency("\xA3"), QStringLiteral("£"));
    EXPECT_EQ(Cp1250::decode("\xA3"), QStringLiteral("Ł"));
    EXPECT_EQ(Cp1250::encodeCurrency(QStringLiteral("£")), QByteArray("\xA3"));
    EXPECT_EQ(Cp1250::encodeCurrency(QStringLiteral("€")), QByteArray("\x80"));
    EXPECT_EQ(Cp1250::decodeCurrency("Z\xB3"), QStringLiteral("Zł"));
    EXPECT_EQ(Cp1250::decodeCurrency("K\xE8"), QStringLiteral("Kč"));
}

TEST(Cp1250, APageToReadMarksEachMissingCharacterOnce)
{
    const struct {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {QStringLiteral("Žltá £"), "\x8Elt\xE1 \xA3"},
        {QStringLiteral("日本"), "??"},
        {QStringLiteral("a\U0001F697b"), "a?b"},
        // A broken pair is one character too.
        {QString(QChar(0xD83D)) + u'x' + QChar(0xDE97), "?x?"},
        {QStringLiteral("Plzeň, 16 znakov a ñ na konci"), "Plze\xF2, 16 znakov a ? na konci"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Cp1250::encodeCurrency(c.text, '?'), c.bytes) << c.bytes.toStdString();
}

TEST(Cp1250, ComposesLettersThatComeWithTheirMarksApart)
{
    const struct {
        const char *text;
        const char *composed;
    } cases[] = {
        {"n\u030C l\u030C c\u030C e\u0301 u\u0301 o\u0302 o\u0308 u\u0308",
         "\u0148 \u013E \u010D \u00E9 \u00FA \u00F4 \u00F6 \u00FC"},
        {"N\u030C L\u030C C\u030C E\u0301 U\u0301 O\u0302 O\u0308 U\u0308",
         "\u0147 \u013D \u010C \u00C9 \u00DA \u00D4 \u00D6 \u00DC"},
        {"Zimne\u0301, ku\u0301pene\u0301 v Kon\u030Ci",
         "Zimn\u00E9, k\u00FApen\u00E9 v Ko\u0148i"},
        // No letter of the code page carries two marks: the first makes "ü", the second stays.
        {"u\u0308\u0301", "\u00FC\u0301"},
        {"o\u0302\u0301", "\u00F4\u0301"},
        // "ñ" is no letter of the code page: the mark stays apart, the "n" stays an "n".
        {"n\u0303", "n\u0303"},
        {"\u0301e", "\u0301e"},
        // What came composed stays as it came, also where the code page lacks it.
        {"\u00F1 \u01D8 \u00E9", "\u00F1 \u01D8 \u00E9"},
        {"a\U0001F600\u0301", "a\U0001F600\u0301"},
        {"\u212A", "K"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Cp1250::composed(QString::fromUtf8(c.text)).toStdString(), c.composed) << c.text;
}

// "|" marks the cursor, or "[...]" the part replaced, in what the field holds.
TEST(Cp1250, WhatComesIntoAFieldTakesTheRoomItTakesComposedAndIsCutBetweenWholeLetters)
{
    const struct {
        const char *field;
        const char *incoming;
        int limit;
        const char *result;
    } cases[] = {
        // Composed, it fits: taken whole however long it came.
        {"|", "Zimne\u0301, ku\u0301pene\u0301 v Kon\u030Ci", 20,
         "Zimn\u00E9, k\u00FApen\u00E9 v Ko\u0148i|"},
        {"ab|cd", "Kon\u030C", 7, "abKo\u0148|cd"},
        // It does not fit: cut after a whole letter, never between a letter and its mark.
        {"|", "Zimne\u0301, ku\u0301pene\u0301 v Kon\u030Ci", 17,
         "Zimn\u00E9, k\u00FApen\u00E9 v K|"},
        {"abc|", "ku\u0301pene\u0301", 5, "abck\u00FA|"},
        {"|", "Espan\u0303a", 5, "Espa|"},
        {"|", "Espan\u0303a", 6, "Espan\u0303|"},
        {"|", "a\U0001F600b", 2, "a|"},
        {"|", "a\U0001F600b", 3, "a\U0001F600|"},
        // A mark alone joins the letter before and takes no room, also in a full field.
        {"Zime|", "\u0301", 4, "Zim\u00E9|"},
        {"Kon|", "\u030C", 3, "Ko\u0148|"},
        {"Kon|", "\u030Cia", 4, "Ko\u0148i|"},
        // A mark that makes no letter of the code page with it needs room of its own.
        {"M\u00FC|ller", "\u0301", 7, "M\u00FC\u0301|ller"},
        {"M\u00FC|ller", "\u0301", 6, "M\u00FC|ller"},
        {"Ko|n", "\u030C", 4, "Ko\u030C|n"},
        {"Ko|n", "\u030C", 3, "Ko|n"},
        {"Espan|", "\u0303", 5, "Espan|"},
        {"|abc", "\u0301", 4, "\u0301|abc"},
        {"|abc", "\u0301", 3, "|abc"},
        // What it replaces counts as room.
        {"Zi[mny]", "mne\u0301", 5, "Zimn\u00E9|"},
        {"[abc]de", "\u00E9\u00E9\u00E9\u00E9", 5, "\u00E9\u00E9\u00E9|de"},
        // A program's text may stand longer than the limit: nothing comes in, nothing goes.
        {"abcdef|", "g", 4, "abcdef|"},
    };
    for (const auto &c : cases) {
        QString field = QString::fromUtf8(c.field);
        qsizetype from = field.indexOf(u'|');
        qsizetype to = from;
        if (from >= 0) {
            field.remove(from, 1);
        } else {
            from = field.indexOf(u'[');
            to = field.indexOf(u']') - 1;
            field.remove(to + 1, 1).remove(from, 1);
        }
        const Cp1250::Insertion in =
            Cp1250::fitted(field, from, to, QString::fromUtf8(c.incoming), c.limit);
        const QString result = field.first(in.from) + in.text + u'|' + field.sliced(in.to);
        EXPECT_EQ(result.toStdString(), c.result) << c.field << " + " << c.incoming;
    }
}
