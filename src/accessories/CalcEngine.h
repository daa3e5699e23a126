#pragma once

#include "accessories/uCalcCore.h"

#include <QDate>
#include <QString>
#include <QStringView>

#include <memory>
#include <optional>
#include <vector>

// What the stages of the formula engine share: its node, its limits and the small text and date
// helpers. Only the engine's own files include this; the engine's face is uCalcCore.h.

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

namespace CalcEngine {

// No formula may exhaust the stack, the memory or the user's patience: eval and assignments nest
// at most this deep, the parser and evaluator levels of all nested engines together are limited,
// no value grows beyond a million characters, and one evaluation does a bounded amount of work
// (a unit is a node or sixteen characters handled).
constexpr int kMaxNesting = 64;
constexpr int kMaxDepth = 1000;
constexpr qsizetype kMaxText = qsizetype(1) << 20;
constexpr qint64 kMaxWork = 50'000'000;

inline const QString kInvalidFormule = QStringLiteral("invalid formule");
inline const QString kCarrier = QStringLiteral("@@");

inline bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

inline bool isAsciiLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// Blanks and control characters, as every trim of the engine takes them.
inline bool isBlank(QChar c)
{
    return c.unicode() <= 32;
}

QString trimmedLeft(const QString &s);
QString trimmedRight(const QString &s);
QString trimmed(const QString &s);

// A formula kept as text, "[ sin(x)+5 ]", without its square brackets.
QString unbracketed(const QString &text);

inline QString truth(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

// A date-time value taken apart; nothing outside the years 1 to 9999.
struct Moment {
    QDate date;
    qint64 ms; // of the day
};
std::optional<Moment> decodeMoment(double value);
double dayNumber(QDate date);
constexpr qint64 kMsPerDay = 86400000;

// The operation codes of the names the tokenizer reads: a function name with its "(", or a
// keyword operator; 0 and 9 where the name is none.
int functionCode(const QString &lowerName);
int keywordCode(const QString &lowerName);
// The kind a node's operation gives its result; other operations leave the kind as it is.
quint8 kindOf(quint32 op, quint8 kind);
int minimumArguments(quint32 op);

} // namespace CalcEngine

struct TCalcul::Budget {
    int depth = 0;
    qint64 work = 0;
    bool exhausted = false;

    // One level of the parser or the evaluator, for as long as it lives.
    class Level {
    public:
        explicit Level(Budget &b) : m_b(b)
        {
            if (++m_b.depth > CalcEngine::kMaxDepth)
                m_b.exhausted = true;
        }
        ~Level() { --m_b.depth; }
        Level(const Level &) = delete;
        Level &operator=(const Level &) = delete;

    private:
        Budget &m_b;
    };
};
