#include "archive/VehicleImport.h"

#include "archive/CurrencyRate.h"
#include "archive/DataFormats.h"
#include "localisation/MessageTable.h"

using DataFormats::CrLf;

namespace VehicleImport {

namespace {

QString dateAndTime(const QDateTime &t)
{
    return DataFormats::formatDate(t.date()) + QStringLiteral(", ") +
           DataFormats::formatTime(t.time());
}

bool sameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

QString reducedKey(const QString &text)
{
    QString key;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z'))
            key.append(c);
    }
    return key;
}

int findSameVehicle(const ArchiveModel &model, const QString &name, const QString &plate)
{
    const QString nameKey = reducedKey(name);
    const QString plateKey = reducedKey(plate);
    for (int v = 0; v < model.vehicleCount(); ++v)
        if (sameText(reducedKey(model.Hlavicka[v].Name), nameKey) &&
            sameText(reducedKey(model.Hlavicka[v].Plate), plateKey))
            return v;
    return -1;
}

Verdict compareUpdates(const QDateTime &inArchive, const QDateTime &exported)
{
    const qint64 later = exported.msecsTo(inArchive);
    if (later > 1)
        return Verdict::ArchiveNewer;
    if (later < -1)
        return Verdict::ArchiveOlder;
    return Verdict::Equal;
}

QString replaceQuestion(const ExportFile::ExportedVehicle &imported, const hlavne_udaje &inArchive,
                        const MessageTable &messages)
{
    const hlavne_udaje &h = imported.header;
    const char *verdict = "Msg_ArchiveDataEqual";
    switch (compareUpdates(inArchive.LastUpdate, h.LastUpdate)) {
    case Verdict::ArchiveNewer:
        verdict = "Msg_ArchiveDataNewer";
        break;
    case Verdict::ArchiveOlder:
        verdict = "Msg_ArchiveDataOlder";
        break;
    case Verdict::Equal:
        break;
    }
    return vehicleTitle(h) + u' ' + messages["Msg_IsInListAlready"] + CrLf + CrLf +
           messages["Msg_ExportedVehicleLastUpdate"] + h.Name + QStringLiteral(": ") +
           dateAndTime(h.LastUpdate) + CrLf + messages["Msg_VehicleLastUpdate"] + h.Name +
           messages["Msg_InArchive"] + dateAndTime(inArchive.LastUpdate) + CrLf + CrLf +
           QStringLiteral("Inf.: ") + messages["Msg_VehicleQuote"] + h.Name + messages[verdict] +
           CrLf + CrLf + messages["Msg_ReplaceVehicleAsk"];
}

bool convert(ExportFile::ExportedVehicle &vehicle, double rate)
{
    const std::optional<qint32> purchase =
        CurrencyRate::purchasePrice(vehicle.header.PurchasePrice, rate);
    if (!purchase)
        return false;
    for (const FuelRecord &f : vehicle.fuellings)
        if (!CurrencyRate::amount(f.Price, rate))
            return false;
    for (const all_naklady &c : vehicle.costs)
        if (!CurrencyRate::amount(c.Price, rate))
            return false;

    vehicle.header.PurchasePrice = *purchase;
    for (FuelRecord &f : vehicle.fuellings) {
        f.Price = DataFormats::roundTo2(*CurrencyRate::amount(f.Price, rate));
        f.UnitPrice = f.Price / f.Litres;
    }
    for (all_naklady &c : vehicle.costs)
        c.Price = DataFormats::roundTo2(*CurrencyRate::amount(c.Price, rate));
    return true;
}

void insert(ArchiveModel &model, ExportFile::ExportedVehicle vehicle, int replaced)
{
    const bool current =
        model.Mame_auticko && model.Vozidlo >= 0 && model.Vozidlo < model.vehicleCount();
    const QString name = current ? model.Hlavicka[model.Vozidlo].Name : QString();
    const QString plate = current ? model.Hlavicka[model.Vozidlo].Plate : QString();

    if (replaced >= 0)
        removeVehicle(model, replaced);
    const int v = model.addVehicle(vehicle.header);
    model.Naklady[v] = std::move(vehicle.costs);
    model.OilArray[v] = std::move(vehicle.oilChanges);
    model.TabArray[v] = std::move(vehicle.fuellings);
    model.ChangesArray[v] = std::move(vehicle.otherChanges);
    model.ImportedVehicleName = vehicle.header.Name;
    model.ImportedVehiclePlate = vehicle.header.Plate;

    model.Vozidlo = v;
    sortVehicles(model);
    for (int i = 0; current && i < model.vehicleCount(); ++i) {
        if (sameText(model.Hlavicka[i].Name, name) && sameText(model.Hlavicka[i].Plate, plate)) {
            model.Vozidlo = i;
            break;
        }
    }
}

} // namespace VehicleImport
