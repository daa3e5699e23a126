/*
 * Checks the steps of taking an exported vehicle into an archive: finding the same vehicle,
 * wording the replace question, converting the money and inserting. The helpers build small models
 * in memory, so no file or window takes part. findSameVehicle gives an index or -1, and insert
 * reads its last argument the same way: -1 adds a vehicle, an index replaces the one there.
 * convert and insert change the object they are given, so the tests build a new vehicle or keep a
 * copy where they need the old values.
 */
#include "archive/VehicleImport.h"

#include "archive/DataFormats.h"
#include "support/Messages.h"

#include <gtest/gtest.h>

using DataFormats::wallClock;

namespace {

// The texts are decoded as UTF-8, so a literal such as "Škoda" keeps its accents. Volume and
// update time are fixed, which lets tests compare against 50 and 08:30 without setting them.
hlavne_udaje vehicle(const char *name, const char *plate)
{
    hlavne_udaje h;
    h.Name = QString::fromUtf8(name);
    h.Plate = QString::fromUtf8(plate);
    h.TankVolume = 50;
    h.LastUpdate = wallClock(QDate(2024, 5, 1), QTime(8, 30));
    return h;
}

// A current of -1 stands for no current vehicle and also clears Mame_auticko. Both are set after
// the vehicles are added, so the index asked for is the one the test starts with.
ArchiveModel archive(std::initializer_list<std::pair<const char *, const char *>> vehicles,
                     int current)
{
    ArchiveModel m;
    m.Mena = Curr_EUR_EU;
    for (const auto &[name, plate] : vehicles)
        m.addVehicle(vehicle(name, plate));
    m.Vozidlo = current;
    m.Mame_auticko = current >= 0;
    return m;
}

// A vehicle kept in Kč: bought for 250000, one fuelling of 1000 for 40 litres, one cost.
ExportFile::ExportedVehicle inCzechCrowns()
{
    ExportFile::ExportedVehicle v;
    v.Mena = Curr_CZK_CZ;
    v.header = vehicle("Fabia", "BA-123");
    v.header.PurchasePrice = 250000;
    // The last value is the unit price and must agree with the others: 1000 for 40 litres is 25.
    v.fuellings = {FuelRecord{QDate(2024, 4, 1), 1200, 40, 1000, 25}};
    v.costs = {all_naklady{QStringLiteral("Servis"), QDate(2024, 4, 2), 100}};
    v.oilChanges = {OilChange{QDate(2024, 1, 1), 1000, 15000, 1}};
    return v;
}

QStringList names(const ArchiveModel &m)
{
    QStringList out;
    for (const hlavne_udaje &h : m.Hlavicka)
        out << h.Name;
    return out;
}

} // namespace

// Letters outside ASCII are dropped, not folded: "Škoda 1.4" loses its Š, the space and the dot.
// The key keeps its case, yet the search ignores case. So "Škoda Fabia" and "skoda fabia" differ,
// as kodaFabia against skodafabia, although their plates both reduce to BA123. Two empty plates
// count as equal.
TEST(VehicleImport, TheSameVehicleIsFoundByTheAsciiLettersAndDigitsOfNameAndPlate)
{
    EXPECT_EQ(VehicleImport::reducedKey(QStringLiteral("Škoda 1.4")), QStringLiteral("koda14"));
    EXPECT_EQ(VehicleImport::reducedKey(QStringLiteral("BA-123 AB")), QStringLiteral("BA123AB"));
    const struct {
        const char *inArchive, *archivePlate, *imported, *importedPlate;
        bool same;
    } cases[] = {
        {"Škoda Fabia", "BA 123", "skoda fabia", "BA-123", false},
        {"FABIA 14", "BA-123", "Fabia 1.4", "ba123", true},
        {"Fabia", "BA-123", "Fabia", "BA-124", false},
        {"Octavia", "", "octavia", "", true},
    };
    for (const auto &c : cases) {
        // Astra stands in front so that a match has index 1, which cannot be confused with a
        // result of 0 for the first vehicle.
        const ArchiveModel m = archive({{"Astra", "X"}, {c.inArchive, c.archivePlate}}, 0);
        EXPECT_EQ(VehicleImport::findSameVehicle(m, QString::fromUtf8(c.imported),
                                                 QString::fromUtf8(c.importedPlate)),
                  c.same ? 1 : -1)
            << c.imported;
    }
    EXPECT_EQ(VehicleImport::findSameVehicle(ArchiveModel(), QStringLiteral("A"), {}), -1);
}

