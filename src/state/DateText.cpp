/*
 * Turns a typed or pasted text into one date, or into nothing when it is unclear. The text is cut
 * into runs of digits and letters, words are resolved to months, ordinal endings or words to pass
 * over, and the number and shape of the items left decide which is day, month and year. Parts the
 * text leaves out come from the date held before, and only then is the result checked against the
 * calendar. A step that fails returns an empty optional, which ends the reading, so a
 * half-understood text never gives a date. Today is passed in, not asked for.
 */
#include "state/DateText.h"

#include "archive/UserSetup.h"
#include "dialogs/FieldChecks.h"

#include <QList>
#include <QLocale>
#include <QSet>
#include <QStringList>

#include <array>

namespace DateText {

namespace {

bool isSeparator(QChar c)
{
    return c.isSpace() || c == u'.' || c == u'/' || c == u'-' || c == u',';
}

// ASCII digits only. Digits of other scripts count as neither digit nor letter, so tokens()
// refuses a text that holds them.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Combining marks count as letters, so an accented letter that arrives as base letter plus mark
// does not break its word.
bool isLetter(QChar c)
{
    return c.isLetter() || c.category() == QChar::Mark_NonSpacing;
}

// Splits accented letters into letter and mark, drops the marks and folds the case, so that
// "Štvrtok" and "stvrtok" compare equal.
QString folded(const QString &text)
{
    QString out;
    for (QChar c : text.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            out += c;
    return out.toCaseFolded();
}

const std::array<QString, 3> &languages()
{
    static const std::array<QString, 3> all{Jazyk_slovensky, Jazyk_cesky, Jazyk_anglicky};
    return all;
}

// Runs of digits and runs of letters; separators only part them. Nothing when the text holds
// any other character.
std::optional<QStringList> tokens(const QString &text)
{
    QStringList out;
    QString run;
    // Empty runs are not stored, so ", " or a leading space adds no word. Callers may therefore
    // take the first character of each word.
    auto end = [&] {
        if (!run.isEmpty())
            out << run;
        run.clear();
    };
    for (QChar c : text) {
        if (isSeparator(c)) {
            end();
            continue;
        }
        if (!isDigit(c) && !isLetter(c))
            return std::nullopt;
        // A change between digits and letters parts words without a separator: "5nov2026" gives
        // "5", "nov" and "2026", and "5th" gives "5" and "th".
        if (!run.isEmpty() && isDigit(run.back()) != isDigit(c))
            end();
        run += c;
    }
    end();
    return out;
}

// Takes whole numerals only: "IV" is found at index 3 and gives 4.
std::optional<int> romanMonth(const QString &word)
{
    static const QStringList numerals{
        QStringLiteral("i"),  QStringLiteral("ii"), QStringLiteral("iii"), QStringLiteral("iv"),
        QStringLiteral("v"),  QStringLiteral("vi"), QStringLiteral("vii"), QStringLiteral("viii"),
        QStringLiteral("ix"), QStringLiteral("x"),  QStringLiteral("xi"),  QStringLiteral("xii")};
    const qsizetype at = numerals.indexOf(word.toCaseFolded());
    return at < 0 ? std::nullopt : std::optional<int>(int(at) + 1);
}

// The months a name, or the start of one, may be in the language of `jazyk`: one when it names
// a month, none or several otherwise.
QSet<int> monthsNamed(const QString &word, const QString &jazyk)
{
    const Fields::TypedMonth read = Fields::readMonth(word, jazyk);
    if (read.month)
        return {*read.month};
    return QSet<int>(read.candidates.begin(), read.candidates.end());
}

// A name of the interface language first; one that names nothing there may be another of the
// three languages', where together they name one month.
std::optional<int> monthWord(const QString &word, const QString &jazyk)
{
    // Numerals win over names, so a lone "v" is May even where a month's name begins with that
    // letter.
    if (const std::optional<int> roman = romanMonth(word))
        return roman;
    QSet<int> months = monthsNamed(word, jazyk);
    // The other languages are asked only when the first finds nothing; a start that fits several
    // months there stays ambiguous. Uniting sets lets two languages that agree on a month count as
    // one answer.
    if (months.isEmpty())
        for (const QString &other : languages())
            if (other != jazyk)
                months.unite(monthsNamed(word, other));
    if (months.size() != 1)
        return std::nullopt;
    return *months.begin();
}

bool isWeekday(const QString &word)
{
    const QString key = folded(word);
    for (const QString &jazyk : languages()) {
        const QLocale locale = Fields::languageLocale(jazyk);
        for (int d = 1; d <= 7; ++d)
            for (QLocale::FormatType form : {QLocale::LongFormat, QLocale::ShortFormat})
                for (const QString &name :
                     {locale.dayName(d, form), locale.standaloneDayName(d, form)}) {
                    // Short day names may carry a dot, but a word from tokens() never does, so the
                    // dot goes before comparing.
                    const QString n = folded(name).remove(u'.');
                    // The start of a name is enough from two letters on; a single letter must be
                    // the whole name.
                    if (n == key || (key.size() >= 2 && n.startsWith(key)))
                        return true;
                }
    }
    return false;
}

bool isOrdinalSuffix(const QString &word, const QString &digits)
{
    const int n = digits.toInt();
    const QString key = word.toCaseFolded();
    // 11 to 13 take "th" despite their last digit: 12 takes "th", but 22 takes "nd". A number too
    // long for an int converts to 0 and also takes "th"; dayOf() later refuses it by its length.
    if (n % 100 >= 11 && n % 100 <= 13)
        return key == u"th";
    switch (n % 10) {
    case 1:
        return key == u"st";
    case 2:
        return key == u"nd";
    case 3:
        return key == u"rd";
    default:
        return key == u"th";
    }
}

bool isFiller(const QString &word)
{
    const QString key = word.toCaseFolded();
    return key == u"of" || key == u"the";
}

// A number keeps its digits as text because their count matters: four make a year, and leading
// zeros help to split a run such as "0511".
struct Item {
    QString digits; // empty for a month word
    int month = 0;
    bool ordinal = false;
    bool isNumber() const { return !digits.isEmpty(); }
};

// The text as numbers and month words; nothing when a word is neither a month, an ordinal's
// ending, a leading weekday nor "of" or "the".
std::optional<QList<Item>> items(const QString &text, const QString &jazyk)
{
    const std::optional<QStringList> words = tokens(text);
    if (!words)
        return std::nullopt;
    QList<Item> out;
    for (qsizetype i = 0; i < words->size(); ++i) {
        const QString &word = words->at(i);
        if (isDigit(word.front())) {
            out.append({word});
            continue;
        }
        // The ending is tried before months and weekdays, since "st" after a 1 belongs to the
        // number. A number takes one ending only; a second one is read as a word of its own.
        if (!out.isEmpty() && out.back().isNumber() && !out.back().ordinal &&
            isOrdinalSuffix(word, out.back().digits)) {
            out.back().ordinal = true;
            continue;
        }
        if (const std::optional<int> month = monthWord(word, jazyk)) {
            out.append({QString(), *month});
            continue;
        }
        if (isFiller(word) || (i == 0 && isWeekday(word)))
            continue;
        return std::nullopt;
    }
    return out;
}

// An empty part was not named by the text; read() fills it from the earlier date.
struct Parts {
    std::optional<int> day, month, year;
};

// The limit on digits also keeps the conversion within an int.
std::optional<int> number(const Item &item, int maxDigits)
{
    if (!item.isNumber() || item.digits.size() > maxDigits)
        return std::nullopt;
    return item.digits.toInt();
}

// Checks 1 to 31 only; whether the month has that day is settled in read().
std::optional<int> dayOf(const Item &item)
{
    const std::optional<int> n = number(item, 2);
    return n && *n >= 1 && *n <= 31 ? n : std::nullopt;
}

std::optional<int> monthOf(const Item &item)
{
    if (!item.isNumber())
        return item.month;
    // An ordinal is never a month, so "5 3rd" is refused.
    const std::optional<int> n = item.ordinal ? std::nullopt : number(item, 2);
    return n && *n >= 1 && *n <= 12 ? n : std::nullopt;
}

std::optional<int> yearOf(const QString &digits, QDate today)
{
    // Four digits stand as written: "0026" is the year 26, which read() then refuses as too early.
    if (digits.size() == 4)
        return digits.toInt();
    if (digits.size() != 2)
        return std::nullopt;
    // The hundred years that end twenty years after today.
    const int last = today.year() + 20;
    // Steps back from the last year to the nearest one ending in these digits. With today in 2026
    // the last is 2046: "46" gives 2046, and "47" goes back 99 years to 1947. Adding 100 keeps the
    // remainder from being negative.
    const int year = last - ((last - digits.toInt()) % 100 + 100) % 100;
    return year;
}

std::optional<int> yearOf(const Item &item, QDate today)
{
    if (!item.isNumber() || item.ordinal)
        return std::nullopt;
    return yearOf(item.digits, today);
}

bool isYear(const Item &item)
{
    return item.isNumber() && !item.ordinal && item.digits.size() == 4;
}

// Each of the parts named must have been read.
std::optional<Parts> all(std::optional<int> day, std::optional<int> month, std::optional<int> year,
                         bool dayNamed, bool monthNamed, bool yearNamed)
{
    // Tells a part that was left out from one that failed: in "32.11" the day is named but
    // unreadable, so the text is refused instead of borrowing the old day.
    if ((dayNamed && !day) || (monthNamed && !month) || (yearNamed && !year))
        return std::nullopt;
    return Parts{day, month, year};
}

// A run of digits without separators: "05112026", "051126", "0511", "5112026"; a year alone
// is typed into the year. Two-digit days and months are read first; a run that cannot have them
// is read with one digit in either, and must then be read one way only.
std::optional<Parts> digitRun(const QString &digits, QDate today)
{
    const int length = int(digits.size());
    struct Split {
        int day, month, year;
    };
    // The year gets the digits left over. "5112026" fails as 2+2+3, then reads as 5, 11, 2026,
    // since 51 is no day. "1112026" fits both 1 November and 11 January, so it gives nothing.
    const QList<QList<Split>> groups = {
        {{2, 2, length - 4}},
        {{1, 2, length - 3}, {2, 1, length - 3}},
        {{1, 1, length - 2}},
    };
    for (const QList<Split> &group : groups) {
        QList<Parts> read;
        for (const Split &s : group) {
            // Also drops the negative rest that a three-digit run leaves after two-digit day and
            // month.
            if (s.year != 0 && s.year != 2 && s.year != 4)
                continue;
            const int day = digits.left(s.day).toInt();
            const int month = digits.mid(s.day, s.month).toInt();
            std::optional<int> year;
            if (s.year != 0)
                year = yearOf(digits.mid(s.day + s.month), today);
            if (day < 1 || day > 31 || month < 1 || month > 12 ||
                (year && (*year < firstDay().year() || *year > lastDay().year())))
                continue;
            read.append({day, month, year});
        }
        if (read.size() == 1)
            return read.front();
        if (!read.isEmpty())
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<Parts> oneItem(const Item &item, Part part, QDate today)
{
    if (!item.isNumber())
        return Parts{std::nullopt, item.month, std::nullopt};
    if (item.ordinal)
        return all(dayOf(item), {}, {}, true, false, false);
    // In the year, a run of one or three digits is a year typed in half.
    if (item.digits.size() <= 2 || (part == Part::Year && item.digits.size() <= 4)) {
        switch (part) {
        case Part::Day:
            return all(dayOf(item), {}, {}, true, false, false);
        case Part::Month:
            return all({}, monthOf(item), {}, false, true, false);
        case Part::Year:
            return all({}, {}, yearOf(item, today), false, false, true);
        }
    }
    return digitRun(item.digits, today);
}

std::optional<Parts> parts(const QList<Item> &items, Part part, QDate today)
{
    switch (items.size()) {
    case 1:
        return oneItem(items[0], part, today);
    case 2: {
        const Item &a = items[0];
        const Item &b = items[1];
        // A leading year turns the order round: "2026-11" is November 2026.
        if (isYear(a))
            return all({}, monthOf(b), yearOf(a, today), false, true, true);
        // "Nov 2026", and with the month chosen, "11.2026".
        if (isYear(b) && (!a.isNumber() || (part == Part::Month && !a.ordinal)))
            return all({}, monthOf(a), yearOf(b, today), false, true, true);
        if (!a.isNumber())
            return all(dayOf(b), a.month, {}, true, true, false);
        // With the day chosen, "11.2026" ends here and is refused, as 2026 is no month.
        return all(dayOf(a), monthOf(b), {}, true, true, false);
    }
    case 3: {
        const Item &a = items[0];
        const Item &b = items[1];
        const Item &c = items[2];
        if (isYear(a))
            return all(dayOf(c), monthOf(b), yearOf(a, today), true, true, true);
        // Month first, as in "Nov 5th, 2026"; the number after it must be the day.
        if (!a.isNumber())
            return all(dayOf(b), a.month, yearOf(c, today), true, true, true);
        return all(dayOf(a), monthOf(b), yearOf(c, today), true, true, true);
    }
    default:
        return std::nullopt;
    }
}

} // namespace

// Both limits are themselves allowed; the date field also clamps its dates and its calendar to
// them.
QDate firstDay()
{
    return QDate(1752, 9, 14);
}

QDate lastDay()
{
    return QDate(9999, 12, 31);
}

Reading read(const QString &text, const QString &jazyk, QDate today, QDate before, Part part)
{
    const std::optional<QList<Item>> words = items(text, jazyk);
    if (!words || words->isEmpty())
        return {};
    const std::optional<Parts> p = parts(*words, part, today);
    if (!p)
        return {};
    // A borrowed day is not shortened to fit: with 31 January before, "2" typed into the month
    // makes 31 February, which is invalid and gives nothing.
    const QDate date(p->year.value_or(before.year()), p->month.value_or(before.month()),
                     p->day.value_or(before.day()));
    if (!date.isValid() || date < firstDay() || date > lastDay())
        return {};
    // The field takes a pasted date at once only when it is whole; other pastes are added to the
    // typing.
    return {date, p->day && p->month && p->year};
}

} // namespace DateText
