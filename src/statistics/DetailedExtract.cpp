#include "statistics/DetailedExtract.h"

#include "archive/Consumption.h"
#include "archive/DataFormats.h"
#include "localisation/LanguageTables.h"
#include "statistics/ReportWriters.h"
#include "statistics/StatisticsList.h"

#include <map>

namespace DetailedExtract {

namespace {

using ReportWriters::LongRule;
using ReportWriters::ShortRule;

const ReportList kBlank;
const ReportList kShort{QStringLiteral("      ") + ShortRule, ShortRule};
const ReportList kMedium{QStringLiteral("   ") + ShortRule, ShortRule};
const ReportList kLong{u' ' + LongRule, LongRule};
const ReportList kFull{LongRule, LongRule};

QString N(double x)
{
    return DataFormats::formatAmount(x);
}

QString I(qint64 k)
{
    return DataFormats::formatInteger(k);
}

QString D(QDate day)
{
    return DataFormats::formatDate(day);
}

struct YearSummary {
    double Litres = 0;
    double FuelPrice = 0;
    double OtherCosts = 0;
    int RecordCount = 0;
    int CostCount = 0;
};

// The entries of one year, oldest first, as indices into the vehicle's lists.
struct Year {
    QList<int> fuellings, costs, oilChanges, otherChanges;
    YearSummary sum;
};

class Builder {
public:
    Builder(QList<ReportList> &report, const ArchiveModel &model, int v, const Options &options,
            const LanguageTable &texts)
        : m_report(report), m_model(model), m_v(v), m_options(options), m_texts(texts)
    {
    }

    void build()
    {
        const hlavne_udaje &h = m_model.Hlavicka[m_v];
        collectYears();
        if (!m_options.completeExtract)
            add(t("ExtractHeading"), t("ExtractChosenVehicle"));
        add(h.Name, u'[' + h.Plate + u']');
        if (m_options.interval)
            add(t("ExtractInTime"), u'(' + D(m_options.interval->from) + QStringLiteral(" - ") +
                                        D(m_options.interval->to) + u')');
        for (auto &[year, entries] : m_years)
            yearSection(year, entries);
        if (!m_years.empty())
            yearSummaries();
        if (!m_options.interval)
            statisticsBlock();
        add(LongRule, t("ExtractEnd"));
        m_report.append(kBlank);
    }

private:
    QString t(const char *key) const
    {
        return m_texts.text(QStringLiteral("formStatistics.") + QLatin1String(key));
    }
    QString M(double x) const { return N(x) + u' ' + m_model.Mena + u'.'; }
    void add(const QString &left, const QString &right) { m_report.append({left, right}); }
    void add(const ReportList &row) { m_report.append(row); }

    bool inside(QDate day) const
    {
        return !m_options.interval || m_options.interval->contains(day);
    }

    // Walking each list from its end gives every year's entries oldest first.
    template <typename T> void collect(const QList<T> &list, QList<int> Year::*entries)
    {
        for (int k = int(list.size()) - 1; k >= 0; --k)
            if (inside(list[k].Date))
                (m_years[list[k].Date.year()].*entries).append(k);
    }

    void collectYears()
    {
        collect(m_model.TabArray[m_v], &Year::fuellings);
        collect(m_model.Naklady[m_v], &Year::costs);
        collect(m_model.OilArray[m_v], &Year::oilChanges);
        collect(m_model.ChangesArray[m_v], &Year::otherChanges);
    }

    void yearSection(int year, Year &y)
    {
        YearSummary &s = y.sum;
        const QString sixSpaces = QStringLiteral("      ");
        add(t("ExtractYear") + I(year), QString());
        add(t("ExtractRecords"), t("ExtractWord"));
        for (int k : y.fuellings) {
            const FuelRecord &r = m_model.TabArray[m_v][k];
            add(sixSpaces + D(r.Date), N(r.Litres) + QStringLiteral(" l. / ") + M(r.Price));
            s.Litres += r.Litres;
            s.FuelPrice += r.Price;
            ++s.RecordCount;
        }
        add(kShort);
        if (s.FuelPrice != 0)
            add(t("ExtractSum") + QStringLiteral(" (") + I(s.RecordCount) + QStringLiteral("x)"),
                N(s.Litres) + QStringLiteral(" l. / ") + M(s.FuelPrice));
        add(kBlank);
        add(t("ExtractCosts"), t("ExtractWord"));
        for (int k : y.costs) {
            const all_naklady &c = m_model.Naklady[m_v][k];
            add(sixSpaces + D(c.Date), c.Description + QStringLiteral("; ") + M(c.Price));
            s.OtherCosts += c.Price;
            ++s.CostCount;
        }
        add(kShort);
        if (s.OtherCosts != 0)
            add(t("ExtractSum") + QStringLiteral(" (") + I(s.CostCount) + QStringLiteral("x)"),
                M(s.OtherCosts));
        add(kBlank);
        add(t("ExtractOilChanges"), t("ExtractWord"));
        for (int k : y.oilChanges) {
            const OilChange &o = m_model.OilArray[m_v][k];
            add(sixSpaces + D(o.Date), I(o.Odometer) + QStringLiteral(" km. (-> ") +
                                           I(qint64(o.Odometer) + o.LifeKm) +
                                           QStringLiteral(" km.)"));
        }
        add(kBlank);
        add(t("ExtractOtherChanges"), t("ExtractWord"));
        for (int k : y.otherChanges) {
            const OtherChanges &o = m_model.ChangesArray[m_v][k];
            add(sixSpaces + D(o.Date), o.Subject);
        }
        add(kBlank);
        add(t("ExtractCostsTogether"), M(s.FuelPrice + s.OtherCosts));
        add(kLong);
    }

