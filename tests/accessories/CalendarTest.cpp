/*
 * Checks the Slovak and Czech day tables and the functions that turn a date into the names,
 * holidays, coming week and search hits shown. Rows 1 to 366 stand for the days of a leap year, so
 * the table tests use 2000 to get from a date to a row. The later tests pass a year as well,
 * because Easter, the skipped 29 February and the weekdays depend on it. The table and the
 * language of the words are chosen separately, so a Czech table can appear under English month
 * names.
 */
#include "accessories/Calendar.h"

#include "archive/UserSetup.h"

#include <QDate>
#include <QStringList>

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <vector>

using Calendar::Words;

namespace {

const CalendarTable kTables[] = {CalendarTable::Slovak, CalendarTable::Czech};

// Takes no year, so it gives the names as stored, whatever Easter does to the day.
QString names(CalendarTable t, int row)
{
    return calendarRow(t, row).Names;
}

} // namespace

TEST(CalendarTables, EveryRowIsItsDayOfALeapYear)
{
    for (CalendarTable t : kTables) {
        for (int row = 1; row <= kCalendarRows; ++row) {
            // 2000 is a leap year, so row 60 is 1 January plus 59 days, 29 February, and the later
            // rows stay in step. In a common year each row from 60 on would be compared with the
            // day after its own.
            const QDate day = QDate(2000, 1, 1).addDays(row - 1);
            EXPECT_EQ(calendarRow(t, row).DateText,
                      QStringLiteral("%1.%2.").arg(day.day()).arg(day.month()))
                << row;
        }
        // Two fixed points that do not lean on the date arithmetic of the loop.
        EXPECT_EQ(calendarRow(t, 60).DateText, QStringLiteral("29.2."));
        EXPECT_EQ(calendarRow(t, 366).DateText, QStringLiteral("31.12."));
    }
}

TEST(CalendarTables, OnlyTheNamedHolidaysHaveNoNames)
{
    // Row numbers count 29 February: 1 May is 31 + 29 + 31 + 30 + 1 = 122. Good Friday and Easter
    // Monday are missing from the lists because the stored rows have no year to place them by.
    // Each row without names is also a holiday, but not the reverse: row 359, 24 December, is a
    // holiday and still has Adam and Eva.
    const struct {
        CalendarTable table;
        std::vector<int> holidays;
        std::vector<int> withoutNames;
    } cases[] = {
        {CalendarTable::Slovak,
         {1, 6, 122, 129, 187, 242, 245, 259, 306, 322, 359, 360, 361},
         {1, 122, 360}},
        {CalendarTable::Czech,
         {1, 122, 129, 187, 188, 272, 302, 322, 359, 360, 361},
         {1, 122, 302, 360}},
    };
    for (const auto &c : cases) {
        std::vector<int> holidays, withoutNames;
        for (int row = 1; row <= kCalendarRows; ++row) {
            if (!calendarRow(c.table, row).Holiday.isEmpty())
                holidays.push_back(row);
            if (calendarRow(c.table, row).Names.isEmpty())
                withoutNames.push_back(row);
        }
        // Whole lists are compared, so a holiday too many fails just as a missing one does.
        EXPECT_EQ(holidays, c.holidays);
        EXPECT_EQ(withoutNames, c.withoutNames);
    }
    EXPECT_EQ(names(CalendarTable::Slovak, 359), QStringLiteral("Adam, Eva"));
    EXPECT_EQ(names(CalendarTable::Czech, 79), QStringLiteral("Josef"));
    EXPECT_EQ(calendarRow(CalendarTable::Slovak, 187).Holiday,
              QStringLiteral("Sviatok svätého Cyrila a Metoda"));
}

