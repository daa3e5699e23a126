#include "accessories/uCalcCore.h"

#include "archive/Cp1250.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>
#include <vector>

namespace {

constexpr qint64 kJulianDayZero = 2415019; // 30 December 1899
constexpr double kFirstDay = -693593;      // 1 January of the year 1
constexpr double kEndDay = 2958466;        // 1 January of the year 10000
constexpr qint64 kMsPerDay = 86400000;

// No formula may exhaust the stack, the memory or the user's patience: eval and assignments nest
// at most this deep, the parser and evaluator levels of all nested engines together are limited,
// no value grows beyond a million characters, and one evaluation does a bounded amount of work
// (a unit is a node or sixteen characters handled).
constexpr int kMaxNesting = 64;
constexpr int kMaxDepth = 1000;
constexpr qsizetype kMaxText = qsizetype(1) << 20;
constexpr qint64 kMaxWork = 50'000'000;

const QString kInvalidFormule = QStringLiteral("invalid formule");
const QString kCarrier = QStringLiteral("@@");

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// Blanks and control characters, as every trim of the engine takes them.
bool isBlank(QChar c)
{
    return c.unicode() <= 32;
}

QString trimmedLeft(const QString &s)
{
    qsizetype i = 0;
    while (i < s.size() && isBlank(s[i]))
        ++i;
    return s.mid(i);
}

QString trimmedRight(const QString &s)
{
    qsizetype n = s.size();
    while (n > 0 && isBlank(s[n - 1]))
        --n;
    return s.left(n);
}

QString trimmed(const QString &s)
{
    return trimmedLeft(trimmedRight(s));
}

// A formula kept as text, "[ sin(x)+5 ]", without its square brackets.
QString unbracketed(const QString &text)
{
    QString t = trimmed(text);
    if (t.size() >= 2 && t.startsWith(u'[') && t.endsWith(u']'))
        t = trimmed(t.mid(1, t.size() - 2));
    return t;
}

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

// Optional sign, digits, optionally a point and digits, optionally an exponent.
bool isNumberForm(QStringView t)
{
    qsizetype i = 0;
    const qsizetype n = t.size();
    auto digits = [&] {
        const qsizetype from = i;
        while (i < n && isDigit(t[i]))
            ++i;
        return i > from;
    };
    if (i < n && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    if (!digits())
        return false;
    if (i < n && t[i] == u'.') {
        ++i;
        if (!digits())
            return false;
    }
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        if (i < n && (t[i] == u'+' || t[i] == u'-'))
            ++i;
        if (!digits())
            return false;
    }
    return i == n;
}

locale_t cLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return c;
}

struct Moment {
    QDate date;
    qint64 ms; // of the day
};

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

// The wild-card masks: "*" any run, "?" any one character, "[a-z]" and "[!a-z]" sets.
struct MaskItem {
    enum Type : quint8 { Star, Any, Literal, Set };
    explicit MaskItem(Type t, QChar literal = QChar()) : type(t), c(literal) {}

    Type type;
    bool negated = false;
    QChar c;
    std::vector<std::pair<QChar, QChar>> ranges;

    bool matches(QChar t) const
    {
        if (type == Any)
            return true;
        if (type == Literal)
            return t == c;
        bool in = false;
        for (const auto &[lo, hi] : ranges)
            in = in || (t >= lo && t <= hi);
        return in != negated;
    }
};

// Nothing for a set without its "]".
std::optional<std::vector<MaskItem>> compileMask(QStringView p)
{
    std::vector<MaskItem> out;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const QChar c = p[i];
        if (c == u'*') {
            if (out.empty() || out.back().type != MaskItem::Star)
                out.emplace_back(MaskItem::Star);
        } else if (c == u'?') {
            out.emplace_back(MaskItem::Any);
        } else if (c == u'[') {
            MaskItem set(MaskItem::Set);
            ++i;
            if (i < p.size() && p[i] == u'!') {
                set.negated = true;
                ++i;
            }
            for (; i < p.size() && p[i] != u']'; ++i) {
                QChar hi = p[i];
                const QChar lo = hi;
                if (i + 2 < p.size() && p[i + 1] == u'-' && p[i + 2] != u']') {
                    hi = p[i + 2];
                    i += 2;
                }
                set.ranges.emplace_back(lo, hi);
            }
            if (i == p.size())
                return std::nullopt;
            out.push_back(std::move(set));
        } else {
            out.emplace_back(MaskItem::Literal, c);
        }
    }
    return out;
}

// Backtracks only to the last star, so the work is at most the product of both lengths; nothing
// when that work would go beyond `allowance` steps.
std::optional<bool> matchMask(const std::vector<MaskItem> &mask, QStringView t, qint64 allowance)
{
    const auto m = qsizetype(mask.size());
    qsizetype i = 0;
    qsizetype p = 0;
    qsizetype starP = -1;
    qsizetype starI = 0;
    while (i < t.size()) {
        if (--allowance < 0)
            return std::nullopt;
        if (p < m && mask[std::size_t(p)].type == MaskItem::Star) {
            starP = p++;
            starI = i;
        } else if (p < m && mask[std::size_t(p)].matches(t[i])) {
            ++i;
            ++p;
        } else if (starP >= 0) {
            p = starP + 1;
            i = ++starI;
        } else {
            return false;
        }
    }
    while (p < m && mask[std::size_t(p)].type == MaskItem::Star)
        ++p;
    return p == m;
}

