#include "statistics/StatisticsList.h"

#include "archive/DataFormats.h"
#include "localisation/LanguageTables.h"

namespace StatisticsList {

namespace {

// Each value row of the vehicle list and the texts it shows; -1 stands for the last update.
struct ValueRow {
    int row;
    int first;
    int second = -1; // a second text after " / "
};
constexpr ValueRow kVehicleValues[] = {
    {0, -1}, {2, 0},   {3, 1},   {4, 2, 3}, {5, 4},   {7, 5},   {8, 6, 7}, {9, 8},
    {11, 9}, {13, 10}, {14, 11}, {16, 12},  {17, 13}, {18, 14}, {20, 15},  {21, 16},
};

// The summary rows and the vehicle rows whose labels they share.
struct SummaryRow {
    int row;
    int labelRow; // -1: the summary's own label
    int text;
};
constexpr SummaryRow kSummaryValues[] = {
    {0, 16, 17}, {1, 17, 18}, {2, 18, 19}, {4, -1, 20}, {5, 21, 21},
};

} // namespace

QList<ReportList> vehicleRows(const ArchiveModel &model, const LanguageTable &texts,
                              const QString &inaccessible)
{
    QList<ReportList> rows(VehicleRows);
    const bool shown =
        model.Mam_statistiku && model.Vozidlo >= 0 && model.Vozidlo < model.vehicleCount();
    const QString &mena = model.Mena;
    for (const ValueRow &r : kVehicleValues) {
        ReportList &out = rows[r.row];
        out.Left = rowLabel(texts, r.row, mena);
        auto text = [&](int i) {
            return shown ? model.StatisticTexts[std::size_t(i)] : inaccessible;
        };
        if (r.first < 0)
            out.Right =
                shown ? lastUpdateText(model.Hlavicka[model.Vozidlo].LastUpdate) : inaccessible;
        else if (r.second < 0)
            out.Right = text(r.first);
        else
            out.Right = text(r.first) + QStringLiteral(" / ") + text(r.second);
    }
    return rows;
}

QList<ReportList> summaryRows(const ArchiveModel &model, const LanguageTable &texts,
                              const QString &inaccessible)
{
    QList<ReportList> rows(SummaryRows);
    for (const SummaryRow &r : kSummaryValues) {
        rows[r.row].Left = r.labelRow < 0 ? texts.text(QStringLiteral("formStatistics.SummaryRow4"))
                                          : rowLabel(texts, r.labelRow, model.Mena);
        rows[r.row].Right =
            model.Mam_statistiku2 ? model.StatisticTexts[std::size_t(r.text)] : inaccessible;
    }
    return rows;
}

QString title(const ArchiveModel &model, const LanguageTable &texts)
{
    const int v = model.Vozidlo;
    if (!model.Mame_auticko || v < 0 || v >= model.vehicleCount())
        return texts.text(QStringLiteral("formStatistics.NoVehicle"));
    const hlavne_udaje &h = model.Hlavicka[v];
    return vehicleTitle(h);
}

QString counter(const ArchiveModel &model)
{
    return DataFormats::formatInteger(model.Vozidlo + 1) + u'/' +
           DataFormats::formatInteger(model.Hlavicka.size());
}

QString rowLabel(const LanguageTable &texts, int row, const QString &mena)
{
    const QString key = QStringLiteral("formStatistics.Row") + QString::number(row);
    if (row == 16)
        return texts.text(key) + mena + texts.text(key + QStringLiteral("End"));
    return texts.text(key);
}

QString lastUpdateText(const QDateTime &lastUpdate)
{
    return DataFormats::formatDate(lastUpdate.date()) + QStringLiteral(" [") +
           DataFormats::formatTime(lastUpdate.time()) + QStringLiteral("].");
}

} // namespace StatisticsList
