#include "statistics/PlausibilityCheck.h"

#include "archive/DataFormats.h"
#include "archive/UserSetup.h"
#include "localisation/LanguageTables.h"
#include "support/ReportRows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <tuple>

using namespace PlausibilityCheck;

namespace {

const QString kSeven = QStringLiteral("----- ----- ----- ----- ----- ----- -----");
const ReportList kBlank;
const ReportList kSeparator{kSeven, kSeven};
const QDateTime kNow = DataFormats::wallClock(QDate(2024, 3, 5), QTime(14, 7, 9));
const QDate kDay(2024, 1, 1);

ArchiveModel withVehicles(std::initializer_list<std::pair<const char *, const char *>> vehicles)
{
    ArchiveModel m;
    m.Mena = QStringLiteral("€");
    for (const auto &[name, plate] : vehicles) {
        hlavne_udaje h;
        h.Name = QString::fromUtf8(name);
        h.Plate = QString::fromUtf8(plate);
        h.TankVolume = 50;
        m.addVehicle(h);
    }
    return m;
}

FuelRecord fuel(QDate day, qint32 km, double litres, double price = 10)
{
    return {day, km, litres, price, price / litres};
}

struct Result {
    QList<ReportList> rows;
    int count;
};

Result check(const ArchiveModel &m, Sensitivity s = Sensitivity::Normal,
             const QString &jazyk = Jazyk_anglicky)
{
    Result r;
    r.count = append(r.rows, m, s, kNow, languageTable(jazyk));
    return r;
}

// An oil change, or another change, made after `fraction` of the older one's life of 10000 km
// and one year.
template <typename T> T changeAfter(const T &older, double fraction)
{
    T newer = older;
    newer.Date = older.Date.addDays(qint64(std::floor(fraction * 365)));
    newer.Odometer = older.Odometer + qint32(fraction * 10000);
    return newer;
}

// Five fuellings 1000 km apart at 7 l/100 km, except one whose consumption is k times the
// vehicle's average: its litres X follow from X / 10 = k × (210 + X) / 40.
QList<FuelRecord> oneDeviation(double k)
{
    const double x = 210 * k / (4 - k);
    return {fuel(kDay.addDays(40), 4000, 70), fuel(kDay.addDays(30), 3000, 70),
            fuel(kDay.addDays(20), 2000, x), fuel(kDay.addDays(10), 1000, 70), fuel(kDay, 0, 70)};
}

} // namespace

TEST(PlausibilityCheck, ACleanArchiveHasNoMistake)
{
    const Result r = check(withVehicles({}));
    EXPECT_EQ(r.count, 0);
    expectRows(r.rows, {
                           row("HEURISTIC CHECK", "ALL VEHICLES"),
                           row(" Date of check:", "05.03.2024 [14:07:09]."),
                           row(" Check sensitivity:", "Normal"),
                           kSeparator,
                           kBlank,
                           row(" No mistake found.", "OK"),
                           kSeparator,
                           {kSeven, QStringLiteral("End of extract...")},
                           kBlank,
                       });
}

