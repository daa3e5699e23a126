#include "archive/DataFormats.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace DataFormats {

namespace {

QString latin(const char *s, qsizetype n)
{
    return QString::fromLatin1(s, n);
}

// The value as 15 significant decimal digits: value = d1.d2...d15 * 10^exp.
struct Decimal {
    bool negative = false;
    std::array<char, 20> digits{}; // the first non-zero unless the value is zero
    int count = 0;
    int exp = 0;
};

// With `exact`, the fewest digits that read back as the value itself instead.
Decimal toDecimal(double value, bool exact = false)
{
    char buf[64];
    auto res = exact
                   ? std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific)
                   : std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    // Next to the largest double, 15 digits can round past it: such a number would never read
    // back, so it gets the exact digits.
    double back = 0;
    if (!exact && std::string_view(buf, std::size_t(res.ptr - buf)).ends_with("e+308") &&
        std::from_chars(buf, res.ptr, back).ec == std::errc::result_out_of_range)
        res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    Decimal d;
    const char *p = buf;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    for (; p < res.ptr && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            d.digits[std::size_t(d.count++)] = *p;
    int exp = 0;
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), res.ptr, exp);
    d.exp = exp;
    return d;
}

// Rounds |value| * 10^decimals half away from zero on its 15 decimal digits.
std::optional<long long> scaled(double value, int decimals, bool &negative)
{
    const Decimal d = toDecimal(value);
    negative = d.negative;
    const int keep = d.exp + 1 + decimals; // digits up to the last decimal kept
    if (keep > 17)
        return std::nullopt;
    if (keep < 0)
        return 0;
    long long n = 0;
    for (int i = 0; i < keep; ++i)
        n = n * 10 + (i < d.count ? d.digits[std::size_t(i)] - '0' : 0);
    if (keep < d.count && d.digits[std::size_t(keep)] >= '5')
        ++n;
    return n;
}

QString groupSeparator()
{
    QString group = QLocale::system().groupSeparator();
    // Where the system groups with the decimal comma itself, amounts would be unreadable.
    if (group == QStringLiteral(","))
        group = QString(QChar(0x00A0));
    return group;
}

QString fixed(double value, int decimals, const QString &group)
{
    if (!std::isfinite(value))
        return formatNumber(value);
    bool negative = false;
    const std::optional<long long> n = scaled(value, decimals, negative);
    std::string whole;
    std::string frac;
    if (n) {
        long long unit = 1;
        for (int i = 0; i < decimals; ++i)
            unit *= 10;
        whole = std::to_string(*n / unit);
        frac = std::to_string(*n % unit);
        frac.insert(0, std::size_t(decimals) - frac.size(), '0');
        negative = negative && *n != 0;
    } else {
        char buf[400];
        const int len = std::snprintf(buf, sizeof buf, "%.*f", decimals, std::fabs(value));
        whole.assign(buf, std::size_t(len - decimals - 1));
        frac.assign(buf + len - decimals, std::size_t(decimals));
    }
    QString out;
    if (negative)
        out += u'-';
    const auto w = qsizetype(whole.size());
    for (qsizetype i = 0; i < w; ++i) {
        if (!group.isEmpty() && i > 0 && (w - i) % 3 == 0)
            out += group;
        out += QChar(char16_t(whole[std::size_t(i)]));
    }
    out += u',';
    out += latin(frac.data(), qsizetype(frac.size()));
    return out;
}

QByteArrayView trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && (text.front() == ' ' || text.front() == '\t'))
        text = text.sliced(1);
    while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\t'))
        text.chop(1);
    return text;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads 1 to maxDigits digits at text[pos], moving pos past them.
std::optional<int> digitsAt(QByteArrayView text, qsizetype &pos, int maxDigits)
{
    int v = 0;
    int n = 0;
    while (pos < text.size() && isDigit(text[pos]) && n < maxDigits) {
        v = v * 10 + (text[pos] - '0');
        ++pos;
        ++n;
    }
    if (n == 0)
        return std::nullopt;
    return v;
}

