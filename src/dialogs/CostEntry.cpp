#include "dialogs/CostEntry.h"

#include "archive/DataFormats.h"
#include "localisation/MessageTable.h"

namespace CostEntry {

Outcome check(const Texts &t, QDate today, const MessageTable &m)
{
    Outcome out;
    const QString description = QStringLiteral("comboPopisfNN");
    const QString price = QStringLiteral("txtCenafNN");
    auto refuse = [&](Fields::Refusal r) {
        out.refusal = std::move(r);
        return out;
    };
    if (t.description.isEmpty() || t.price.isEmpty() || !Fields::holdsLetterOrDigit(t.description))
        return refuse(Fields::insertAllDataCorrectly(m, description));
    const std::optional<double> typed = Fields::decimalValue(t.price);
    if (!typed)
        return refuse(Fields::notANumber(m, t.price, price));
    const std::optional<double> kept = Fields::keptValue(t.price, t.shownPrice);
    const double p = kept.value_or(*typed);
    if (p < 0 || p > Fields::MaxValue)
        return refuse(Fields::insertAllDataCorrectly(m, price));
    if (t.date > today)
        return refuse({Fields::Refusal::Box::Information, m["Msg_DateAfterToday"],
                       QStringLiteral("txtDatumfNN")});

    out.priceText = DataFormats::formatFixed2(p);
    out.cost.Description = t.description;
    out.cost.Date = t.date;
    // A typed price is stored as its text read back, so the list and the file agree to the cent.
    out.cost.Price = kept.value_or(DataFormats::parseNumber(out.priceText.toLatin1()).value_or(0));
    return out;
}

void store(ArchiveModel &model, int vehicle, const all_naklady &cost, bool editing, int editIndex)
{
    QList<all_naklady> &costs = model.Naklady[vehicle];
    if (editing)
        costs[editIndex] = cost;
    else
        costs.append(cost);
    model.Hlavicka[vehicle].LastUpdate = DataFormats::wallClockNow();
}

} // namespace CostEntry
