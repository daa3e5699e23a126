#include "statistics/DetailedExtract.h"

#include "archive/DataFormats.h"
#include "archive/UserSetup.h"
#include "localisation/LanguageTables.h"
#include "support/ReportRows.h"

#include <gtest/gtest.h>

using namespace DetailedExtract;

namespace {

const QString kInaccessible = QStringLiteral("Inaccessible");
const QString kFive = QStringLiteral("----- ----- -----");
const QString kSeven = QStringLiteral("----- ----- ----- ----- ----- ----- -----");
const ReportList kBlank;
const ReportList kShort{QStringLiteral("      ") + kFive, kFive};
const ReportList kMedium{QStringLiteral("   ") + kFive, kFive};
const ReportList kLong{u' ' + kSeven, kSeven};
const ReportList kFull{kSeven, kSeven};

// Amounts of four digits and more carry the system's thousands separator.
QString N(double x)
{
    return DataFormats::formatAmount(x);
}

// Three fuellings across two years, a cost, an oil change and another change.
ArchiveModel twoYears(quint8 unit = 0)
{
    ArchiveModel m;
    m.Mena = QStringLiteral("€");
    hlavne_udaje h;
    h.Name = QStringLiteral("Auto");
    h.Plate = QStringLiteral("BA-1");
    h.TankVolume = 50;
    h.PurchasePrice = 800;
    h.OdometerUnit = unit;
    h.LastUpdate = DataFormats::wallClock(QDate(2024, 3, 5), QTime(14, 7, 9));
    m.addVehicle(h);
    m.TabArray[0] = {
        FuelRecord{QDate(2024, 2, 1), 11000, 35, 35, 1},
        FuelRecord{QDate(2024, 1, 10), 10500, 30, 30, 1},
        FuelRecord{QDate(2023, 11, 20), 10000, 40, 40, 1},
    };
    m.Naklady[0] = {all_naklady{QStringLiteral("Servis"), QDate(2024, 1, 15), 100}};
    m.OilArray[0] = {OilChange{QDate(2023, 12, 1), 10200, 15000, 1}};
    m.ChangesArray[0] = {OtherChanges{QDate(2024, 3, 1), QStringLiteral("Filter"), 11200, 0, 2}};
    m.Vozidlo = 0;
    m.Mame_auticko = true;
    return m;
}

QList<ReportList> extract(const ArchiveModel &m, Options options = {},
                          const QString &jazyk = Jazyk_anglicky)
{
    options.inaccessible = kInaccessible;
    QList<ReportList> report;
    append(report, m, 0, options, languageTable(jazyk));
    return report;
}

// The statistics block whose every value is inaccessible.
QList<ReportList> inaccessibleBlock()
{
    const char *labels[] = {" The last update of the vehicle:",
                            nullptr,
                            " Fluctuation of fuel consumption:",
                            " Average fuel consumption:",
                            " Range for 1l / Range for the full tank:",
                            " Average price per 1km:",
                            nullptr,
                            " Actual fuel consumption:",
                            " Range for 1l / Range for the full tank:",
                            " Actual price per 1km:",
                            nullptr,
                            " Real price per 1km:",
                            nullptr,
                            " Together litres:",
                            " Together km:",
                            nullptr,
                            " Together \"€\" per fuel:",
                            " Other costs:",
                            " Costs together:",
                            nullptr,
                            " Price of the vehicle:",
                            " Total costs:",
                            nullptr,
                            " (Total costs without fuel:)"};
    QList<ReportList> rows = {kLong, kBlank};
    for (const char *label : labels) {
        if (!label) {
            rows << kBlank;
            continue;
        }
        const bool pair = QByteArray(label).startsWith(" Range");
        rows << ReportList{QString::fromUtf8(label),
                           pair ? kInaccessible + QStringLiteral(" / ") + kInaccessible
                                : kInaccessible};
    }
    rows << kFull;
    return rows;
}

} // namespace