TEST(VehicleImport, TheReplaceQuestionNamesWhichSideIsNewer)
{
    using VehicleImport::Verdict;
    const QDateTime t = wallClock(QDate(2024, 5, 1), QTime(8, 30));
    EXPECT_EQ(VehicleImport::compareUpdates(t.addSecs(1), t), Verdict::ArchiveNewer);
    EXPECT_EQ(VehicleImport::compareUpdates(t, t.addSecs(1)), Verdict::ArchiveOlder);
    EXPECT_EQ(VehicleImport::compareUpdates(t, t), Verdict::Equal);
    // The archive's time is the first argument. A difference of one millisecond still counts as
    // equal; from two on, a side is newer.
    EXPECT_EQ(VehicleImport::compareUpdates(t.addMSecs(1), t), Verdict::Equal);
    EXPECT_EQ(VehicleImport::compareUpdates(t.addMSecs(2), t), Verdict::ArchiveNewer);

    const MessageTable messages = englishMessages();
    ExportFile::ExportedVehicle imported = inCzechCrowns();
    hlavne_udaje inArchive = imported.header;
    inArchive.LastUpdate = wallClock(QDate(2024, 6, 2), QTime(0, 0));
    EXPECT_EQ(VehicleImport::replaceQuestion(imported, inArchive, messages),
              QStringLiteral("Fabia [BA-123] is in the list already.\r\n\r\n"
                             "The last update of exported vehicle Fabia: 01.05.2024, 08:30:00\r\n"
                             "The last update of the vehicle Fabia in archive: 02.06.2024, "
                             "00:00:00\r\n\r\n"
                             "Inf.: Vehicle \"Fabia\" in archive has newer data than exported "
                             "vehicle.\r\n\r\n"
                             "Do you want to replace the vehicle in the archive by exported "
                             "vehicle?"));
    // With equal times only the middle sentence of the question changes, so a part of it is enough
    // to check.
    inArchive.LastUpdate = imported.header.LastUpdate;
    EXPECT_TRUE(VehicleImport::replaceQuestion(imported, inArchive, messages)
                    .contains(QStringLiteral("\" in archive has equal data with exported")));
}

TEST(VehicleImport, ConvertsTheMoneyByTheRateAndRoundsAsTheFileWouldHoldIt)
{
    ExportFile::ExportedVehicle v = inCzechCrowns();
    // The rate divides: 250000 / 25 = 10000, 1000 / 25 = 40 and 100 / 25 = 4. The unit price is
    // then 40 / 40 litres = 1. Volumes and oil changes hold no money and stay as they were.
    ASSERT_TRUE(VehicleImport::convert(v, 25)); // 1 € = 25 Kč
    EXPECT_EQ(v.header.PurchasePrice, 10000);
    EXPECT_EQ(v.fuellings[0].Price, 40);
    EXPECT_EQ(v.fuellings[0].Litres, 40);
    EXPECT_EQ(v.fuellings[0].UnitPrice, 1);
    EXPECT_EQ(v.costs[0].Price, 4);
    EXPECT_EQ(v.header.TankVolume, 50);
    EXPECT_EQ(v.oilChanges, inCzechCrowns().oilChanges);

    // Purchase prices become whole numbers and fuelling prices have two decimals. The double 2.675
    // lies slightly below its written value, so rounding its exact binary value would give 2.67
    // where 2.68 is wanted.
    const struct {
        qint32 purchase;
        double price, rate;
        qint32 purchaseAfter;
        double priceAfter;
    } cases[] = {
        {12, 100, 8, 2, 12.5},  // 1.5 rounds to the even 2
        {20, 100, 8, 2, 12.5},  // 2.5 rounds to the even 2
        {7, 100, 3, 2, 33.33},  // prices to hundredths
        {5, 2.675, 1, 5, 2.68}, // as the form "0.00" writes it
        {999999999, 1, 1, 999999999, 1},
    };
    for (const auto &c : cases) {
        ExportFile::ExportedVehicle w = inCzechCrowns();
        w.header.PurchasePrice = c.purchase;
        w.fuellings[0].Price = c.price;
        ASSERT_TRUE(VehicleImport::convert(w, c.rate)) << c.purchase;
        EXPECT_EQ(w.header.PurchasePrice, c.purchaseAfter) << c.purchase;
        EXPECT_EQ(w.fuellings[0].Price, c.priceAfter) << c.purchase;
        // The unit price comes from the rounded price and is not rounded itself: 100 / 3 is held
        // as 33.33, and 33.33 / 40 gives 0.83325.
        EXPECT_EQ(w.fuellings[0].UnitPrice, c.priceAfter / 40) << c.purchase;
    }
}

