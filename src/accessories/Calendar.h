#pragma once

#include "accessories/CalendarTables.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>

// What the calendar window shows: today's day with its holiday and names, the coming week,
// and the search of a calendar by name, holiday or date.
namespace Calendar {

// The row of a day: its number among the days of a leap year.
int rowOf(QDate day);
// The row after `row` in `year`: 29 February is passed over in a year of 365 days, and after
// 31 December comes 1 January.
int nextRow(int row, int year);

QDate easterSunday(int year);
// A row as it stands in `year`: Good Friday and Easter Monday carry their holidays.
TCalendar day(CalendarTable table, int row, int year);

// The words of the three display procedures: each language names months and weekdays its own
// way, whichever table it shows.
enum class Words { Slovak, Czech, English };

struct Display {
    QString dayOfMonth;   // "14."
    QString monthAndYear; // "Január 2026"
    QString holiday;
    QString names;
    std::array<QString, 7> weekdays; // abbreviations, tomorrow's first
    std::array<QString, 7> coming;   // names, or the holiday of a day without names
};
Display display(CalendarTable table, Words words, QDate today);

// The month's name followed by a space ("Oktober " in English), for the language word `jazyk`;
// empty for a word that names none of the three languages and for a month outside 1 to 12.
QString monthName(const QString &jazyk, int month);

struct Search {
    bool empty = false;  // nothing to look for: the hits go, the weekday line stays
    QString weekdayLine; // a search that reads as a date or a time: its day and weekday
    QStringList hits;    // "a. Names: 24.12.", at most three
};
// jazyk chooses the weekday words of the weekday line.
Search search(CalendarTable table, const QString &text, QDate today, const QString &jazyk);

} // namespace Calendar
