#include "statistics/AllVehiclesExtract.h"

#include "archive/DataFormats.h"
#include "archive/UserSetup.h"
#include "localisation/LanguageTables.h"
#include "support/ReportRows.h"

#include <gtest/gtest.h>

using DetailedExtract::Interval;
using DetailedExtract::Options;

namespace {

const QString kInaccessible = QStringLiteral("Inaccessible");
const QString kFive = QStringLiteral("----- ----- -----");
const QString kSeven = QStringLiteral("----- ----- ----- ----- ----- ----- -----");
const ReportList kBlank;
const ReportList kSection{u' ' + kFive, kFive};
const ReportList kFull{kSeven, kSeven};

// Amounts of four digits and more carry the system's thousands separator.
ReportList row(const char *left, double amount, const char *share)
{
    return {QString::fromUtf8(left), DataFormats::formatAmount(amount) + QStringLiteral(" €. - ") +
                                         QString::fromUtf8(share)};
}

ReportList sum(double amount)
{
    return {QStringLiteral(" Sum:"), DataFormats::formatAmount(amount) + QStringLiteral(" €.")};
}

// Two vehicles: one with three fuellings and a cost, one with a single fuelling.
ArchiveModel twoVehicles()
{
    ArchiveModel m;
    m.Mena = QStringLiteral("€");
    hlavne_udaje h;
    h.Name = QStringLiteral("Auto");
    h.Plate = QStringLiteral("BA-1");
    h.TankVolume = 50;
    h.PurchasePrice = 800;
    h.LastUpdate = DataFormats::wallClock(QDate(2024, 3, 5), QTime(14, 7, 9));
    m.addVehicle(h);
    h.Name = QStringLiteral("Bus");
    h.Plate = QStringLiteral("BA-2");
    h.PurchasePrice = 200;
    h.OdometerUnit = 1; // its average is still shown in l/100 km
    m.addVehicle(h);
    m.TabArray[0] = {
        FuelRecord{QDate(2024, 2, 1), 11000, 35, 35, 1},
        FuelRecord{QDate(2024, 1, 10), 10500, 30, 30, 1},
        FuelRecord{QDate(2023, 11, 20), 10000, 40, 40, 1},
    };
    m.Naklady[0] = {all_naklady{QStringLiteral("Servis"), QDate(2024, 1, 15), 100}};
    m.TabArray[1] = {FuelRecord{QDate(2024, 1, 10), 500, 20, 30, 1.5}};
    return m;
}

QList<ReportList> extract(const ArchiveModel &m, bool complete, Options options = {},
                          const QString &jazyk = Jazyk_anglicky)
{
    options.inaccessible = kInaccessible;
    QList<ReportList> report;
    AllVehiclesExtract::append(report, m, complete, options, languageTable(jazyk));
    return report;
}

} // namespace

TEST(AllVehiclesExtract, TheSummaryComparesTheVehiclesWithTheirShares)
{
    expectRows(extract(twoVehicles(), false), {
                                                  row("SUMMARY STATISTICS", "ALL VEHICLES"),
                                                  row("Average fuel consumption:", "Extract:"),
                                                  row(" Auto [BA-1]", "7,00 l/100 km."),
                                                  row(" Bus [BA-2]", "Inaccessible"),
                                                  kBlank,
                                                  row("Together \"€\" per fuel:", "Extract:"),
                                                  row(" Auto [BA-1]", 105, "77,78%."),
                                                  row(" Bus [BA-2]", 30, "22,22%."),
                                                  kSection,
                                                  sum(135),
                                                  kBlank,
                                                  row("Other costs:", "Extract:"),
                                                  row(" Auto [BA-1]", 100, "100,00%."),
                                                  row(" Bus [BA-2]", 0, "0,00%."),
                                                  kSection,
                                                  sum(100),
                                                  kBlank,
                                                  row("Costs together:", "Extract:"),
                                                  row(" Auto [BA-1]", 205, "87,23%."),
                                                  row(" Bus [BA-2]", 30, "12,77%."),
                                                  kSection,
                                                  sum(235),
                                                  kBlank,
                                                  row("Price of vehicles:", "Extract:"),
                                                  row(" Auto [BA-1]", 800, "80,00%."),
                                                  row(" Bus [BA-2]", 200, "20,00%."),
                                                  kSection,
                                                  sum(1000),
                                                  kBlank,
                                                  row("Total costs:", "Extract:"),
                                                  row(" Auto [BA-1]", 1005, "81,38%."),
                                                  row(" Bus [BA-2]", 230, "18,62%."),
                                                  kSection,
                                                  sum(1235),
                                                  kFull,
                                                  kBlank,
                                                  row("Total costs without fuel:", "Extract:"),
                                                  row(" Auto [BA-1]", 900, "81,82%."),
                                                  row(" Bus [BA-2]", 200, "18,18%."),
                                                  kSection,
                                                  sum(1100),
                                                  kFull,
                                                  {kSeven, QStringLiteral("End of extract...")},
                                                  kBlank,
                                              });
}

