// The number, date and time forms: what a parser accepts writes back to the same text, and the
// writer's numbers are the C library's 15-digit general form read back by our own parser.
#include "FuzzCheck.h"

#include "archive/DataFormats.h"

#include <charconv>
#include <cstring>
#include <limits>
#include <string>

using namespace DataFormats;

namespace {

// printf's "%.15G" in the file's spelling: decimal comma, no "+" and no leading zeros in the
// exponent.
std::string generalForm(double v)
{
    // The files have no negative zero.
    if (v == 0)
        return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15G", v);
    std::string out;
    for (const char *p = buf; *p; ++p) {
        if (*p == '.') {
            out += ',';
        } else if (*p == 'E') {
            out += 'E';
            ++p;
            if (*p == '-')
                out += '-';
            if (*p == '-' || *p == '+')
                ++p;
            while (*p == '0' && p[1])
                ++p;
            out += p;
            break;
        } else {
            out += *p;
        }
    }
    return out;
}

std::optional<qint32> referenceInteger(QByteArrayView text)
{
    std::string s(text.data(), std::size_t(text.size()));
    if (!s.empty() && s[0] == '+') {
        s.erase(0, 1);
        if (!s.empty() && s[0] == '-')
            return std::nullopt;
    }
    qint32 v = 0;
    const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || res.ec != std::errc() || res.ptr != s.data() + s.size())
        return std::nullopt;
    return v;
}

void checkNumber(double v)
{
    if (!std::isfinite(v))
        return;
    const QString text = formatNumber(v);
    const std::optional<double> back = parseNumber(text.toLatin1());
    FUZZ_CHECK(back);
    FUZZ_CHECK(formatNumber(*back) == text);
    FUZZ_CHECK(parseNumber(formatNumber(*back).toLatin1()) == *back);
    const std::string general = generalForm(v);
    double generalValue = 0;
    std::string dotted = general;
    for (char &c : dotted)
        if (c == ',')
            c = '.';
    // Only where 15 digits round past the largest double does the writer take more.
    if (std::from_chars(dotted.data(), dotted.data() + dotted.size(), generalValue).ec ==
        std::errc())
        FUZZ_CHECK(text.toStdString() == general);
    const std::optional<double> exact = parseNumber(exactNumberChars(v).view());
    FUZZ_CHECK(exact && *exact == v);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView text(reinterpret_cast<const char *>(data), qsizetype(size));

    // The word-at-a-time reading of the plain forms agrees with the general steps, to the bit.
    qint32 i = 7, iForm = 7;
    FUZZ_CHECK(readInteger(text, i) == readIntegerForm(text, iForm) && i == iForm);
    double n = 7, nForm = 7;
    FUZZ_CHECK(readNumber(text, n) == readNumberForm(text, nForm) &&
               std::memcmp(&n, &nForm, sizeof n) == 0);
    QDate d(7, 7, 7), dForm(7, 7, 7);
    FUZZ_CHECK(readDate(text, d) == readDateForm(text, dForm) && d == dForm);

    const std::optional<qint32> integer = parseInteger(text);
    FUZZ_CHECK(integer == referenceInteger(text));
    if (integer)
        FUZZ_CHECK(parseInteger(formatInteger(*integer).toLatin1()) == integer);

    if (const std::optional<double> number = parseNumber(text)) {
        FUZZ_CHECK(std::isfinite(*number) && !text.contains('.'));
        checkNumber(*number);
    }
    if (size >= sizeof(double)) {
        double bits;
        std::memcpy(&bits, data, sizeof bits);
        checkNumber(bits);
    }

    if (const std::optional<QDate> date = parseDate(text)) {
        FUZZ_CHECK(date->year() >= 1 && date->year() <= 9999);
        FUZZ_CHECK(QDate(date->year(), date->month(), date->day()) == *date);
        FUZZ_CHECK(parseDate(formatDate(*date).toLatin1()) == date);
    }
    if (size >= sizeof(qint64)) {
        qint64 day;
        std::memcpy(&day, data, sizeof day);
        const QDate first(1, 1, 1);
        const QDate date = first.addDays(qint64(quint64(day) % 3652059));
        FUZZ_CHECK(formatDate(date) == date.toString(QStringLiteral("dd.MM.yyyy")));
    }
    if (const std::optional<QDateTime> dateTime = parseDateTime(text)) {
        FUZZ_CHECK(dateTime->isValid() && dateTime->time().msec() == 0);
        FUZZ_CHECK(parseDateTime(formatDateTime(*dateTime).toLatin1()) == dateTime);
    }
    return 0;
}
