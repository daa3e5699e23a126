#include "statistics/CostGraph.h"

#include "statistics/StatisticsList.h"

#include <algorithm>

namespace CostGraph {

QList<Vozidla_naklady> vehicleCosts(const ArchiveModel &model, bool countFuel)
{
    QList<Vozidla_naklady> rows;
    for (int v = 0; v < model.vehicleCount(); ++v) {
        const hlavne_udaje &h = model.Hlavicka[v];
        double fuel = 0;
        if (countFuel)
            for (const FuelRecord &r : model.TabArray[v])
                fuel += r.Price;
        double costs = 0;
        for (const all_naklady &c : model.Naklady[v])
            costs += c.Price;
        rows.append(
            {h.Name, QStringLiteral(" [") + h.Plate + u']', fuel + costs + h.PurchasePrice});
    }
    return rows;
}

void sortByTotalCosts(QList<Vozidla_naklady> &rows)
{
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Vozidla_naklady &a, const Vozidla_naklady &b) {
                         return a.TotalCosts > b.TotalCosts;
                     });
}

QList<ChartPoint> piePoints(const QList<Vozidla_naklady> &rows)
{
    QList<ChartPoint> points;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QString number = QString::number(i + 1) + u' ';
        points.append({double(i), rows[i].TotalCosts, number + rows[i].Name,
                       number + rows[i].PlateInBrackets});
    }
    return points;
}

QList<ChartPoint> barPoints(const QList<Vozidla_naklady> &rows)
{
    QList<ChartPoint> points;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QString number = QString::number(i + 1);
        points.append({double(i), rows[i].TotalCosts, number,
                       number + u' ' + rows[i].Name + u' ' + rows[i].PlateInBrackets});
    }
    return points;
}

QString pictureTitle(const QString &title, const QString &updatedLabel, const ArchiveModel &model)
{
    QDateTime newest = model.Hlavicka.first().LastUpdate;
    for (const hlavne_udaje &h : model.Hlavicka)
        if (h.LastUpdate > newest)
            newest = h.LastUpdate;
    return title.trimmed() + QStringLiteral(" - ") + updatedLabel +
           StatisticsList::lastUpdateText(newest);
}

} // namespace CostGraph
