#include "accessories/CalcEngine.h"

#include <QDateTime>

// The tree of a formula, by recursive descent over the tokens.

using namespace CalcEngine;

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
