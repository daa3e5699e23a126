#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

// The number, date and time forms of every file, report and typed entry: decimal comma,
// "dd.mm.yyyy", "hh:nn:ss". They never depend on the process locale; only the thousands
// separator of the grouped amount form comes from the system.
namespace DataFormats {

// A value in its file form as ASCII bytes, built without allocating: the writers put hundreds
// of thousands of them into one file.
struct FormChars {
    std::array<char, 40> data{};
    int size = 0;

    QByteArrayView view() const { return QByteArrayView(data.data(), size); }
    QString toString() const { return QString::fromLatin1(data.data(), size); }
    void put(char c) { data[std::size_t(size++)] = c; }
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
QString formatGrouped1(double value);       // "#,#0.0": one decimal, grouped digits (km, years)
QString formatGroupedInteger(qint64 value); // "#,##": grouped digits, nothing for 0

// The parsers read the file forms. They take the bytes of a line because they run once per
// line of every file. The first three are built inline over the parsers proper below: GCC
// returns a std::optional through the stack, which stalls the processor at every line.
bool readInteger(QByteArrayView text, qint32 &value);
bool readNumber(QByteArrayView text, double &value);
bool readDate(QByteArrayView text, QDate &value);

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

// Date-times are wall-clock times without a zone; keeping them in UTC means no daylight-saving
// gap or overlap can move one. Seconds only, as the files hold them.
QDateTime wallClock(QDate date, QTime time);
QDateTime wallClockNow();

} // namespace DataFormats
