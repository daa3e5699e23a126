/*
 * Feeds typed dates to DateText::read and checks what comes back. Most tests are tables whose rows
 * hold a text, the languages it is tried in and the date expected, and check() puts them all
 * through the same call. Besides the text, the reader gets today, which places two-digit years,
 * and the date before, which lends the parts the text leaves out. The chosen part decides what
 * bare digits mean. Both dates are fixed, so no result depends on the clock.
 */
#include "state/DateText.h"

#include "archive/UserSetup.h"
#include "dialogs/FieldChecks.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using DateText::Part;

namespace {

// Serves as today and, unless a row says otherwise, as the date before. Its parts show in the
// results: "7" gives 2026-12-07 and a month alone keeps day 16, so changing it changes many
// expected dates.
const QDate kToday(2026, 12, 16);

// The defaults stand for a field entered at its day while it holds kToday. Rows about another part
// or another kept date set the last members themselves.
struct Row {
    QStringList jazyky;
    const char *text;
    std::optional<QDate> date;
    Part part = Part::Day;
    QDate before = kToday;
};

// Makes both outcomes text, so a failed comparison prints 2026-11-05 against refused.
std::string show(const std::optional<QDate> &date)
{
    return date ? date->toString(Qt::ISODate).toStdString() : "refused";
}

// Uses EXPECT, so one failing row does not hide those after it. A failure reports a line of this
// function, so the message has to carry what identifies the row.
void check(const std::vector<Row> &rows)
{
    for (const Row &row : rows)
        for (const QString &jazyk : row.jazyky) {
            const QString text = QString::fromUtf8(row.text);
            const DateText::Reading read =
                DateText::read(text, jazyk, kToday, row.before, row.part);
            EXPECT_EQ(show(read.date), show(row.date))
                << jazyk.toStdString() << " \"" << row.text << "\" in part " << int(row.part);
        }
}

const QStringList all{Jazyk_slovensky, Jazyk_cesky, Jazyk_anglicky};
const QStringList sk{Jazyk_slovensky};
const QStringList cs{Jazyk_cesky};
const QStringList en{Jazyk_anglicky};

// Day and month are both 12 or less, so a reading with the month first would also give a date, 11
// May, and the comparison would catch it.
const QDate nov5(2026, 11, 5);

} // namespace

// Several separators in a row count as one, so "5..11..2026" has no empty part. 14.09.1752 is the
// first day accepted; the day before it is among the refusals below.
TEST(DateText, ReadsNumbersDayFirstWithEverySeparatorAndRun)
{
    check({
        {all, "05.11.2026", nov5},
        {all, "5.11.2026", nov5},
        {all, "5/11/2026", nov5},
        {all, "5-11-2026", nov5},
        {all, "5,11,2026", nov5},
        {all, "5 11 2026", nov5},
        {all, "5. 11. 2026", nov5},
        {all, " 5 . 11 .  2026 ", nov5},
        {all, "05 / 11 / 2026", nov5},
        {all, "5.11.2026.", nov5},
        {all, "5..11..2026", nov5},
        {all, "5, 11, 2026", nov5},
        {all, "5\t11\t2026", nov5},
        {all, "31.12.1999", QDate(1999, 12, 31)},
        {all, "29.02.2024", QDate(2024, 2, 29)},
        {all, "14.09.1752", QDate(1752, 9, 14)},
        {all, "31.12.9999", QDate(9999, 12, 31)},
    });
}