TEST(VehicleImport, AConversionBeyondTheLimitConvertsNothing)
{
    // In each row one amount passes 999999999 after the division while the others fit: 250000 /
    // 0.00025 is 1000000000, one too many, and 999999999 / 0.5 is 1999999998. The failing amount
    // is in turn the purchase price, the fuelling or the cost, so a conversion that stores values
    // as it goes would be caught.
    for (const auto &[purchase, price, cost, rate] :
         {std::tuple{250000, 1000.0, 100.0, 0.00025}, std::tuple{0, 1000.0, 999999999.0, 0.5},
          std::tuple{0, 999999999.0, 0.0, 0.999}, std::tuple{999999999, 0.0, 0.0, 0.9999999},
          // Amounts below zero, which a hand-edited archive may hold, have the same bound.
          std::tuple{-1500000000, 0.0, 0.0, 0.5}, std::tuple{-1, 0.0, 0.0, 1e-30},
          std::tuple{0, -1.0, 0.0, 1e-30}, std::tuple{0, 0.0, -999999999.0, 0.999}}) {
        ExportFile::ExportedVehicle v = inCzechCrowns();
        v.header.PurchasePrice = purchase;
        v.fuellings[0].Price = price;
        v.costs[0].Price = cost;
        // The copy is compared in full after the failure, because a caller must get the vehicle
        // back with no amount half converted.
        const ExportFile::ExportedVehicle before = v;
        EXPECT_FALSE(VehicleImport::convert(v, rate)) << rate;
        EXPECT_EQ(v.header, before.header);
        EXPECT_EQ(v.fuellings, before.fuellings);
        EXPECT_EQ(v.costs, before.costs);
    }
    // Exactly the limit passes, on either side.
    ExportFile::ExportedVehicle v = inCzechCrowns();
    v.costs[0].Price = 999999999;
    EXPECT_TRUE(VehicleImport::convert(v, 1));
    v.header.PurchasePrice = -999999999;
    v.fuellings[0].Price = -999999999;
    EXPECT_TRUE(VehicleImport::convert(v, 1));
    EXPECT_EQ(v.header.PurchasePrice, -999999999);
    EXPECT_EQ(v.fuellings[0].Price, -999999999);
}

TEST(VehicleImport, TheVehicleTakesItsPlaceInNameOrderAndTheCurrentOneStays)
{
    ArchiveModel m = archive({{"Astra", "X"}, {"Octavia", "Y"}}, 1);
    ExportFile::ExportedVehicle v = inCzechCrowns();
    // Fabia sorts between Astra and Octavia and gets index 1. Octavia was current at 1 and moves
    // to 2, so Vozidlo must follow it. The fuellings, costs and oil changes have to land at the
    // same index as the header, since the index is what ties them together.
    VehicleImport::insert(m, v, -1);
    EXPECT_EQ(names(m), (QStringList{QStringLiteral("Astra"), QStringLiteral("Fabia"),
                                     QStringLiteral("Octavia")}));
    EXPECT_EQ(m.Vozidlo, 2);
    EXPECT_EQ(m.TabArray[1], v.fuellings);
    EXPECT_EQ(m.Naklady[1], v.costs);
    EXPECT_EQ(m.OilArray[1], v.oilChanges);
    EXPECT_EQ(m.ImportedVehicleName, QStringLiteral("Fabia"));
    EXPECT_EQ(m.ImportedVehiclePlate, QStringLiteral("BA-123"));

    // A replacement keeps the number of vehicles; the vehicle it replaced was current, and the
    // imported one, though spelled otherwise, is current in its place.
    ExportFile::ExportedVehicle again = inCzechCrowns();
    again.header.Name = QStringLiteral("FABIA");
    again.header.Plate = QStringLiteral("ba 123");
    // With the fuellings emptied, an empty list at index 1 proves that the old records went away
    // with the old vehicle.
    again.fuellings.clear();
    m.Vozidlo = 1;
    VehicleImport::insert(m, again, 1);
    EXPECT_EQ(names(m), (QStringList{QStringLiteral("Astra"), QStringLiteral("FABIA"),
                                     QStringLiteral("Octavia")}));
    EXPECT_EQ(m.Vozidlo, 1);
    EXPECT_TRUE(m.TabArray[1].isEmpty());

    // The first vehicle of an archive that had none.
    ArchiveModel empty;
    VehicleImport::insert(empty, v, -1);
    EXPECT_EQ(empty.Vozidlo, 0);
    // Pocet_hlaviciek() is 0 with one vehicle present, so it must not be read as a plain count.
    EXPECT_EQ(empty.Pocet_hlaviciek(), 0);
}