// A few days of every month of both published calendars, the two-name days among them, so that a
// slipped or shifted row shows.
TEST(CalendarTables, SampleDaysOfEveryMonthCarryThePublishedNames)
{
    // The names field also holds entries that are no first names, such as the Czech Den vítězství
    // on 8 May, and these are expected like the others.
    const struct {
        CalendarTable table;
        int month, day;
        const char *names;
    } cases[] = {
        {CalendarTable::Slovak, 1, 2, "Alexandra, Karina"},
        {CalendarTable::Slovak, 1, 19, "Drahomíra, Mário"},
        {CalendarTable::Slovak, 1, 31, "Emil"},
        {CalendarTable::Slovak, 2, 14, "Valentín"},
        {CalendarTable::Slovak, 2, 25, "Frederik, Frederika"},
        {CalendarTable::Slovak, 2, 29, "Radomír"},
        {CalendarTable::Slovak, 3, 1, "Albín"},
        {CalendarTable::Slovak, 3, 19, "Jozef"},
        {CalendarTable::Slovak, 3, 31, "Benjamín"},
        {CalendarTable::Slovak, 4, 16, "Dana, Danica"},
        {CalendarTable::Slovak, 4, 24, "Juraj"},
        {CalendarTable::Slovak, 5, 5, "Lesia, Lesana"},
        {CalendarTable::Slovak, 5, 17, "Gizela"},
        {CalendarTable::Slovak, 5, 31, "Petrana, Petronela"},
        {CalendarTable::Slovak, 6, 11, "Dobroslava"},
        {CalendarTable::Slovak, 6, 29, "Peter, Pavol, Petra"},
        {CalendarTable::Slovak, 7, 19, "Dušana"},
        {CalendarTable::Slovak, 7, 26, "Anna, Hana, Anita"},
        {CalendarTable::Slovak, 8, 20, "Anabela, Liliana"},
        {CalendarTable::Slovak, 8, 31, "Nora"},
        {CalendarTable::Slovak, 9, 12, "Mária, Marlena"},
        {CalendarTable::Slovak, 9, 29, "Michal, Michaela"},
        {CalendarTable::Slovak, 10, 15, "Terézia"},
        {CalendarTable::Slovak, 10, 30, "Šimon, Simona"},
        {CalendarTable::Slovak, 11, 2, "Pamiatka zosnulých"},
        {CalendarTable::Slovak, 11, 30, "Ondrej, Andrej"},
        {CalendarTable::Slovak, 12, 18, "Sláva, Slávka"},
        {CalendarTable::Slovak, 12, 31, "Silvester"},
        {CalendarTable::Czech, 1, 2, "Karina"},
        {CalendarTable::Czech, 1, 31, "Marika"},
        {CalendarTable::Czech, 2, 14, "Valentýn"},
        {CalendarTable::Czech, 2, 29, "Horymír"},
        {CalendarTable::Czech, 3, 1, "Bedřich"},
        {CalendarTable::Czech, 3, 14, "Rút, Matylda"},
        {CalendarTable::Czech, 4, 7, "Heřman, Hermína"},
        {CalendarTable::Czech, 4, 22, "Evženie"},
        {CalendarTable::Czech, 5, 8, "Den vítězství"},
        {CalendarTable::Czech, 5, 29, "Maxmilián"},
        {CalendarTable::Czech, 6, 7, "Iveta, Slavoj"},
        {CalendarTable::Czech, 6, 29, "Petr, Pavel"},
        {CalendarTable::Czech, 7, 6, "Mistr Jan Hus"},
        {CalendarTable::Czech, 7, 10, "Libuše, Amálie"},
        {CalendarTable::Czech, 8, 15, "Hana"},
        {CalendarTable::Czech, 8, 31, "Pavlína"},
        {CalendarTable::Czech, 9, 1, "Linda, Samuel"},
        {CalendarTable::Czech, 9, 28, "Václav"},
        {CalendarTable::Czech, 10, 2, "Olívie, Oliver"},
        {CalendarTable::Czech, 10, 27, "Šarlota, Zoe"},
        {CalendarTable::Czech, 11, 2, "Památka zesnulých"},
        {CalendarTable::Czech, 11, 17, "Mahulena"},
        {CalendarTable::Czech, 12, 7, "Ambrož, Benjamín"},
        {CalendarTable::Czech, 12, 15, "Radana"},
        {CalendarTable::Czech, 12, 31, "Silvestr"},
    };
    for (const auto &c : cases) {
        // The year must be a leap year to match the rows: 1 March is day 61 in 2000, but day 60 in
        // a common year, which is the row of 29 February.
        const int row = QDate(2000, c.month, c.day).dayOfYear();
        EXPECT_EQ(names(c.table, row), QString::fromUtf8(c.names)) << c.day << '.' << c.month;
    }
}