TEST(DetailedExtract, AVehicleAcrossTwoYears)
{
    expectRows(extract(twoYears()),
               {
                   row("DETAILED STATISTICS", "CHOSEN VEHICLE"),
                   row("Auto", "[BA-1]"),
                   // 2023
                   row(" Year: 2023"),
                   row("   Records:", "Extract:"),
                   row("      20.11.2023", "40,00 l. / 40,00 €."),
                   kShort,
                   row("      Sum: (1x)", "40,00 l. / 40,00 €."),
                   kBlank,
                   row("   Costs:", "Extract:"),
                   kShort,
                   kBlank,
                   row("   Oil changes:", "Extract:"),
                   row("      01.12.2023", "10200 km. (-> 25200 km.)"),
                   kBlank,
                   row("   Other changes:", "Extract:"),
                   kBlank,
                   row(" Costs together:", "40,00 €."),
                   kLong,
                   // 2024, oldest first
                   row(" Year: 2024"),
                   row("   Records:", "Extract:"),
                   row("      10.01.2024", "30,00 l. / 30,00 €."),
                   row("      01.02.2024", "35,00 l. / 35,00 €."),
                   kShort,
                   row("      Sum: (2x)", "65,00 l. / 65,00 €."),
                   kBlank,
                   row("   Costs:", "Extract:"),
                   row("      15.01.2024", "Servis; 100,00 €."),
                   kShort,
                   row("      Sum: (1x)", "100,00 €."),
                   kBlank,
                   row("   Oil changes:", "Extract:"),
                   kBlank,
                   row("   Other changes:", "Extract:"),
                   row("      01.03.2024", "Filter"),
                   kBlank,
                   row(" Costs together:", "165,00 €."),
                   kLong,
                   // Year summaries
                   kLong,
                   kBlank,
                   row(" Records: (3x)", "Extract:"),
                   row("   Year: 2023", "40,00 l. / 40,00 €."),
                   row("   Year: 2024", "65,00 l. / 65,00 €."),
                   kBlank,
                   row(" Costs: (1x)", "Extract:"),
                   row("   Year: 2023", "0,00 €."),
                   row("   Year: 2024", "100,00 €."),
                   kBlank,
                   row(" Costs together: (4x)", "Extract:"),
                   row("   Year: 2023", "40,00 €. - 19,51%."),
                   row("   Year: 2024", "165,00 €. - 80,49%."),
                   kLong,
                   // Statistics block
                   kLong,
                   kBlank,
                   row(" The last update of the vehicle:", "05.03.2024 [14:07:09]."),
                   kBlank,
                   row(" Fluctuation of fuel consumption:", "-6,25 %."),
                   row(" Average fuel consumption:", "7,00 l/100 km."),
                   row(" Range for 1l / Range for the full tank:", "14,29 km / 714,29 km."),
                   row(" Average price per 1km:", "0,07 €."),
                   kBlank,
                   row(" Actual fuel consumption:", "7,00 l/100 km."),
                   row(" Range for 1l / Range for the full tank:", "14,29 km / 714,29 km."),
                   row(" Actual price per 1km:", "0,07 €."),
                   kBlank,
                   row(" Real price per 1km:", "0,17 €."),
                   kBlank,
                   row(" Together litres:", "105,00 l."),
                   {QStringLiteral(" Together km:"), N(1000) + QStringLiteral(" km.")},
                   kBlank,
                   row(" Together \"€\" per fuel:", "105,00 €."),
                   row(" Other costs:", "100,00 €."),
                   row(" Costs together:", "205,00 €."),
                   kBlank,
                   row(" Price of the vehicle:", "800,00 €."),
                   {QStringLiteral(" Total costs:"), N(1005) + QStringLiteral(" €.")},
                   kBlank,
                   row(" (Total costs without fuel:)", "(900,00 €.)"),
                   kFull,
                   {kSeven, QStringLiteral("End of extract...")},
                   kBlank,
               });
}

TEST(DetailedExtract, TheIntervalLimitsTheYearsAndSumsAndDropsTheStatisticsBlock)
{
    Options on;
    on.interval = Interval{QDate(2024, 1, 10), QDate(2024, 2, 1)};
    expectRows(extract(twoYears(), on), {
                                            row("DETAILED STATISTICS", "CHOSEN VEHICLE"),
                                            row("Auto", "[BA-1]"),
                                            row("(Extract in time:)", "(10.01.2024 - 01.02.2024)"),
                                            row(" Year: 2024"),
                                            row("   Records:", "Extract:"),
                                            row("      10.01.2024", "30,00 l. / 30,00 €."),
                                            row("      01.02.2024", "35,00 l. / 35,00 €."),
                                            kShort,
                                            row("      Sum: (2x)", "65,00 l. / 65,00 €."),
                                            kBlank,
                                            row("   Costs:", "Extract:"),
                                            row("      15.01.2024", "Servis; 100,00 €."),
                                            kShort,
                                            row("      Sum: (1x)", "100,00 €."),
                                            kBlank,
                                            row("   Oil changes:", "Extract:"),
                                            kBlank,
                                            row("   Other changes:", "Extract:"),
                                            kBlank,
                                            row(" Costs together:", "165,00 €."),
                                            kLong,
                                            kLong,
                                            kBlank,
                                            row(" Records:", "Extract:"),
                                            row("   Year: 2024", "65,00 l. / 65,00 €."),
                                            kMedium,
                                            row("   Sum: (2x)", "65,00 l. / 65,00 €."),
                                            kBlank,
                                            row(" Costs:", "Extract:"),
                                            row("   Year: 2024", "100,00 €."),
                                            kMedium,
                                            row("   Sum: (1x)", "100,00 €."),
                                            kBlank,
                                            row(" Costs together:", "Extract:"),
                                            row("   Year: 2024", "165,00 €. - 100,00%."),
                                            kMedium,
                                            row("   Sum: (3x)", "165,00 €."),
                                            kFull,
                                            {kSeven, QStringLiteral("End of extract...")},
                                            kBlank,
                                        });

    // Nothing inside the interval: the heading, the interval and the closing rows.
    on.interval = Interval{QDate(2024, 2, 2), QDate(2024, 2, 29)};
    on.completeExtract = true;
    expectRows(extract(twoYears(), on), {row("Auto", "[BA-1]"),
                                         row("(Extract in time:)", "(02.02.2024 - 29.02.2024)"),
                                         {kSeven, QStringLiteral("End of extract...")},
                                         kBlank});
}