const QHash<QString, int> &functionCodes()
{
    static const QHash<QString, int> codes = [] {
        const std::pair<const char *, int> table[] = {
            {"cos", 11},
            {"sin", 12},
            {"tg", 13},
            {"ctg", 14},
            {"abs", 15},
            {"sign", 16},
            {"sqrt", 17},
            {"ln", 18},
            {"exp", 19},
            {"arcsin", 20},
            {"arccos", 21},
            {"arctg", 22},
            {"arcctg", 23},
            {"sh", 24},
            {"ch", 25},
            {"th", 26},
            {"cth", 27},
            {"heaviside", 28},
            {"h", 28},
            {"existvar", 29},
            {"freevar", 30},
            {"lastday", 32},
            {"frac", 33},
            {"trunc", 34},
            {"length", 35},
            {"trimleft", 38},
            {"trimright", 39},
            {"trim", 41},
            {"eval", 42},
            {"char", 43},
            {"ascii", 44},
            {"upper", 45},
            {"lower", 46},
            {"not", 47},
            {"weekday", 48},
            {"month", 49},
            {"year", 50},
            {"day", 51},
            {"hour", 52},
            {"minute", 53},
            {"sec", 54},
            {"strtostamp", 55},
            {"stamptodatestr", 56},
            {"stamptotimestr", 57},
            {"stamptostr", 58},
            {"copy", 60},
            {"copyto", 61},
            {"pos", 62},
            {"delete", 63},
            {"replace", 64},
            {"maxval", 65},
            {"minval", 66},
            {"sumval", 67},
            {"avgval", 68},
            {"iff", 69},
            {"insert", 70},
            {"numbase", 71},
            {"basenum", 72},
            {"string", 196},
            {"numeric", 197},
            {"logic", 198},
        };
        QHash<QString, int> h;
        for (const auto &[name, code] : table)
            h.insert(QString::fromLatin1(name) + u'(', code);
        return h;
    }();
    return codes;
}

const QHash<QString, int> &keywordCodes()
{
    static const QHash<QString, int> codes = {
        {QStringLiteral("and"), 210},  {QStringLiteral("div"), 200},
        {QStringLiteral("like"), 230}, {QStringLiteral("mod"), 201},
        {QStringLiteral("or"), 211},   {QStringLiteral("wildcard"), 231},
    };
    return codes;
}

// The kind a node's operation gives its result; other operations leave the kind as it is.
quint8 kindOf(quint32 op, quint8 kind)
{
    if ((op >= 3 && op <= 6) || (op >= 10 && op <= 35) || op == 44 || (op >= 47 && op <= 55) ||
        op == 62 || (op >= 65 && op <= 68) || op == 72 || op == 197 || op == 198 || op == 200 ||
        op == 201 || op == 210 || op == 211 || (op >= 220 && op <= 225))
        return 1;
    if (op == 38 || op == 39 || op == 41 || op == 43 || op == 45 || op == 46 ||
        (op >= 56 && op <= 58) || op == 60 || op == 61 || op == 64 || (op >= 69 && op <= 71) ||
        op == 196 || op == 202)
        return 2;
    return kind;
}

int minimumArguments(quint32 op)
{
    return op == 64 || op == 69 || op == 70 ? 3 : 2;
}

