#include "dialogs/FuellingEntry.h"

#include "archive/UserSetup.h"
#include "localisation/LanguageTables.h"
#include "localisation/MessageTable.h"

#include "support/Messages.h"

#include <gtest/gtest.h>

using namespace FuellingEntry;

namespace {

const QDate kToday(2024, 3, 15);

class FuellingEntryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m = englishMessages();
        hlavne_udaje h;
        h.TankVolume = 50;
        model.addVehicle(h);
        model.Vozidlo = 0;
        model.TabArray[0] = {FuelRecord{QDate(2024, 3, 10), 2000, 40, 60, 1.5},
                             FuelRecord{QDate(2024, 3, 1), 1000, 35, 50, 1.43}};
    }
    Outcome run(QDate date, const char *km, const char *litres, const char *price,
                int mode = Litres, bool editing = false, int index = -1)
    {
        return check({date, QString::fromLatin1(km), QString::fromLatin1(litres),
                      QString::fromLatin1(price), mode, std::nullopt},
                     model, 0, editing, index, kToday, m);
    }

    MessageTable m;
    ArchiveModel model;
};

} // namespace

TEST_F(FuellingEntryTest, TheChecksInTheirOrder)
{
    const struct {
        const char *what;
        QDate date;
        const char *km, *litres, *price;
        int mode;
        const char *field;
        const char *start;
    } cases[] = {
        {"an empty field", kToday, "", "1", "1", Litres, "txtTachomfNR", "Insert all"},
        {"no integer", kToday, "2a", "1", "1", Litres, "txtTachomfNR", "Data \"2a\""},
        {"no number", kToday, "2500", "1.5", "1", Litres, "txtLitrefNR", "Data \"1.5\""},
        {"a price that is no number", kToday, "2500", "1", "x", Litres, "txtCenafNR", "Data \"x\""},
        {"odometer 0", kToday, "0", "1", "1", Litres, "txtTachomfNR", "Insert all"},
        {"litres 0", kToday, "2500", "0", "1", Litres, "txtTachomfNR", "Insert all"},
        {"a price of one litre above the price", kToday, "2500", "5", "4", PricePerLitre,
         "txtLitrefNR", "Insert all"},
        {"litres below 0.01", kToday, "2500", "0,004", "1", Litres, "txtLitrefNR",
         "Note: The minimum"},
        {"a price below 0.01", kToday, "2500", "1", "0,009", Litres, "txtLitrefNR",
         "Note: The minimum"},
        {"a new record dated tomorrow", kToday.addDays(1), "2500", "1", "1", Litres, "txtDatumfNR",
         "New date cannot"},
        {"below the last fuelling", kToday, "1999", "1", "1", Litres, "txtDatumfNR", "Discordance"},
        {"above the tank", kToday, "2500", "50,01", "60", Litres, "txtLitrefNR",
         "Inserted litres count exceeded"},
    };
    for (const auto &c : cases) {
        const Outcome o = run(c.date, c.km, c.litres, c.price, c.mode);
        ASSERT_TRUE(o.refusal) << c.what;
        EXPECT_EQ(o.refusal->field, QString::fromLatin1(c.field)) << c.what;
        EXPECT_TRUE(o.refusal->text.startsWith(QString::fromLatin1(c.start)))
            << c.what << ": " << o.refusal->text.toStdString();
    }
    EXPECT_TRUE(run(kToday, "2500", "50,01", "60")
                    .refusal->text.endsWith(QStringLiteral("Capacity of the tank: 50 l.")));
}

TEST_F(FuellingEntryTest, AcceptedEntriesAreStoredToHundredths)
{
    const Outcome tank = run(kToday, "2500", "50", "60");
    EXPECT_FALSE(tank.refusal);
    const Outcome o = run(kToday, "2500", "33,333", "50");
    ASSERT_FALSE(o.refusal);
    EXPECT_EQ(o.record.Litres, 33.33);
    EXPECT_EQ(o.record.Price, 50.0);
    EXPECT_EQ(o.record.UnitPrice, 1.5);
    EXPECT_EQ(o.record.Odometer, 2500);
    EXPECT_FALSE(run(kToday, "2500", "0,01", "1").refusal);
}

TEST_F(FuellingEntryTest, APriceOfOneLitreBecomesTheLitresItBuys)
{
    const Outcome o = run(kToday, "2500", "1,25", "50", PricePerLitre);
    ASSERT_FALSE(o.refusal);
    EXPECT_EQ(o.litresText, QStringLiteral("40,00"));
    EXPECT_EQ(o.mode, Litres);
    EXPECT_EQ(o.record.Litres, 40.0);

    // A later refusal still leaves the field holding litres, so a second OK reads them.
    const Outcome refused = run(kToday.addDays(2), "2500", "1,25", "50", PricePerLitre);
    ASSERT_TRUE(refused.refusal);
    EXPECT_EQ(refused.litresText, QStringLiteral("40,00"));
    EXPECT_EQ(refused.mode, Litres);
    const Outcome tooMuch = run(kToday, "2500", "1", "60", PricePerLitre);
    ASSERT_TRUE(tooMuch.refusal);
    EXPECT_EQ(tooMuch.mode, Litres);
}