// The days of the proleptic Gregorian calendar for the years 1 to 9999, as QDate counts them,
// without the calendar object QDate asks for every date: the files hold hundreds of thousands.
// The algorithms are Howard Hinnant's, counted here from 1 March of year 0.
constexpr qint64 kJulianDayOfMarch0 = 1721120;
constexpr qint64 kFirstJulianDay = 1721426; // 1 January 0001
constexpr qint64 kLastJulianDay = 5373484;  // 31 December 9999

void civilParts(QDate date, int &year, int &month, int &day)
{
    const qint64 jd = date.toJulianDay();
    if (!date.isValid() || jd < kFirstJulianDay || jd > kLastJulianDay) {
        date.getDate(&year, &month, &day);
        return;
    }
    const int z = int(jd - kJulianDayOfMarch0);
    const int era = z / 146097;
    const int dayOfEra = z - era * 146097;
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int m = (5 * dayOfYear + 2) / 153;
    day = dayOfYear - (153 * m + 2) / 5 + 1;
    month = m < 10 ? m + 3 : m - 9;
    year = yearOfEra + era * 400 + (month <= 2);
}

QDate dateAt(QByteArrayView text, qsizetype &pos)
{
    // The form every writer of ours uses, read without the general steps.
    if (pos == 0 && text.size() >= 10 && (text.size() == 10 || !isDigit(text[10]))) {
        const auto *t = reinterpret_cast<const unsigned char *>(text.data());
        auto digit = [t](int i) { return unsigned(t[i]) - '0'; };
        const unsigned d0 = digit(0), d1 = digit(1), m0 = digit(3), m1 = digit(4);
        const unsigned y0 = digit(6), y1 = digit(7), y2 = digit(8), y3 = digit(9);
        const bool digits = (d0 < 10) & (d1 < 10) & (m0 < 10) & (m1 < 10) & (y0 < 10) & (y1 < 10) &
                            (y2 < 10) & (y3 < 10);
        if (digits & (t[2] == '.') & (t[5] == '.')) {
            const QDate date = Plain::civilDate(int(y0 * 1000 + y1 * 100 + y2 * 10 + y3),
                                                int(m0 * 10 + m1), int(d0 * 10 + d1));
            if (date.isValid())
                pos = 10;
            return date;
        }
    }
    const auto day = digitsAt(text, pos, 2);
    if (!day || pos >= text.size() || text[pos++] != '.')
        return {};
    const auto month = digitsAt(text, pos, 2);
    if (!month || pos >= text.size() || text[pos++] != '.')
        return {};
    const qsizetype yearStart = pos;
    const auto year = digitsAt(text, pos, 4);
    if (!year || pos - yearStart != 4)
        return {};
    return Plain::civilDate(*year, *month, *day);
}

} // namespace

FormChars dateChars(QDate date)
{
    FormChars out;
    int year = 0, month = 0, day = 0;
    civilParts(date, year, month, day);
    if (year >= 1 && year <= 9999) {
        const auto digit = [](int v) { return char('0' + v); };
        out.data = {digit(day / 10),    digit(day % 10),        '.',
                    digit(month / 10),  digit(month % 10),      '.',
                    digit(year / 1000), digit(year / 100 % 10), digit(year / 10 % 10),
                    digit(year % 10)};
        out.size = 10;
        return out;
    }
    out.putTwoDigits(day);
    out.put('.');
    out.putTwoDigits(month);
    out.put('.');
    if (year >= 0 && year < 1000)
        for (int scale = 1000; scale > 1; scale /= 10)
            if (year < scale)
                out.put('0');
    out.putInteger(year);
    return out;
}

FormChars timeChars(QTime time)
{
    FormChars out;
    out.putTwoDigits(time.hour());
    out.put(':');
    out.putTwoDigits(time.minute());
    out.put(':');
    out.putTwoDigits(time.second());
    return out;
}

FormChars dateTimeChars(const QDateTime &dt)
{
    FormChars out = dateChars(dt.date());
    const QTime t = dt.time();
    if (t.hour() != 0 || t.minute() != 0 || t.second() != 0) {
        out.put(' ');
        out.append(timeChars(t));
    }
    return out;
}

FormChars integerChars(qint64 value)
{
    FormChars out;
    out.putInteger(value);
    return out;
}