// A name may be cut short while what is left fits one month: in English "novem" gives November and
// "f" February. Beginnings that fit two months are among the refusals.
TEST(DateText, ReadsMonthsByNameShortNameGenitiveAndRomanNumeral)
{
    // In Czech, červen (June) is also the beginning of červenec (July). A complete name wins over
    // a longer one, so "5.červen.2026" is June, while "cer" completes neither and is refused.
    // "čvc" is no beginning of červenec, so it has to be known as a short name of its own.
    check({
        // Slovak: the program's word, the short name and the genitive, with or without accents.
        {sk, "5.november.2026", nov5},
        {sk, "5. novembra 2026", nov5},
        {sk, "5.nov.2026", nov5},
        {sk, "5 NOV 2026", nov5},
        {sk, "5.jún.2026", QDate(2026, 6, 5)},
        {sk, "5.jun.2026", QDate(2026, 6, 5)},
        {sk, "5.júla.2026", QDate(2026, 7, 5)},
        {sk, "5.mája.2026", QDate(2026, 5, 5)},
        {sk, "5.maj.2026", QDate(2026, 5, 5)},
        {sk, "5.marca.2026", QDate(2026, 3, 5)},
        {sk, "5.apr.2026", QDate(2026, 4, 5)},
        {sk, "5.októbra.2026", QDate(2026, 10, 5)},
        {sk, "5.feb.2026", QDate(2026, 2, 5)},
        {sk, "5.januára.2026", QDate(2026, 1, 5)},
        {sk, "5.aug.2026", QDate(2026, 8, 5)},
        {sk, "5.sept.2026", QDate(2026, 9, 5)},
        {sk, "5.decembra.2026", QDate(2026, 12, 5)},
        // Czech.
        {cs, "5.listopad.2026", nov5},
        {cs, "5. listopadu 2026", nov5},
        {cs, "5.lis.2026", nov5},
        {cs, "5.LISTOPADU.2026", nov5},
        {cs, "5.list.2026", nov5},
        {cs, "5. června 2026", QDate(2026, 6, 5)},
        {cs, "5. cervna 2026", QDate(2026, 6, 5)},
        {cs, "5.červen.2026", QDate(2026, 6, 5)},
        {cs, "5.červenec.2026", QDate(2026, 7, 5)},
        {cs, "5. července 2026", QDate(2026, 7, 5)},
        {cs, "5.čvc.2026", QDate(2026, 7, 5)},
        {cs, "5.úno.2026", QDate(2026, 2, 5)},
        {cs, "5. února 2026", QDate(2026, 2, 5)},
        {cs, "5.unor.2026", QDate(2026, 2, 5)},
        {cs, "5. března 2026", QDate(2026, 3, 5)},
        {cs, "5.dub.2026", QDate(2026, 4, 5)},
        {cs, "5. května 2026", QDate(2026, 5, 5)},
        {cs, "5.srp.2026", QDate(2026, 8, 5)},
        {cs, "5. září 2026", QDate(2026, 9, 5)},
        {cs, "5.zari.2026", QDate(2026, 9, 5)},
        {cs, "5. října 2026", QDate(2026, 10, 5)},
        {cs, "5. prosince 2026", QDate(2026, 12, 5)},
        {cs, "5. ledna 2026", QDate(2026, 1, 5)},
        // English, and its program word "Oktober".
        {en, "5 November 2026", nov5},
        {en, "5 nov 2026", nov5},
        {en, "5-Nov-2026", nov5},
        {en, "5.novem.2026", nov5},
        {en, "5 Oct 2026", QDate(2026, 10, 5)},
        {en, "5 Oktober 2026", QDate(2026, 10, 5)},
        {en, "5 Sept 2026", QDate(2026, 9, 5)},
        {en, "5 jan 2026", QDate(2026, 1, 5)},
        {en, "5 jul 2026", QDate(2026, 7, 5)},
        {en, "5 aug 2026", QDate(2026, 8, 5)},
        {en, "5 f 2026", QDate(2026, 2, 5)},
        // A month run into its day and year.
        {cs, "05lis2026", nov5},
        {sk, "5nov2026", nov5},
        {en, "5nov2026", nov5},
        // A name of another of the three languages where the interface's names none.
        {cs, "5 Nov 2026", nov5},
        {en, "5. listopadu 2026", nov5},
        // Roman numerals, any case.
        {all, "5.XI.2026", nov5},
        {all, "5. IV. 2026", QDate(2026, 4, 5)},
        {all, "5.xi.2026", nov5},
        {all, "5 I 2026", QDate(2026, 1, 5)},
        {all, "5.ix.2026", QDate(2026, 9, 5)},
        {all, "5.XII.2026", QDate(2026, 12, 5)},
        {all, "5.viii.2026", QDate(2026, 8, 5)},
    });
}

