#include "statistics/AllVehiclesExtract.h"

#include "archive/Consumption.h"
#include "archive/DataFormats.h"
#include "localisation/LanguageTables.h"
#include "statistics/ReportWriters.h"
#include "statistics/StatisticsList.h"

#include <functional>

namespace AllVehiclesExtract {

namespace {

using ReportWriters::LongRule;
using ReportWriters::ShortRule;

const ReportList kBlank;
const ReportList kSection{u' ' + ShortRule, ShortRule};
const ReportList kFull{LongRule, LongRule};

QString N(double x)
{
    return DataFormats::formatAmount(x);
}

template <typename T>
double sumOfPrices(const QList<T> &list, const std::optional<DetailedExtract::Interval> &days)
{
    double sum = 0;
    for (const T &entry : list)
        if (!days || days->contains(entry.Date))
            sum += entry.Price;
    return sum;
}

class Summary {
public:
    Summary(QList<ReportList> &report, const ArchiveModel &model,
            const DetailedExtract::Options &options, const LanguageTable &texts)
        : m_report(report), m_model(model), m_options(options), m_texts(texts)
    {
        for (int v = 0; v < model.vehicleCount(); ++v) {
            m_fuel.append(sumOfPrices(model.TabArray[v], options.interval));
            m_costs.append(sumOfPrices(model.Naklady[v], options.interval));
        }
    }

    void build()
    {
        const bool on = m_options.interval.has_value();
        add(t("SummaryStatistics"), t("AllVehicles"));
        if (on)
            add(t("ExtractInTime"), u'(' + DataFormats::formatDate(m_options.interval->from) +
                                        QStringLiteral(" - ") +
                                        DataFormats::formatDate(m_options.interval->to) + u')');
        if (!on) {
            add(StatisticsList::rowLabel(m_texts, 3, m_model.Mena), t("ExtractWord"));
            for (int v = 0; v < m_model.vehicleCount(); ++v) {
                const std::optional<double> a = Consumption::average(m_model.TabArray[v]);
                add(vehicle(v), a ? N(*a) + QStringLiteral(" l/100 km.") : m_options.inaccessible);
            }
            m_report.append(kBlank);
        }
        section(StatisticsList::rowLabel(m_texts, 16, m_model.Mena),
                [this](int v) { return m_fuel[v]; });
        m_report.append(kBlank);
        section(StatisticsList::rowLabel(m_texts, 17, m_model.Mena),
                [this](int v) { return m_costs[v]; });
        m_report.append(kBlank);
        section(StatisticsList::rowLabel(m_texts, 18, m_model.Mena),
                [this](int v) { return m_fuel[v] + m_costs[v]; });
        if (on) {
            m_report.append(kFull);
            return;
        }
        m_report.append(kBlank);
        section(t("SummaryRow4"), [this](int v) { return price(v); });
        m_report.append(kBlank);
        section(StatisticsList::rowLabel(m_texts, 21, m_model.Mena),
                [this](int v) { return price(v) + m_fuel[v] + m_costs[v]; });
        m_report.append(kFull);
        m_report.append(kBlank);
        section(t("SummaryWithoutFuel"), [this](int v) { return price(v) + m_costs[v]; });
        m_report.append(kFull);
    }

private:
    QString t(const char *key) const
    {
        return m_texts.text(QStringLiteral("formStatistics.") + QLatin1String(key));
    }
    void add(const QString &left, const QString &right) { m_report.append({left, right}); }
    QString vehicle(int v) const
    {
        const hlavne_udaje &h = m_model.Hlavicka[v];
        return u' ' + vehicleTitle(h);
    }
    double price(int v) const { return m_model.Hlavicka[v].PurchasePrice; }

    // A heading, one row per vehicle with its share, the separator and the sum.
    void section(const QString &heading, const std::function<double(int)> &amount)
    {
        const QString mena = m_model.Mena;
        double total = 0;
        for (int v = 0; v < m_model.vehicleCount(); ++v)
            total += amount(v);
        add(heading, t("ExtractWord"));
        for (int v = 0; v < m_model.vehicleCount(); ++v) {
            const double share = total == 0 ? 0 : amount(v) / total * 100;
            add(vehicle(v), N(amount(v)) + u' ' + mena + QStringLiteral(". - ") + N(share) +
                                QStringLiteral("%."));
        }
        m_report.append(kSection);
        if (total != 0)
            add(t("SummarySum"), N(total) + u' ' + mena + u'.');
    }

    QList<ReportList> &m_report;
    const ArchiveModel &m_model;
    const DetailedExtract::Options &m_options;
    const LanguageTable &m_texts;
    QList<double> m_fuel;
    QList<double> m_costs;
};

} // namespace

void append(QList<ReportList> &report, const ArchiveModel &model, bool completeExtract,
            const DetailedExtract::Options &options, const LanguageTable &texts)
{
    auto t = [&texts](const char *key) {
        return texts.text(QStringLiteral("formStatistics.") + QLatin1String(key));
    };
    if (completeExtract) {
        report.append({t("CompleteExtractHeading"), t("AllVehicles")});
        DetailedExtract::Options inside = options;
        inside.completeExtract = true;
        for (int v = 0; v < model.vehicleCount(); ++v)
            DetailedExtract::append(report, model, v, inside, texts);
    }
    Summary(report, model, options, texts).build();
    report.append({LongRule, t("ExtractEnd")});
    report.append(kBlank);
}

} // namespace AllVehiclesExtract