namespace {

FormChars generalChars(double value, bool exact)
{
    FormChars out;
    if (std::isnan(value)) {
        out.append("NAN");
        return out;
    }
    if (std::isinf(value)) {
        out.append(value > 0 ? "INF" : "-INF");
        return out;
    }
    if (value == 0) {
        out.put('0');
        return out;
    }
    // Most amounts and litres are the double nearest to a number of hundredths. Their 15 digits
    // are those hundredths exactly, since a double's error is far below the 15th digit.
    const double hundredths = value * 100;
    if (!exact && std::fabs(hundredths) < 1e15) {
        // Rounded by hand, since std::llround is a library call; a count one off fails the
        // comparison below and takes the general way.
        const auto n = static_cast<long long>(hundredths + (hundredths < 0 ? -0.5 : 0.5));
        if (double(n) / 100 == value) {
            if (n < 0)
                out.put('-');
            const long long whole = std::llabs(n) / 100;
            const int fraction = int(std::llabs(n) % 100);
            out.putInteger(whole);
            if (fraction != 0) {
                out.put(',');
                out.put(char('0' + fraction / 10));
                if (fraction % 10 != 0)
                    out.put(char('0' + fraction % 10));
            }
            return out;
        }
    }
    Decimal d = toDecimal(value, exact);
    while (d.count > 1 && d.digits[std::size_t(d.count - 1)] == '0')
        --d.count;
    const std::string_view digits(d.digits.data(), std::size_t(d.count));
    if (d.negative)
        out.put('-');
    const int n = d.count;
    if (d.exp < -4 || d.exp >= 15) {
        out.put(digits[0]);
        if (n > 1) {
            out.put(',');
            out.append(digits.substr(1));
        }
        out.put('E');
        out.putInteger(d.exp);
    } else if (d.exp >= 0) {
        const int whole = d.exp + 1;
        for (int i = 0; i < whole; ++i)
            out.put(i < n ? digits[std::size_t(i)] : '0');
        if (n > whole) {
            out.put(',');
            out.append(digits.substr(std::size_t(whole)));
        }
    } else {
        out.append("0,");
        for (int i = 0; i < -d.exp - 1; ++i)
            out.put('0');
        out.append(digits);
    }
    return out;
}

} // namespace

FormChars numberChars(double value)
{
    return generalChars(value, false);
}

FormChars exactNumberChars(double value)
{
    return generalChars(value, true);
}

QString formatDate(QDate date)
{
    return dateChars(date).toString();
}

QString formatTime(QTime time)
{
    return timeChars(time).toString();
}

QString formatDateTime(const QDateTime &dt)
{
    return dateTimeChars(dt).toString();
}

QString formatInteger(qint64 value)
{
    return integerChars(value).toString();
}

QString formatNumber(double value)
{
    return numberChars(value).toString();
}

QString formatFixed2(double value)
{
    return fixed(value, 2, QString());
}

QString formatAmount(double value)
{
    return fixed(value, 2, groupSeparator());
}

QString formatShortAmount(double value)
{
    QString s = formatAmount(value);
    while (s.endsWith(u'0'))
        s.chop(1);
    if (s.endsWith(u','))
        s.chop(1);
    if (s == QStringLiteral("-0"))
        s = QStringLiteral("0");
    return s;
}

QString formatGrouped1(double value)
{
    return fixed(value, 1, groupSeparator());
}

QString formatGroupedInteger(qint64 value)
{
    if (value == 0)
        return {};
    const QString amount = fixed(double(value), 2, groupSeparator());
    return amount.left(amount.size() - 3);
}

bool readIntegerForm(QByteArrayView text, qint32 &value)
{
    const char *p = text.data();
    const char *end = p + text.size();
    bool negative = false;
    if (p != end && (*p == '-' || *p == '+')) {
        negative = *p == '-';
        ++p;
    }
    if (p == end)
        return false;
    while (end - p > 1 && *p == '0')
        ++p;
    // Past the leading zeros, ten digits at most can fit; then no digit can overflow the sum.
    if (end - p > 10)
        return false;
    qint64 v = 0;
    bool other = false;
    for (; p != end; ++p) {
        const unsigned digit = unsigned(static_cast<unsigned char>(*p)) - '0';
        other |= digit > 9;
        v = v * 10 + (digit > 9 ? 0 : digit);
    }
    if (other)
        return false;
    if (negative)
        v = -v;
    if (v > std::numeric_limits<qint32>::max() || v < std::numeric_limits<qint32>::min())
        return false;
    value = qint32(v);
    return true;
}