TEST(PlausibilityCheck, EachCheckWithAFindingAndANearMissAtEverySensitivity)
{
    using Build = std::function<void(ArchiveModel &)>;
    struct Case {
        const char *name;
        Build build;
        std::array<bool, 3> found; // Low, Normal, High
        ReportList finding;
    };
    const std::array<bool, 3> always = {true, true, true};
    const std::array<bool, 3> never = {false, false, false};
    const QDate d = kDay.addDays(9);

    QList<Case> cases = {
        {"fuellings typed thrice",
         [=](ArchiveModel &m) {
             m.TabArray[0] = {fuel(d, 1000, 10), fuel(d, 1000, 10), fuel(d, 1000, 10)};
         },
         always, row("   10.01.2024", "Item: 1 - 3")},
        {"fuellings of another price",
         [=](ArchiveModel &m) {
             m.TabArray[0] = {fuel(d, 1000, 10, 15), fuel(d, 1000, 10, 15.01)};
         },
         never,
         {}},
        {"one cost typed again in other letters",
         [=](ArchiveModel &m) {
             m.Naklady[0] = {{QStringLiteral("Tyres"), d.addDays(5), 200},
                             {QStringLiteral("Oil"), d, 10},
                             {QStringLiteral("Filter"), d, 3},
                             {QStringLiteral("Wash"), d, 4},
                             {QStringLiteral("OIL"), d, 10}};
         },
         always, row("   OIL", "Item: 2; 5; ")},
        {"costs of another price",
         [=](ArchiveModel &m) {
             m.Naklady[0] = {{QStringLiteral("Oil"), d, 10}, {QStringLiteral("OIL"), d, 10.01}};
         },
         never,
         {}},
        {"oil changes typed twice",
         [=](ArchiveModel &m) {
             m.OilArray[0] = {{d, 5000, 10000, 1}, {d, 5000, 10000, 1}};
         },
         always, row("   10.01.2024", "Item: 1 - 2")},
        {"oil changes of another life",
         [=](ArchiveModel &m) {
             m.OilArray[0] = {{d, 5000, 0, 0.5}, {d, 5000, 0, 0}};
         },
         never,
         {}},
        {"other changes typed twice",
         [=](ArchiveModel &m) {
             m.ChangesArray[0] = {{d, QStringLiteral("Filter"), 5000, 0, 0},
                                  {d, QStringLiteral("FILTER"), 5000, 0, 0}};
         },
         always, row("   FILTER", "Item: 1; 2; ")},
        {"other changes at another reading",
         [=](ArchiveModel &m) {
             m.ChangesArray[0] = {{d, QStringLiteral("Filter"), 5001, 0, 0},
                                  {d, QStringLiteral("FILTER"), 5000, 0, 0}};
         },
         never,
         {}},
        // Letter case is folded one letter at a time, as the code page does: "ß" never becomes
        // "SS".
        {"costs that differ in a sharp s",
         [=](ArchiveModel &m) {
             m.Naklady[0] = {{QStringLiteral("Maß"), d, 10}, {QStringLiteral("MASS"), d, 10}};
         },
         never,
         {}},
        {"costs that differ only in the case of accented letters",
         [=](ArchiveModel &m) {
             m.Naklady[0] = {{QStringLiteral("Čistenie kolies"), d, 10},
                             {QStringLiteral("čISTENIE KOLIES"), d, 10}};
         },
         always, row("   čISTENIE KOLIES", "Item: 1; 2; ")},
        {"other changes that differ in a sharp s",
         [=](ArchiveModel &m) {
             m.ChangesArray[0] = {{d, QStringLiteral("Maß"), 5000, 0, 0},
                                  {d, QStringLiteral("MASS"), 5000, 0, 0}};
         },
         never,
         {}},
        {"more than the tank at one reading",
         [=](ArchiveModel &m) {
             m.TabArray[0] = {fuel(d, 2000, 30), fuel(d.addDays(-1), 2000, 20.01)};
         },
         always, row("   10.01.2024", "Item: 1 - 2")},
        {"exactly the tank at one reading",
         [=](ArchiveModel &m) {
             m.TabArray[0] = {fuel(d, 2000, 30), fuel(d.addDays(-1), 2000, 20)};
         },
         never,
         {}},
        // Readings that fall give a negative average, and the fuelling falls outside its band.
        {"readings that fall",
         [=](ArchiveModel &m) {
             m.TabArray[0] = {fuel(d, 900, 30), fuel(d.addDays(-1), 1000, 30)};
         },
         always, row("   10.01.2024", "Item: 1 - 2")},
    };

    const OilChange oil{kDay, 10000, 10000, 1};
    const OtherChanges filter{kDay, QStringLiteral(" filter"), 10000, 10000, 1};
    const struct {
        double fraction;
        std::array<bool, 3> found;
    } lives[] = {
        {0.45, always},
        {0.55, {false, true, true}},
        {0.65, {false, true, true}},
        {0.75, {false, false, true}},
        {0.85, {false, false, true}},
        {0.95, never},
    };
    for (const auto &life : lives) {
        const OilChange newerOil = changeAfter(oil, life.fraction);
        cases.append({"an early oil change",
                      [=](ArchiveModel &m) {
                          m.OilArray[0] = {newerOil, oil};
                      },
                      life.found,
                      {QStringLiteral("   ") + DataFormats::formatDate(newerOil.Date),
                       QStringLiteral("Item: 1 - 2")}});
        OtherChanges newer = changeAfter(filter, life.fraction);
        newer.Subject = QStringLiteral("Filter ");
        // Another subject between them does not hide the reference.
        const OtherChanges brakes{kDay.addDays(1), QStringLiteral("Brakes"), 10001, 0, 0};
        cases.append({"an early other change",
                      [=](ArchiveModel &m) {
                          m.ChangesArray[0] = {newer, brakes, filter};
                      },
                      life.found, row("   Filter ", "Item: 1; 3;")});
    }
    for (const auto &[older, newer, found] :
         {std::tuple{"Maß", "MASS", never}, std::tuple{"Žhavenie", "ŽHAVENIE", always}}) {
        OtherChanges early = changeAfter(filter, 0.45);
        early.Subject = QString::fromUtf8(newer);
        OtherChanges first = filter;
        first.Subject = QString::fromUtf8(older);
        cases.append({"an early other change whose subject differs in letter case",
                      [=](ArchiveModel &m) {
                          m.ChangesArray[0] = {early, first};
                      },
                      found,
                      {QStringLiteral("   ") + early.Subject, QStringLiteral("Item: 1; 2;")}});
    }
    // Used only 40 % of the km, but older than its time life: never early.
    OilChange late = changeAfter(oil, 0.4);
    late.Date = oil.Date.addDays(400);
    cases.append({"an oil change after its time life",
                  [=](ArchiveModel &m) {
                      m.OilArray[0] = {late, oil};
                  },
                  never,
                  {}});

    const struct {
        double k;
        std::array<bool, 3> found;
    } deviations[] = {
        {1.75, always},
        {1.65, {false, true, true}},
        {1.55, {false, true, true}},
        {1.45, {false, false, true}},
        {1.35, {false, false, true}},
        {1.25, never},
    };
    for (const auto &dev : deviations)
        cases.append({"a fuelling far from the average",
                      [k = dev.k](ArchiveModel &m) {
                          m.Hlavicka[0].TankVolume = 500;
                          m.TabArray[0] = oneDeviation(k);
                      },
                      dev.found, row("   31.01.2024", "Item: 2 - 3")});

    cases.append({"two plates that differ only in their signs",
                  [](ArchiveModel &m) { m.Hlavicka[1].Plate = QStringLiteral("ba 123 ab"); },
                  always, row("   Vehicle No.2", "B")});
    cases.append({"two plates that differ in a letter",
                  [](ArchiveModel &m) { m.Hlavicka[1].Plate = QStringLiteral("BA-123AC"); },
                  never,
                  {}});

    const Sensitivity sensitivities[] = {Sensitivity::Low, Sensitivity::Normal, Sensitivity::High};
    for (const Case &c : cases) {
        ArchiveModel m = withVehicles({{"A", "BA-123AB"}, {"B", "XY-9"}});
        c.build(m);
        for (int s = 0; s < 3; ++s) {
            const Result r = check(m, sensitivities[s]);
            EXPECT_EQ(r.count, c.found[std::size_t(s)] ? 1 : 0) << c.name << " at " << s;
            if (c.found[std::size_t(s)]) {
                EXPECT_TRUE(r.rows.contains(c.finding)) << c.name << " at " << s;
            }
        }
    }
}

