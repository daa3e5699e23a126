#pragma once

#include "platform/WallClock.h"

#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

// The number, date and time forms of every file, report and typed entry: decimal comma,
// "dd.mm.yyyy", "hh:nn:ss". They never depend on the process locale; only the thousands
// separator of the grouped amount form comes from the system.
namespace DataFormats {

// The line break of every file, report and message.
inline const QString CrLf = QStringLiteral("\r\n");
// The line that parts the sections of a message.
inline const QString MessageDivider = QStringLiteral("- - - - -");

// A value in its file form as ASCII bytes, built without allocating: the writers put hundreds
// of thousands of them into one file.
struct FormChars {
    std::array<char, 40> data{};
    int size = 0;

    QByteArrayView view() const { return QByteArrayView(data.data(), size); }
    QString toString() const { return QString::fromLatin1(data.data(), size); }
    // No form comes near the end of the buffer; the test keeps any value within it.
    void put(char c)
    {
        if (std::size_t(size) < data.size())
            data[std::size_t(size++)] = c;
    }
    void append(std::string_view text)
    {
        for (char c : text)
            put(c);
    }
    void append(const FormChars &other)
    {
        append(std::string_view(other.data.data(), std::size_t(other.size)));
    }
    void putTwoDigits(int v)
    {
        if (v >= 0 && v < 10)
            put('0');
        putInteger(v);
    }
    void putInteger(qint64 v)
    {
        const auto res = std::to_chars(data.data() + size, data.data() + data.size(), v);
        size = int(res.ptr - data.data());
    }
};
FormChars dateChars(QDate date);
FormChars timeChars(QTime time);
FormChars dateTimeChars(const QDateTime &dt);
FormChars integerChars(qint64 value);
FormChars numberChars(double value); // the form of formatNumber
// The general form with the fewest digits that read back as exactly this value.
FormChars exactNumberChars(double value);

QString formatDate(QDate date);              // 05.03.2004
QString formatTime(QTime time);              // 14:07:09
QString formatDateTime(const QDateTime &dt); // the date alone at exactly midnight
QString formatInteger(qint64 value);
// The general form with at most 15 significant digits; where 15 digits would round past the
// largest double, the shortest form that reads back.
QString formatNumber(double value);
QString formatFixed2(double value);         // "0.00"
QString formatAmount(double value);         // "#,##0.00"
QString formatShortAmount(double value);    // "#,##0.##": the values of the charts
QString formatGrouped1(double value);       // "#,#0.0": one decimal, grouped digits (km, years)
QString formatGroupedInteger(qint64 value); // "#,##": grouped digits, nothing for 0

// The plain forms every writer of ours puts into the files, read a word at a time: the files
// hold hundreds of thousands of them. Each takes only texts the general parser reads to the
// same value and leaves every other text to it.
namespace Plain {
constexpr int kDaysBefore[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

// An invalid date where there is no such day: a plain QDate travels in a register where an
// optional one would stall on the stack.
inline QDate civilDate(int year, int month, int day)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1)
        return {};
    const auto y = unsigned(year);
    // A year divisible by 100 is divisible by 400 exactly when it is divisible by 16.
    const bool leap = y % 4 == 0 && (y % 100 != 0 || y % 16 == 0);
    if (day > kDaysBefore[month] - kDaysBefore[month - 1] + (month == 2 && leap))
        return {};
    const unsigned before = y - 1;
    return QDate::fromJulianDay(qint64(1721426) + 365 * before + before / 4 - before / 100 +
                                before / 400 + kDaysBefore[month - 1] + (month > 2 && leap) + day -
                                1);
}

// The 1 to 8 bytes of text in one word, the first byte lowest and zeros above the last, read
// without touching a byte outside the text. GCC sees a literal's array behind a view without
// its length and warns of the wider reads that the length rules out.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
inline std::uint64_t shortWord(const unsigned char *p, qsizetype n)
{
    if (n >= 4) {
        std::uint32_t first;
        std::uint32_t last;
        std::memcpy(&first, p, 4);
        std::memcpy(&last, p + n - 4, 4);
        return first | std::uint64_t(last) << (8 * (n - 4));
    }
    return p[0] | std::uint64_t(p[n / 2]) << (8 * (n / 2)) |
           std::uint64_t(p[n - 1]) << (8 * (n - 1));
}
#pragma GCC diagnostic pop

constexpr std::uint64_t kZeros = 0x3030303030303030;

// Whether the eight bytes of w are all digits.
inline bool eightDigits(std::uint64_t w)
{
    // A byte above 0xF9 carries into the next one, but it has failed its own test already.
    return ((w & 0xF0F0F0F0F0F0F0F0) | ((w + 0x0606060606060606) & 0xF0F0F0F0F0F0F0F0) >> 4) ==
           0x3333333333333333;
}

// The number the eight digits of w spell, the first byte the highest digit (Lemire's method).
inline std::uint32_t eightDigitsValue(std::uint64_t w)
{
    w -= kZeros;
    w = w * 10 + (w >> 8);
    return std::uint32_t(((w & 0x000000FF000000FF) * (100 + (1000000ull << 32)) +
                          (w >> 16 & 0x000000FF000000FF) * (1 + (10000ull << 32))) >>
                         32);
}

// The n digits of a short word as eight, behind leading zeros; false when one is no digit.
inline bool shortDigitsValue(std::uint64_t w, qsizetype n, std::uint32_t &value)
{
    const int pad = int(8 * (8 - n));
    w = w << pad | (kZeros & ~(~0ull << pad));
    if (!eightDigits(w))
        return false;
    value = eightDigitsValue(w);
    return true;
}

inline bool plainInteger(QByteArrayView text, qint32 &value)
{
    std::uint32_t v = 0;
    if (text.size() < 1 || text.size() > 8 ||
        !shortDigitsValue(
            shortWord(reinterpret_cast<const unsigned char *>(text.data()), text.size()),
            text.size(), v))
        return false;
    value = qint32(v);
    return true;
}

constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Up to eight digits and commas; the first comma is taken out, and any other fails the digits.
inline bool plainNumber(QByteArrayView text, double &value)
{
    qsizetype n = text.size();
    if (n < 1 || n > 8)
        return false;
    std::uint64_t w = shortWord(reinterpret_cast<const unsigned char *>(text.data()), n);
    const std::uint64_t x = w ^ 0x2C2C2C2C2C2C2C2C;
    // The lowest byte flagged here is the first comma; higher flags may be false.
    const std::uint64_t commas = (x - 0x0101010101010101) & ~x & 0x8080808080808080;
    qsizetype fraction = 0;
    if (commas != 0) {
        if (n == 1)
            return false;
        const int at = __builtin_ctzll(commas) / 8;
        const std::uint64_t below = (1ull << (8 * at)) - 1;
        w = (w & below) | (w >> 8 & ~below);
        fraction = n - 1 - at;
        --n;
    }
    std::uint32_t mantissa = 0;
    if (!shortDigitsValue(w, n, mantissa))
        return false;
    value = double(mantissa) / kPow10[fraction];
    return true;
}

inline bool plainDate(QByteArrayView text, QDate &value)
{
    if (text.size() != 10)
        return false;
    const auto *t = reinterpret_cast<const unsigned char *>(text.data());
    std::uint64_t w;
    std::memcpy(&w, t, 8);
    // "dd.mm.yy", then "yy": the dots stand in for zeros while the digits are tested.
    constexpr std::uint64_t kDots = 0x0000FF0000FF0000;
    if ((w & kDots) != (0x2E2E2E2E2E2E2E2E & kDots))
        return false;
    w = (w & ~kDots) | (kZeros & kDots);
    const unsigned y2 = unsigned(t[8]) - '0';
    const unsigned y3 = unsigned(t[9]) - '0';
    if (!eightDigits(w) || y2 > 9 || y3 > 9)
        return false;
    // Every byte now holds its digit and the next one as a two-digit number.
    w -= kZeros;
    w = w * 10 + (w >> 8);
    value =
        civilDate(int((w >> 48 & 0xFF) * 100 + y2 * 10 + y3), int(w >> 24 & 0xFF), int(w & 0xFF));
    return true;
}

} // namespace Plain

