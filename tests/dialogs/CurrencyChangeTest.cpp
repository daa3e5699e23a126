#include "dialogs/CurrencyChange.h"

#include "support/Messages.h"

#include <gtest/gtest.h>

namespace {

// Two vehicles in Sk; the second holds a fuelling and a cost.
ArchiveModel inSlovakCrowns()
{
    ArchiveModel m;
    m.Mena = Curr_SKK_SK;
    for (qint32 price : {45, 75}) {
        hlavne_udaje h;
        h.Name = QStringLiteral("Vozidlo %1").arg(price);
        h.TankVolume = 50;
        h.PurchasePrice = price;
        m.addVehicle(h);
    }
    m.TabArray[1] = {FuelRecord{QDate(2024, 1, 2), 1000, 30, 100, 100.0 / 30}};
    m.Naklady[1] = {all_naklady{QStringLiteral("Servis"), QDate(2024, 1, 3), 300}};
    return m;
}

} // namespace

TEST(CurrencyChange, ARateMustBeANumberAboveZero)
{
    const MessageTable messages = englishMessages();
    const QString field = QStringLiteral("txtSumpCCfMC");
    const struct {
        const char *text;
        const char *message;
        Fields::Refusal::Box box;
    } refused[] = {
        {"", "Insert all necesary data correctly.", Fields::Refusal::Box::Information},
        {"1,2,3", "Data \"1,2,3\" is incorrect!\r\nInsert an integral or decimal number.",
         Fields::Refusal::Box::Error},
        {"0", "Insert all necesary data correctly.", Fields::Refusal::Box::Information},
        {"0,000", "Insert all necesary data correctly.", Fields::Refusal::Box::Information},
    };
    for (const auto &c : refused) {
        const CurrencyChange::Rate r =
            CurrencyChange::rate(QString::fromUtf8(c.text), field, messages);
        ASSERT_TRUE(r.refusal) << c.text;
        EXPECT_EQ(*r.refusal, (Fields::Refusal{c.box, QString::fromUtf8(c.message), field}));
    }
    EXPECT_EQ(CurrencyChange::rate(QStringLiteral("0,04"), field, messages).value, 0.04);
}

TEST(CurrencyChange, TheWholeArchiveIsDividedByTheRate)
{
    ArchiveModel m = inSlovakCrowns();
    m.addVehicle(m.Hlavicka[0]);
    m.Hlavicka[2].PurchasePrice = 105;
    ASSERT_FALSE(CurrencyChange::changeArchiveCurrency(m, QStringLiteral("30"), Curr_EUR_EU,
                                                       englishMessages()));
    EXPECT_EQ(m.Mena, Curr_EUR_EU);
    // Purchase prices to the whole number, halves to the even one: 1.5, 2.5 and 3.5.
    EXPECT_EQ(m.Hlavicka[0].PurchasePrice, 2);
    EXPECT_EQ(m.Hlavicka[1].PurchasePrice, 2);
    EXPECT_EQ(m.Hlavicka[2].PurchasePrice, 4);
    // Prices keep every digit; the unit price follows the new price.
    EXPECT_EQ(m.TabArray[1][0].Price, 100.0 / 30);
    EXPECT_EQ(m.TabArray[1][0].UnitPrice, (100.0 / 30) / 30);
    EXPECT_EQ(m.TabArray[1][0].Litres, 30);
    EXPECT_EQ(m.Naklady[1][0].Price, 10);

    ArchiveModel same = inSlovakCrowns();
    ASSERT_FALSE(CurrencyChange::changeArchiveCurrency(same, QStringLiteral("1"), Curr_CZK_CZ,
                                                       englishMessages()));
    EXPECT_EQ(same.Hlavicka, inSlovakCrowns().Hlavicka);
    EXPECT_EQ(same.Mena, Curr_CZK_CZ);
}

TEST(CurrencyChange, ARefusalChangesNothing)
{
    const MessageTable messages = englishMessages();
    const QString upperSk = QStringLiteral("SK");
    const struct {
        const char *rate;
        const QString &symbol;
        const char *message;
        const char *field;
    } cases[] = {
        // The rate is tested before the currency.
        {"0", Curr_SKK_SK, "Msg_InsertAllDataCorrectly", "txtSumfMC"},
        {"2", upperSk, "Msg_SameCurrency", "comboNewCfMC"},
        // Only the cost of the last vehicle would grow too large.
        {"0,0000003", Curr_EUR_EU, "Msg_ConversionOverflow", "txtSumfMC"},
        // A purchase price below zero from a hand-edited archive must not wrap around.
        {"0,5", Curr_EUR_EU, "Msg_ConversionOverflow", "txtSumfMC"},
    };
    for (const auto &c : cases) {
        ArchiveModel m = inSlovakCrowns();
        m.Hlavicka[0].PurchasePrice = -1500000000;
        const ArchiveModel before = m;
        const std::optional<Fields::Refusal> refusal =
            CurrencyChange::changeArchiveCurrency(m, QString::fromUtf8(c.rate), c.symbol, messages);
        ASSERT_TRUE(refusal) << c.message;
        EXPECT_EQ(refusal->text, messages[c.message]);
        EXPECT_EQ(refusal->field, QString::fromLatin1(c.field));
        EXPECT_EQ(m.Mena, before.Mena);
        EXPECT_EQ(m.Hlavicka, before.Hlavicka);
        EXPECT_EQ(m.TabArray, before.TabArray);
        EXPECT_EQ(m.Naklady, before.Naklady);
    }
}
