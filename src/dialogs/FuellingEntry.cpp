#include "dialogs/FuellingEntry.h"

#include "archive/DataFormats.h"
#include "dialogs/Concordance.h"
#include "localisation/MessageTable.h"

namespace FuellingEntry {

namespace {

using Fields::Refusal;

const QString kDate = QStringLiteral("txtDatumfNR");
const QString kOdometer = QStringLiteral("txtTachomfNR");
const QString kLitres = QStringLiteral("txtLitrefNR");

Refusal info(const QString &text, const QString &field)
{
    return {Refusal::Box::Information, text, field};
}

} // namespace

Outcome check(const Texts &t, const ArchiveModel &model, int vehicle, bool editing, int editIndex,
              QDate today, const MessageTable &m)
{
    Outcome out;
    out.litresText = t.litres;
    out.mode = t.mode;
    auto refuse = [&](Refusal r) {
        out.refusal = std::move(r);
        return out;
    };

    if (t.odometer.isEmpty() || t.litres.isEmpty() || t.price.isEmpty())
        return refuse(Fields::insertAllDataCorrectly(m, kOdometer));
    const std::optional<qint64> reading = Fields::integerValue(t.odometer);
    if (!reading)
        return refuse(Fields::notAnInteger(m, t.odometer, kOdometer));
    const std::optional<double> typedLitres = Fields::decimalValue(t.litres);
    if (!typedLitres)
        return refuse(Fields::notANumber(m, t.litres, kLitres));
    const std::optional<double> typedPrice = Fields::decimalValue(t.price);
    if (!typedPrice)
        return refuse(Fields::notANumber(m, t.price, QStringLiteral("txtCenafNR")));

    // The litres an edit showed no longer stand for the stored litres once they are read as
    // the price of one litre.
    const std::optional<double> keptKm = Fields::keptValue(t.odometer, t.shownOdometer);
    const std::optional<double> keptLitres =
        t.mode == Litres ? Fields::keptValue(t.litres, t.shownLitres) : std::nullopt;
    const std::optional<double> keptPrice = Fields::keptValue(t.price, t.shownPrice);
    const hlavne_udaje &h = model.Hlavicka[vehicle];
    const qint64 km = keptKm                ? qint64(*keptKm)
                      : h.OdometerUnit == 1 ? DataFormats::milesToKm(double(*reading))
                                            : *reading;
    const double litresField = keptLitres.value_or(*typedLitres);
    const double price = keptPrice.value_or(*typedPrice);

    if (km <= 0 || litresField <= 0 || price <= 0 || km > Fields::MaxValue ||
        litresField > Fields::MaxValue || price > Fields::MaxValue)
        return refuse(Fields::insertAllDataCorrectly(m, kOdometer));
    if (t.mode == PricePerLitre && litresField > price)
        return refuse(Fields::insertAllDataCorrectly(m, kLitres));
    if (litresField < 0.01 || price < 0.01)
        return refuse(info(m["Msg_MinimumValue"], kLitres));

    double litres = litresField;
    if (t.mode == PricePerLitre) {
        out.litresText = DataFormats::formatFixed2(price / litresField);
        out.mode = Litres;
        litres = DataFormats::roundTo2(price / litresField);
    }
    if (!editing && t.date > today)
        return refuse(info(m["Msg_DateAfterToday"], kDate));

    const QString mismatch = m["Msg_DateOdometerMismatch"];
    if (Concordance::discordant(Concordance::readings(model.OilArray[vehicle]), t.date, km) ||
        Concordance::discordant(Concordance::readings(model.ChangesArray[vehicle]), t.date, km))
        return refuse(info(mismatch, kOdometer));
    const QList<FuelRecord> &fuellings = model.TabArray[vehicle];
    if ((!editing || fuellings.size() >= 2) &&
        Concordance::discordant(Concordance::readings(fuellings, editing ? editIndex : -1), t.date,
                                km))
        return refuse(info(mismatch, kDate));

    if (litres > h.TankVolume) {
        out.mode = Litres;
        return refuse(
            info(m["Msg_LitresExceedTank"] + QString::number(h.TankVolume) + QStringLiteral(" l."),
                 kLitres));
    }

    out.record.Date = t.date;
    out.record.Odometer = qint32(km);
    out.record.Litres = keptLitres ? litresField : DataFormats::roundTo2(litres);
    out.record.Price = keptPrice ? price : DataFormats::roundTo2(price);
    // Litres and price left alone keep the price of one litre that was stored with them.
    out.record.UnitPrice = editing && keptLitres && keptPrice
                               ? fuellings[editIndex].UnitPrice
                               : DataFormats::roundTo2(out.record.Price / out.record.Litres);
    return out;
}

int store(ArchiveModel &model, int vehicle, const FuelRecord &record, bool editing, int editIndex)
{
    QList<FuelRecord> &list = model.TabArray[vehicle];
    int index = editIndex;
    if (editing) {
        list[editIndex] = record;
    } else {
        list.append(record);
        index = int(list.size()) - 1;
        model.Zaznamy = index;
    }
    model.Hlavicka[vehicle].LastUpdate = DataFormats::wallClockNow();
    return index;
}

Conversion convert(const QString &litres, const QString &price, const QString &rate, int mode,
                   const MessageTable &m)
{
    Conversion out;
    const QString rateField = QStringLiteral("txtSumfNR");
    if (litres.isEmpty() || price.isEmpty() || rate.isEmpty()) {
        out.refusal = Fields::insertAllDataCorrectly(m, rateField);
        return out;
    }
    const std::optional<double> r = Fields::decimalValue(rate);
    if (!r) {
        out.refusal = Fields::notANumber(m, rate, rateField);
        return out;
    }
    const std::optional<double> l = Fields::decimalValue(litres);
    if (!l) {
        out.refusal = Fields::notANumber(m, litres, QStringLiteral("txtLitrepOCFfNR"));
        return out;
    }
    const std::optional<double> p = Fields::decimalValue(price);
    if (!p) {
        out.refusal = Fields::notANumber(m, price, QStringLiteral("txtCenapOCFfNR"));
        return out;
    }
    if (*l <= 0 || *p <= 0 || *r <= 0 || *p * *r > Fields::MaxValue || *l * *r > Fields::MaxValue) {
        out.refusal = Fields::insertAllDataCorrectly(m, rateField);
        return out;
    }
    if (mode == PricePerLitre && *l > *p) {
        out.refusal = Fields::insertAllDataCorrectly(m, QStringLiteral("txtLitrepOCFfNR"));
        return out;
    }
    out.mode = mode;
    out.litresText = mode == Litres ? litres : DataFormats::formatNumber(*l * *r);
    out.priceText = DataFormats::formatNumber(*p * *r);
    return out;
}

} // namespace FuellingEntry