// Every day a date field shows reads back as itself, in every language, whatever part the
// typing began in: the field reads its own words.
TEST(DateText, EveryDateAFieldShowsReadsBackAsItself)
{
    // A leap year and a common one, in three languages and from three parts, make 731 x 9 = 6579
    // readings. The day loop ends when addDays steps into the next January.
    for (const QString &jazyk : all)
        for (const int year : {2024, 2026})
            for (QDate day(year, 1, 1); day.year() == year; day = day.addDays(1)) {
                const QString shown = Fields::dateText(day, jazyk);
                for (const Part part : {Part::Day, Part::Month, Part::Year}) {
                    // The date before lies in 2000, outside the years of the loop, so a year
                    // borrowed from it instead of read from the text would not match.
                    const DateText::Reading read =
                        DateText::read(shown, jazyk, kToday, QDate(2000, 6, 15), part);
                    ASSERT_EQ(show(read.date), show(day))
                        << jazyk.toStdString() << " \"" << shown.toStdString() << "\"";
                    ASSERT_TRUE(read.whole) << shown.toStdString();
                }
            }
}

// The order of the parts follows from the text: four digits in front mean the year, a month's name
// in front means the month, and otherwise the day comes first, in English too.
TEST(DateText, ReadsYearFirstOrdinalsMonthFirstAndPassesOverAWeekday)
{
    // An ordinal's ending must suit its number, so "5nd" is refused further down. 5 November 2026
    // is a Thursday, so the Friday rows carry a wrong weekday and still read. "st" in front is a
    // weekday, though after a number it is an ordinal's ending.
    check({
        // Year first when the first number has four digits.
        {all, "2026-11-05", nov5},
        {all, "2026.11.05", nov5},
        {all, "2026/11/5", nov5},
        {all, "2026 11 5", nov5},
        {en, "2026 Nov 5", nov5},
        // English ordinals, in any of the languages.
        {all, "1st Nov 2026", QDate(2026, 11, 1)},
        {en, "22nd Oct 2026", QDate(2026, 10, 22)},
        {en, "5th November 2026", nov5},
        {en, "3rd March 2026", QDate(2026, 3, 3)},
        {en, "11th Nov 2026", QDate(2026, 11, 11)},
        {en, "12th Nov 2026", QDate(2026, 11, 12)},
        {en, "13th Nov 2026", QDate(2026, 11, 13)},
        {en, "21st Nov 2026", QDate(2026, 11, 21)},
        {en, "23rd Nov 2026", QDate(2026, 11, 23)},
        {en, "31st Dec 2026", QDate(2026, 12, 31)},
        {en, "1ST NOV 2026", QDate(2026, 11, 1)},
        {en, "the 1st of November, 2026", QDate(2026, 11, 1)},
        {en, "1st.11.2026", QDate(2026, 11, 1)},
        // A month name first.
        {en, "November 5, 2026", nov5},
        {en, "Nov 5 2026", nov5},
        {en, "Nov 5th, 2026", nov5},
        {en, "December 31 1999", QDate(1999, 12, 31)},
        {cs, "listopad 5 2026", nov5},
        // A leading weekday of any of the three languages, right or not, is passed over.
        {en, "Friday 5 Nov 2026", nov5},
        {en, "Thu, November 5, 2026", nov5},
        {all, "pá 5.11.2026", nov5},
        {all, "pátek 5.11.2026", nov5},
        {all, "piatok, 5. 11. 2026", nov5},
        {all, "št 5.11.2026", nov5},
        {all, "čt 5.11.2026", nov5},
        {all, "Fri 5.11.2026", nov5},
        {all, "Wednesday 5.11.2026", nov5},
        {all, "ne 5.11.2026", nov5},
        {all, "st 5.11.2026", nov5},
        {cs, "út 5. listopadu 2026", nov5},
    });
}

// Counted from 2026, the window runs from 1947 to 2046, so 46 gives 2046 and 47 gives 1947.
TEST(DateText, ReadsTwoDigitYearsInTheHundredYearsEndingTwentyYearsOn)
{
    check({
        {all, "15.11.25", QDate(2025, 11, 15)},
        {all, "5.11.26", nov5},
        {all, "5.11.00", QDate(2000, 11, 5)},
        {all, "5.11.46", QDate(2046, 11, 5)},
        {all, "5.11.47", QDate(1947, 11, 5)},
        {all, "5.11.99", QDate(1999, 11, 5)},
        {en, "5 Nov 26", nov5},
        {en, "Nov 5, 26", nov5},
        {all, "051126", nov5},
    });
    // The window moves with today: in January 2027, 26 is still 2026.
    const DateText::Reading january =
        DateText::read(QStringLiteral("28.12.26"), Jazyk_slovensky, QDate(2027, 1, 10), kToday);
    EXPECT_EQ(january.date, QDate(2026, 12, 28));
    // The window now ends in 2047, so 47 moves a century on from the 1947 above. The date before
    // is still in 2026, which shows that the window follows today and not the date held.
    const DateText::Reading far =
        DateText::read(QStringLiteral("1.1.47"), Jazyk_slovensky, QDate(2027, 1, 10), kToday);
    EXPECT_EQ(far.date, QDate(2047, 1, 1));
}

