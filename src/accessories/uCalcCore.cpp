#include "accessories/uCalcCore.h"

#include "accessories/CalcEngine.h"

#include <QByteArray>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

// The engine object: its variables, its error state and its values. The stages live beside it:
// CalcTokens, CalcParser, CalcEvaluator, CalcFunctions and CalcDatesAndBases.

using namespace CalcEngine;

namespace CalcEngine {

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

QString unbracketed(const QString &text)
{
    QString t = trimmed(text);
    if (t.size() >= 2 && t.startsWith(u'[') && t.endsWith(u']'))
        t = trimmed(t.mid(1, t.size() - 2));
    return t;
}

} // namespace CalcEngine

namespace {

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

} // namespace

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
