#include "mainwindow/FuelCommands.h"

#include "archive/UserSetup.h"
#include "localisation/LanguageTables.h"
#include "localisation/MessageTable.h"

#include "support/Messages.h"

#include <gtest/gtest.h>

using namespace FuelCommands;

namespace {

FuelRecord record(int day, int km, double litres, double price)
{
    return {QDate(2024, 3, day), km, litres, price, price / litres};
}

} // namespace

TEST(FuelCommands, PastingChecksTheReadingsAndTheTank)
{
    ArchiveModel m;
    hlavne_udaje h;
    h.TankVolume = 50;
    m.addVehicle(h);
    m.TabArray[0] = {record(3, 10500, 40, 60), record(1, 10000, 40, 60)};
    const MessageTable msg = englishMessages();
    for (int km : {10000, 10200, 10500})
        EXPECT_FALSE(pasteRefusal(record(2, km, 40, 60), m, 0, msg)) << km;
    for (int km : {9999, 10501})
        EXPECT_TRUE(pasteRefusal(record(2, km, 40, 60), m, 0, msg)
                        ->startsWith(QStringLiteral("Discordance")))
            << km;
    m.TabArray[0].insert(1, record(2, 10400, 40, 60));
    EXPECT_FALSE(pasteRefusal(record(2, 10100, 40, 60), m, 0, msg));

    EXPECT_EQ(
        pasteRefusal(record(4, 11000, 50.01, 60), m, 0, msg),
        QStringLiteral(
            "Inserted litres count exceeded capacity of the tank.\r\nCapacity of the tank: 50 l."));
    EXPECT_FALSE(pasteRefusal(record(4, 11000, 50, 60), m, 0, msg));
    // An oil change bounds a pasted fuelling as well.
    m.OilArray[0] = {OilChange{QDate(2024, 3, 5), 12000, 15000, 1}};
    EXPECT_TRUE(pasteRefusal(record(6, 11900, 40, 60), m, 0, msg));
}

TEST(FuelCommands, TheColumnSortAlternatesAndKeepsTheStandardOrderOfEqualKeys)
{
    const QList<FuelRecord> f = {record(3, 1200, 30, 50), record(3, 1000, 40, 50),
                                 record(1, 900, 35, 40)};
    SortFlags flags;
    QList<FuelRecord> byLitres = sortedByColumn(f, 2, flags);
    EXPECT_EQ(byLitres[0].Litres, 40);
    EXPECT_EQ(byLitres[2].Litres, 30);
    byLitres = sortedByColumn(f, 2, flags);
    EXPECT_EQ(byLitres[0].Litres, 30);
    // Another column keeps its own direction: descending at its first click.
    const QList<FuelRecord> byPrice = sortedByColumn(f, 3, flags);
    EXPECT_EQ(byPrice[0].Odometer, 1200);
    EXPECT_EQ(byPrice[1].Odometer, 1000);
    EXPECT_EQ(byPrice[2].Price, 40);
    // Within one day the larger reading stays first in both directions of the date sort.
    const QList<FuelRecord> newest = sortedByColumn(f, 0, flags);
    EXPECT_EQ(newest[0].Odometer, 1200);
    const QList<FuelRecord> oldest = sortedByColumn(f, 0, flags);
    EXPECT_EQ(oldest[0].Odometer, 900);
    EXPECT_EQ(oldest[1].Odometer, 1200);
    EXPECT_EQ(oldest[2].Odometer, 1000);
}

TEST(FuelCommands, ASortedRowFindsItsRecord)
{
    const QList<FuelRecord> f = {record(3, 1200, 30, 50), record(2, 1000, 40, 50),
                                 record(2, 1000, 40, 50), record(1, 900, 35, 40)};
    SortFlags flags;
    const QList<FuelRecord> sorted = sortedByColumn(f, 2, flags); // litres descending
    EXPECT_EQ(SelectedRecordIndex(f, {}, 3), 3);
    EXPECT_EQ(SelectedRecordIndex(f, sorted, 0), 1); // 40 l, the first of the two twins
    EXPECT_EQ(SelectedRecordIndex(f, sorted, 1), 1);
    EXPECT_EQ(SelectedRecordIndex(f, sorted, 3), 0); // 30 l
}

TEST(FuelCommands, TheTextsOfCopyAndDelete)
{
    const FuelRecord r = record(5, 12500, 40, 45.5);
    EXPECT_EQ(copyHint(r, QStringLiteral("€")),
              QStringLiteral("05.03.2024; 12500 km.; 40,00 l.; 45,50 €.; 1,14 €/l."));
    EXPECT_EQ(
        deleteQuestion(r, QStringLiteral("€"), englishMessages()),
        QStringLiteral(
            "Do you really want to delete chosen data?\r\n  Data: 05.03.2024; 12500 km; 40,00 l; "
            "45,50 €; 1,14 €."));
}

TEST(FuelCommands, TheConsumptionOnAChosenFuelling)
{
    const QList<FuelRecord> f = {record(20, 12000, 40, 40), record(15, 11500, 30, 30),
                                 record(10, 11000, 35, 35), record(5, 10000, 45, 45)};
    hlavne_udaje km;
    const MessageTable m = englishMessages();
    const QString text =
        consumptionAt(f, 0, km, 1000, QStringLiteral("€"), QStringLiteral("Date"), m);
    EXPECT_EQ(
        text,
        QStringLiteral(
            "Fuel consumption on the required date:\r\n  Record No.4: 20.03.2024; 12000 km.\r\n"
            "\r\n  Average fuel consumption: 5,50 l/100 km.\r\n  Actual fuel consumption: 6,50 "
            "l/100 km.\r\n- - - - -\r\n\r\nItem No.1; (For correct visual portray it is "
            "necessary to have the table sorted by column \"Date\".)\r\n- - - - -"));
    hlavne_udaje miles;
    miles.OdometerUnit = 1;
    const QString inMiles =
        consumptionAt(f, 0, miles, 1000, QStringLiteral("€"), QStringLiteral("Date"), m);
    EXPECT_TRUE(inMiles.contains(QStringLiteral("12000 km. (7456 mi.)")));
    EXPECT_TRUE(inMiles.contains(QStringLiteral("5,50 l/100 km. (MPG: 42,82 mi/1 gal.)")));

    const QString oldest =
        consumptionAt(f, 3, km, 1000, QStringLiteral("€"), QStringLiteral("Date"), m);
    EXPECT_TRUE(oldest.startsWith(QStringLiteral(
        "Record No.1: 05.03.2024; 10000 km; 45,00 l; 45,00 €; 1,00 €.\r\n  Item No.4;")));

    const QList<FuelRecord> same = {record(2, 5000, 40, 40), record(1, 5000, 30, 30)};
    EXPECT_TRUE(consumptionAt(same, 0, km, 1000, QStringLiteral("€"), QStringLiteral("Date"), m)
                    .contains(QStringLiteral("Average fuel consumption: Inaccessible")));
    hlavne_udaje odd;
    odd.OdometerUnit = 2;
    EXPECT_TRUE(
        consumptionAt(f, 0, odd, 1000, QStringLiteral("€"), QStringLiteral("Date"), m).isEmpty());
}
