#include "accessories/CalcEngine.h"

#include <QDate>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

using namespace CalcEngine;

namespace {

constexpr qint64 kJulianDayZero = 2415019; // 30 December 1899
constexpr double kFirstDay = -693593;      // 1 January of the year 1
constexpr double kEndDay = 2958466;        // 1 January of the year 10000

// A whole number as the date, time and panel readers take it: optional sign and digits.
std::optional<qint32> wholeNumber(QStringView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    qint64 v = 0;
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i]))
            return std::nullopt;
        v = v * 10 + (text[i].unicode() - u'0');
        if (v > (qint64(1) << 31))
            return std::nullopt;
    }
    v = negative ? -v : v;
    if (v > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(v);
}

// A moment counted straight on, days and time alike, in the form whose fraction is the time.
double fromLinear(double moment)
{
    if (moment >= 0)
        return moment;
    const double day = std::floor(moment);
    return day - (moment - day);
}

qint64 floorDiv(qint64 a, qint64 b)
{
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

} // namespace

namespace CalcEngine {

std::optional<Moment> decodeMoment(double value)
{
    if (!(value >= kFirstDay && value < kEndDay))
        return std::nullopt;
    const auto total = qint64(std::nearbyint(value * double(kMsPerDay)));
    const QDate date = QDate::fromJulianDay(kJulianDayZero + total / kMsPerDay);
    if (date.year() < 1 || date.year() > 9999)
        return std::nullopt;
    return Moment{date, std::abs(total) % kMsPerDay};
}

double dayNumber(QDate date)
{
    return double(date.toJulianDay() - kJulianDayZero);
}

} // namespace CalcEngine

std::optional<QString> CalcDateToStr(double value)
{
    const std::optional<Moment> m = decodeMoment(value);
    if (!m)
        return std::nullopt;
    return QString::asprintf("%04d/%02d/%02d", m->date.year(), m->date.month(), m->date.day());
}

std::optional<QString> CalcTimeToStr(double value)
{
    const std::optional<Moment> m = decodeMoment(value);
    if (!m)
        return std::nullopt;
    const qint64 ms = m->ms;
    return QString::asprintf("%02d:%02d:%02d.%03d", int(ms / 3600000), int(ms / 60000 % 60),
                             int(ms / 1000 % 60), int(ms % 1000));
}

std::optional<QString> CalcStampToStr(double value)
{
    const std::optional<QString> date = CalcDateToStr(value);
    const std::optional<QString> time = CalcTimeToStr(value);
    if (!date || !time)
        return std::nullopt;
    return *date + u' ' + *time;
}

std::optional<double> CalcStrToDate(const QString &text)
{
    QString t = trimmed(text);
    if (t.startsWith(u'"'))
        t.remove(0, 1);
    if (t.endsWith(u'"'))
        t.chop(1);
    t.replace(QStringLiteral(" /"), QStringLiteral("/"));
    t.replace(QStringLiteral("/ "), QStringLiteral("/"));
    t = trimmed(t);
    if (t.isEmpty() || !isDigit(t[0]))
        return 0.0;
    if (const qsizetype blank = t.indexOf(u' '); blank > 0)
        t.truncate(blank);
    // A part that is no whole number counts as 1.
    auto part = [](const QString &s) -> qint64 { return wholeNumber(trimmed(s)).value_or(1); };
    qint64 year = 0;
    qint64 month = 1;
    qint64 day = 1;
    const qsizetype slash = t.indexOf(u'/');
    if (slash < 0) {
        year = part(t);
    } else {
        year = part(t.left(slash));
        const QString rest = t.mid(slash + 1);
        if (const qsizetype second = rest.indexOf(u'/'); second > 0) {
            month = part(rest.left(second));
            day = part(rest.mid(second + 1));
        } else {
            day = part(rest);
        }
    }
    year += floorDiv(month - 1, 12);
    month = month - 1 - floorDiv(month - 1, 12) * 12 + 1;
    if (year < 1)
        return kFirstDay;
    if (year > 9999)
        return std::nullopt;
    return std::max(kFirstDay, dayNumber(QDate(int(year), int(month), 1)) + double(day - 1));
}

std::optional<int> CalcDaysInMonth(double value)
{
    const std::optional<Moment> m = decodeMoment(value);
    if (!m)
        return std::nullopt;
    if (m->date == QDate(1, 1, 1))
        return 0;
    return m->date.daysInMonth();
}

double CalcStrToTime(const QString &text)
{
    QString t = trimmed(text);
    if (t.startsWith(u'"'))
        t.remove(0, 1);
    if (t.endsWith(u'"'))
        t.chop(1);
    t = trimmed(t);
    t.replace(QStringLiteral("  "), QStringLiteral(" "));
    for (const char16_t sep : {u'/', u':', u'.'}) {
        t.replace(u' ' + QString(QChar(sep)), QString(QChar(sep)));
        t.replace(QString(QChar(sep)) + u' ', QString(QChar(sep)));
    }
    if (const qsizetype blank = t.indexOf(u' '); blank > 0)
        t = trimmed(t.mid(blank + 1));
    if (t.isEmpty() || !(t[0] == u'-' || isDigit(t[0])))
        return 0;
    // A part that is no whole number counts as 0.
    auto part = [](const QString &s) -> double { return wholeNumber(trimmed(s)).value_or(0); };
    double hours = 0;
    double minutes = 0;
    double seconds = 0;
    double ms = 0;
    const qsizetype first = t.indexOf(u':');
    if (first <= 0) {
        hours = part(t);
    } else {
        hours = part(t.left(first));
        const QString rest = t.mid(first + 1);
        const qsizetype second = rest.indexOf(u':');
        if (second < 0) {
            minutes = part(rest);
        } else {
            minutes = part(rest.left(second));
            const QString last = rest.mid(second + 1);
            const qsizetype point = last.indexOf(u'.');
            seconds = part(point < 0 ? last : last.left(point));
            if (point >= 0)
                ms = part(last.mid(point + 1));
        }
    }
    return hours / 24 + minutes / 1440 + seconds / 86400 + ms / 86400000;
}

std::optional<double> CalcStrToStamp(const QString &text)
{
    const QString t = trimmed(text);
    if (!t.contains(u'/'))
        return t.contains(u':') ? std::optional<double>(CalcStrToTime(t)) : CalcStrToDate(t);
    const std::optional<double> date = CalcStrToDate(t);
    if (!date || !t.contains(u':'))
        return date;
    return fromLinear(*date + CalcStrToTime(t));
}

QString IntToBase(qint32 n, int base)
{
    if (base < 2 || base > 16)
        return {};
    static const char digits[] = "0123456789ABCDEF";
    qint64 v = std::abs(qint64(n));
    QString out;
    do {
        out.prepend(QChar(char16_t(digits[v % base])));
        v /= base;
    } while (v > 0);
    if (n < 0)
        out.prepend(u'-');
    return out;
}

qint32 BaseToInt(const QString &text, int base)
{
    if (base < 2 || base > 16)
        return -1;
    qsizetype start = 0;
    while (start < text.size() && text[start] == u'0')
        ++start;
    qint64 value = 0;
    qint64 place = 1; // beyond the 32-bit range once it exceeds it
    constexpr qint64 limit = std::numeric_limits<qint32>::max();
    for (qsizetype i = text.size() - 1; i >= start; --i) {
        const char16_t c = text[i].unicode();
        int digit = 0;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        else if (c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else
            return -1;
        if (digit > 0) {
            if (place > limit)
                return -1;
            value += digit * place;
            if (value > limit)
                return -1;
        }
        place = std::min(place * base, limit + 1);
    }
    return qint32(value);
}
