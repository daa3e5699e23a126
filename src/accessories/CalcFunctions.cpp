#include "accessories/CalcEngine.h"
#include "archive/Cp1250.h"

#include <QHash>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

// The function table and the functions: one argument, several, and the aggregates.

using namespace CalcEngine;

namespace {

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

} // namespace

namespace CalcEngine {

int functionCode(const QString &lowerName)
{
    return functionCodes().value(lowerName, 0);
}

int keywordCode(const QString &lowerName)
{
    return keywordCodes().value(lowerName, 9);
}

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

} // namespace CalcEngine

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
