#pragma once

#include "archive/ArchiveModel.h"
#include "dialogs/FieldChecks.h"

#include <QDate>

#include <optional>

class MessageTable;

// The checks of the fuelling dialog over its trimmed texts and the current vehicle.
namespace FuellingEntry {

enum Mode { Litres = 0, PricePerLitre = 1 };

struct Texts {
    QDate date;
    QString odometer; // in the vehicle's unit
    QString litres;   // litres, or the price of one litre
    QString price;
    int mode = Litres;
    // What an edit showed of the stored record (a miles vehicle's reading rounded to whole miles,
    // litres and price to hundredths); a field left as shown keeps the stored value whole.
    std::optional<Fields::ShownValue> shownOdometer{}; // the km
    std::optional<Fields::ShownValue> shownLitres{};
    std::optional<Fields::ShownValue> shownPrice{};
};

struct Outcome {
    std::optional<Fields::Refusal> refusal;
    // What the litres field and its mode hold afterwards: a price of one litre turns into the
    // litres it buys, and a tank that is too small puts the field back to litres.
    QString litresText;
    int mode = Litres;
    FuelRecord record; // when accepted: whole day, km, litres and price to hundredths
};

Outcome check(const Texts &texts, const ArchiveModel &model, int vehicle, bool editing,
              int editIndex, QDate today, const MessageTable &messages);

// Appends the new record or overwrites the edited one, and stamps the vehicle; gives the index.
int store(ArchiveModel &model, int vehicle, const FuelRecord &record, bool editing, int editIndex);

// The fuelling member of the conversion panel: the converted litres (or price of one litre)
// and price for the dialog's fields, with the panel's mode.
struct Conversion {
    std::optional<Fields::Refusal> refusal;
    QString litresText;
    QString priceText;
    int mode = Litres;
};
Conversion convert(const QString &litres, const QString &price, const QString &rate, int mode,
                   const MessageTable &messages);

} // namespace FuellingEntry