TEST(PlausibilityCheck, BlocksOfFindingsPerCheckAndVehicle)
{
    ArchiveModel m = withVehicles({{"A", "BA-1"}, {"B", "ba 1"}, {"C", "XY-9"}, {"D", "B A 1"}});
    // Every older group of fuellings of A used 6 l/100 km, so only its repeats are found.
    const QDate d2 = kDay.addDays(1), d3 = kDay.addDays(2);
    m.Hlavicka[0].TankVolume = 100;
    m.TabArray[0] = {fuel(kDay.addDays(5), 6000, 40),
                     fuel(kDay.addDays(4), 5000, 60),
                     fuel(kDay.addDays(3), 4000, 60),
                     fuel(d3, 3000, 20),
                     fuel(d3, 3000, 20),
                     fuel(d3, 3000, 20),
                     fuel(d2, 2000, 30),
                     fuel(d2, 2000, 30)};
    const QDate d(2024, 1, 10);
    m.Naklady[2] = {{QStringLiteral("Tyres"), d.addDays(5), 200},
                    {QStringLiteral("Oil"), d, 10},
                    {QStringLiteral("Filter"), d, 3},
                    {QStringLiteral("Wash"), d, 4},
                    {QStringLiteral("OIL"), d, 10}};
    const Result r = check(m, Sensitivity::High);
    EXPECT_EQ(r.count, 5);
    expectRows(r.rows, {
                           row("HEURISTIC CHECK", "ALL VEHICLES"),
                           row(" Date of check:", "05.03.2024 [14:07:09]."),
                           row(" Check sensitivity:", "High"),
                           kSeparator,
                           kBlank,
                           row(" Same data:", "Extract:"),
                           row("  A [BA-1]", "Records:"),
                           row("   03.01.2024", "Item: 4 - 6"),
                           row("   02.01.2024", "Item: 7 - 8"),
                           kBlank,
                           row("  C [XY-9]", "Costs:"),
                           row("   OIL", "Item: 2; 5; "),
                           kSeparator,
                           kBlank,
                           row(" Vehicles with the same LN:", "Extract:"),
                           row("  [BA-1]", "Vehicles:"),
                           row("   Vehicle No.1", "A"),
                           row("   Vehicle No.2", "B"),
                           row("   Vehicle No.4", "D"),
                           kSeparator,
                           {kSeven, QStringLiteral("End of extract...")},
                           kBlank,
                       });

    const Result sk = check(m, Sensitivity::Low, Jazyk_slovensky);
    EXPECT_EQ(sk.rows[2], row(" Citlivosť kontroly:", "Nízka"));
    EXPECT_EQ(sk.rows[7], row("   03.01.2024", "Položka: 4 - 6"));
}

TEST(PlausibilityCheck, EmptyPlatesAreTheSamePlate)
{
    const Result r = check(withVehicles({{"A", ""}, {"B", "XY"}, {"C", "--"}}));
    EXPECT_EQ(r.count, 1);
    EXPECT_TRUE(r.rows.contains(row("  []", "Vehicles:")));
    EXPECT_TRUE(r.rows.contains(row("   Vehicle No.3", "C")));
}
