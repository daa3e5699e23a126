#include "accessories/Calendar.h"

#include "archive/DataFormats.h"
#include "archive/UserSetup.h"
#include "archive/uZu_Universal_Unit.h"

#include <QTime>

#include <optional>

namespace Calendar {

namespace {

constexpr int kLeapYear = 2000;
constexpr int kFebruary29 = 60;

const char *const kMonths[3][12] = {
    {"Január ", "Február ", "Marec ", "Apríl ", "Máj ", "Jún ", "Júl ", "August ", "September ",
     "Október ", "November ", "December "},
    {"Leden ", "Únor ", "Březen ", "Duben ", "Květen ", "Červen ", "Červenec ", "Srpen ", "Září ",
     "Říjen ", "Listopad ", "Prosinec "},
    {"January ", "February ", "March ", "April ", "May ", "June ", "July ", "August ", "September ",
     "Oktober ", "November ", "December "},
};

const char *const kWeekdayAbbreviations[3][7] = {
    {"Po:", "Ut:", "St:", "Št:", "Pi:", "So:", "Ne:"},
    {"Po:", "Út:", "St:", "Čt:", "Pá:", "So:", "Ne:"},
    {"Mo:", "Tu:", "We:", "Th:", "Fr:", "Sa:", "Su:"},
};

QString weekdayWord(const QString &jazyk, int dayOfWeek)
{
    static const char *const slovak[7] = {", Pondelok", ", Utorok", ", Streda", ", Štvrtok",
                                          ", Piatok",   ", Sobota", ", Nedeľa"};
    static const char *const czech[7] = {", Pondělí", ", Úterý",  ", Středa", ", Čtvrtek",
                                         ", Pátek",   ", Sobota", ", Neděle"};
    static const char *const english[7] = {", Monday", ", Tuesday",  ", Wednesday", ", Thursday",
                                           ", Friday", ", Saturday", ", Sunday"};
    const char *const *words = jazyk == Jazyk_slovensky  ? slovak
                               : jazyk == Jazyk_cesky    ? czech
                               : jazyk == Jazyk_anglicky ? english
                                                         : nullptr;
    return words ? QString::fromUtf8(words[dayOfWeek - 1]) : QString();
}

std::optional<int> number(QStringView digits, int maxDigits)
{
    if (digits.isEmpty() || digits.size() > maxDigits)
        return std::nullopt;
    int value = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

// Day and month, and the year when it is there: a year of one or two digits falls within the
// fifty years before and after today's year.
std::optional<QDate> readDate(const QString &text, int currentYear)
{
    QStringList parts = text.split(u'.');
    if ((parts.size() == 3 || parts.size() == 4) && parts.last().isEmpty())
        parts.removeLast();
    if (parts.size() != 2 && parts.size() != 3)
        return std::nullopt;
    const std::optional<int> day = number(parts[0], 2);
    const std::optional<int> month = number(parts[1], 2);
    std::optional<int> year = parts.size() == 3 ? number(parts[2], 4) : currentYear;
    if (!day || !month || !year)
        return std::nullopt;
    if (parts.size() == 3 && parts[2].size() <= 2) {
        const int base = currentYear - 50;
        *year += base / 100 * 100;
        if (*year < base)
            *year += 100;
    }
    const QDate date(*year, *month, *day);
    if (*year < 1 || !date.isValid())
        return std::nullopt;
    return date;
}

std::optional<QTime> readTime(const QString &text)
{
    const QStringList parts = text.split(u':');
    if (parts.size() != 2 && parts.size() != 3)
        return std::nullopt;
    const std::optional<int> hour = number(parts[0], 2);
    const std::optional<int> minute = number(parts[1], 2);
    const std::optional<int> second = parts.size() == 3 ? number(parts[2], 2) : 0;
    if (!hour || !minute || !second)
        return std::nullopt;
    const QTime time(*hour, *minute, *second);
    if (!time.isValid())
        return std::nullopt;
    return time;
}

QString weekdayLine(const QString &s, QDate today, const QString &jazyk)
{
    QDate date;
    QTime time(0, 0);
    if (const std::optional<QDate> d = readDate(s, today.year())) {
        date = *d;
    } else if (const std::optional<QTime> t = readTime(s)) {
        // A time alone is a time of day zero, the last day of 1899.
        date = QDate(1899, 12, 30);
        time = *t;
    } else {
        return QString();
    }
    QString line = DataFormats::formatDate(date);
    if (time != QTime(0, 0))
        line += u' ' + DataFormats::formatTime(time);
    return line + weekdayWord(jazyk, date.dayOfWeek());
}

} // namespace

int rowOf(QDate day)
{
    return QDate(kLeapYear, day.month(), day.day()).dayOfYear();
}

int nextRow(int row, int year)
{
    if (row == kCalendarRows)
        return 1;
    if (row + 1 == kFebruary29 && !QDate::isLeapYear(year))
        return kFebruary29 + 1;
    return row + 1;
}

QDate easterSunday(int year)
{
    // The Gregorian computus in its anonymous form (Meeus, Jones, Butcher).
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31;
    const int dayOfMonth = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(year, month, dayOfMonth);
}

TCalendar day(CalendarTable table, int row, int year)
{
    TCalendar out = calendarRow(table, row);
    const QDate easter = easterSunday(year);
    const bool slovak = table == CalendarTable::Slovak;
    if (row == rowOf(easter.addDays(-2)))
        out.Holiday = slovak ? QStringLiteral("Veľký piatok") : QStringLiteral("Velký pátek");
    else if (row == rowOf(easter.addDays(1)))
        out.Holiday =
            slovak ? QStringLiteral("Veľkonočný pondelok") : QStringLiteral("Velikonoční pondělí");
    return out;
}

Display display(CalendarTable table, Words words, QDate today)
{
    const int w = int(words);
    const int year = today.year();
    Display out;
    const int row = rowOf(today);
    const TCalendar todays = day(table, row, year);
    out.dayOfMonth = QString::number(today.day()) + u'.';
    out.monthAndYear = QString::fromUtf8(kMonths[w][today.month() - 1]) + QString::number(year);
    out.holiday = todays.Holiday;
    out.names = todays.Names;
    int next = row;
    for (int i = 0; i < 7; ++i) {
        out.weekdays[std::size_t(i)] =
            QString::fromUtf8(kWeekdayAbbreviations[w][today.addDays(i + 1).dayOfWeek() - 1]);
        next = nextRow(next, year);
        const TCalendar coming = day(table, next, year);
        out.coming[std::size_t(i)] = coming.Names.isEmpty() ? coming.Holiday : coming.Names;
    }
    return out;
}

QString monthName(const QString &jazyk, int month)
{
    const int w = jazyk == Jazyk_slovensky  ? int(Words::Slovak)
                  : jazyk == Jazyk_cesky    ? int(Words::Czech)
                  : jazyk == Jazyk_anglicky ? int(Words::English)
                                            : -1;
    return w < 0 || month < 1 || month > 12 ? QString() : QString::fromUtf8(kMonths[w][month - 1]);
}

Search search(CalendarTable table, const QString &text, QDate today, const QString &jazyk)
{
    Search out;
    QString s = Trim(text);
    if (s.isEmpty()) {
        out.empty = true;
        return out;
    }
    for (QChar &c : s)
        if (QStringView(u" ,;/-*+").contains(c))
            c = u'.';
    out.weekdayLine = weekdayLine(s, today, jazyk);

    // Up to two characters past the first point: 24.12.2003 looks for 24.12.
    const qsizetype point = s.indexOf(u'.');
    const QString key = point < 0 ? s : s.left(point + 3);
    static const char *const labels[3] = {"a. ", "b. ", "c. "};
    for (int row = 1; row <= kCalendarRows && out.hits.size() < 3; ++row) {
        const TCalendar d = day(table, row, today.year());
        if (d.Names.contains(key, Qt::CaseInsensitive) ||
            d.DateText.contains(key, Qt::CaseInsensitive) ||
            d.Holiday.contains(key, Qt::CaseInsensitive))
            out.hits.append(QString::fromLatin1(labels[out.hits.size()]) +
                            (d.Names.isEmpty() ? d.Holiday : d.Names) + QStringLiteral(": ") +
                            d.DateText);
    }
    return out;
}

} // namespace Calendar
