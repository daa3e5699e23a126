#include "archive/ExportFile.h"

#include "archive/VehicleLines.h"
#include "platform/FileSystem.h"

#include <algorithm>
#include <cmath>

namespace ExportFile {

namespace {

using VehicleLines::Reader;
using VehicleLines::Writer;

bool within(double v, double low, double high)
{
    return std::isfinite(v) && v >= low && v <= high;
}

bool reading(qint32 km)
{
    return km >= 0 && km <= ValueLimit;
}

bool oilYears(double years)
{
    static constexpr double kChoices[] = {0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0};
    return std::find(std::begin(kChoices), std::end(kChoices), years) != std::end(kChoices);
}

// The file comes from someone else: it holds only what the entry windows could have stored.
bool withinLimits(const ExportedVehicle &v)
{
    const hlavne_udaje &h = v.header;
    if (h.Name.size() > 30 || h.Plate.size() > 15 || h.Comments.size() > CommentsCharsCount ||
        h.TankVolume < 1 || h.TankVolume > ValueLimit || h.PurchasePrice < 0 ||
        h.PurchasePrice > ValueLimit)
        return false;
    for (const all_naklady &c : v.costs)
        if (c.Description.size() > 40 || !within(c.Price, 0, ValueLimit))
            return false;
    for (const OilChange &o : v.oilChanges)
        if (!reading(o.Odometer) || !reading(o.LifeKm) || !oilYears(o.LifeYears))
            return false;
    for (const FuelRecord &f : v.fuellings)
        if (!reading(f.Odometer) || !within(f.Litres, 0, ValueLimit) || f.Litres == 0 ||
            !within(f.Price, 0, ValueLimit))
            return false;
    for (const OtherChanges &o : v.otherChanges)
        if (o.Subject.size() > 20 || !reading(o.Odometer) || !reading(o.LifeKm) ||
            !within(o.LifeYears, 0, 10) || (o.LifeKm == 0 && o.LifeYears == 0))
            return false;
    return true;
}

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

std::optional<ExportedVehicle> read(QByteArray content)
{
    Reader r(std::move(content));
    r.line();
    ExportedVehicle v;
    const QString mena = r.currency();
    v.header = r.header();
    r.list(v.costs, 3);
    r.list(v.oilChanges, 4);
    r.list(v.fuellings, 4);
    r.list(v.otherChanges, 5);
    const std::optional<QString> currency = archiveCurrency(mena);
    if (!r.ok || !currency || !withinLimits(v))
        return std::nullopt;
    v.Mena = *currency;
    return v;
}

std::optional<QString> archiveCurrency(const QString &symbol)
{
    for (const ArchiveCurrency &c : archiveCurrencies())
        if (symbol.compare(*c.symbol, Qt::CaseInsensitive) == 0)
            return *c.symbol;
    return std::nullopt;
}

} // namespace ExportFile
