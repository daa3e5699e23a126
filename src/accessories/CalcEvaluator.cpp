#include "accessories/CalcEngine.h"

#include <QStringView>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

// The tree evaluated: operators, comparisons, masks, variables, assignments and eval.

using namespace CalcEngine;

namespace {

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

} // namespace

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