bool readNumberForm(QByteArrayView text, double &value)
{
    text = trimmed(text);
    qsizetype pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        negative = text[pos] == '-';
        ++pos;
    }
    const qsizetype start = pos;
    long long mantissa = 0;
    int digits = 0;
    qsizetype comma = -1;
    for (; pos < text.size(); ++pos) {
        const unsigned digit = unsigned(static_cast<unsigned char>(text[pos])) - '0';
        if (digit < 10) {
            // Beyond 15 digits the mantissa is not used; it only must not overflow.
            if (digits < 18)
                mantissa = mantissa * 10 + digit;
            ++digits;
        } else if (text[pos] == ',' && comma < 0) {
            comma = pos;
        } else {
            break;
        }
    }
    const qsizetype fractionDigits = comma < 0 ? 0 : pos - comma - 1;
    if (digits == 0)
        return false;
    const bool exponent = pos < text.size();
    if (exponent) {
        if (text[pos] != 'e' && text[pos] != 'E')
            return false;
        ++pos;
        if (pos < text.size() && (text[pos] == '-' || text[pos] == '+'))
            ++pos;
        const qsizetype expStart = pos;
        while (pos < text.size() && isDigit(text[pos]))
            ++pos;
        if (pos == expStart || pos != text.size())
            return false;
    }
    // Both operands exact and the quotient correctly rounded: the common case needs no strtod.
    if (!exponent && digits <= 15 && fractionDigits <= 22) {
        const double v = double(mantissa) / Plain::kPow10[fractionDigits];
        value = negative ? -v : v;
        return true;
    }
    std::string plain = negative ? "-" : "";
    plain.append(text.data() + start, std::size_t(text.size() - start));
    for (char &c : plain)
        if (c == ',')
            c = '.';
    double v = 0;
    const auto res = std::from_chars(plain.data(), plain.data() + plain.size(), v);
    if (res.ec != std::errc() || res.ptr != plain.data() + plain.size() || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

bool readDateForm(QByteArrayView text, QDate &value)
{
    text = trimmed(text);
    qsizetype pos = 0;
    value = dateAt(text, pos);
    return value.isValid() && pos == text.size();
}

std::optional<QDateTime> parseDateTime(QByteArrayView text)
{
    text = trimmed(text);
    qsizetype pos = 0;
    const QDate date = dateAt(text, pos);
    if (!date.isValid())
        return std::nullopt;
    if (pos == text.size())
        return wallClock(date, QTime(0, 0));
    if (text[pos] != ' ')
        return std::nullopt;
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    const auto hour = digitsAt(text, pos, 2);
    if (!hour || pos >= text.size() || text[pos++] != ':')
        return std::nullopt;
    const auto minute = digitsAt(text, pos, 2);
    if (!minute)
        return std::nullopt;
    int second = 0;
    if (pos < text.size()) {
        if (text[pos++] != ':')
            return std::nullopt;
        const auto s = digitsAt(text, pos, 2);
        if (!s || pos != text.size())
            return std::nullopt;
        second = *s;
    }
    const QTime time(*hour, *minute, second);
    if (!time.isValid())
        return std::nullopt;
    return wallClock(date, time);
}

qint64 roundHalfEven(double value)
{
    return qint64(std::nearbyint(value));
}

namespace {
constexpr double kKmPerMile = 1.609344;
}

qint64 milesToKm(double miles)
{
    return roundHalfEven(miles * kKmPerMile);
}

qint64 kmToMiles(double km)
{
    return roundHalfEven(km / kKmPerMile);
}

double roundTo2(double value)
{
    if (!std::isfinite(value))
        return value;
    bool negative = false;
    const std::optional<long long> n = scaled(value, 2, negative);
    if (!n)
        return value;
    const double v = double(*n) / 100.0;
    return negative ? -v : v;
}

} // namespace DataFormats