    void yearSummaries()
    {
        const bool on = m_options.interval.has_value();
        int records = 0, costs = 0;
        double litres = 0, fuel = 0, other = 0;
        for (const auto &[year, y] : m_years) {
            records += y.sum.RecordCount;
            costs += y.sum.CostCount;
            litres += y.sum.Litres;
            fuel += y.sum.FuelPrice;
            other += y.sum.OtherCosts;
        }
        const double total = fuel + other;
        auto count = [](int n) { return QStringLiteral(" (") + I(n) + QStringLiteral("x)"); };
        auto year = [this](int y) { return t("ExtractSummaryYear") + I(y); };

        add(kLong);
        add(kBlank);
        add(on ? t("ExtractSummaryRecords")
               : t("ExtractSummaryRecordsCount") + I(records) + QStringLiteral("x)"),
            t("ExtractWord"));
        for (const auto &[y, e] : m_years)
            add(year(y), N(e.sum.Litres) + QStringLiteral(" l. / ") + M(e.sum.FuelPrice));
        if (on) {
            add(kMedium);
            add(t("ExtractSummarySum") + count(records),
                N(litres) + QStringLiteral(" l. / ") + M(fuel));
        }
        add(kBlank);
        add(on ? t("ExtractSummaryCosts")
               : t("ExtractSummaryCostsCount") + I(costs) + QStringLiteral("x)"),
            t("ExtractWord"));
        for (const auto &[y, e] : m_years)
            add(year(y), M(e.sum.OtherCosts));
        if (on) {
            add(kMedium);
            add(t("ExtractSummarySum") + count(costs), M(other));
        }
        add(kBlank);
        add(on ? t("ExtractCostsTogether")
               : t("ExtractSummaryCostsTogetherCount") + I(records + costs) + QStringLiteral("x)"),
            t("ExtractWord"));
        for (const auto &[y, e] : m_years) {
            const double amount = e.sum.FuelPrice + e.sum.OtherCosts;
            const double share = total == 0 ? 0 : amount / total * 100;
            add(year(y), N(amount) + u' ' + m_model.Mena + QStringLiteral(". - ") + N(share) +
                             QStringLiteral("%."));
        }
        if (on) {
            add(kMedium);
            add(t("ExtractSummarySum") + count(records + costs), M(total));
        }
        add(on ? kFull : kLong);
    }

    void statisticsBlock()
    {
        const hlavne_udaje &h = m_model.Hlavicka[m_v];
        const std::optional<Consumption::VehicleTexts> vt =
            Consumption::vehicleTexts(h, m_model.TabArray[m_v], m_model.Naklady[m_v],
                                      m_options.actualKm, m_model.Mena, m_options.inaccessible);
        const QString &no = m_options.inaccessible;
        const bool miles = h.OdometerUnit == 1;
        auto label = [this](int row) {
            return u' ' + StatisticsList::rowLabel(m_texts, row, m_model.Mena);
        };
        auto value = [&](int index) { return vt ? vt->texts[std::size_t(index)] : no; };
        auto pair = [&](int a, int b) { return value(a) + QStringLiteral(" / ") + value(b); };
        auto mpg = [](double x) {
            return QStringLiteral(" (MPG: ") + N(x) + QStringLiteral(" mi/1 gal.)");
        };

        QString average = value(1), actual = value(5), distance = value(11);
        if (vt && miles) {
            average += mpg(Consumption::milesPerGallon(vt->figures.average));
            if (vt->actualMpg)
                actual += mpg(*vt->actualMpg);
            distance += QStringLiteral(" (") + I(DataFormats::kmToMiles(vt->figures.distance)) +
                        QStringLiteral(" mi.)");
        }

        add(kLong);
        add(kBlank);
        add(label(0), vt ? StatisticsList::lastUpdateText(h.LastUpdate) : no);
        add(kBlank);
        add(label(2), value(0));
        add(label(3), average);
        add(label(4), pair(2, 3));
        add(label(5), value(4));
        add(kBlank);
        add(label(7), actual);
        add(label(8), pair(6, 7));
        add(label(9), value(8));
        add(kBlank);
        add(label(11), value(9));
        add(kBlank);
        add(label(13), value(10));
        add(label(14), distance);
        add(kBlank);
        add(label(16), value(12));
        add(label(17), value(13));
        add(label(18), value(14));
        add(kBlank);
        add(label(20), value(15));
        add(label(21), value(16));
        add(kBlank);
        add(t("ExtractWithoutFuel"), vt ? u'(' + M(h.PurchasePrice + vt->costs) + u')' : no);
        add(kFull);
    }

    QList<ReportList> &m_report;
    const ArchiveModel &m_model;
    const int m_v;
    const Options &m_options;
    const LanguageTable &m_texts;
    std::map<int, Year> m_years;
};

} // namespace

void append(QList<ReportList> &report, const ArchiveModel &model, int vehicle,
            const Options &options, const LanguageTable &texts)
{
    if (vehicle < 0 || vehicle >= model.vehicleCount())
        return;
    Builder(report, model, vehicle, options, texts).build();
}

} // namespace DetailedExtract
