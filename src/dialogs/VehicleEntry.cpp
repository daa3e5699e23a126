#include "dialogs/VehicleEntry.h"

#include "archive/DataFormats.h"
#include "archive/uZu_Universal_Unit.h"
#include "localisation/MessageTable.h"

namespace VehicleEntry {

namespace {

using Fields::Refusal;

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}
bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

QString nameKey(const QString &name)
{
    QString key;
    for (QChar c : name) {
        const QChar plain = StripDiacritics(QString(c)).at(0);
        if (isDigit(c) || isAsciiLetter(plain))
            key += c;
    }
    return StripDiacritics(key).toUpper();
}

QString plateKey(const QString &plate)
{
    QString key;
    for (QChar c : plate)
        if (isDigit(c) || isAsciiLetter(c))
            key += c;
    return key.toUpper();
}

std::optional<Refusal> checkFields(const Texts &t, const MessageTable &m, hlavne_udaje &values)
{
    const QString name = QStringLiteral("txtVozidlofNC");
    const QString plate = QStringLiteral("txtSPZfNC");
    if (t.name.isEmpty() || t.plate.isEmpty() || t.tank.isEmpty() || t.price.isEmpty())
        return Fields::insertAllDataCorrectly(m, name);
    if (!Fields::holdsLetterOrDigit(t.name))
        return Fields::insertAllDataCorrectly(m, name);
    for (QChar c : t.plate)
        if (!Fields::acceptsCharacter(Fields::Kind::Plate, c, {}))
            return Refusal{Refusal::Box::Error, m["Msg_PlateInvalidChars"], plate};
    if (plateKey(t.plate).isEmpty())
        return Fields::insertAllDataCorrectly(m, plate);
    const std::optional<qint64> tank = Fields::integerValue(t.tank);
    if (!tank)
        return Fields::notAnInteger(m, t.tank, QStringLiteral("txtNadrzfNC"));
    const std::optional<qint64> price = Fields::integerValue(t.price);
    if (!price)
        return Fields::notAnInteger(m, t.price, QStringLiteral("txtCenafNC"));
    if (*tank <= 0 || *price < 0 || *tank > Fields::MaxValue || *price > Fields::MaxValue)
        return Fields::insertAllDataCorrectly(m, name);
    values.Name = t.name;
    values.Plate = t.plate;
    values.TankVolume = qint32(*tank);
    values.PurchasePrice = qint32(*price);
    values.OdometerUnit = quint8(t.unit == 1 ? 1 : 0);
    return std::nullopt;
}

} // namespace

bool sameVehicleName(const QString &a, const QString &b)
{
    return nameKey(a) == nameKey(b);
}
bool samePlate(const QString &a, const QString &b)
{
    return plateKey(a) == plateKey(b);
}

Check check(const Texts &texts, const ArchiveModel &model, const MessageTable &messages,
            bool editing, int editIndex)
{
    Check out;
    out.refusal = checkFields(texts, messages, out.values);
    if (out.refusal)
        return out;
    for (int v = 0; v < model.vehicleCount(); ++v) {
        if (editing && v == editIndex)
            continue;
        const hlavne_udaje &h = model.Hlavicka[v];
        if (!samePlate(h.Plate, texts.plate))
            continue;
        const bool exists = sameVehicleName(h.Name, texts.name);
        out.duplicates.append({v, exists});
        if (exists)
            return out;
    }
    if (editing && editIndex >= 0 && editIndex < model.vehicleCount()) {
        const QList<FuelRecord> &fuellings = model.TabArray[editIndex];
        const FuelRecord *largest = nullptr;
        for (const FuelRecord &f : fuellings)
            if (!largest || f.Litres > largest->Litres)
                largest = &f;
        if (largest && out.values.TankVolume < largest->Litres)
            out.tankTooSmall =
                Refusal{Refusal::Box::Information,
                        messages["Msg_TankBelowRecordLitres"] +
                            DataFormats::formatDate(largest->Date) + QStringLiteral(" - ") +
                            DataFormats::formatAmount(largest->Litres) + QStringLiteral(" l.)"),
                        QStringLiteral("txtNadrzfNC")};
    }
    return out;
}

QString plateQuestion(const hlavne_udaje &other, const MessageTable &messages)
{
    return messages["Msg_PlateExists"] + QStringLiteral(" (") + vehicleTitle(other) +
           QStringLiteral(")\r\n") + messages["Msg_ContinueAsk"];
}

int store(ArchiveModel &model, const hlavne_udaje &values, bool editing, int editIndex)
{
    if (editing) {
        hlavne_udaje &h = model.Hlavicka[editIndex];
        h.Name = values.Name;
        h.Plate = values.Plate;
        h.TankVolume = values.TankVolume;
        h.PurchasePrice = values.PurchasePrice;
        h.OdometerUnit = values.OdometerUnit;
        return editIndex;
    }
    hlavne_udaje h = values;
    h.LastUpdate = DataFormats::wallClockNow();
    h.Comments.clear();
    return model.addVehicle(h);
}

} // namespace VehicleEntry