// The parsers read the file forms. They take the bytes of a line because they run once per
// line of every file. The three parse functions are built inline over them: GCC returns a
// std::optional through the stack, which stalls the processor at every line. The *Form ones
// are the general steps alone.
bool readIntegerForm(QByteArrayView text, qint32 &value);
bool readNumberForm(QByteArrayView text, double &value);
bool readDateForm(QByteArrayView text, QDate &value);

inline bool readInteger(QByteArrayView text, qint32 &value)
{
    return Plain::plainInteger(text, value) || readIntegerForm(text, value);
}
inline bool readNumber(QByteArrayView text, double &value)
{
    return Plain::plainNumber(text, value) || readNumberForm(text, value);
}
inline bool readDate(QByteArrayView text, QDate &value)
{
    if (Plain::plainDate(text, value))
        return value.isValid();
    return readDateForm(text, value);
}

inline std::optional<qint32> parseInteger(QByteArrayView text)
{
    qint32 value = 0;
    return readInteger(text, value) ? std::optional<qint32>(value) : std::nullopt;
}

inline std::optional<double> parseNumber(QByteArrayView text)
{
    double value = 0;
    return readNumber(text, value) ? std::optional<double>(value) : std::nullopt;
}

inline std::optional<QDate> parseDate(QByteArrayView text)
{
    QDate value;
    return readDate(text, value) ? std::optional<QDate>(value) : std::nullopt;
}

std::optional<QDateTime> parseDateTime(QByteArrayView text);

// Whole-number rounding, halves to the even neighbour (miles, 90 % of a life).
qint64 roundHalfEven(double value);

// Odometer readings are kept in kilometres; a vehicle may show and take them in statute miles.
// Both conversions round half to even.
qint64 milesToKm(double miles);
qint64 kmToMiles(double km);

// Half away from zero on the value's decimal digits, not on its binary approximation:
// 2.675 gives 2.68.
double roundTo2(double value);

// The files' date-times are wall-clock times.
using ::wallClock;
using ::wallClockNow;

} // namespace DataFormats
