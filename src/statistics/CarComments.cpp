#include "statistics/CarComments.h"

#include "archive/ArchiveModel.h"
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

Entering entering(const QString &notes, int from, int to, const QString &incoming)
{
    Entering in{from, to, Cp1250::composed(incoming)};
    if (from > 0 && lines(notes.sliced(from - 1, 1)).size() == 1) {
        const QChar before = notes.at(from - 1);
        const QString joined = Cp1250::composed(before + incoming);
        if (!joined.startsWith(before)) {
            in.from = from - 1;
            in.text = joined;
        }
    }
    const int room = CommentsCharsCount - charsCount(lines(notes)) +
                     charsCount(lines(notes.sliced(in.from, to - in.from)));
    in.text = fitting(in.text, room);
    // When nothing fits, the letter before stays as it was.
    if (in.text.isEmpty())
        in.from = from;
    return in;
}

QString notes(const QStringList &lines)
{
    const QString joined = lines.join(QStringLiteral("\r\n"));
    return Trim(joined).isEmpty() ? QString() : joined;
}

} // namespace CarComments
