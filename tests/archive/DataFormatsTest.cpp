#include "archive/DataFormats.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace DataFormats;

TEST(DataFormats, GeneralNumberForm)
{
    const struct {
        double value;
        const char *text;
    } cases[] = {
        {1.5, "1,5"},
        {12, "12"},
        {40, "40"},
        {0.25, "0,25"},
        {1234.5, "1234,5"},
        {-3.75, "-3,75"},
        {0, "0"},
        {0.1 + 0.2, "0,3"},
        {0.0001, "0,0001"},
        {0.00001, "1E-5"},
        {0.000015, "1,5E-5"},
        {-0.00005, "-5E-5"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E15"},
        {1.5e20, "1,5E20"},
        {999999999, "999999999"},
        {12.34, "12,34"},
        {1.0 / 3.0, "0,333333333333333"},
        {2.0 / 3.0, "0,666666666666667"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(formatNumber(c.value), QString::fromLatin1(c.text)) << c.text;
}

TEST(DataFormats, NumbersReadBackAsWritten)
{
    for (double v : {1.5, 12.0, 0.25, 1234.5, -3.75, 0.0, 0.00001, 0.000015, 1e15, 1.5e20, 12.34,
                     45.67, 999999999.99, 0.01, 1.0 / 3.0}) {
        const std::optional<double> back = parseNumber(formatNumber(v).toLatin1());
        ASSERT_TRUE(back) << v;
        EXPECT_DOUBLE_EQ(*back, std::stod(formatNumber(v).replace(u',', u'.').toStdString()));
    }
    EXPECT_EQ(parseNumber(QByteArrayView("12,5")), 12.5);
    EXPECT_EQ(parseNumber(QByteArrayView("45,67")), 45.67);
    EXPECT_EQ(parseNumber(QByteArrayView("0,1")), 0.1);
    EXPECT_EQ(parseNumber(QByteArrayView("1,5E-5")), 1.5e-5);
    EXPECT_EQ(parseNumber(QByteArrayView("-7")), -7.0);
    EXPECT_EQ(parseNumber(QByteArrayView(" 3,5 ")), 3.5);
    EXPECT_EQ(parseNumber(QByteArrayView("1234567890123456789,5")), 1234567890123456789.5);
}

TEST(DataFormats, EveryWrittenNumberReadsBackToAFixedPoint)
{
    constexpr double max = std::numeric_limits<double>::max();
    constexpr double tiny = std::numeric_limits<double>::denorm_min();
    for (const double v : {max,
                           -max,
                           std::nextafter(max, 0.0),
                           1.797693134862315e308,
                           1.79769313486231e308,
                           std::numeric_limits<double>::min(),
                           tiny,
                           -tiny,
                           3 * tiny,
                           1.2345678901234567e-310,
                           std::nextafter(std::numeric_limits<double>::min(), 0.0),
                           1e15,
                           std::nextafter(1e15, 0.0),
                           999999999999999.4,
                           999999999999999.6,
                           1e15 + 0.5,
                           123456789012345.67,
                           1e-4,
                           std::nextafter(1e-4, 0.0),
                           1e-5,
                           0.1 + 0.2,
                           1e308,
                           1e-308}) {
        const QString text = formatNumber(v);
        const std::optional<double> back = parseNumber(text.toLatin1());
        ASSERT_TRUE(back) << text.toStdString();
        EXPECT_EQ(formatNumber(*back), text) << text.toStdString();
        EXPECT_EQ(parseNumber(formatNumber(*back).toLatin1()), *back) << text.toStdString();
    }
    // Where 15 digits would round past the largest double, the shortest exact form is written.
    EXPECT_EQ(formatNumber(max), QStringLiteral("1,7976931348623157E308"));
    EXPECT_EQ(formatNumber(1.79769313486231e308), QStringLiteral("1,79769313486231E308"));
}

TEST(DataFormats, NumbersThatDoNotParse)
{
    for (const char *text : {"12.5", "", "-", ",", "1,2,3", "1E", "1E+", "abc", "1 2", "0x10",
                             "1,5E5x", "INF", "NAN", "1E400", "1.5"})
        EXPECT_FALSE(parseNumber(QByteArrayView(text))) << text;
}

TEST(DataFormats, Integers)
{
    EXPECT_EQ(parseInteger(QByteArrayView("0")), 0);
    EXPECT_EQ(parseInteger(QByteArrayView("-1")), -1);
    EXPECT_EQ(parseInteger(QByteArrayView("2147483647")), 2147483647);
    EXPECT_EQ(parseInteger(QByteArrayView("-2147483648")), -2147483647 - 1);
    for (const char *text :
         {"", "-", "2147483648", "-2147483649", "1,0", "12a", " 1", "99999999999999999999"})
        EXPECT_FALSE(parseInteger(QByteArrayView(text))) << text;
    EXPECT_EQ(formatInteger(-42), QStringLiteral("-42"));
}

TEST(DataFormats, DatesAndDateTimes)
{
    EXPECT_EQ(formatDate(QDate(2004, 3, 5)), QStringLiteral("05.03.2004"));
    EXPECT_EQ(formatDateTime(wallClock(QDate(2004, 3, 5), QTime(14, 7, 9))),
              QStringLiteral("05.03.2004 14:07:09"));
    EXPECT_EQ(formatDateTime(wallClock(QDate(2004, 3, 5), QTime(0, 0, 0))),
              QStringLiteral("05.03.2004"));
    // Milliseconds never reach the files.
    EXPECT_EQ(formatDateTime(wallClock(QDate(2004, 3, 5), QTime(0, 0, 0, 500))),
              QStringLiteral("05.03.2004"));
    EXPECT_EQ(formatTime(QTime(9, 5, 3)), QStringLiteral("09:05:03"));

    EXPECT_EQ(parseDate(QByteArrayView("05.03.2004")), QDate(2004, 3, 5));
    EXPECT_EQ(parseDate(QByteArrayView("5.3.2004")), QDate(2004, 3, 5));
    EXPECT_EQ(parseDate(QByteArrayView("29.02.2024")), QDate(2024, 2, 29));
    for (const char *text : {"", "29.02.2023", "32.01.2004", "05/03/2004", "2004-03-05", "05.03.04",
                             "05.13.2004", "05.03.2004x", "00.01.2000"})
        EXPECT_FALSE(parseDate(QByteArrayView(text))) << text;

    EXPECT_EQ(parseDateTime(QByteArrayView("05.03.2004 14:07:09")),
              wallClock(QDate(2004, 3, 5), QTime(14, 7, 9)));
    EXPECT_EQ(parseDateTime(QByteArrayView("05.03.2004")),
              wallClock(QDate(2004, 3, 5), QTime(0, 0)));
    for (const char *text : {"05.03.2004 25:00:00", "05.03.2004 14:07:", "05.03.2004T14:07:09"})
        EXPECT_FALSE(parseDateTime(QByteArrayView(text))) << text;
}

TEST(DataFormats, DatesMatchTheCalendarOverTheFourDigitYears)
{
    // Every day of a whole 400-year cycle and more, around today, and up to the last year.
    for (const auto &[from, to] : {std::pair{QDate(1, 1, 1), QDate(410, 12, 31)},
                                   std::pair{QDate(1896, 1, 1), QDate(2104, 12, 31)},
                                   std::pair{QDate(9590, 1, 1), QDate(9999, 12, 31)}}) {
        for (QDate d = from; d <= to; d = d.addDays(1)) {
            const QString text = formatDate(d);
            const QString expected = QStringLiteral("%1.%2.%3")
                                         .arg(d.day(), 2, 10, QLatin1Char('0'))
                                         .arg(d.month(), 2, 10, QLatin1Char('0'))
                                         .arg(d.year(), 4, 10, QLatin1Char('0'));
            ASSERT_EQ(text, expected);
            ASSERT_EQ(parseDate(text.toLatin1()), d) << text.toStdString();
        }
    }
    EXPECT_FALSE(parseDate(QByteArrayView("01.01.0000")));
    EXPECT_FALSE(parseDate(QByteArrayView("29.02.1900")));
    EXPECT_EQ(parseDate(QByteArrayView("29.02.2000")), QDate(2000, 2, 29));
    EXPECT_FALSE(parseDate(QByteArrayView("31.04.2004")));
    EXPECT_EQ(formatDate(QDate(10000, 1, 1)), QStringLiteral("01.01.10000"));
}

namespace {

// The plain forms are read a word at a time before the general steps; over any text both
// must give the same answer and the same value, to the bit.
std::string plainFormMismatch(const std::string &text)
{
    const QByteArrayView view(text.data(), qsizetype(text.size()));
    std::string out;
    qint32 integer = 7, integerForm = 7;
    const bool readI = readInteger(view, integer), readIForm = readIntegerForm(view, integerForm);
    if (readI != readIForm || integer != integerForm)
        out += " integer";
    double number = 7, numberForm = 7;
    const bool readN = readNumber(view, number), readNForm = readNumberForm(view, numberForm);
    if (readN != readNForm || std::memcmp(&number, &numberForm, sizeof number) != 0)
        out += " number";
    QDate date(7, 7, 7), dateForm(7, 7, 7);
    if (readDate(view, date) != readDateForm(view, dateForm) || date != dateForm)
        out += " date";
    if (out.empty())
        return out;
    std::string shown;
    for (const unsigned char c : text) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02X", c);
        shown += c >= 0x20 && c < 0x7F ? std::string(1, char(c)) : std::string(hex);
    }
    return '"' + shown + '"' + out;
}

} // namespace

TEST(DataFormats, PlainFormsReadAsTheGeneralSteps)
{
    // Bytes beside the digits, the comma and the dot in the code table, the other signs of
    // the forms, and high bytes that carry when a digit test adds to them.
    const std::string odd = std::string("/:;<=>?-+ .E\t\0a", 16) + "\xF0\xF6\xF9\xFA\xFF";
    const std::string alphabet = "0159," + odd;
    std::vector<std::string> texts = {
        "0",          "00000000",    "00000001",   "99999999",   "12345678",    "100000000",
        "0000000000", "2147483647",  "2147483648", "-5",         "+5",          "1,",
        ",5",         ",",           ",,",         "1,,2",       "1,2,3",       ",1234567",
        "1234567,",   "123,4567",    ",12345678",  "1234,5678",  "0,0000001",   "00,0",
        "1,5E5",      " 1",          "1 ",         "",           "05.03.2004",  "29.02.1900",
        "29.02.2000", "29.02.2004",  "29.02.2100", "28.02.1900", "01.01.0000",  "31.12.9999",
        "00.01.2000", "01.00.2000",  "32.01.2000", "31.04.2004", "31.13.2004",  "5.3.2004",
        "05.03.04",   "05.03.20040", "05.032004.", "0503.2004.", ".05.03.2004", "05..03.2004",
        "05-03-2004", "05.03.2004 ", " 05.03.2004"};
    // Every short text over the alphabet.
    for (const char a : alphabet) {
        texts.push_back({a});
        for (const char b : alphabet) {
            texts.push_back({a, b});
            for (const char c : alphabet) {
                texts.push_back({a, b, c});
                for (const char d : alphabet)
                    texts.push_back({a, b, c, d});
            }
        }
    }
    // Digits of every length to nine, with a comma at each place, at two places, and each
    // byte in turn replaced by every odd one.
    const std::string digits = "987654321";
    for (std::size_t n = 1; n <= digits.size(); ++n) {
        const std::string plain = digits.substr(0, n);
        texts.push_back(plain);
        texts.push_back(std::string(n - 1, '0') + "7");
        for (std::size_t at = 0; at <= n; ++at) {
            std::string comma = plain;
            comma.insert(at, 1, ',');
            texts.push_back(comma);
            for (std::size_t second = at; second <= comma.size(); ++second)
                texts.push_back(std::string(comma).insert(second, 1, ','));
        }
        for (std::size_t at = 0; at < n; ++at)
            for (const char c : odd + ',') {
                std::string other = plain;
                other[at] = c;
                texts.push_back(other);
            }
    }
    // Dates of every day and month number to 39 over the years of the leap rules, and each
    // byte of one date replaced by every odd one.
    for (const char *year :
         {"0000", "0001", "0004", "1900", "1999", "2000", "2004", "2100", "2400", "9999"})
        for (int day = 0; day < 40; ++day)
            for (int month = 0; month < 40; ++month) {
                char text[16];
                std::snprintf(text, sizeof text, "%02d.%02d.%s", day, month, year);
                texts.push_back(text);
            }
    for (std::size_t at = 0; at < 10; ++at)
        for (const char c : alphabet) {
            std::string other = "29.02.2000";
            other[at] = c;
            texts.push_back(other);
        }
    // And texts of random bytes from the alphabet, mostly digits.
    std::mt19937 random(20240501);
    for (int i = 0; i < 200000; ++i) {
        std::string text(random() % 12, '0');
        for (char &c : text)
            c = random() % 3 ? char('0' + random() % 10) : alphabet[random() % alphabet.size()];
        texts.push_back(text);
    }

    int mismatches = 0;
    for (const std::string &text : texts) {
        const std::string mismatch = plainFormMismatch(text);
        if (!mismatch.empty() && ++mismatches <= 20)
            ADD_FAILURE() << mismatch;
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(DataFormats, PlainDatesMatchTheCalendarOverEveryYear)
{
    for (int year = 0; year <= 9999; ++year)
        for (int month = 0; month <= 13; ++month)
            for (const int day : {0, 1, 28, 29, 30, 31, 32}) {
                char text[16];
                std::snprintf(text, sizeof text, "%02d.%02d.%04d", day, month, year);
                const QDate expected = year > 0 ? QDate(year, month, day) : QDate();
                // Every text of the written form is the plain step's own, also where the
                // general steps would read it to the same day behind its back.
                QDate plain;
                ASSERT_TRUE(Plain::plainDate(QByteArrayView(text), plain)) << text;
                QDate date;
                ASSERT_EQ(readDate(QByteArrayView(text), date), expected.isValid()) << text;
                if (expected.isValid()) {
                    ASSERT_EQ(date, expected) << text;
                }
            }
}

TEST(DataFormats, TwoDecimalForms)
{
    const struct {
        double value;
        const char *fixed;
    } cases[] = {
        {0, "0,00"},
        {1.5, "1,50"},
        {2.675, "2,68"},
        {1.005, "1,01"},
        {-2.675, "-2,68"},
        {0.004, "0,00"},
        {-0.004, "0,00"},
        {0.005, "0,01"},
        {1234567.891, "1234567,89"},
        {999999999, "999999999,00"},
        {0.995, "1,00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(formatFixed2(c.value), QString::fromLatin1(c.fixed)) << c.fixed;

    const QString amount = formatAmount(1234567.891);
    ASSERT_EQ(amount.size(), 12);
    EXPECT_EQ(amount.left(1), QStringLiteral("1"));
    EXPECT_EQ(amount.mid(2, 3), QStringLiteral("234"));
    EXPECT_EQ(amount.mid(6, 3), QStringLiteral("567"));
    EXPECT_EQ(amount.right(3), QStringLiteral(",89"));
    EXPECT_NE(amount.mid(1, 1), QStringLiteral(","));
    EXPECT_EQ(formatAmount(12.5), QStringLiteral("12,50"));

    EXPECT_EQ(roundTo2(2.675), 2.68);
    EXPECT_EQ(roundTo2(-1.005), -1.01);
    EXPECT_EQ(roundTo2(12.344), 12.34);
}

TEST(DataFormats, ChartValuesReadInTheProgramsNumberForm)
{
    EXPECT_EQ(formatShortAmount(7.5), QStringLiteral("7,5"));
    EXPECT_EQ(formatShortAmount(8), QStringLiteral("8"));
    EXPECT_EQ(formatShortAmount(0.25), QStringLiteral("0,25"));
    EXPECT_EQ(formatShortAmount(0.001), QStringLiteral("0"));
    EXPECT_EQ(formatShortAmount(-0.001), QStringLiteral("0"));
    EXPECT_EQ(formatShortAmount(-2.5), QStringLiteral("-2,5"));
    const QString grouped = formatShortAmount(18500.5);
    // The thousands separator is the system's.
    EXPECT_TRUE(grouped.startsWith(QStringLiteral("18")) &&
                grouped.endsWith(QStringLiteral("500,5")))
        << grouped.toStdString();
}

TEST(DataFormats, OneDecimalGroupedForm)
{
    EXPECT_EQ(formatGrouped1(259), QStringLiteral("259,0"));
    EXPECT_EQ(formatGrouped1(0.25), QStringLiteral("0,3"));
    EXPECT_EQ(formatGrouped1(-0.04), QStringLiteral("0,0"));
    const QString grouped = formatGrouped1(11259.96);
    ASSERT_EQ(grouped.size(), 8);
    EXPECT_EQ(grouped.left(2), QStringLiteral("11"));
    EXPECT_EQ(grouped.right(5), QStringLiteral("260,0"));
}

TEST(DataFormats, WholeNumbersRoundHalfToEven)
{
    EXPECT_EQ(roundHalfEven(0.5), 0);
    EXPECT_EQ(roundHalfEven(1.5), 2);
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(-2.5), -2);
    EXPECT_EQ(roundHalfEven(2.51), 3);
}

TEST(DataFormats, MilesAndKilometresConvertAtTheStatuteMile)
{
    EXPECT_EQ(kmToMiles(100), 62);
    EXPECT_EQ(milesToKm(100), 161);
    EXPECT_EQ(milesToKm(1), 2);
    EXPECT_EQ(kmToMiles(0), 0);
    // Far beyond a 32-bit reading: nothing wraps.
    EXPECT_EQ(milesToKm(999999999), 1609343998);
}

TEST(DataFormats, TheProcessLocaleChangesNothing)
{
    const char *previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "C.UTF-8"))
        GTEST_SKIP() << "no other locale to switch to";
    EXPECT_EQ(formatNumber(1.5), QStringLiteral("1,5"));
    EXPECT_EQ(parseNumber(QByteArrayView("1,5")), 1.5);
    EXPECT_FALSE(parseNumber(QByteArrayView("1.5")));
    EXPECT_EQ(formatFixed2(1234.5), QStringLiteral("1234,50"));
    std::setlocale(LC_ALL, saved.c_str());
}
