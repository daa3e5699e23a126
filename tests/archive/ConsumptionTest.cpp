#include "archive/Consumption.h"

#include <gtest/gtest.h>

using namespace Consumption;

namespace {

// Fuellings given oldest first, as one reads a logbook; the model keeps them newest first.
QList<FuelRecord> logbook(std::initializer_list<std::tuple<int, double, double>> oldestFirst)
{
    QList<FuelRecord> list;
    QDate day(2024, 1, 1);
    for (const auto &[km, litres, price] : oldestFirst) {
        list.prepend(FuelRecord{day, km, litres, price, price / litres});
        day = day.addDays(7);
    }
    return list;
}

ArchiveModel oneVehicle(const QList<FuelRecord> &fuellings, quint8 unit = 0, qint32 tank = 50)
{
    ArchiveModel m;
    m.Mena = Curr_EUR_EU;
    hlavne_udaje h;
    h.TankVolume = tank;
    h.PurchasePrice = 1000;
    h.OdometerUnit = unit;
    m.addVehicle(h);
    m.TabArray[0] = fuellings;
    m.Vozidlo = 0;
    return m;
}

Texts textsOf(const ArchiveModel &m, int actualKm = 3000)
{
    return texts(m, actualKm, QStringLiteral("Inaccessible"), {});
}

} // namespace

TEST(Consumption, TheThreeFuellingExample)
{
    ArchiveModel m = oneVehicle(logbook({{10000, 40, 40}, {10500, 30, 30}, {11000, 35, 35}}));
    m.Naklady[0] = {all_naklady{QStringLiteral("servis"), QDate(2024, 1, 1), 100}};
    const Texts t = textsOf(m);
    ASSERT_TRUE(t.Mam_statistiku);
    const QStringList expected = {
        QStringLiteral("-6,25 %."),  QStringLiteral("7,00 l/100 km."),
        QStringLiteral("14,29 km"),  QStringLiteral("714,29 km."),
        QStringLiteral("0,07 €."),   QStringLiteral("7,00 l/100 km."),
        QStringLiteral("14,29 km"),  QStringLiteral("714,29 km."),
        QStringLiteral("0,07 €."),   QStringLiteral("0,17 €."),
        QStringLiteral("105,00 l."),
    };
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(t.StatisticTexts[std::size_t(i)], expected[i]) << i;
    EXPECT_TRUE(t.StatisticTexts[11].endsWith(QStringLiteral("000,00 km.")));
    EXPECT_EQ(t.StatisticTexts[12], QStringLiteral("105,00 €."));
    EXPECT_EQ(t.StatisticTexts[13], QStringLiteral("100,00 €."));
    EXPECT_EQ(t.StatisticTexts[14], QStringLiteral("205,00 €."));
    EXPECT_TRUE(t.StatisticTexts[16].endsWith(QStringLiteral("205,00 €.")));
    EXPECT_EQ(t.stSpotreba, QStringLiteral("7,00 l/100 km."));
    EXPECT_EQ(t.stKolisanie, QStringLiteral("-6,25 %."));
    EXPECT_FALSE(t.stMPG); // a vehicle in km leaves the miles field alone

    const Texts miles = textsOf(oneVehicle(m.TabArray[0], 1));
    EXPECT_EQ(miles.stMPG, QStringLiteral("33,64 mi/1 gal."));
    EXPECT_EQ(miles.stSpotreba, QStringLiteral("7,00 l/100 km."));
}

TEST(Consumption, TheActualWindow)
{
    // Newest first 12000 (40 l), 11500 (30 l), 11000 (35 l), 10000 (45 l).
    const QList<FuelRecord> f =
        logbook({{10000, 45, 45}, {11000, 35, 35}, {11500, 30, 30}, {12000, 40, 40}});
    EXPECT_EQ(actualWindowEnd(f, 0, 1000), 2); // 11000 is exactly at the bound
    EXPECT_EQ(actualWindowEnd(f, 0, 999), 1);
    EXPECT_EQ(*litresPer100Km(f, 0, 2), 6.5);
    EXPECT_EQ(*litresPer100Km(f, 0, 3), 5.5);
    const Texts t = textsOf(oneVehicle(f), 1000);
    EXPECT_EQ(t.StatisticTexts[5], QStringLiteral("6,50 l/100 km."));
    EXPECT_EQ(t.StatisticTexts[1], QStringLiteral("5,50 l/100 km."));

    // A reading higher again after one below the bound does not bring the window back.
    const QList<FuelRecord> dip =
        logbook({{11900, 10, 10}, {9000, 10, 10}, {11800, 10, 10}, {12000, 10, 10}});
    EXPECT_EQ(actualWindowEnd(dip, 0, 1000), 1);
}