QString truth(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

// ---- Date, time and number bases ----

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

// ---- The engine ----

struct CalcNode {
    quint32 Op = 0;
    QString Text;
    std::unique_ptr<CalcNode> Left;
    std::unique_ptr<CalcNode> Right;
    quint8 Kind = 0;

    ~CalcNode()
    {
        // A long chain of operators must not be freed by one recursion per node.
        std::vector<std::unique_ptr<CalcNode>> pending;
        auto take = [&](std::unique_ptr<CalcNode> &child) {
            if (child)
                pending.push_back(std::move(child));
        };
        take(Left);
        take(Right);
        while (!pending.empty()) {
            std::unique_ptr<CalcNode> n = std::move(pending.back());
            pending.pop_back();
            take(n->Left);
            take(n->Right);
        }
    }
};

struct TCalcul::Budget {
    int depth = 0;
    qint64 work = 0;
    bool exhausted = false;

    // One level of the parser or the evaluator, for as long as it lives.
    class Level {
    public:
        explicit Level(Budget &b) : m_b(b)
        {
            if (++m_b.depth > kMaxDepth)
                m_b.exhausted = true;
        }
        ~Level() { --m_b.depth; }
        Level(const Level &) = delete;
        Level &operator=(const Level &) = delete;

    private:
        Budget &m_b;
    };
};

TCalcul::TCalcul() : m_ownBudget(std::make_unique<Budget>()), m_budget(m_ownBudget.get()) {}

TCalcul::TCalcul(Budget &budget, int level) : m_budget(&budget), m_level(level) {}

TCalcul::~TCalcul() = default;

void TCalcul::SetVariables(const QString &text)
{
    Variables.clear();
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        Variables.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        Variables.append(text.mid(start));
}

QString TCalcul::GetVariables() const
{
    return Variables.join(QStringLiteral("\r\n"));
}

bool TCalcul::stopped() const
{
    return m_errorFlag || m_aborted || m_budget->exhausted;
}

void TCalcul::SetError(const QString &message)
{
    if (stopped())
        return;
    m_errorText = message.isEmpty() ? kInvalidFormule : message;
    m_errorFlag = true;
}

// An arithmetic failure: the whole evaluation is given up and ends as "invalid formule".
void TCalcul::abort()
{
    m_aborted = true;
}

void TCalcul::charge(qsizetype units)
{
    m_budget->work += units;
    if (m_budget->work > kMaxWork)
        m_budget->exhausted = true;
}

bool TCalcul::IsQuoted(const QString &text)
{
    const QString t = trimmed(text);
    return !t.isEmpty() && t.startsWith(u'"') && t.endsWith(u'"');
}

QString TCalcul::NumberToStr(long double value)
{
    char small[64];
    std::string large;
    char *first = small;
    auto res = std::to_chars(small, small + sizeof small, value, std::chars_format::fixed, 12);
    if (res.ec != std::errc()) {
        large.resize(5000);
        first = large.data();
        res = std::to_chars(first, first + large.size(), value, std::chars_format::fixed, 12);
    }
    std::string_view s(first, std::size_t(res.ptr - first));
    while (s.size() >= 2 && s.back() == '0' && s[s.size() - 2] != '.')
        s.remove_suffix(1);
    if (s.ends_with(".0"))
        s.remove_suffix(2);
    if (s == "-0")
        s = "0";
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

QString TCalcul::numberText(long double value)
{
    if (!std::isfinite(value)) {
        abort();
        return {};
    }
    return NumberToStr(value);
}

long double TCalcul::ToNumber(const QString &text)
{
    if (stopped())
        return 0;
    charge(text.size() / 16);
    QString t = trimmed(text);
    t.replace(u',', u'.');
    if (!isNumberForm(t)) {
        SetError(QStringLiteral("Error, convert to numeric value:") + text);
        return 0;
    }
    const QByteArray bytes = t.toLatin1();
    char *end = nullptr;
    const long double v = strtold_l(bytes.constData(), &end, cLocale());
    if (std::isinf(v)) {
        abort();
        return 0;
    }
    return v;
}

qint64 TCalcul::ToInteger(const QString &text)
{
    if (stopped())
        return 0;
    long double v = ToNumber(text);
    if (v > 0)
        v += 0.0000001L;
    else if (v < 0)
        v -= 0.0000001L;
    v = std::trunc(v);
    if (!(v >= -9223372036854775808.0L && v < 9223372036854775808.0L)) {
        abort();
        return 0;
    }
    return qint64(v);
}

// ---- Variables ----

qsizetype TCalcul::indexOfName(QStringView name) const
{
    m_budget->work += Variables.size() / 16;
    for (qsizetype i = 0; i < Variables.size(); ++i) {
        const QString &line = Variables[i];
        const qsizetype eq = line.indexOf(u'=');
        if (eq >= 0 && QStringView(line).left(eq).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void TCalcul::storeVariable(const QString &name, const QString &value)
{
    const QString line = name + u'=' + value;
    const qsizetype i = indexOfName(name);
    if (i >= 0)
        Variables[i] = line;
    else
        Variables.append(line);
}

// Carrier lines live only while the formula that wrote them is evaluated.
void TCalcul::removeCarriers()
{
    Variables.removeIf([](const QString &line) { return line.startsWith(kCarrier); });
}

void TCalcul::refreshClockVariables()
{
    const QDateTime now = QDateTime::currentDateTime();
    const double value =
        dayNumber(now.date()) + now.time().msecsSinceStartOfDay() / double(kMsPerDay);
    auto quoted = [](const std::optional<QString> &t) {
        return u'"' + t.value_or(QString()) + u'"';
    };
    storeVariable(QStringLiteral("date"), quoted(CalcDateToStr(value)));
    storeVariable(QStringLiteral("now"), quoted(CalcStampToStr(value)));
    storeVariable(QStringLiteral("time"), quoted(CalcTimeToStr(value)));
}

// ---- Bracketing, tokens and parsing ----

QString TCalcul::BracketArguments(const QString &text)
{
    if (!text.contains(u','))
        return text;
    const qsizetype n = text.size();
    // First the parentheses that hold a comma at their own level, and the opening one of each
    // closing parenthesis; then the text again with the parentheses added.
    std::vector<bool> marked(std::size_t(n), false);
    std::vector<qsizetype> opening(std::size_t(n), -1);
    std::vector<qsizetype> open;
    bool quoted = false;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == u'(')
            open.push_back(i);
        else if (c == u',' && !open.empty())
            marked[std::size_t(open.back())] = true;
        else if (c == u')' && !open.empty()) {
            opening[std::size_t(i)] = open.back();
            open.pop_back();
        }
    }
    QString out;
    out.reserve(n + n / 2);
    quoted = false;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'"')
            quoted = !quoted;
        if (!quoted && c == u',') {
            out += QStringLiteral("),(");
            continue;
        }
        const qsizetype o = opening[std::size_t(i)];
        if (!quoted && c == u')' && o >= 0 && marked[std::size_t(o)])
            out += u')';
        out += c;
        if (!quoted && c == u'(' && marked[std::size_t(i)])
            out += u'(';
    }
    return out;
}

void TCalcul::ReadNumber()
{
    const qsizetype start = ScanPos;
    const qsizetype n = m_text.size();
    auto digits = [&] {
        const qsizetype from = ScanPos;
        while (ScanPos < n && isDigit(m_text[ScanPos]))
            ++ScanPos;
        return ScanPos > from;
    };
    digits();
    bool ok = true;
    if (ScanPos < n && m_text[ScanPos] == u'.') {
        ++ScanPos;
        ok = digits();
    }
    if (ok && ScanPos < n && (m_text[ScanPos] == u'e' || m_text[ScanPos] == u'E')) {
        ++ScanPos;
        if (ScanPos < n && (m_text[ScanPos] == u'+' || m_text[ScanPos] == u'-'))
            ++ScanPos;
        ok = digits();
    }
    if (!ok)
        SetError(QStringLiteral("Wrong number in ") + m_text);
    m_tokenText = m_text.mid(start, ScanPos - start);
}

int TCalcul::NextToken()
{
    m_tokenText.clear();
    const qsizetype n = m_text.size();
    while (ScanPos < n && (m_text[ScanPos].unicode() <= 13 || m_text[ScanPos] == u' '))
        ++ScanPos;
    auto at = [&](qsizetype k) { return ScanPos + k < n ? m_text[ScanPos + k] : QChar(); };
    int kind = 0;
    const QChar c = at(0);
    if (ScanPos >= n) {
        kind = 0;
    } else if (const int single = QStringView(u"()+*/^=,;").indexOf(c); single >= 0) {
        static constexpr int codes[] = {1, 2, 3, 5, 6, 31, 220, 250, 251};
        kind = codes[single];
        ++ScanPos;
    } else if (c == u'-') {
        ++ScanPos;
        kind = 4;
        // A minus at the start or after "(" belongs to the number after it.
        if (isDigit(at(0)) && (LastKind == 0 || LastKind == 1)) {
            ReadNumber();
            m_tokenText.prepend(u'-');
            kind = 7;
        }
    } else if (c == u'<') {
        kind = at(1) == u'=' ? 222 : at(1) == u'>' ? 225 : 221;
        ScanPos += kind == 221 ? 1 : 2;
    } else if (c == u'>') {
        kind = at(1) == u'=' ? 224 : 223;
        ScanPos += kind == 223 ? 1 : 2;
    } else if (c == u'|') {
        kind = 202;
        ScanPos += at(1) == u'|' ? 2 : 1;
    } else if (isDigit(c)) {
        ReadNumber();
        kind = 7;
    } else if (c == u'"') {
        kind = 8;
        ++ScanPos;
        for (;;) {
            if (ScanPos >= n) {
                SetError(QStringLiteral("String value end error"));
                break;
            }
            if (m_text[ScanPos] == u'"') {
                ++ScanPos;
                if (at(0) != u'"')
                    break;
            }
            m_tokenText += m_text[ScanPos++];
        }
    } else if (isAsciiLetter(c) || c == u'_' || c == u'\'') {
        kind = 9;
        const qsizetype start = ScanPos++;
        while (ScanPos < n && (isAsciiLetter(m_text[ScanPos]) || isDigit(m_text[ScanPos]) ||
                               m_text[ScanPos] == u'_' || m_text[ScanPos] == u'.'))
            ++ScanPos;
        m_tokenText = m_text.mid(start, ScanPos - start);
        if (at(0) == u'(') {
            m_tokenText += u'(';
        } else if (at(0) == u':' && at(1) == u'=') {
            // The assigned formula is kept as text and evaluated when its carrier is reached.
            ScanPos += 2;
            qsizetype end = ScanPos;
            bool quoted = false;
            for (; end < n && (quoted || m_text[end] != u';'); ++end)
                quoted = quoted != (m_text[end] == u'"');
            Variables.append(kCarrier + m_tokenText + QStringLiteral("=[") +
                             m_text.mid(ScanPos, end - ScanPos) + u']');
            m_tokenText.prepend(kCarrier);
            ScanPos = end;
        }
        if (m_tokenText.size() > 1) {
            const QString lower = m_tokenText.toLower();
            if (lower.endsWith(u'(')) {
                kind = functionCodes().value(lower, 0);
                if (kind == 0) {
                    kind = 9;
                    SetError(QStringLiteral("Invalid function ") + m_tokenText +
                             QStringLiteral("...)"));
                }
            } else {
                kind = keywordCodes().value(lower, 9);
            }
        }
    }
    PrevKind = LastKind;
    LastKind = kind;
    return kind;
}

std::unique_ptr<CalcNode> TCalcul::newNode(quint32 op, const QString &text)
{
    auto node = std::make_unique<CalcNode>();
    node->Op = op;
    node->Text = text;
    return node;
}

void TCalcul::reset()
{
    Root.reset();
}

void TCalcul::Parse(const QString &text, bool refresh)
{
    reset();
    m_errorFlag = false;
    m_aborted = false;
    m_errorText.clear();
    if (refresh)
        refreshClockVariables();
    PrevKind = 0;
    LastKind = 0;
    ScanPos = 0;
    ParenDepth = 0;
    m_text = text;
    charge(text.size() / 16);
    Root = ParseExpression();
    if (Root)
        Root->Kind = m_resultKind;
    if (ParenDepth != 0 || stopped()) {
        reset();
        // A later assignment to the same name must not find this formula's carrier first.
        removeCarriers();
    }
}

std::unique_ptr<CalcNode> TCalcul::ParseExpression()
{
    const Budget::Level level(*m_budget);
    if (stopped())
        return nullptr;
    std::unique_ptr<CalcNode> result = ParseTerm();
    while (!stopped() && m_token != 0 && m_token != 2) {
        if (m_token != 3 && m_token != 4) {
            SetError(QStringLiteral("Invalid expression"));
            return nullptr;
        }
        auto node = newNode(quint32(m_token));
        node->Left = std::move(result);
        node->Right = ParseTerm();
        result = std::move(node);
    }
    if (stopped())
        return nullptr;
    if (m_token == 2)
        --ParenDepth;
    return result;
}

std::unique_ptr<CalcNode> TCalcul::ParseTerm()
{
    // A term always follows the start, "(", "+" or "-", where it may take a sign.
    m_token = NextToken();
    bool negate = false;
    if (m_token == 4) {
        negate = true;
        m_token = NextToken();
    }
    if (m_token == 3)
        m_token = NextToken();
    std::unique_ptr<CalcNode> result = ParseFactor();
    while (!stopped() && (m_token == 5 || m_token == 6 || (m_token >= 200 && m_token <= 255))) {
        auto node = newNode(quint32(m_token));
        m_token = NextToken();
        node->Left = std::move(result);
        node->Right = ParseFactor();
        result = std::move(node);
    }
    if (stopped())
        return nullptr;
    if (negate) {
        auto node = newNode(10);
        node->Left = std::move(result);
        result = std::move(node);
    }
    return result;
}

std::unique_ptr<CalcNode> TCalcul::ParseFactor()
{
    std::unique_ptr<CalcNode> factor;
    if (m_token == 1) {
        ++ParenDepth;
        factor = ParseExpression();
    } else if (m_token < 7 || m_token > 199) {
        SetError(QStringLiteral("? operand "));
        return nullptr;
    } else if (m_token <= 9) {
        factor = newNode(quint32(m_token), m_tokenText);
    } else {
        // A function name, or a "^" where an operand belongs.
        factor = newNode(quint32(m_token), m_tokenText);
        m_token = NextToken();
        if (m_token != 1) {
            SetError();
            return nullptr;
        }
        ++ParenDepth;
        factor->Left = ParseExpression();
    }
    if (stopped())
        return nullptr;
    m_token = NextToken();
    while (m_token == 31) {
        m_token = NextToken();
        const bool parenthesised = m_token == 1;
        if (parenthesised)
            m_token = NextToken();
        if (m_token < 7 || m_token > 9) {
            SetError(QStringLiteral("Invalid values"));
            return nullptr;
        }
        auto power = newNode(31);
        power->Left = std::move(factor);
        power->Right = newNode(quint32(m_token), m_tokenText);
        factor = std::move(power);
        if (parenthesised && NextToken() != 2) {
            SetError();
            return nullptr;
        }
        m_token = NextToken();
    }
    return factor;
}

// ---- Evaluation ----

QString TCalcul::Evaluate()
{
    if (m_level == 0)
        *m_budget = Budget{};
    m_resultKind = Expression.contains(u'"') ? 2 : 1;
    while (!Expression.isEmpty() && (Expression.back() == u' ' || Expression.back() == u';'))
        Expression.chop(1);
    Parse(BracketArguments(Expression), true);
    QString result = EvaluateNode(Root.get());
    removeCarriers();
    if ((m_aborted || m_budget->exhausted) && !m_errorFlag) {
        m_errorText = kInvalidFormule;
        m_errorFlag = true;
    }
    if (m_errorFlag)
        return {};
    m_resultKind = Root->Kind;
    if (m_resultKind == 2 && !IsQuoted(result))
        result = u'"' + result + u'"';
    return result;
}

QString TCalcul::EvaluateNode(CalcNode *node)
{
    if (stopped())
        return {};
    if (!node) {
        SetError(QStringLiteral("Invalid formula (..)"));
        return {};
    }
    const Budget::Level level(*m_budget);
    if (stopped())
        return {};
    node->Kind = kindOf(node->Op, node->Kind);
    QString result = compute(node);
    charge(1 + result.size() / 16);
    if (result.size() > kMaxText)
        m_budget->exhausted = true;
    return result;
}

QString TCalcul::compute(CalcNode *node)
{
    CalcNode *left = node->Left.get();
    CalcNode *right = node->Right.get();
    switch (node->Op) {
    case 3:
    case 4:
    case 5:
    case 6:
    case 10:
    case 31:
    case 200:
    case 201:
        return arithmetic(node);
    case 7:
    case 8:
        return node->Text;
    case 9:
        return variable(node);
    case 42:
        return evalFunction(node);
    case 202: {
        const QString r = EvaluateNode(right);
        return EvaluateNode(left) + r;
    }
    case 210:
        if (ToNumber(EvaluateNode(left)) < 1)
            return truth(false);
        return truth(ToNumber(EvaluateNode(right)) >= 1);
    case 211:
        if (ToNumber(EvaluateNode(left)) >= 1)
            return truth(true);
        return truth(ToNumber(EvaluateNode(right)) >= 1);
    case 220:
    case 225: {
        const QString l = EvaluateNode(left);
        return truth((l == EvaluateNode(right)) == (node->Op == 220));
    }
    case 221:
    case 222:
    case 223:
    case 224:
        return comparison(node);
    case 230:
    case 231:
        return pattern(node);
    case 250:
        // A comma outside the arguments of a call that takes several.
        abort();
        return {};
    case 251:
        EvaluateNode(left);
        return EvaluateNode(right);
    default:
        if (node->Op >= 60 && node->Op <= 72)
            return functionWithParams(node);
        if (node->Op >= 11 && node->Op <= 198)
            return oneArgument(node);
        SetError(QStringLiteral("Internal error oper code ") + QString::number(node->Op));
        return {};
    }
}

QString TCalcul::arithmetic(CalcNode *node)
{
    CalcNode *left = node->Left.get();
    CalcNode *right = node->Right.get();
    long double v = 0;
    switch (node->Op) {
    case 3:
    case 4:
    case 5: {
        const long double a = ToNumber(EvaluateNode(left));
        const long double b = ToNumber(EvaluateNode(right));
        v = node->Op == 3 ? a + b : node->Op == 4 ? a - b : a * b;
        break;
    }
    case 6: {
        const long double b = ToNumber(EvaluateNode(right));
        if (std::fabs(b) < 0.00000001L)
            return QStringLiteral("0");
        v = ToNumber(EvaluateNode(left)) / b;
        break;
    }
    case 10:
        v = -ToNumber(EvaluateNode(left));
        break;
    case 31:
        v = power(ToNumber(EvaluateNode(left)), ToNumber(EvaluateNode(right)));
        break;
    case 200: {
        const qint64 d = ToInteger(EvaluateNode(right));
        if (d == 0)
            return QStringLiteral("0");
        const qint64 n = ToInteger(EvaluateNode(left));
        if (stopped())
            return {};
        if (d == -1 && n == std::numeric_limits<qint64>::min()) {
            abort();
            return {};
        }
        return QString::number(n / d);
    }
    case 201: {
        const qint64 n = ToInteger(EvaluateNode(left));
        const qint64 d = ToInteger(EvaluateNode(right));
        if (stopped())
            return {};
        if (d == 0) {
            abort();
            return {};
        }
        return QString::number(d == -1 ? 0 : n % d);
    }
    }
    if (stopped())
        return {};
    return numberText(v);
}

// Square and multiply for whole exponents, so negative bases work; e^(y ln x) otherwise.
long double TCalcul::power(long double base, long double exponent)
{
    if (exponent == 0)
        return 1;
    if (base == 0 && exponent > 0)
        return 0;
    if (exponent == std::trunc(exponent) && std::fabs(exponent) <= 2147483647) {
        auto n = quint32(std::fabs(exponent));
        long double result = 1;
        long double square = base;
        for (;;) {
            if (n & 1)
                result *= square;
            n >>= 1;
            if (n == 0)
                break;
            square *= square;
        }
        return exponent < 0 ? 1 / result : result;
    }
    return std::exp(exponent * std::log(base));
}

QString TCalcul::comparison(CalcNode *node)
{
    // Each side is evaluated once: evaluated again for a text comparison, a chain of comparisons
    // would take twice as long with every link, and an assignment on a side would find its
    // carrier gone.
    const QString l = EvaluateNode(node->Left.get());
    const QString r = EvaluateNode(node->Right.get());
    if (stopped())
        return {};
    const auto a = double(ToNumber(l));
    const auto b = double(ToNumber(r));
    if (m_aborted || m_budget->exhausted)
        return {};
    int sign = a < b ? -1 : a > b ? 1 : 0;
    if (m_errorFlag) {
        // Texts that are no numbers compare by the user's locale.
        m_errorFlag = false;
        m_errorText.clear();
        sign = QString::localeAwareCompare(l, r);
    }
    switch (node->Op) {
    case 221:
        return truth(sign < 0);
    case 222:
        return truth(sign <= 0);
    case 223:
        return truth(sign > 0);
    default:
        return truth(sign >= 0);
    }
}

QString TCalcul::pattern(CalcNode *node)
{
    QString p = EvaluateNode(node->Right.get());
    if (node->Op == 230) {
        p.replace(u'%', u'*');
        p.replace(u'_', u'?');
    }
    const QString t = EvaluateNode(node->Left.get());
    if (stopped())
        return {};
    const std::optional<std::vector<MaskItem>> mask = compileMask(p.toUpper());
    if (!mask) {
        abort();
        return {};
    }
    const std::optional<bool> match =
        matchMask(*mask, t.toUpper(), (kMaxWork - m_budget->work) * 16);
    if (!match) {
        m_budget->exhausted = true;
        return {};
    }
    charge(qsizetype(t.size() / 16));
    return truth(*match);
}

QString TCalcul::oneArgument(CalcNode *node)
{
    const QString arg = EvaluateNode(node->Left.get());
    if (stopped())
        return {};
    return applyFunction(node->Op, arg);
}

QString TCalcul::applyFunction(quint32 op, const QString &arg)
{
    switch (op) {
    case 16: {
        const long double x = ToNumber(arg);
        return x < -0.0000001L    ? QStringLiteral("-1")
               : x <= 0.00000001L ? QStringLiteral("0")
                                  : QStringLiteral("1");
    }
    case 28:
        return truth(ToNumber(arg) >= 0);
    case 29:
        return truth(indexOfName(arg) >= 0);
    case 30: {
        const qsizetype i = indexOfName(arg);
        if (i >= 0)
            Variables.removeAt(i);
        return truth(i >= 0);
    }
    case 32: {
        const std::optional<int> days = CalcDaysInMonth(double(ToInteger(arg)));
        if (stopped())
            return {};
        if (!days) {
            abort();
            return {};
        }
        return QString::number(*days);
    }
    case 35:
        return QString::number(arg.size());
    case 38:
        return trimmedLeft(arg);
    case 39:
        return trimmedRight(arg);
    case 41:
        return trimmed(arg);
    case 43: {
        const auto code = char(ToInteger(arg) & 255);
        return Cp1250::decode(QByteArrayView(&code, 1));
    }
    case 44: {
        if (arg.isEmpty())
            return {};
        const std::optional<QByteArray> byte = Cp1250::encode(QStringView(arg).left(1));
        if (!byte) {
            abort();
            return {};
        }
        return QString::number(uchar(byte->at(0)));
    }
    case 45:
        return QLocale().toUpper(arg);
    case 46:
        return QLocale().toLower(arg);
    case 47:
        return truth(ToNumber(arg) < 1);
    case 196:
        return arg;
    case 197: {
        QString t = arg;
        t.remove(u' ');
        t.replace(u',', u'.');
        return numberText(ToNumber(t));
    }
    case 198:
        return truth(ToInteger(arg) >= 1);
    default:
        break;
    }
    if (op >= 48 && op <= 55) {
        const std::optional<double> stamp = CalcStrToStamp(arg);
        const std::optional<Moment> m = stamp && op != 55 ? decodeMoment(*stamp) : std::nullopt;
        if (!stamp || (op != 55 && !m)) {
            abort();
            return {};
        }
        if (op == 55)
            return numberText(*stamp);
        const qint64 values[] = {m->date.dayOfWeek(), m->date.month(), m->date.year(),
                                 m->date.day(),       m->ms / 3600000, m->ms / 60000 % 60,
                                 m->ms / 1000 % 60};
        return QString::number(values[op - 48]);
    }
    if (op >= 56 && op <= 58) {
        const auto value = double(ToNumber(arg));
        if (stopped())
            return {};
        const std::optional<QString> text = op == 56   ? CalcDateToStr(value)
                                            : op == 57 ? CalcTimeToStr(value)
                                                       : CalcStampToStr(value);
        if (!text) {
            abort();
            return {};
        }
        return *text;
    }
    const long double x = ToNumber(arg);
    if (stopped())
        return {};
    switch (op) {
    case 11:
        return numberText(std::cos(x));
    case 12:
        return numberText(std::sin(x));
    case 13:
        return numberText(std::tan(x));
    case 14: {
        const long double t = std::tan(x);
        if (t == 0) {
            abort();
            return {};
        }
        return numberText(1 / t);
    }
    case 15:
        return numberText(std::fabs(x));
    case 17:
        return numberText(std::sqrt(x));
    case 18:
        return numberText(std::log(x));
    case 19:
        return numberText(std::exp(x));
    case 20:
        return numberText(std::asin(x));
    case 21:
        return numberText(std::acos(x));
    case 22:
        return numberText(std::atan(x));
    case 23:
        return numberText(std::acos(-1.0L) / 2 - std::atan(x));
    case 24:
        return numberText((std::exp(x) - std::exp(-x)) / 2);
    case 25:
        return numberText((std::exp(x) + std::exp(-x)) / 2);
    case 26:
        return numberText((std::exp(x) - std::exp(-x)) / (std::exp(x) + std::exp(-x)));
    case 27:
        return numberText((std::exp(x) + std::exp(-x)) / (std::exp(x) - std::exp(-x)));
    case 33:
        return numberText(x - std::trunc(x));
    default:
        return numberText(std::trunc(x));
    }
}

QString TCalcul::functionWithParams(CalcNode *node)
{
    // The arguments ((a, b), c) are evaluated from the right, as the calls always did.
    QStringList args;
    CalcNode *n = node->Left.get();
    for (; n && n->Op == 250 && !stopped(); n = n->Left.get())
        args.append(EvaluateNode(n->Right.get()));
    args.append(EvaluateNode(n));
    if (stopped())
        return {};
    std::reverse(args.begin(), args.end());
    for (QString &a : args)
        a = trimmed(a);
    const quint32 op = node->Op;
    if (op >= 65 && op <= 68)
        return aggregate(op, args);
    if (args.size() > 5) {
        abort();
        return {};
    }
    if (args.size() < minimumArguments(op)) {
        SetError(QStringLiteral("Not enough params"));
        return {};
    }
    return callWithParams(op, args);
}

QString TCalcul::aggregate(quint32 op, const QStringList &args)
{
    double acc = 0;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const auto v = double(ToNumber(args[i]));
        if (stopped())
            return {};
        if (op == 65)
            acc = i == 0 ? v : std::max(acc, v);
        else if (op == 66)
            acc = i == 0 ? v : std::min(acc, v);
        else
            acc += v;
    }
    if (op == 68)
        acc /= double(args.size());
    return numberText(acc);
}

