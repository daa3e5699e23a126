#include "statistics/PlausibilityCheck.h"

#include "archive/Consumption.h"
#include "archive/DataFormats.h"
#include "archive/uZu_Universal_Unit.h"
#include "localisation/LanguageTables.h"
#include "statistics/ReportWriters.h"

#include <cstdlib>
#include <map>
#include <set>
#include <tuple>

namespace PlausibilityCheck {

namespace {

using ReportWriters::LongRule;

const QString kThree = QStringLiteral("   ");

QString number(qint64 n)
{
    return DataFormats::formatInteger(n);
}

qint64 daysBetween(QDate a, QDate b)
{
    return std::abs(a.daysTo(b));
}

bool sameEntry(const FuelRecord &a, const FuelRecord &b)
{
    return a.Date == b.Date && a.Odometer == b.Odometer && a.Litres == b.Litres &&
           a.Price == b.Price;
}

bool sameEntry(const OilChange &a, const OilChange &b)
{
    return a.Date == b.Date && a.Odometer == b.Odometer && a.LifeKm == b.LifeKm &&
           a.LifeYears == b.LifeYears;
}

bool sameEntry(const OtherChanges &a, const OtherChanges &b)
{
    return a.Date == b.Date && a.Odometer == b.Odometer && a.LifeKm == b.LifeKm &&
           a.LifeYears == b.LifeYears;
}

// What makes two costs, or two other changes, of one day the same entry.
using CostKey = std::tuple<qint64, QString, double>;
CostKey sameDayKey(const all_naklady &c)
{
    return {c.Date.toJulianDay(), AnsiUpperCase(c.Description), c.Price};
}
using ChangeKey = std::tuple<qint64, QString, qint32, qint32, double>;
ChangeKey sameDayKey(const OtherChanges &c)
{
    return {c.Date.toJulianDay(), AnsiUpperCase(c.Subject), c.Odometer, c.LifeKm, c.LifeYears};
}

// The plate without anything but ASCII letters and digits, in one letter case.
QString plateKey(const QString &plate)
{
    QString key;
    for (const QChar c : plate) {
        const char16_t u = c.unicode();
        if ((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z'))
            key += QChar(u >= u'a' ? u - (u'a' - u'A') : u);
    }
    return key;
}

class Run {
public:
    Run(QList<ReportList> &report, const ArchiveModel &model, Sensitivity sensitivity,
        const LanguageTable &texts)
        : m_report(report), m_model(model), m_texts(texts)
    {
        const Percentages p = percentages(sensitivity);
        m_fa = p.earlyChange / 100.0;
        m_fb = p.fluctuationBand / 100.0;
    }

    int run(const QDateTime &now, const QString &sensitivityName)
    {
        add(t("ReportTitle"), t("ReportSubtitle"));
        add(t("DateLabel"), DataFormats::formatDate(now.date()) + QStringLiteral(" [") +
                                DataFormats::formatTime(now.time()) + QStringLiteral("]."));
        add(t("SensitivityLabel"), sensitivityName);
        add(LongRule, LongRule);

        check("Check1", [this](int v) { sameData(v); });
        check("Check2", [this](int v) { tankOverdrawal(v); });
        check("Check3", [this](int v) { earlyOilChange(v); });
        check("Check4", [this](int v) { earlyOtherChange(v); });
        check("Check5", [this](int v) { fluctuation(v); });
        beginCheck("Check6");
        samePlate();
        endCheck();

        if (m_count == 0) {
            add(QString(), QString());
            add(t("NoMistake"), t("NoMistakeOk"));
            add(LongRule, LongRule);
        }
        add(LongRule, t("ReportEnd"));
        add(QString(), QString());
        return m_count;
    }

private:
    QString t(const char *key) const
    {
        return m_texts.text(QStringLiteral("formHeuristics.") + QLatin1String(key));
    }
    void add(const QString &left, const QString &right) { m_report.append({left, right}); }
    QString item(int a, const QString &separator, int b) const
    {
        return t("ItemPrefix") + number(a) + separator + number(b);
    }

    template <typename PerVehicle> void check(const char *heading, PerVehicle perVehicle)
    {
        beginCheck(heading);
        for (int v = 0; v < m_model.vehicleCount(); ++v)
            perVehicle(v);
        endCheck();
    }
    void beginCheck(const char *heading)
    {
        m_heading = t(heading);
        m_checkFound = false;
        m_pending.clear();
    }
    void endCheck()
    {
        if (m_checkFound)
            add(LongRule, LongRule);
    }
    // The rows that stand above the findings of one list; written with its first finding.
    void beginList(QList<ReportList> rows) { m_pending = std::move(rows); }
    void beginList(int v, const char *word)
    {
        const hlavne_udaje &h = m_model.Hlavicka[v];
        beginList({{QStringLiteral("  ") + vehicleTitle(h), t(word)}});
    }
    void finding(const QString &left, const QString &right)
    {
        if (!m_pending.isEmpty()) {
            add(QString(), QString());
            if (!m_checkFound)
                add(m_heading, t("ExtractWord"));
            m_report.append(m_pending);
            m_pending.clear();
        }
        m_checkFound = true;
        add(left, right);
        ++m_count;
    }

    // Runs of equal neighbours; each run of two or more is one finding.
    template <typename T> void equalRuns(const QList<T> &list)
    {
        const int last = int(list.size()) - 1;
        int p = 0;
        while (p < last) {
            int e = p + 1;
            while (e <= last && sameEntry(list[e], list[p]))
                ++e;
            if (e == p + 1) {
                ++p;
                continue;
            }
            finding(kThree + DataFormats::formatDate(list[p].Date),
                    item(p + 1, QStringLiteral(" - "), e));
            p = e;
        }
    }

    // The entries of each day, walked day by day, that repeat one description (or subject) and
    // the same values; each such group is one finding naming every entry of that day it holds.
    template <typename T, typename Key>
    void sameDayGroups(const QList<T> &list, Key (*key)(const T &), QString (*name)(const T &))
    {
        const int last = int(list.size()) - 1;
        if (last < 1)
            return;
        std::map<Key, QList<int>> entries;
        for (int i = 0; i <= last; ++i)
            entries[key(list[i])].append(i);
        int p = 0;
        while (p <= last) {
            int q = p + 1;
            while (q <= last && list[q].Date == list[p].Date)
                ++q;
            if (q - p >= 2) {
                std::set<Key> seen;
                for (int i = p; i < q; ++i) {
                    const Key k = key(list[i]);
                    if (!seen.insert(k).second)
                        continue;
                    const QList<int> &same = entries[k];
                    if (same.size() < 2)
                        continue;
                    QString items = t("ItemPrefix");
                    for (int s : same)
                        items += number(s + 1) + QStringLiteral("; ");
                    finding(kThree + name(list[same.last()]), items);
                }
            }
            p = q;
        }
    }

    void sameData(int v)
    {
        beginList(v, "WordRecords");
        equalRuns(m_model.TabArray[v]);
        beginList(v, "WordCosts");
        sameDayGroups<all_naklady, CostKey>(m_model.Naklady[v], &sameDayKey,
                                            [](const all_naklady &c) { return c.Description; });
        beginList(v, "WordOilChanges");
        equalRuns(m_model.OilArray[v]);
        beginList(v, "WordOtherChanges");
        sameDayGroups<OtherChanges, ChangeKey>(m_model.ChangesArray[v], &sameDayKey,
                                               [](const OtherChanges &c) { return c.Subject; });
    }

    void tankOverdrawal(int v)
    {
        const QList<FuelRecord> &f = m_model.TabArray[v];
        const int last = int(f.size()) - 1;
        beginList(v, "WordRecords");
        int p = 0;
        while (p < last) {
            double litres = f[p].Litres;
            int e = p + 1;
            for (; e <= last && f[e].Odometer == f[p].Odometer; ++e)
                litres += f[e].Litres;
            if (e > p + 1 && litres > m_model.Hlavicka[v].TankVolume)
                finding(kThree + DataFormats::formatDate(f[p].Date),
                        item(p + 1, QStringLiteral(" - "), e));
            p = e;
        }
    }

    // A change made while the earlier one had still more than the factor of its life ahead, in
    // km and in time alike.
    template <typename T> bool tooEarly(const T &newer, const T &older) const
    {
        return newer.Odometer < older.Odometer + m_fa * older.LifeKm &&
               older.LifeYears * 365 * m_fa > daysBetween(newer.Date, older.Date);
    }

    void earlyOilChange(int v)
    {
        const QList<OilChange> &o = m_model.OilArray[v];
        beginList(v, "WordOilChanges");
        for (int p = 0; p + 1 < o.size(); ++p)
            if (!sameEntry(o[p], o[p + 1]) && tooEarly(o[p], o[p + 1]))
                finding(kThree + DataFormats::formatDate(o[p].Date),
                        item(p + 1, QStringLiteral(" - "), p + 2));
    }

    void earlyOtherChange(int v)
    {
        const QList<OtherChanges> &c = m_model.ChangesArray[v];
        const int count = int(c.size());
        beginList(v, "WordOtherChanges");
        if (count < 2)
            return;
        // The reference of each change: the next older one of its subject that is not the same
        // entry typed again.
        std::map<QString, QList<int>> bySubject;
        for (int i = 0; i < count; ++i)
            bySubject[AnsiUpperCase(Trim(c[i].Subject))].append(i);
        QList<int> reference(count, -1);
        for (const auto &[subject, indices] : bySubject) {
            int next = -1;
            for (qsizetype j = indices.size() - 1; j >= 0; --j) {
                if (j + 1 < indices.size() && !sameEntry(c[indices[j + 1]], c[indices[j]]))
                    next = indices[j + 1];
                reference[indices[j]] = next;
            }
        }
        for (int p = 0; p + 1 < count; ++p) {
            const int i = reference[p];
            if (i >= 0 && tooEarly(c[p], c[i]))
                finding(kThree + c[p].Subject, t("ItemPrefix") + number(p + 1) +
                                                   QStringLiteral("; ") + number(i + 1) + u';');
        }
    }

    void fluctuation(int v)
    {
        const QList<FuelRecord> &f = m_model.TabArray[v];
        const int last = int(f.size()) - 1;
        beginList(v, "WordRecords");
        const std::optional<double> average = Consumption::average(f);
        if (!average)
            return;
        const double a = *average;
        int p = 0;
        for (;;) {
            int g = p + 1;
            while (g <= last && f[g].Odometer == f[p].Odometer)
                ++g;
            if (g > last)
                return;
            double litres = f[g].Litres;
            for (int e = g + 1; e <= last && f[e].Odometer == f[g].Odometer; ++e)
                litres += f[e].Litres;
            const double r = 100.0 / (double(f[p].Odometer) - f[g].Odometer) * litres;
            if (r < a - a * m_fb || r > a + a * m_fb)
                finding(kThree + DataFormats::formatDate(f[p].Date),
                        item(p + 1, QStringLiteral(" - "), p + 2));
            p = g;
        }
    }

    void samePlate()
    {
        const int last = m_model.Pocet_hlaviciek();
        std::map<QString, QList<int>> byPlate;
        for (int v = 0; v <= last; ++v)
            byPlate[plateKey(m_model.Hlavicka[v].Plate)].append(v);
        QList<bool> reported(last + 1, false);
        const QString vehicleNo = t("VehicleNo");
        for (int j = 0; j < last; ++j) {
            if (reported[j])
                continue;
            reported[j] = true;
            const hlavne_udaje &h = m_model.Hlavicka[j];
            beginList({{QStringLiteral("  [") + h.Plate + u']', t("WordVehicles")},
                       {vehicleNo + number(j + 1), h.Name}});
            for (int k : byPlate[plateKey(h.Plate)]) {
                if (k <= j)
                    continue;
                reported[k] = true;
                finding(vehicleNo + number(k + 1), m_model.Hlavicka[k].Name);
            }
        }
    }

    QList<ReportList> &m_report;
    const ArchiveModel &m_model;
    const LanguageTable &m_texts;
    double m_fa = 0;
    double m_fb = 0;
    int m_count = 0;
    QString m_heading;
    bool m_checkFound = false;
    QList<ReportList> m_pending;
};

} // namespace

Percentages percentages(Sensitivity sensitivity)
{
    switch (sensitivity) {
    case Sensitivity::Low:
        return {50, 70};
    case Sensitivity::Normal:
        return {70, 50};
    case Sensitivity::High:
        return {90, 30};
    }
    return {70, 50};
}

int append(QList<ReportList> &report, const ArchiveModel &model, Sensitivity sensitivity,
           const QDateTime &now, const LanguageTable &texts)
{
    static const char *const names[] = {"formHeuristics.rbLowfH.Caption",
                                        "formHeuristics.rbNormalfH.Caption",
                                        "formHeuristics.rbHighfH.Caption"};
    const QString name = texts.text(QLatin1String(names[int(sensitivity)]));
    return Run(report, model, sensitivity, texts).run(now, name);
}

} // namespace PlausibilityCheck
