#pragma once

#include "archive/ArchiveModel.h"
#include "dialogs/FieldChecks.h"

#include <QList>

class MessageTable;

// The checks of the vehicle dialog over its trimmed texts and the archive.
namespace VehicleEntry {

struct Texts {
    QString name;
    QString plate;
    QString tank;
    QString price;
    int unit = 0; // 0 km, 1 miles
};

// What the dialog's OK found, in the order it is to be shown.
struct Check {
    // A refusal before the duplicate test.
    std::optional<Fields::Refusal> refusal;
    // The vehicles with the same plate, in archive order; the last one is the same vehicle
    // (`exists`) when the entry is one already in the archive.
    struct Duplicate {
        int vehicle = -1;
        bool exists = false;
    };
    QList<Duplicate> duplicates;
    // The tank of an edited vehicle smaller than one of its fuellings.
    std::optional<Fields::Refusal> tankTooSmall;
    // The header to store: name, plate, tank, price and unit.
    hlavne_udaje values;
};

Check check(const Texts &texts, const ArchiveModel &model, const MessageTable &messages,
            bool editing, int editIndex);

// The question about another vehicle with the same plate.
QString plateQuestion(const hlavne_udaje &other, const MessageTable &messages);

// The keys two vehicles are compared by: the letters and digits of the name (accents folded,
// case ignored) and of the plate (case ignored).
bool sameVehicleName(const QString &a, const QString &b);
bool samePlate(const QString &a, const QString &b);

// Writes the checked header: over the edited vehicle (keeping its notes and last update), or as
// a new vehicle with empty lists, stamped now. Gives the vehicle's index.
int store(ArchiveModel &model, const hlavne_udaje &values, bool editing, int editIndex);

} // namespace VehicleEntry
