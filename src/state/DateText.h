#pragma once

#include <QDate>
#include <QString>

#include <optional>

// What a text typed or pasted into a date field reads as, read whole: the same for every key,
// a paste and leaving the field.
namespace DateText {

// The part of the field the typing began in: digits alone fill that part.
enum class Part { Day, Month, Year };

// No date is written longer: a field refuses a text past it whole, never cutting it.
inline constexpr int longestText = 100;

// The days a date field holds.
QDate firstDay();
QDate lastDay();

struct Reading {
    // Nothing when the text reads as no date, or as more than one.
    std::optional<QDate> date;
    // The text named the day, the month and the year.
    bool whole = false;
};

// Numbers are day first unless the first has four digits (2026-11-05); separators are
// ". / - ," and spaces, alone or in runs; a month is a number, a Roman numeral, or a name, short
// name or genitive of the language of `jazyk` (without accents, in any case, or as much of a
// name as names one month); a two-digit year is the one of the hundred years that end twenty
// years after `today`; English ordinals and a month name first are read, a leading weekday is
// passed over. A day, a month, a year, or a day and a month alone keep the rest of `before`.
Reading read(const QString &text, const QString &jazyk, QDate today, QDate before,
             Part part = Part::Day);

} // namespace DateText
