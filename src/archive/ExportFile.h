#pragma once

#include "archive/ArchiveModel.h"
#include "archive/LineFile.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The exported-vehicle file "*.vke": the password line ("0" when plain), the currency, the seven
// header lines of one vehicle and its costs, oil changes, fuellings and other changes, in the
// line forms of the archive file. A protected export is sealed as a whole.
namespace ExportFile {

// One vehicle as a file holds it.
struct ExportedVehicle {
    QString Mena; // one of the ten symbols, as the archive spells it
    hlavne_udaje header;
    QList<all_naklady> costs;
    QList<OilChange> oilChanges;
    QList<FuelRecord> fuellings; // with their unit prices
    QList<OtherChanges> otherChanges;
};

// The lines of vehicle `vehicle` in the archive's currency, line 1 being `firstLine` ("0" or
// the password); unsealed. Nothing when a value would not read back.
std::optional<QByteArray> encode(const ArchiveModel &model, int vehicle, const QString &firstLine);

// Writes vehicle `vehicle` to path, sealed under `password` when `sealed`; false when it could
// not be written (Msg_ExportSaveFailed), and then an old file there stays as it was.
bool save(const ArchiveModel &model, int vehicle, const QString &path, bool sealed,
          const QString &password);

// The vehicle of a file's or a seal's content (line 1 is passed over; a seal's is read with
// LineEnds::CrLf), by the archive's own rule for a vehicle's lines: what an archive file takes,
// an export gives (see VehicleLines::Reader).
std::optional<ExportedVehicle> read(QByteArray content, LineEnds ends = LineEnds::AsLineOne);

} // namespace ExportFile