// A run is cut where its length allows and must give one date. "5112026" is 5.11.2026, since 51 is
// no day; "1112026" could be 1.11. or 11.1. and is refused.
TEST(DateText, ReadsRunsOfDigitsOneWayOnly)
{
    // Two digits each for day and month come first, so "1812" is 18 December and not 1.8.12.
    // "3123" falls back to 3.1.23 because 23 is no month. "3102" does not fall back: 31 and 02 are
    // both in range, so it stands for 31 February and is refused.
    check({
        {all, "05112026", nov5},
        {all, "5112026", nov5},
        {all, "051126", nov5},
        {all, "51126", nov5},
        {all, "0511", QDate(2026, 11, 5)},
        {all, "511", QDate(2026, 11, 5)},
        {all, "1812", QDate(2026, 12, 18)},
        // A day and a month of one digit each where two cannot be.
        {all, "3123", QDate(2023, 1, 3)},
        {all, "112026", QDate(2026, 1, 1)},
        {all, "2912025", QDate(2025, 1, 29)},
        // Read two ways, or none.
        {all, "111", std::nullopt},
        {all, "2026", std::nullopt},
        {all, "1112026", std::nullopt},
        {all, "3102", std::nullopt},
        {all, "2922025", std::nullopt},
        {all, "123456789", std::nullopt},
    });
}

// The chosen part tells bare digits apart: "5" is 5 December at the day but 16 May at the month. A
// full date gives the same result at whichever part it is typed.
TEST(DateText, APartAloneKeepsTheRestAndDigitsFillThePartChosen)
{
    // Day 31 makes a kept part collide: month 2 would give 31 February, which is refused and not
    // moved to the 28th, while year 2024 gives 31 January.
    const QDate jan31(2026, 1, 31);
    check({
        // A day, a day and a month, a month's name alone.
        {all, "7", QDate(2026, 12, 7)},
        {all, "07", QDate(2026, 12, 7)},
        {all, "5.11.", QDate(2026, 11, 5)},
        {all, "5.11", QDate(2026, 11, 5)},
        {all, "5 XI", QDate(2026, 11, 5)},
        {en, "5 Nov", QDate(2026, 11, 5)},
        {en, "Nov 5", QDate(2026, 11, 5)},
        {en, "3rd", QDate(2026, 12, 3)},
        {cs, "listopad", QDate(2026, 11, 16)},
        {en, "Nov 2026", QDate(2026, 11, 16)},
        {all, "2026-11", QDate(2026, 11, 16)},
        // The month chosen: digits are the month, a whole date or a day and a month stay what
        // they are, and a number of four digits after the month is its year.
        {all, "5", QDate(2026, 5, 16), Part::Month},
        {all, "11", QDate(2026, 11, 16), Part::Month},
        {sk, "nov", QDate(2026, 11, 16), Part::Month},
        {all, "IV", QDate(2026, 4, 16), Part::Month},
        {all, "05.11.2026", nov5, Part::Month},
        {all, "5.11", QDate(2026, 11, 5), Part::Month},
        {all, "1.2020", QDate(2020, 1, 16), Part::Month},
        {all, "1.2020", std::nullopt, Part::Day},
        {all, "13", std::nullopt, Part::Month},
        {all, "0", std::nullopt, Part::Month},
        // The year chosen: four digits or two, else a whole date.
        {all, "2023", QDate(2023, 12, 16), Part::Year},
        {all, "25", QDate(2025, 12, 16), Part::Year},
        {all, "05.11.2026", nov5, Part::Year},
        {all, "05112026", nov5, Part::Year},
        {all, "5.11.", QDate(2026, 11, 5), Part::Year},
        {all, "202", std::nullopt, Part::Year},
        {all, "2", std::nullopt, Part::Year},
        {all, "1700", std::nullopt, Part::Year},
        // The day chosen reads as the field entered afresh.
        {all, "05.11.2026", nov5, Part::Day},
        // What is kept must hold what was typed.
        {all, "2", std::nullopt, Part::Month, jan31},
        {all, "31", std::nullopt, Part::Day, QDate(2026, 11, 5)},
        {all, "29.2", std::nullopt, Part::Day, QDate(2025, 5, 5)},
        {all, "2024", QDate(2024, 1, 31), Part::Year, jan31},
    });
}