TEST(CalendarTables, TheHolidayListsHoldTheirEntriesInOrder)
{
    const struct {
        const QString &list;
        const char *heading;
        int entries;
        const char *first;
        const char *last;
    } cases[] = {
        {SlovakStateHolidaysList(), "Štátne sviatky a dni pracovného pokoja:", 15,
         "1. január - Deň vzniku Slovenskej republiky", "26. december - Druhý sviatok vianočný"},
        {SlovakMemorialDaysList(), "Štátne pamätné dni:", 16,
         "25. marec - Deň zápasu za ľudské práva",
         "30. december - Deň vyhlásenia Slovenska za samostatnú cirkevnú provinciu"},
        {ChurchObligatoryHolidaysList(), "Cirkevné prikázané sviatky:", 9,
         "1. január - Panny Márie Bohorodičky", "25. december - Narodenie Pána"},
        {ChurchOtherHolidaysList(), "Cirkevné neprikázané sviatky:", 10,
         "2. február - Obetovanie Pána", "26. december - Svätého Štefana"},
        {ChurchMovableFeastsList(), "Cirkevné pohyblivé sviatky:", 11, "Prvá adventná nedeľa",
         "Krista Kráľa"},
    };
    for (const auto &c : cases) {
        const QStringList lines = c.list.split(QStringLiteral("\r\n"));
        // The heading and the blank line make the two extra lines, so 15 entries give 17. A line
        // break after the last entry would add one more. The assertion ends the test on a short
        // list, because the indexes below would run past its end.
        ASSERT_EQ(lines.size(), c.entries + 2) << c.heading;
        EXPECT_EQ(lines[0], QString::fromUtf8(c.heading));
        EXPECT_TRUE(lines[1].isEmpty()) << c.heading;
        EXPECT_EQ(lines[2], QString::fromUtf8(c.first));
        EXPECT_EQ(lines.last(), QString::fromUtf8(c.last));
    }
}

TEST(Calendar, EasterByTheGregorianComputus)
{
    // The years reach both ends of the range in which Easter can fall: 22 March in 1818 and 2285,
    // 25 April in 1943 and 2038. 2024 has it on the last day of March, so that its Monday lies in
    // the next month.
    const struct {
        int year, month, day;
    } cases[] = {
        {1818, 3, 22}, {1943, 4, 25}, {2000, 4, 23}, {2003, 4, 20}, {2008, 3, 23}, {2011, 4, 24},
        {2019, 4, 21}, {2024, 3, 31}, {2025, 4, 20}, {2038, 4, 25}, {2285, 3, 22},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Calendar::easterSunday(c.year), QDate(c.year, c.month, c.day)) << c.year;
}