TEST(DetailedExtract, StrangeVehiclesGiveAnInaccessibleBlockAndNoDivisionByZero)
{
    const QList<ReportList> block = inaccessibleBlock();
    auto onlyBlock = [&](const ArchiveModel &m) {
        const QList<ReportList> r = extract(m);
        return r.mid(r.size() - block.size() - 2, block.size());
    };

    ArchiveModel empty = twoYears();
    empty.TabArray[0].clear();
    empty.Naklady[0].clear();
    empty.OilArray[0].clear();
    empty.ChangesArray[0].clear();
    const QList<ReportList> none = extract(empty);
    QList<ReportList> expected = {row("DETAILED STATISTICS", "CHOSEN VEHICLE"),
                                  row("Auto", "[BA-1]")};
    expected << block << ReportList{kSeven, QStringLiteral("End of extract...")} << kBlank;
    expectRows(none, expected);

    ArchiveModel one = twoYears();
    one.TabArray[0].resize(1);
    expectRows(onlyBlock(one), block);

    // Newest and oldest fuelling at one reading: no distance to divide by.
    ArchiveModel span0 = twoYears();
    for (FuelRecord &f : span0.TabArray[0])
        f.Odometer = 10000;
    expectRows(onlyBlock(span0), block);

    // Readings that fall still give figures, with a negative distance.
    ArchiveModel falling = twoYears();
    std::swap(falling.TabArray[0][0].Odometer, falling.TabArray[0][2].Odometer);
    EXPECT_NE(onlyBlock(falling)[4].Right, kInaccessible);
}

TEST(DetailedExtract, AVehicleInMilesAndAShortActualWindow)
{
    const QList<ReportList> r = extract(twoYears(1));
    auto value = [&](const char *label) {
        for (const ReportList &row : r)
            if (row.Left == QString::fromUtf8(label))
                return row.Right;
        return QStringLiteral("?");
    };
    EXPECT_EQ(value(" Average fuel consumption:"),
              QStringLiteral("7,00 l/100 km. (MPG: 33,64 mi/1 gal.)"));
    EXPECT_EQ(value(" Actual fuel consumption:"),
              QStringLiteral("7,00 l/100 km. (MPG: 33,64 mi/1 gal.)"));
    EXPECT_EQ(value(" Together km:"), N(1000) + QStringLiteral(" km. (621 mi.)"));
    // Oil changes stay in km.
    EXPECT_EQ(value("      01.12.2023"), QStringLiteral("10200 km. (-> 25200 km.)"));

    // The next older fuelling lies beyond the actual distance: no actual figures.
    Options shortWindow;
    shortWindow.actualKm = 400;
    const QList<ReportList> s = extract(twoYears(), shortWindow);
    const QString pair = kInaccessible + QStringLiteral(" / ") + kInaccessible;
    const qsizetype actual = s.indexOf(row(" Actual fuel consumption:", "Inaccessible"));
    ASSERT_GT(actual, 0);
    EXPECT_EQ(s[actual + 1].Right, pair);
    EXPECT_EQ(s[actual + 2].Right, kInaccessible);
    EXPECT_EQ(s[actual - 4].Right, QStringLiteral("7,00 l/100 km."));
}

TEST(DetailedExtract, SpeaksTheLanguageOfTheMoment)
{
    const QList<ReportList> sk = extract(twoYears(), {}, Jazyk_slovensky);
    EXPECT_EQ(sk[0].Left, QStringLiteral("PODROBNÁ ŠTATISTIKA"));
    EXPECT_EQ(sk[2].Left, QStringLiteral(" Rok: 2023"));
    EXPECT_TRUE(sk.contains(row(" Spolu \"€\" za palivo:", "105,00 €.")));
    EXPECT_EQ(sk[sk.size() - 2].Right, QStringLiteral("Koniec výpisu..."));
    const QList<ReportList> cs = extract(twoYears(), {}, Jazyk_cesky);
    EXPECT_TRUE(cs.contains(row(" Průměrná cena za 1km", "0,07 €.")));
}
