#include "statistics/CarReport.h"

#include "archive/DataFormats.h"
#include "localisation/LanguageTables.h"
#include "localisation/MessageTable.h"
#include "statistics/CarComments.h"
#include "statistics/ReportWriters.h"
#include "statistics/StatisticsList.h"

namespace CarReport {

namespace {

template <typename T> double sumOfPrices(const QList<T> &list)
{
    double sum = 0;
    for (const T &entry : list)
        sum += entry.Price;
    return sum;
}

} // namespace

QStringList lines(const ArchiveModel &model, int vehicle, const MessageTable &messages,
                  const LanguageTable &texts)
{
    auto t = [&texts](const char *key) {
        return texts.text(QStringLiteral("formCarReport.") + QLatin1String(key));
    };
    const hlavne_udaje &h = model.Hlavicka[vehicle];
    const double fuel = sumOfPrices(model.TabArray[vehicle]);
    const double costs = sumOfPrices(model.Naklady[vehicle]);
    const QString currency = u' ' + model.Mena + u'.';
    auto amount = [&currency](double x) { return DataFormats::formatAmount(x) + currency; };
    auto count = [](qsizetype n) { return DataFormats::formatInteger(n); };
    const QString shortLine = QStringLiteral(" ---- ----- -----");
    const QString longLine =
        QStringLiteral("----- ----- ----- ----- ----- ----- ----- ----- -----");

    QStringList out = {
        t("ReportTitle"),
        QString(),
        vehicleTitle(h),
        shortLine,
        t("Updated") + StatisticsList::lastUpdateText(h.LastUpdate),
        shortLine,
        u' ' + messages["Msg_TotalRecords"] + count(model.TabArray[vehicle].size()) +
            QStringLiteral("; (") + amount(fuel) + u')',
        u' ' + messages["Msg_TotalCosts"] + count(model.Naklady[vehicle].size()) +
            QStringLiteral("; (") + amount(costs) + u')',
        u' ' + messages["Msg_TotalOilChanges"] + count(model.OilArray[vehicle].size()),
        u' ' + messages["Msg_TotalOtherChanges"] + count(model.ChangesArray[vehicle].size()),
        shortLine,
        t("TankCapacity") + count(h.TankVolume) + QStringLiteral(" l."),
        shortLine,
        t("CostsTogether") + amount(fuel + costs),
        t("VehiclePrice") + amount(h.PurchasePrice),
        t("TotalCosts") + amount(h.PurchasePrice + fuel + costs),
        longLine,
        QString(),
        t("Comments"),
        ReportWriters::ShortRule,
    };
    out += CarComments::lines(h.Comments);
    out << longLine << QString() << t("ReportEnd");
    return out;
}

} // namespace CarReport