// A refusal must not become a nearby or reordered date: 31.04.2026 is not 1 May, and neither
// "5.13.2026" nor "2026-13-05" is read again with 13 as the day.
TEST(DateText, RefusesWhatReadsAsNoDateOrMoreThanOne)
{
    // "ma" begins no Czech month, so the other languages' names count, and there it fits both
    // March and May. Lengths matter too: "005" is no day, and a year has two or four digits.
    check({
        // Days the month lacks, and days and months out of range.
        {all, "29.02.2025", std::nullopt},
        {all, "31.04.2026", std::nullopt},
        {all, "31.11.2026", std::nullopt},
        {all, "32.5.2026", std::nullopt},
        {all, "35.5.2026", std::nullopt},
        {all, "99.99.9999", std::nullopt},
        {all, "0.5.2026", std::nullopt},
        {all, "00.5.2026", std::nullopt},
        {all, "5.0.2026", std::nullopt},
        {all, "5.13.2026", std::nullopt},
        {all, "0", std::nullopt},
        {all, "32", std::nullopt},
        {en, "30 Feb 2026", std::nullopt},
        // The start of two months' names.
        {cs, "5.cer.2026", std::nullopt},
        {cs, "5.čer.2026", std::nullopt},
        {en, "5.ju.2026", std::nullopt},
        {en, "5.ma.2026", std::nullopt},
        {sk, "5.ma.2026", std::nullopt},
        {sk, "5. j. 2026", std::nullopt},
        {en, "5 a 2026", std::nullopt},
        {cs, "5.ma.2026", std::nullopt},
        // Letters that name no month, and other characters.
        {all, "5x.11.2026", std::nullopt},
        {all, "5.11.2026 x", std::nullopt},
        {all, "hello", std::nullopt},
        {all, "5.xyz.2026", std::nullopt},
        {all, "5.11.2026!", std::nullopt},
        {all, "5#11#2026", std::nullopt},
        {all, "5.IIII.2026", std::nullopt},
        {en, "5nd Nov 2026", std::nullopt},
        {en, "5 Nov 2026 Friday", std::nullopt},
        // Years the field cannot hold, and years of other lengths.
        {all, "13.09.1752", std::nullopt},
        {all, "5.11.1700", std::nullopt},
        {all, "5.11.0000", std::nullopt},
        {all, "5.11.202", std::nullopt},
        {all, "5.11.2", std::nullopt},
        {all, "5.11.20266", std::nullopt},
        // Too many numbers, or none.
        {all, "5.11.2026.1", std::nullopt},
        {all, "", std::nullopt},
        {all, " . ", std::nullopt},
        {all, "2026-13-05", std::nullopt},
        {all, "2026-02-30", std::nullopt},
        {all, "005.11.2026", std::nullopt},
    });
}

// Tells a date typed in full from one completed from the date before: "0511" borrows its year and
// "Nov 2026" its day.
TEST(DateText, WholeOnlyWhenDayMonthAndYearAreNamed)
{
    const struct {
        const char *text;
        bool whole;
    } rows[] = {
        {"5.11.2026", true}, {"05112026", true}, {"Nov 5, 2026", true},
        {"5.11.", false},    {"0511", false},    {"Nov 2026", false},
    };
    for (const auto &row : rows) {
        const DateText::Reading read =
            DateText::read(QString::fromUtf8(row.text), Jazyk_anglicky, kToday, kToday);
        // Checked first, so that a refused text cannot pass for an incomplete one.
        ASSERT_TRUE(read.date) << row.text;
        EXPECT_EQ(read.whole, row.whole) << row.text;
    }
}
