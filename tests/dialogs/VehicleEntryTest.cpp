/*
 * Checks a vehicle entered as text: which input is refused and under which field, which stored
 * vehicles count as duplicates, whether an edited tank still holds the recorded fuellings, and how
 * accepted values reach the archive. The fixture supplies two vehicles, and run() turns plain
 * strings into a call of check(), whose result the tests read part by part. store() is tried
 * separately with ready values, and a last test outside the fixture covers price conversion.
 */
#include "dialogs/VehicleEntry.h"

#include "archive/DataFormats.h"
#include "archive/UserSetup.h"
#include "dialogs/AmountConversion.h"
#include "localisation/LanguageTables.h"
#include "localisation/MessageTable.h"

#include "support/Messages.h"

#include <gtest/gtest.h>

using namespace VehicleEntry;

namespace {

class VehicleEntryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m = englishMessages();
        for (const auto &[name, plate] :
             {std::pair{"SKODA-OCTAVIA", "ba 123 ab"}, std::pair{"Fiat", "KE-1"}}) {
            hlavne_udaje h;
            h.Name = QString::fromUtf8(name);
            h.Plate = QString::fromUtf8(plate);
            h.TankVolume = 50;
            model.addVehicle(h);
        }
        model.Vozidlo = 0;
    }
    // The defaults describe a new vehicle with an acceptable tank and price, so a test names just
    // what it varies. For an edit, index is the vehicle's place in the archive.
    Check run(const char *name, const char *plate, const char *tank = "50", const char *price = "0",
              bool editing = false, int index = -1)
    {
        return check({QString::fromUtf8(name), QString::fromUtf8(plate), QString::fromUtf8(tank),
                      QString::fromUtf8(price), 0},
                     model, m, editing, index);
    }

    MessageTable m;
    ArchiveModel model;
};

} // namespace

TEST_F(VehicleEntryTest, RefusalsNameTheirFieldAndMessage)
{
    // A name of hyphens, a space and a dot counts as empty. In a plate the dot is an invalid
    // character, while a plate of just hyphens, a space and a semicolon is reported as missing. A
    // tank of zero is missing too, however many zeros are typed, and is reported under the name
    // field, not the tank's.
    const struct {
        const char *name, *plate, *tank, *price, *field, *start;
    } cases[] = {
        {"", "AB", "1", "1", "txtVozidlofNC", "Insert all"},
        {"-- .", "AB", "1", "1", "txtVozidlofNC", "Insert all"},
        {"Audi", "AB.12", "1", "1", "txtSPZfNC", "The LN contains invalid characters!"},
        {"Audi", "- ;-", "1", "1", "txtSPZfNC", "Insert all"},
        {"Audi", "AB", "1a", "1", "txtNadrzfNC", "Data \"1a\" is incorrect!"},
        {"Audi", "AB", "1", "x", "txtCenafNC", "Data \"x\" is incorrect!"},
        {"Audi", "AB", "0", "1", "txtVozidlofNC", "Insert all"},
        {"Audi", "AB", "000", "1", "txtVozidlofNC", "Insert all"},
    };
    for (const auto &c : cases) {
        const Check r = run(c.name, c.plate, c.tank, c.price);
        ASSERT_TRUE(r.refusal) << c.name << c.plate;
        EXPECT_EQ(r.refusal->field, QString::fromLatin1(c.field)) << c.name << c.plate;
        EXPECT_TRUE(r.refusal->text.startsWith(QString::fromLatin1(c.start)))
            << r.refusal->text.toStdString();
    }
    const Check ok = run("Audi", "AB", "45", "0");
    EXPECT_FALSE(ok.refusal);
    EXPECT_EQ(ok.values.TankVolume, 45);
    EXPECT_EQ(ok.values.PurchasePrice, 0);
}

TEST_F(VehicleEntryTest, TheSameNameAndPlateIsTheSameVehicle)
{
    // Case, accents, spaces and hyphens do not count when names and plates are compared. With both
    // alike the duplicate is marked as existing; a shared plate alone, as with Volvo below, is a
    // duplicate that leads to a question.
    const Check same = run("Škoda Octavia", "BA-123AB");
    ASSERT_EQ(same.duplicates.size(), 1);
    EXPECT_TRUE(same.duplicates[0].exists);
    EXPECT_EQ(same.duplicates[0].vehicle, 0);

    const Check plateOnly = run("Volvo", "ke 1");
    ASSERT_EQ(plateOnly.duplicates.size(), 1);
    EXPECT_FALSE(plateOnly.duplicates[0].exists);
    EXPECT_EQ(plateQuestion(model.Hlavicka[1], m),
              QStringLiteral(
                  "There is the vehicle with inserted LN in the list already! (Fiat [KE-1])\r\n"
                  "Do you want to continue?"));

    // Editing a vehicle without changes does not find itself.
    EXPECT_TRUE(run("SKODA-OCTAVIA", "ba 123 ab", "50", "0", true, 0).duplicates.isEmpty());
    EXPECT_TRUE(sameVehicleName(QStringLiteral("Žltá-Škoda 1"), QStringLiteral("zlta skoda1")));
    EXPECT_FALSE(sameVehicleName(QStringLiteral("Audi A4"), QStringLiteral("Audi A6")));
}

