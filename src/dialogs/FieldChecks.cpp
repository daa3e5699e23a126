#include "dialogs/FieldChecks.h"

#include "accessories/Calendar.h"
#include "archive/DataFormats.h"
#include "archive/UserSetup.h"
#include "archive/uZu_Universal_Unit.h"
#include "localisation/MessageTable.h"

#include <QLocale>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace Fields {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}
bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool onlyZerosAndOneComma(const QString &text, bool commaAllowed)
{
    if (text.isEmpty())
        return false;
    int commas = 0;
    for (QChar c : text) {
        if (c == u',')
            ++commas;
        else if (c != u'0')
            return false;
    }
    return commaAllowed ? commas <= 1 : commas == 0;
}

// A month name as typed matches it: without accents, letter case or a closing full stop.
QString folded(const QString &text)
{
    QString out;
    for (QChar c : text.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            out += c;
    if (out.endsWith(u'.'))
        out.chop(1);
    return out.toCaseFolded();
}

// The calendar's and the clock's own word, which is read as well: "Oktober" in English.
QString calendarWord(const QString &jazyk, int month)
{
    const QString word = Calendar::monthName(jazyk, month).trimmed();
    return word.isEmpty() ? Calendar::monthName(Jazyk_anglicky, month).trimmed() : word;
}

// Where the text is `count` whole letters from its start, or its end when it holds fewer.
qsizetype afterLetters(QStringView text, int count)
{
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    qsizetype at = 0;
    for (int i = 0; i < count; ++i) {
        const qsizetype next = letters.toNextBoundary();
        if (next < 0)
            break;
        at = next;
    }
    return at;
}

// Where the text is `count` whole letters before its end, or its start when it holds fewer.
qsizetype beforeLetters(QStringView text, int count)
{
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    letters.toEnd();
    qsizetype at = text.size();
    for (int i = 0; i < count; ++i) {
        const qsizetype previous = letters.toPreviousBoundary();
        if (previous < 0)
            break;
        at = previous;
    }
    return at;
}

TypedMonth readNumber(const QString &typed)
{
    TypedMonth read;
    if (typed.size() > 2)
        return read;
    for (int m = 1; m <= 12; ++m)
        if (QString::number(m).startsWith(typed) ||
            QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')).startsWith(typed))
            read.candidates.append(m);
    const int n = typed.toInt();
    if (n >= 1 && n <= 12)
        read.month = n;
    return read;
}

} // namespace

QString monthWord(const QString &jazyk, int month)
{
    // The form a date is written in, not the one that stands alone: "17. decembra", not
    // "december".
    return languageLocale(jazyk).monthName(month, QLocale::LongFormat);
}

QString dateText(QDate day, const QString &jazyk)
{
    return day.toString(QStringLiteral("dd.")) + monthWord(jazyk, day.month()) +
           day.toString(QStringLiteral(".yyyy"));
}

QLocale languageLocale(const QString &jazyk)
{
    if (jazyk == Jazyk_slovensky)
        return QLocale(QLocale::Slovak, QLocale::Slovakia);
    if (jazyk == Jazyk_cesky)
        return QLocale(QLocale::Czech, QLocale::CzechRepublic);
    return QLocale(QLocale::English, QLocale::UnitedKingdom);
}

TypedMonth readMonth(const QString &typed, const QString &jazyk)
{
    if (!typed.isEmpty() && std::all_of(typed.begin(), typed.end(), isDigit))
        return readNumber(typed);
    TypedMonth read;
    const QString key = folded(typed);
    const QLocale locale = languageLocale(jazyk);
    for (int m = 1; m <= 12; ++m) {
        bool starts = false;
        QStringList names{calendarWord(jazyk, m)};
        for (QLocale::FormatType form : {QLocale::LongFormat, QLocale::ShortFormat})
            names << locale.monthName(m, form) << locale.standaloneMonthName(m, form);
        for (const QString &name : names) {
            const QString n = folded(name);
            starts = starts || n.startsWith(key);
            // A whole name stands, even where it begins a longer one (Czech "červen").
            if (!key.isEmpty() && n == key)
                read.month = m;
        }
        if (starts)
            read.candidates.append(m);
    }
    if (!read.month && read.candidates.size() == 1 && !key.isEmpty())
        read.month = read.candidates.first();
    return read;
}

bool acceptsCharacter(Kind kind, QChar c, QStringView text)
{
    switch (kind) {
    case Kind::Integer:
        return isDigit(c);
    case Kind::Decimal:
        return isDigit(c) || (c == u',' && !text.contains(u','));
    case Kind::Plate:
        return isDigit(c) || isAsciiLetter(c) || c == u' ' || c == u'-' || c == u';';
    case Kind::Text:
        return true;
    }
    return false;
}

std::optional<qint64> integerValue(const QString &text)
{
    const std::optional<qint32> v = DataFormats::parseInteger(text.toLatin1());
    if (v && *v != 0)
        return *v;
    if (onlyZerosAndOneComma(text, false))
        return 0;
    return std::nullopt;
}

std::optional<double> decimalValue(const QString &text)
{
    // Only plain digits, comma and exponent reach the parser; a letter outside Latin-1 would
    // otherwise turn into a "?" and fail there anyway.
    const std::optional<double> v = DataFormats::parseNumber(text.toLatin1());
    if (v && *v != 0)
        return *v;
    if (onlyZerosAndOneComma(text, true))
        return 0.0;
    return std::nullopt;
}

std::optional<double> keptValue(const QString &text, const std::optional<ShownValue> &shown)
{
    if (shown && shown->text == text)
        return shown->value;
    return std::nullopt;
}

bool holdsLetterOrDigit(const QString &text)
{
    const QString plain = StripDiacritics(text);
    for (QChar c : plain)
        if (isDigit(c) || isAsciiLetter(c))
            return true;
    return false;
}

QString namedInMessage(const QString &text)
{
    if (text.size() <= namedWhole)
        return text;
    // Cut between whole letters, a mark kept with its letter; only the letters near either end are
    // looked at, however long the text.
    constexpr int kept = (namedWhole - 1) / 2;
    constexpr qsizetype near = 8 * kept;
    const QStringView all(text);
    const qsizetype headEnd = afterLetters(all.first(std::min(all.size(), near)), kept);
    const qsizetype tailFrom = std::max(headEnd, all.size() - near);
    const qsizetype tailStart = tailFrom + beforeLetters(all.sliced(tailFrom), kept);
    if (tailStart <= headEnd)
        return text;
    QString named = all.first(headEnd).toString();
    named += QChar(0x2026);
    named += all.sliced(tailStart);
    return named;
}

Refusal insertAllDataCorrectly(const MessageTable &messages, const QString &field)
{
    return {Refusal::Box::Information, messages["Msg_InsertAllDataCorrectly"], field};
}

Refusal notAnInteger(const MessageTable &messages, const QString &text, const QString &field)
{
    return {Refusal::Box::Error,
            messages["Msg_DataQuote"] + namedInMessage(text) + messages["Msg_NotAnInteger"], field};
}

Refusal notANumber(const MessageTable &messages, const QString &text, const QString &field)
{
    return {Refusal::Box::Error,
            messages["Msg_DataQuote"] + namedInMessage(text) + messages["Msg_NotANumber"], field};
}

Refusal notADate(const MessageTable &messages, const QString &text, const QString &field)
{
    return {Refusal::Box::Error,
            messages["Msg_DataQuote"] + namedInMessage(text) + messages["Msg_NotADate"], field};
}

QDate newEntryDate(const QDate &newest, bool showLastDate, const QDate &today)
{
    return showLastDate && newest.isValid() ? newest : today;
}

} // namespace Fields
