#include "dialogs/Concordance.h"

#include <gtest/gtest.h>

using Concordance::DayReading;
using Concordance::discordant;

namespace {
QDate day(int d)
{
    return QDate(2024, 1, d);
}
} // namespace

TEST(Concordance, AReadingMustFitBetweenTheNeighbouringDays)
{
    const QList<DayReading> list = {{day(20), 2000}, {day(10), 1000}};
    const struct {
        int day;
        qint64 km;
        bool discordant;
    } cases[] = {
        {15, 1500, false}, {15, 900, true},  {15, 2100, true},  {20, 2500, false},
        {20, 1500, false}, {20, 900, true},  {30, 2500, false}, {30, 1500, true},
        {5, 500, false},   {5, 1500, true},  {15, 1000, false}, {15, 2000, false},
        {10, 500, false},  {10, 2500, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(discordant(list, day(c.day), c.km), c.discordant) << c.day << " " << c.km;
}

TEST(Concordance, EntriesOfTheSameDayAndEmptyListsBoundNothing)
{
    const QList<DayReading> sameDay = {{day(20), 2000}, {day(20), 1900}};
    for (qint64 km : {1, 1950, 5000})
        EXPECT_FALSE(discordant(sameDay, day(20), km)) << km;
    EXPECT_FALSE(discordant({}, day(1), 0));

    // The largest reading of the earlier day bounds, the smallest of the later day.
    const QList<DayReading> days = {
        {day(3), 10600}, {day(3), 10500}, {day(1), 10100}, {day(1), 10000}};
    EXPECT_TRUE(discordant(days, day(2), 10050));
    EXPECT_FALSE(discordant(days, day(2), 10100));
    EXPECT_FALSE(discordant(days, day(2), 10500));
    EXPECT_TRUE(discordant(days, day(2), 10501));
}

TEST(Concordance, AnEditedRecordTakesNoPart)
{
    struct Entry {
        QDate Date;
        qint32 Odometer;
    };
    const QList<Entry> fuellings = {{day(20), 2000}, {day(10), 1000}};
    EXPECT_TRUE(discordant(Concordance::readings(fuellings), day(19), 2100));
    EXPECT_FALSE(discordant(Concordance::readings(fuellings, 0), day(19), 2100));
    EXPECT_EQ(Concordance::readings(fuellings, 1).size(), 1);
}