TEST(Calendar, GoodFridayAndEasterMondayMoveWithTheYear)
{
    using Calendar::day;
    using Calendar::rowOf;
    // Easter 2024 is 31 March, so Good Friday is row 60 + 29 = 89 and Easter Monday, 1 April, is
    // row 92. The year is passed beside the row because the row alone cannot tell whether the
    // holiday falls on it.
    EXPECT_EQ(day(CalendarTable::Slovak, rowOf(QDate(2024, 3, 29)), 2024).Holiday,
              QStringLiteral("Veľký piatok"));
    EXPECT_EQ(day(CalendarTable::Czech, rowOf(QDate(2024, 4, 1)), 2024).Holiday,
              QStringLiteral("Velikonoční pondělí"));
    // The days the Easter holidays fell on in 2003 are plain days in 2024.
    EXPECT_TRUE(day(CalendarTable::Slovak, 109, 2024).Holiday.isEmpty());
    EXPECT_TRUE(day(CalendarTable::Czech, 112, 2024).Holiday.isEmpty());
    // Easter 2025 is 20 April, as in 2003, so row 109, 18 April, is Good Friday again. The holiday
    // is added to the day and its name stays.
    EXPECT_EQ(day(CalendarTable::Czech, 109, 2025).Holiday, QStringLiteral("Velký pátek"));
    EXPECT_EQ(day(CalendarTable::Czech, 109, 2025).Names, QStringLiteral("Valérie"));
}