QString TCalcul::callWithParams(quint32 op, const QStringList &args)
{
    QString s = args[0];
    const qint64 length = s.size();
    auto optional = [&](qsizetype i, qint64 fallback) {
        return i < args.size() ? ToInteger(args[i]) : fallback;
    };
    switch (op) {
    case 60: {
        const qint64 from = ToInteger(args[1]);
        const qint64 count = optional(2, length);
        if (from > length || count < 1)
            return {};
        const qint64 start = std::max<qint64>(from, 1) - 1;
        return s.mid(start, std::min(count, length - start));
    }
    case 61: {
        const qint64 from = std::max<qint64>(ToInteger(args[1]), 1);
        const qint64 to = std::min(optional(2, length), length);
        if (from > length || to < from)
            return {};
        return s.mid(from - 1, to - from + 1);
    }
    case 62:
        if (args[0].isEmpty())
            return QStringLiteral("0");
        return QString::number(args[1].indexOf(args[0]) + 1);
    case 63: {
        const qint64 from = ToInteger(args[1]);
        const qint64 count = optional(2, length);
        if (from >= 1 && from <= length && count > 0)
            s.remove(from - 1, std::min(count, length - from + 1));
        return s;
    }
    case 64: {
        const QString &old = args[1];
        const QString &by = args[2];
        const bool all = optional(3, 1) == 1;
        const Qt::CaseSensitivity cs =
            optional(4, 1) == 1 ? Qt::CaseInsensitive : Qt::CaseSensitive;
        if (stopped() || old.isEmpty())
            return s;
        if (!all) {
            const qsizetype i = s.indexOf(old, 0, cs);
            return i < 0 ? s : s.replace(i, old.size(), by);
        }
        if (length + s.count(old, cs) * (by.size() - old.size()) > kMaxText) {
            m_budget->exhausted = true;
            return {};
        }
        return s.replace(old, by, cs);
    }
    case 69:
        return ToInteger(args[0]) == 1 ? args[1] : args[2];
    case 70: {
        if (s.isEmpty())
            return args[1];
        const qint64 at = std::clamp<qint64>(ToInteger(args[2]), 1, length + 1);
        return s.insert(at - 1, args[1]);
    }
    default: {
        const int base = int(std::clamp<qint64>(ToInteger(args[1]), 2, 16));
        if (op == 72) {
            const qint32 v = BaseToInt(s, base);
            return v > 0 ? QString::number(v) : QString();
        }
        const qint64 n = ToInteger(s);
        if (n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max()) {
            abort();
            return {};
        }
        return IntToBase(qint32(n), base);
    }
    }
}

