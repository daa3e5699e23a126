#include "accessories/CalcEngine.h"

#include <QStringView>

#include <vector>

// The passes over the formula's text: the arguments bracketed, then the tokens one at a time.

using namespace CalcEngine;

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
                kind = functionCode(lower);
                if (kind == 0) {
                    kind = 9;
                    SetError(QStringLiteral("Invalid function ") + m_tokenText +
                             QStringLiteral("...)"));
                }
            } else {
                kind = keywordCode(lower);
            }
        }
    }
    PrevKind = LastKind;
    LastKind = kind;
    return kind;
}
