#pragma once

#include "archive/ArchiveModel.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

class MessageTable;
class QLocale;

// The field kinds of the data-entry windows and the tests their OK runs.
namespace Fields {

enum class Kind { Integer, Decimal, Plate, Text };

// The key filter: whether typing `c` into a field holding `text` keeps the character.
bool acceptsCharacter(Kind kind, QChar c, QStringView text);

// A refused entry: the box to show, its text, and the field (component name) to focus.
struct Refusal {
    enum class Box { Information, Error };
    Box box = Box::Information;
    QString text;
    QString field;

    bool operator==(const Refusal &) const = default;
};

// The format test of an integer field: the value, or nothing when the text is no integer.
// A text of zeros only passes with 0, whatever the conversion says.
std::optional<qint64> integerValue(const QString &text);
// The same for a decimal field: only zeros and at most one comma pass as 0 ("," too).
std::optional<double> decimalValue(const QString &text);

// A stored value as an edit shows it in its field, perhaps rounded (a miles reading, an amount
// beyond hundredths). While the field holds that text, the user has left it alone, and it stands
// for the stored value whole.
struct ShownValue {
    QString text;
    double value = 0;
};
// The stored value the field's text stands for; nothing once the text is not the one shown.
std::optional<double> keptValue(const QString &text, const std::optional<ShownValue> &shown);

// A name, description or subject must hold a digit or a letter (accented letters count).
bool holdsLetterOrDigit(const QString &text);

// The date a new entry starts with: that of the newest entry when the settings ask for the last
// date and there is an entry, else today.
QDate newEntryDate(const QDate &newest, bool showLastDate, const QDate &today);

// A text as a refusal names it: whole up to `namedWhole` letters, a longer one by its start and
// its end with "…" between, so that the message stays readable in its box.
inline constexpr int namedWhole = 40;
QString namedInMessage(const QString &text);

Refusal insertAllDataCorrectly(const MessageTable &messages, const QString &field);
Refusal notAnInteger(const MessageTable &messages, const QString &text, const QString &field);
Refusal notANumber(const MessageTable &messages, const QString &text, const QString &field);
// A text typed into a date field that reads as no date.
Refusal notADate(const MessageTable &messages, const QString &text, const QString &field);

// The month as the language of `jazyk` names it within a date ("prosince" in Czech, "decembra" in
// Slovak, "December" in English), from the language's own locale data; English for a word that
// names none of the three languages.
QString monthWord(const QString &jazyk, int month);
// A day as a date field shows it: "16.prosince.2026".
QString dateText(QDate day, const QString &jazyk);
// The locale of the language of `jazyk`, whatever the system's: its calendar names the days.
QLocale languageLocale(const QString &jazyk);

// What a text typed into the month of a date field reads as: the months it may still become,
// by their number or by the beginning of a name in the language of `jazyk` (the calendar's own
// word, or the language's long or short name in either form; letter case and accents play no
// part), and the month it names already. "1" names January and may still become 10 to 12; "Ju"
// names none yet; "Jun" names June.
struct TypedMonth {
    QList<int> candidates;
    std::optional<int> month;
};
TypedMonth readMonth(const QString &typed, const QString &jazyk);

// The largest value any amount, odometer reading or tank volume may take.
inline constexpr double MaxValue = ValueLimit;

} // namespace Fields