// Every day of 2024 to 2026 that the calendar marks is a public holiday by the country's law, and
// every public holiday is marked. Slovakia (zákon 241/1993 Z. z.): the state holidays and the days
// of rest; Czechia (zákon 245/2000 Sb.): the state holidays and the other holidays. Easter's days
// are written out rather than computed.
TEST(Calendar, TheMarkedDaysOf2024To2026AreThePublicHolidaysOfEachCountrysLaw)
{
    struct Fixed {
        int month, day;
    };
    const Fixed slovakFixed[] = {{1, 1},  {1, 6},  {5, 1},   {5, 8},   {7, 5},   {8, 29}, {9, 1},
                                 {9, 15}, {11, 1}, {11, 17}, {12, 24}, {12, 25}, {12, 26}};
    const Fixed czechFixed[] = {{1, 1},   {5, 1},   {5, 8},   {7, 5},   {7, 6},  {9, 28},
                                {10, 28}, {11, 17}, {12, 24}, {12, 25}, {12, 26}};
    // Good Friday and Easter Monday: both countries keep both.
    const QDate easterDays[] = {QDate(2024, 3, 29), QDate(2024, 4, 1), QDate(2025, 4, 18),
                                QDate(2025, 4, 21), QDate(2026, 4, 3), QDate(2026, 4, 6)};
    const struct {
        CalendarTable table;
        // The two arrays differ in length, 13 and 11 days. A span lets one struct point at either,
        // and the arrays must outlive it.
        std::span<const Fixed> fixed;
    } countries[] = {{CalendarTable::Slovak, slovakFixed}, {CalendarTable::Czech, czechFixed}};

    for (const auto &country : countries) {
        // Starts from the Easter days, which already carry their years, and adds the fixed days
        // for each of the three years. That makes 3 * 13 + 6 = 45 dates for Slovakia and 3 * 11 +
        // 6 = 39 for Czechia.
        std::set<QDate> byLaw(std::begin(easterDays), std::end(easterDays));
        for (int year = 2024; year <= 2026; ++year)
            for (const Fixed &f : country.fixed)
                byLaw.insert(QDate(year, f.month, f.day));
        std::set<QDate> marked;
        // Walks real dates rather than rows, so the row of 29 February is asked for in 2024 but
        // not in the two common years.
        for (QDate d(2024, 1, 1); d.year() <= 2026; d = d.addDays(1))
            if (!Calendar::day(country.table, Calendar::rowOf(d), d.year()).Holiday.isEmpty())
                marked.insert(d);
        // The sets are compared in both directions and the differences kept as ISO dates, so a
        // failure names the days at fault.
        std::vector<std::string> missing, wrong;
        for (const QDate &d : byLaw)
            if (!marked.count(d))
                missing.push_back(d.toString(Qt::ISODate).toStdString());
        for (const QDate &d : marked)
            if (!byLaw.count(d))
                wrong.push_back(d.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(missing, std::vector<std::string>{}) << int(country.table);
        EXPECT_EQ(wrong, std::vector<std::string>{}) << int(country.table);
    }
    // Three Kings is no Czech holiday, but still the day's entry.
    EXPECT_EQ(names(CalendarTable::Czech, 6), QStringLiteral("Tři králové"));
}

TEST(Calendar, TheDayAfterPassesOver29FebruaryInACommonYearAndWrapsAtTheYearsEnd)
{
    // Row 60 belongs to 29 February even when the year has none. 1 March 2025 is the 60th day of
    // its year but still row 61, and the step from row 59 must jump over row 60.
    EXPECT_EQ(Calendar::rowOf(QDate(2025, 2, 28)), 59);
    EXPECT_EQ(Calendar::rowOf(QDate(2025, 3, 1)), 61);
    EXPECT_EQ(Calendar::rowOf(QDate(2024, 2, 29)), 60);
    EXPECT_EQ(Calendar::nextRow(59, 2025), 61);
    EXPECT_EQ(Calendar::nextRow(59, 2024), 60);
    EXPECT_EQ(Calendar::nextRow(366, 2025), 1);

    const Calendar::Display common =
        Calendar::display(CalendarTable::Slovak, Words::Slovak, QDate(2025, 2, 28));
    EXPECT_EQ(common.names, QStringLiteral("Zlatica"));
    // The first coming day is the day after the date given, so the jump to row 61 has to reach the
    // display too. In 2024 the same place holds row 60, Radomír.
    EXPECT_EQ(common.coming[0], names(CalendarTable::Slovak, 61));
    const Calendar::Display leap =
        Calendar::display(CalendarTable::Slovak, Words::Slovak, QDate(2024, 2, 28));
    EXPECT_EQ(leap.coming[0], QStringLiteral("Radomír"));
}

TEST(Calendar, TheComingWeekRunsIntoTheNewYear)
{
    // 31 December 2025 is a Wednesday.
    const Calendar::Display d =
        Calendar::display(CalendarTable::Czech, Words::English, QDate(2025, 12, 31));
    // Entry i of the coming days is i + 1 days ahead: 0 is Thursday 1 January, 5 is 6 January and
    // 6 is Wednesday 7 January. Names come from the Czech table, month and weekdays from the
    // English words.
    EXPECT_EQ(d.dayOfMonth, QStringLiteral("31."));
    EXPECT_EQ(d.monthAndYear, QStringLiteral("December 2025"));
    EXPECT_EQ(d.names, QStringLiteral("Silvestr"));
    EXPECT_EQ(d.coming[0], QStringLiteral("Nový rok"));
    EXPECT_EQ(d.coming[5], QStringLiteral("Tři králové"));
    EXPECT_EQ(d.coming[6], QStringLiteral("Vilma"));
    EXPECT_EQ(d.weekdays[0], QStringLiteral("Th:"));
    EXPECT_EQ(d.weekdays[6], QStringLiteral("We:"));

    const Calendar::Display before =
        Calendar::display(CalendarTable::Slovak, Words::Czech, QDate(2025, 12, 30));
    // 1 January has no names, so its holiday stands in for them. 6 January is a Slovak holiday as
    // well, but it has a name, and the name is what appears.
    EXPECT_EQ(before.coming[0], QStringLiteral("Silvester"));
    EXPECT_EQ(before.coming[1], QStringLiteral("Nový rok"));
    EXPECT_EQ(before.coming[6], QStringLiteral("Antónia"));
    EXPECT_EQ(before.weekdays[0], QStringLiteral("St:"));
    EXPECT_EQ(before.monthAndYear, QStringLiteral("Prosinec 2025"));
    EXPECT_EQ(
        Calendar::display(CalendarTable::Slovak, Words::English, QDate(2025, 10, 1)).monthAndYear,
        QStringLiteral("Oktober 2025"));
}

TEST(Calendar, AMonthNameOnlyForAMonthOfTheYear)
{
    // The space at the end belongs to the name; the year follows it when month and year are
    // joined.
    EXPECT_EQ(Calendar::monthName(Jazyk_cesky, 1), QStringLiteral("Leden "));
    EXPECT_EQ(Calendar::monthName(Jazyk_anglicky, 12), QStringLiteral("December "));
    for (const QString &jazyk : {Jazyk_slovensky, Jazyk_cesky, Jazyk_anglicky})
        for (int month : {-1, 0, 13})
            EXPECT_EQ(Calendar::monthName(jazyk, month), QString()) << month;
}

TEST(Calendar, SearchKeysAndHits)
{
    // Gives the year to dates typed without one: 1.1 becomes 01.01.2025. It also decides which
    // year's Easter is searched.
    const QDate today(2025, 6, 15);
    // Dates may be split by spaces, points or slashes, and the year 03 means 2003. A day and month
    // also match inside other dates, so 5.7 finds 15.7. and 25.7.; no list goes past c., and 31.1.
    // is not among the hits for 1.1. Names match without regard to case or outer spaces, but the
    // pair Adam, Eva finds nothing. Holiday texts match too: piatok finds 18 April, Good Friday of
    // 2025. A time alone falls on 30.12.1899, day zero of Windows dates. A language with no
    // weekday names leaves the date without one.
    const struct {
        CalendarTable table;
        const char *text;
        const char *jazyk;
        const char *weekday;
        std::vector<const char *> hits;
    } cases[] = {
        {CalendarTable::Slovak,
         "24 12 2003",
         "anglicky",
         "24.12.2003, Wednesday",
         {"a. Adam, Eva: 24.12."}},
        {CalendarTable::Slovak,
         "1.1",
         "slovensky",
         "01.01.2025, Streda",
         {"a. Nový rok: 1.1.", "b. Malvína: 11.1.", "c. Vincent: 21.1."}},
        {CalendarTable::Czech, "24/12/03", "cesky", "24.12.2003, Středa", {"a. Adam, Eva: 24.12."}},
        {CalendarTable::Czech, "  josef ", "anglicky", "", {"a. Josef: 19.3."}},
        {CalendarTable::Slovak, "Adam, Eva", "anglicky", "", {}},
        {CalendarTable::Czech,
         "státní",
         "anglicky",
         "",
         {"a. Den vítězství: 8.5.", "b. Cyril, Metoděj: 5.7.", "c. Mistr Jan Hus: 6.7."}},
        {CalendarTable::Slovak, "státní", "anglicky", "", {}},
        {CalendarTable::Slovak, "piatok", "anglicky", "", {"a. Valér: 18.4."}},
        {CalendarTable::Slovak, "14:30", "anglicky", "30.12.1899 14:30:00, Saturday", {}},
        {CalendarTable::Slovak, "31.2", "nemecky", "", {}},
        {CalendarTable::Slovak,
         "5.7",
         "nemecky",
         "05.07.2025",
         {"a. Cyril, Metod: 5.7.", "b. Henrich: 15.7.", "c. Jakub, Timur: 25.7."}},
    };
    for (const auto &c : cases) {
        const Calendar::Search s =
            Calendar::search(c.table, QString::fromUtf8(c.text), today, QString::fromUtf8(c.jazyk));
        // Empty speaks of the text searched for, not of the result: a search without hits is not
        // empty, while one for blanks is.
        EXPECT_FALSE(s.empty) << c.text;
        EXPECT_EQ(s.weekdayLine, QString::fromUtf8(c.weekday)) << c.text;
        QStringList expected;
        for (const char *h : c.hits)
            expected << QString::fromUtf8(h);
        EXPECT_EQ(s.hits, expected) << c.text;
    }
    EXPECT_TRUE(
        Calendar::search(CalendarTable::Slovak, QStringLiteral("   "), today, Jazyk_anglicky)
            .empty);
}