TEST(Consumption, FiguresThatCannotBeHad)
{
    // Two fuellings: no fluctuation.
    EXPECT_EQ(textsOf(oneVehicle(logbook({{1000, 40, 50}, {1500, 30, 40}}))).stKolisanie,
              QStringLiteral("0,00 %."));

    // The newest records at one reading, the next one beyond the window: no actual consumption.
    const Texts flat =
        textsOf(oneVehicle(logbook({{1000, 40, 40}, {9000, 30, 30}, {9000, 30, 30}})), 3000);
    ASSERT_TRUE(flat.Mam_statistiku);
    EXPECT_EQ(flat.stSpotreba, QStringLiteral("Inaccessible"));
    for (int i = 5; i <= 8; ++i)
        EXPECT_EQ(flat.StatisticTexts[std::size_t(i)], QStringLiteral("Inaccessible")) << i;
    EXPECT_NE(flat.StatisticTexts[1], QStringLiteral("Inaccessible"));

    // Every reading the same: nothing of the vehicle.
    const Texts same = textsOf(oneVehicle(logbook({{5000, 40, 40}, {5000, 30, 30}})));
    EXPECT_FALSE(same.Mam_statistiku);
    EXPECT_EQ(same.stSpotreba, QStringLiteral("Inaccessible"));
    EXPECT_EQ(same.stKolisanie, QStringLiteral("Inaccessible"));

    // One fuelling, or none.
    EXPECT_FALSE(textsOf(oneVehicle(logbook({{5000, 40, 40}}))).Mam_statistiku);
    const Texts empty = textsOf(oneVehicle({}));
    EXPECT_FALSE(empty.Mam_statistiku);
    EXPECT_TRUE(empty.Mam_statistiku2);
    EXPECT_EQ(empty.StatisticTexts[17], QStringLiteral("0,00 €."));
    EXPECT_TRUE(empty.StatisticTexts[20].startsWith(QStringLiteral("1")));

    // No vehicle at all.
    ArchiveModel none;
    EXPECT_FALSE(textsOf(none).Mam_statistiku2);
}

TEST(Consumption, TheFluctuationIsKeptWithinAHundredPercent)
{
    const std::optional<Figures> f =
        figures(logbook({{1000, 1, 1}, {1100, 100, 1}, {1200, 1, 1}, {10000, 1, 1}}), 3000);
    ASSERT_TRUE(f);
    EXPECT_GE(f->fluctuation, -100);
    EXPECT_LE(f->fluctuation, 100);
    const std::optional<Figures> high =
        figures(logbook({{1000, 10, 1}, {2000, 1000, 1}, {2100, 50, 1}}), 3000);
    ASSERT_TRUE(high);
    EXPECT_EQ(high->fluctuation, 100);
    // A reading below the oldest one drives the figure far under -100.
    const std::optional<Figures> low =
        figures(logbook({{1000, 10, 1}, {2000, 10, 1}, {900, 1, 1}}), 3000);
    ASSERT_TRUE(low);
    EXPECT_EQ(low->fluctuation, -100);
}

TEST(Consumption, ReadingsThatFallGiveNegativeFiguresAndNoCrash)
{
    const Texts t =
        textsOf(oneVehicle(logbook({{12000, 40, 40}, {11000, 30, 30}, {10000, 35, 35}})));
    ASSERT_TRUE(t.Mam_statistiku);
    EXPECT_TRUE(t.StatisticTexts[1].startsWith(u'-'));
    EXPECT_EQ(t.stSpotreba, QStringLiteral("Inaccessible"));
}