QString TCalcul::variable(CalcNode *node)
{
    const qsizetype i = indexOfName(node->Text);
    if (i < 0) {
        SetError(QStringLiteral("Unknown variable:") + node->Text);
        return {};
    }
    const QString &line = Variables[i];
    if (line.startsWith(kCarrier))
        return assignment(node, i);
    QString value = trimmedLeft(line.mid(line.indexOf(u'=') + 1));
    node->Kind = 2;
    if (value.startsWith(u'"')) {
        if (value.endsWith(u'"'))
            value.chop(1);
        value.remove(0, 1);
    } else if (!value.isEmpty()) {
        node->Kind = 1;
    }
    return value;
}

QString TCalcul::assignment(CalcNode *node, qsizetype line)
{
    const QString carrier = Variables[line];
    const qsizetype eq = carrier.indexOf(u'=');
    const QString name = carrier.mid(kCarrier.size(), eq - kCarrier.size());
    const auto [result, kind] = evaluateNested(unbracketed(carrier.mid(eq + 1)));
    Variables.removeAt(line);
    // A value is one line of the list: a line break would split it, and what follows the break
    // would read as a variable of its own.
    if (result.contains(u'\r') || result.contains(u'\n')) {
        abort();
        return {};
    }
    storeVariable(name, result);
    node->Kind = kind;
    return result;
}

QString TCalcul::evalFunction(CalcNode *node)
{
    const QString formula = EvaluateNode(node->Left.get());
    if (stopped())
        return {};
    const auto [result, kind] = evaluateNested(unbracketed(formula));
    node->Kind = kind;
    return result;
}

// A formula of its own on a copy of the variables; what it changes there is lost, and its errors
// give an empty result.
std::pair<QString, quint8> TCalcul::evaluateNested(const QString &formula)
{
    if (m_level + 1 >= kMaxNesting) {
        m_budget->exhausted = true;
        return {QString(), m_resultKind};
    }
    const QString variables = GetVariables();
    charge(1 + (variables.size() + formula.size()) / 16);
    TCalcul inner(*m_budget, m_level + 1);
    inner.SetVariables(variables);
    inner.Expression = formula;
    const QString result = inner.Evaluate();
    return {inner.m_errorFlag ? QString() : result, inner.m_resultKind};
}