TEST_F(FuellingEntryTest, AnEditIsCheckedWithoutItselfAndMayBeDatedLater)
{
    // The newest fuelling moved back a day with a higher reading.
    EXPECT_FALSE(run(QDate(2024, 3, 9), "2100", "40", "60", Litres, true, 0).refusal);
    EXPECT_FALSE(run(kToday.addDays(5), "2100", "40", "60", Litres, true, 0).refusal);
    EXPECT_TRUE(run(QDate(2024, 3, 9), "900", "40", "60", Litres, true, 0).refusal);
    // The only fuelling of a vehicle is tested against no fuelling at all.
    model.TabArray[0].removeLast();
    EXPECT_FALSE(run(QDate(2024, 1, 1), "1", "40", "60", Litres, true, 0).refusal);
}

TEST_F(FuellingEntryTest, MilesBecomeKilometres)
{
    model.Hlavicka[0].OdometerUnit = 1;
    model.TabArray[0].clear();
    const Outcome o = run(kToday, "100", "40", "60");
    ASSERT_FALSE(o.refusal);
    EXPECT_EQ(o.record.Odometer, 161);
    EXPECT_TRUE(run(kToday, "621371193", "40", "60").refusal); // beyond 999999999 km

    // An edit that leaves the shown miles alone keeps the stored km.
    model.TabArray[0] = {FuelRecord{kToday, 16094, 40, 60, 1.5}};
    const Outcome kept =
        check({kToday, QStringLiteral("10000"), QStringLiteral("40"), QStringLiteral("60"), Litres,
               Fields::ShownValue{QStringLiteral("10000"), 16094}},
              model, 0, true, 0, kToday, m);
    ASSERT_FALSE(kept.refusal);
    EXPECT_EQ(kept.record.Odometer, 16094);
    const Outcome changed =
        check({kToday, QStringLiteral("10001"), QStringLiteral("40"), QStringLiteral("60"), Litres,
               Fields::ShownValue{QStringLiteral("10000"), 16094}},
              model, 0, true, 0, kToday, m);
    EXPECT_EQ(changed.record.Odometer, 16095);
}

TEST_F(FuellingEntryTest, TheConversionPanel)
{
    const Conversion litres =
        convert(QStringLiteral("40"), QStringLiteral("60"), QStringLiteral("1,5"), Litres, m);
    ASSERT_FALSE(litres.refusal);
    EXPECT_EQ(litres.litresText, QStringLiteral("40"));
    EXPECT_EQ(litres.priceText, QStringLiteral("90"));
    const Conversion perLitre = convert(QStringLiteral("1,2"), QStringLiteral("48"),
                                        QStringLiteral("30"), PricePerLitre, m);
    ASSERT_FALSE(perLitre.refusal);
    EXPECT_EQ(perLitre.litresText, QStringLiteral("36"));
    EXPECT_EQ(perLitre.priceText, QStringLiteral("1440"));
    EXPECT_EQ(perLitre.mode, PricePerLitre);
    EXPECT_EQ(
        convert(QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("0,333"), Litres, m)
            .priceText,
        QStringLiteral("3,33"));
    for (const char *rate : {"0", ""})
        EXPECT_EQ(
            convert(QStringLiteral("1"), QStringLiteral("1"), QString::fromLatin1(rate), Litres, m)
                .refusal->field,
            QStringLiteral("txtSumfNR"));
    EXPECT_TRUE(
        convert(QStringLiteral("1"), QStringLiteral("999999999"), QStringLiteral("1,01"), Litres, m)
            .refusal);
    EXPECT_EQ(
        convert(QStringLiteral("5"), QStringLiteral("4"), QStringLiteral("1"), PricePerLitre, m)
            .refusal->field,
        QStringLiteral("txtLitrepOCFfNR"));
}

TEST_F(FuellingEntryTest, StoringStampsTheVehicle)
{
    const FuelRecord r{kToday, 2500, 40, 60, 1.5};
    EXPECT_EQ(store(model, 0, r, false, -1), 2);
    EXPECT_EQ(model.Zaznamy, 2);
    EXPECT_TRUE(model.Hlavicka[0].LastUpdate.isValid());
    EXPECT_EQ(store(model, 0, FuelRecord{kToday, 2600, 40, 60, 1.5}, true, 2), 2);
    EXPECT_EQ(model.TabArray[0][2].Odometer, 2600);
    EXPECT_EQ(model.Pocet_zaznamov(0), 3);
}