TEST(AllVehiclesExtract, TheCompleteExtractPutsEveryVehicleInFrontOfTheSummary)
{
    const ArchiveModel m = twoVehicles();
    Options inside;
    inside.inaccessible = kInaccessible;
    inside.completeExtract = true;
    QList<ReportList> expected = {row("COMPLETE EXTRACT", "ALL VEHICLES")};
    DetailedExtract::append(expected, m, 0, inside, languageTable(Jazyk_anglicky));
    DetailedExtract::append(expected, m, 1, inside, languageTable(Jazyk_anglicky));
    expected += extract(m, false);
    // Inside it a vehicle's extract has no heading of its own.
    EXPECT_EQ(expected[1], row("Auto", "[BA-1]"));
    expectRows(extract(m, true), expected);
}

TEST(AllVehiclesExtract, TheIntervalTakesItsDaysBothIncludedAndDropsThePrices)
{
    Options on;
    on.interval = Interval{QDate(2024, 1, 10), QDate(2024, 1, 15)};
    expectRows(extract(twoVehicles(), false, on),
               {
                   row("SUMMARY STATISTICS", "ALL VEHICLES"),
                   row("(Extract in time:)", "(10.01.2024 - 15.01.2024)"),
                   row("Together \"€\" per fuel:", "Extract:"),
                   row(" Auto [BA-1]", 30, "50,00%."),
                   row(" Bus [BA-2]", 30, "50,00%."),
                   kSection,
                   sum(60),
                   kBlank,
                   row("Other costs:", "Extract:"),
                   row(" Auto [BA-1]", 100, "100,00%."),
                   row(" Bus [BA-2]", 0, "0,00%."),
                   kSection,
                   sum(100),
                   kBlank,
                   row("Costs together:", "Extract:"),
                   row(" Auto [BA-1]", 130, "81,25%."),
                   row(" Bus [BA-2]", 30, "18,75%."),
                   kSection,
                   sum(160),
                   kFull,
                   {kSeven, QStringLiteral("End of extract...")},
                   kBlank,
               });

    // One day inside the bounds on either side: nothing is left, no share and no sum.
    on.interval = Interval{QDate(2024, 1, 11), QDate(2024, 1, 14)};
    const QList<ReportList> empty = extract(twoVehicles(), false, on);
    EXPECT_EQ(empty[3], row(" Auto [BA-1]", 0, "0,00%."));
    EXPECT_EQ(empty[6], kBlank);
    EXPECT_EQ(empty.count(sum(0)), 0);
    EXPECT_EQ(empty.size(), 19);
}

TEST(AllVehiclesExtract, SpeaksTheLanguageOfTheMoment)
{
    const QList<ReportList> cs = extract(twoVehicles(), true, {}, Jazyk_cesky);
    EXPECT_EQ(cs[0], row("KOMPLETNÍ VÝPIS", "VŠECHNY VOZIDLA"));
    EXPECT_TRUE(cs.contains(row("SOURNNÍ STATISTIKA", "VŠECHNY VOZIDLA")));
    EXPECT_TRUE(cs.contains(row("Spolu \"€\" za palivo:", "Výpis:")));
    EXPECT_TRUE(cs.contains(row("Celkové výdaje bez paliva:", "Výpis:")));
    const QList<ReportList> sk = extract(twoVehicles(), false, {}, Jazyk_slovensky);
    EXPECT_TRUE(sk.contains(
        {QStringLiteral(" Suma:"), DataFormats::formatAmount(1235) + QStringLiteral(" €.")}));
    EXPECT_EQ(sk[sk.size() - 2].Right, QStringLiteral("Koniec výpisu..."));
}
