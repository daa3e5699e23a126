#pragma once

#include "archive/ArchiveModel.h"
#include "dialogs/FieldChecks.h"

#include <QDate>

#include <optional>

class MessageTable;

// The checks of the cost dialog over its trimmed texts, and the store of the cost.
namespace CostEntry {

struct Texts {
    QString description;
    QDate date;
    QString price;
    // What an edit showed of the stored price; left as shown, it keeps the price whole.
    std::optional<Fields::ShownValue> shownPrice{};
};

struct Outcome {
    std::optional<Fields::Refusal> refusal;
    // When accepted: the whole day, and the price to hundredths or as it was stored.
    all_naklady cost;
    QString priceText; // the price in its "0.00" form
};

Outcome check(const Texts &texts, QDate today, const MessageTable &messages);

// Appends the new cost or overwrites the edited one, and stamps the vehicle.
void store(ArchiveModel &model, int vehicle, const all_naklady &cost, bool editing, int editIndex);

} // namespace CostEntry
