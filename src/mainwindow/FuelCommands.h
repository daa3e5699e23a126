#pragma once

#include "archive/ArchiveModel.h"
#include "dialogs/FieldChecks.h"

#include <array>
#include <optional>

class MessageTable;

// The rules behind the fuelling table's commands, apart from the window.
namespace FuelCommands {

// The record in the standard order that a table row shows: the row itself, or, while the table
// is sorted by a column, the first record equal in every field to the row's.
int SelectedRecordIndex(const QList<FuelRecord> &fuellings, const QList<FuelRecord> &sorted,
                        int row);

// The records box's hint: what was copied.
QString copyHint(const FuelRecord &record, const QString &mena);
// The question before a fuelling is deleted.
QString deleteQuestion(const FuelRecord &record, const QString &mena, const MessageTable &messages);

// A copied fuelling pasted into a vehicle: nothing, or the refusal to show.
std::optional<QString> pasteRefusal(const FuelRecord &record, const ArchiveModel &model,
                                    int vehicle, const MessageTable &messages);

// The direction flags of the five columns, inverted by each click on a column title.
struct SortFlags {
    std::array<bool, 5>
        descending{}; // Tmp_O_Datum, Tmp_O_Tachometer, Tmp_O_Litre, Tmp_O_Cena, Tmp_O_Sk_L
};
// The fuellings as the table shows them after a click on column `column`.
QList<FuelRecord> sortedByColumn(const QList<FuelRecord> &fuellings, int column, SortFlags &flags);

// The information box of a double click on the record `index`; empty for a vehicle whose unit
// is neither km nor miles.
QString consumptionAt(const QList<FuelRecord> &fuellings, int index, const hlavne_udaje &vehicle,
                      int actualKm, const QString &mena, const QString &dateColumnTitle,
                      const MessageTable &messages);

} // namespace FuelCommands