TEST_F(VehicleEntryTest, AnEditedTankMustHoldEveryFuelling)
{
    // The larger fuelling stands second, so a look at the first record alone would miss it. A tank
    // of 50 is below 55.5; 56 is the smallest whole number that passes.
    model.TabArray[1] = {FuelRecord{QDate(2004, 3, 20), 2, 40, 1, 1},
                         FuelRecord{QDate(2004, 3, 12), 1, 55.5, 1, 1}};
    const Check small = run("Fiat", "KE-1", "50", "0", true, 1);
    ASSERT_TRUE(small.tankTooSmall);
    EXPECT_EQ(small.tankTooSmall->field, QStringLiteral("txtNadrzfNC"));
    EXPECT_TRUE(
        small.tankTooSmall->text.endsWith(QStringLiteral("(Record: 12.03.2004 - 55,50 l.)")));
    EXPECT_FALSE(run("Fiat", "KE-1", "56", "0", true, 1).tankTooSmall);
}

TEST_F(VehicleEntryTest, StoringKeepsWhatAnEditDoesNotTouch)
{
    // The values stored below are given no comment and no stamp, so both must survive from the
    // vehicle already in the archive.
    model.Hlavicka[1].Comments = QStringLiteral("pozn.");
    const QDateTime stamp = model.Hlavicka[1].LastUpdate =
        DataFormats::wallClock(QDate(2020, 1, 1), QTime(8, 0));
    hlavne_udaje values;
    values.Name = QStringLiteral("Fiat Punto");
    values.Plate = QStringLiteral("KE-2");
    values.TankVolume = 40;
    values.OdometerUnit = 1;
    EXPECT_EQ(store(model, values, true, 1), 1);
    EXPECT_EQ(model.Hlavicka[1].Name, QStringLiteral("Fiat Punto"));
    EXPECT_EQ(model.Hlavicka[1].Comments, QStringLiteral("pozn."));
    EXPECT_EQ(model.Hlavicka[1].LastUpdate, stamp);
    EXPECT_EQ(model.Hlavicka[1].OdometerUnit, 1);

    // An index of -1 appends, and the new vehicle's index comes back. Pocet_hlaviciek() gives the
    // highest index, 2, where the array holds 3 entries.
    EXPECT_EQ(store(model, values, false, -1), 2);
    EXPECT_EQ(model.Pocet_hlaviciek(), 2);
    EXPECT_EQ(model.TabArray.size(), 3);
    EXPECT_TRUE(model.Hlavicka[2].Comments.isEmpty());
    EXPECT_GT(model.Hlavicka[2].LastUpdate, stamp);
}

TEST(AmountConversion, ThePurchasePriceTimesTheRate)
{
    const MessageTable m = englishMessages();
    // A null result expects a refusal. Halves go to the even neighbour: 5 × 0,5 = 2,5 gives 2, and
    // 7 × 0,5 = 3,5 gives 4. The product 999999999 × 1,01 has ten digits and is refused. An empty
    // or zero price is reported under the rate field; the malformed price 1a names its own.
    const struct {
        const char *price, *rate, *result, *refusedField;
    } cases[] = {
        {"5", "0,5", "2", nullptr},           {"7", "0,5", "4", nullptr},
        {"100", "1,25", "125", nullptr},      {"999999999", "1,01", nullptr, "txtSumfNC"},
        {"100", "0", nullptr, "txtSumfNC"},   {"100", "", nullptr, "txtSumfNC"},
        {"", "1", nullptr, "txtSumfNC"},      {"0", "1", nullptr, "txtSumfNC"},
        {"10", "1,2,", nullptr, "txtSumfNC"}, {"1a", "1", nullptr, "txtCenapOCCfNC"},
    };
    for (const auto &c : cases) {
        const AmountConversion::Result r = AmountConversion::convertPurchasePrice(
            QString::fromLatin1(c.price), QString::fromLatin1(c.rate), m);
        if (c.result) {
            EXPECT_FALSE(r.refusal) << c.price << " " << c.rate;
            EXPECT_EQ(r.text, QString::fromLatin1(c.result)) << c.price << " " << c.rate;
        } else {
            ASSERT_TRUE(r.refusal) << c.price << " " << c.rate;
            EXPECT_EQ(r.refusal->field, QString::fromLatin1(c.refusedField))
                << c.price << " " << c.rate;
        }
    }
    EXPECT_EQ(AmountConversion::helpText(QStringLiteral("€")),
              QStringLiteral("(1€ = X ?? => 1?? = (1/X) €)"));
    EXPECT_EQ(AmountConversion::captionSuffix(Jazyk_cesky), QStringLiteral(" - Přepočet"));
}
