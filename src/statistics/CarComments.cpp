#include "statistics/CarComments.h"

#include "archive/Cp1250.h"
#include "archive/uZu_Universal_Unit.h"

#include <QRegularExpression>

#include <algorithm>

namespace CarComments {

QStringList lines(const QString &notes)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|[\r\n\u2028\u2029]"));
    return notes.split(lineBreak);
}

int charsCount(const QStringList &lines)
{
    qsizetype count = 2 * (lines.size() - 1);
    for (const QString &line : lines)
        count += line.size();
    return int(std::max<qsizetype>(count, 0));
}

QString fitting(const QString &text, int room)
{
    QString fitted;
    int used = 0;
    const QStringList parts = lines(text);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            if (used + 2 > room)
                break;
            fitted += u'\n';
            used += 2;
        }
        for (QChar c : parts[i]) {
            if (!Cp1250::canEncode(c))
                continue;
            if (used + 1 > room)
                return fitted;
            fitted += c;
            ++used;
        }
    }
    return fitted;
}

QString notes(const QStringList &lines)
{
    const QString joined = lines.join(QStringLiteral("\r\n"));
    return Trim(joined).isEmpty() ? QString() : joined;
}

} // namespace CarComments
