#include "archive/ExportFile.h"

#include "archive/VehicleLines.h"
#include "platform/FileSystem.h"

namespace ExportFile {

namespace {

using VehicleLines::Reader;
using VehicleLines::Writer;

} // namespace

std::optional<QByteArray> encode(const ArchiveModel &model, int vehicle, const QString &firstLine)
{
    Writer out;
    out.text(firstLine);
    out.currency(model.Mena);
    out.header(model.Hlavicka[vehicle]);
    out.list(model.Naklady[vehicle], &Writer::cost);
    out.list(model.OilArray[vehicle], &Writer::oilChange);
    out.list(model.TabArray[vehicle], &Writer::fuelling);
    out.list(model.ChangesArray[vehicle], &Writer::otherChange);
    if (!out.ok)
        return std::nullopt;
    return std::move(out).content();
}

bool save(const ArchiveModel &model, int vehicle, const QString &path, bool sealed,
          const QString &password)
{
    std::optional<QByteArray> bytes =
        encode(model, vehicle, sealed ? password : QStringLiteral("0"));
    if (bytes && sealed)
        bytes = CryptBuffer(*bytes, password, 1);
    return bytes && FileSystem::writeFileAtomically(path, *bytes);
}

std::optional<ExportedVehicle> read(QByteArray content, LineEnds ends)
{
    Reader r(std::move(content), ends);
    r.line();
    ExportedVehicle v;
    v.Mena = r.currency();
    v.header = r.header();
    r.list(v.costs, 3);
    r.list(v.oilChanges, 4);
    r.list(v.fuellings, 4);
    r.list(v.otherChanges, 5);
    if (!r.ok)
        return std::nullopt;
    return v;
}

} // namespace ExportFile
