#pragma once

#include "archive/ArchiveModel.h"

#include <QString>

#include <optional>

// What the main window shows of the archive, apart from the window.
namespace ArchiveView {

// Newest day first; within a day the larger odometer reading first; otherwise the order stays.
void sortFuellings(QList<FuelRecord> &fuellings);

// The currency as the price captions write it, and the price-per-litre title. Nothing for a
// symbol outside the ten, whose captions then stay as they were.
struct CurrencyCaption {
    QString symbol;
    QString perLitre;
};
std::optional<CurrencyCaption> currencyCaption(const QString &mena);

// The main window's caption: "Vendrako", or "Vendrako - " and the archive's name, with the
// backup suffix while a backup is open.
QString windowCaption(const ArchiveModel &model, const QString &backupSuffix);

} // namespace ArchiveView
