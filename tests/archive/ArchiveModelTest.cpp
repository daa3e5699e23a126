/*
 * Exercises sorting, removal, reset and change marking on an archive whose vehicles live in
 * parallel lists joined only by index. The helper that builds the models gives each vehicle list
 * entries that name it, so a later check can tell whether the lists still line up with Hlavicka
 * after a reorder or a removal. The tests call free functions on the model and then read its
 * public fields, above all Vozidlo, the index of the current vehicle.
 */
#include "archive/ArchiveModel.h"

#include <gtest/gtest.h>

namespace {

// Odometers run 1000, 1001 and so on in the order given, so even vehicles with the same name and
// plate differ in their records. The model comes back with Vozidlo at 0; a test that wants another
// current vehicle sets it afterwards.
ArchiveModel withVehicles(std::initializer_list<std::pair<const char *, const char *>> vehicles)
{
    ArchiveModel m;
    int odometer = 1000;
    for (const auto &[name, plate] : vehicles) {
        hlavne_udaje h;
        h.Name = QString::fromUtf8(name);
        h.Plate = QString::fromUtf8(plate);
        // The returned index is used at once on TabArray and Naklady, so addVehicle must already
        // have made room for the vehicle in both.
        const int v = m.addVehicle(h);
        // Each vehicle's lists carry its own mark, so we can see they travel with it.
        m.TabArray[v].append(FuelRecord{QDate(2020, 1, 1), odometer++, 10, 10, 1});
        m.Naklady[v].append(all_naklady{h.Name, QDate(2020, 1, 1), 1});
    }
    m.Vozidlo = 0;
    return m;
}

QStringList names(const ArchiveModel &m)
{
    QStringList out;
    for (const hlavne_udaje &h : m.Hlavicka)
        out << h.Name;
    return out;
}

// The sizes are compared first because the loop indexes Naklady by vehicle. A failed ASSERT leaves
// only this helper, not the test that called it.
void expectListsFollowTheirVehicle(const ArchiveModel &m)
{
    ASSERT_EQ(m.TabArray.size(), m.Hlavicka.size());
    ASSERT_EQ(m.Naklady.size(), m.Hlavicka.size());
    ASSERT_EQ(m.OilArray.size(), m.Hlavicka.size());
    ASSERT_EQ(m.ChangesArray.size(), m.Hlavicka.size());
    // Pocet_hlaviciek() is the last index, not a count, hence the <=. For an empty archive it is
    // -1 and the loop does not run.
    for (int v = 0; v <= m.Pocet_hlaviciek(); ++v)
        EXPECT_EQ(m.Naklady[v][0].Description, m.Hlavicka[v].Name);
}

} // namespace

TEST(VehicleNames, CompareAsciiLettersWithoutCaseAndOtherBytesByCode)
{
    auto order = [](const char *a, const char *b) {
        return compareVehicleNames(QString::fromUtf8(a), QString::fromUtf8(b));
    };
    EXPECT_EQ(order("audi", "AUDI"), 0);
    EXPECT_GT(order("Škoda", "Zastava"), 0); // Š is 0x8A, above every ASCII letter
    // The underscore is 0x5F, between Z (0x5A) and z (0x7A). It sorts after Zeta only if letters
    // are folded to upper case; folding to lower case would turn the result round.
    EXPECT_GT(order("_Test", "Zeta"), 0);
    EXPECT_LT(order("BMW", "bmw X5"), 0);
    EXPECT_LT(order("Audi", "Audi A4"), 0);
    EXPECT_LT(order("A1", "AB"), 0);
}

TEST(SortVehicles, OrdersByNameWithTheirListsAndKeepsTheCurrentVehicle)
{
    ArchiveModel m = withVehicles({{"Zastava", "ZA-1"},
                                   {"Škoda", "SK-1"},
                                   {"audi", "AU-1"},
                                   {"AUDI", "AU-2"},
                                   {"BMW", "BM-1"}});
    // Škoda moves from index 1 to 4 in the sort, and Vozidlo has to move with it. The names audi
    // and AUDI compare as equal, so they must stay in the order they were added.
    m.Vozidlo = 1; // Škoda
    sortVehicles(m);
    EXPECT_EQ(names(m),
              (QStringList{QStringLiteral("audi"), QStringLiteral("AUDI"), QStringLiteral("BMW"),
                           QStringLiteral("Zastava"), QStringLiteral("Škoda")}));
    EXPECT_EQ(m.Vozidlo, 4);
    expectListsFollowTheirVehicle(m);
}

TEST(SortVehicles, TwinsKeepTheirOrderAndTheFirstTwinBecomesCurrent)
{
    ArchiveModel m = withVehicles({{"Golf", "AA"}, {"Fabia", "X"}, {"Fabia", "X"}});
    // The current vehicle is the second Fabia, which lands at index 1 after the sort, yet Vozidlo
    // is expected to be 0: twins with equal name and plate are not told apart.
    m.Vozidlo = 2;
    // Marks the second twin, so finding 77 at index 1 afterwards proves that the twins did not
    // swap.
    m.TabArray[2][0].Odometer = 77;
    sortVehicles(m);
    EXPECT_EQ(m.Vozidlo, 0);
    EXPECT_EQ(m.TabArray[1][0].Odometer, 77);
    expectListsFollowTheirVehicle(m);

    ArchiveModel single = withVehicles({{"Only", "O"}});
    sortVehicles(single);
    EXPECT_EQ(single.Vozidlo, 0);
}

TEST(RemoveVehicle, TakesOneVehicleOutOfEveryList)
{
    ArchiveModel m = withVehicles({{"A", "1"}, {"B", "2"}, {"C", "3"}});
    m.Vozidlo = 2;
    removeVehicle(m, 0);
    EXPECT_EQ(names(m), (QStringList{QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_EQ(m.Pocet_hlaviciek(), 1);
    // Unlike Pocet_hlaviciek(), this is a plain count: one record gives 1.
    EXPECT_EQ(m.Pocet_zaznamov(0), 1);
    // Only indices 0 and 1 remain, so 2 now points past the end and must be set anew before it is
    // used as an index.
    EXPECT_EQ(m.Vozidlo, 2); // the caller's to fix
    expectListsFollowTheirVehicle(m);

    removeVehicle(m, 1);
    removeVehicle(m, 0);
    EXPECT_EQ(m.Pocet_hlaviciek(), -1);
    EXPECT_TRUE(m.TabArray.isEmpty() && m.Naklady.isEmpty() && m.OilArray.isEmpty() &&
                m.ChangesArray.isEmpty());
}

TEST(ResetArchive, LeavesNoArchiveOpenAndKeepsWhatTheResetDoesNotTouch)
{
    // The fields are given values unlike those expected after the reset, so one that was skipped
    // shows up.
    ArchiveModel m = withVehicles({{"A", "1"}});
    m.Mame_auticko = true;
    m.Saved = false;
    m.Mena = Curr_GBP_GB;
    m.ArchivePassword = QStringLiteral("secret");
    m.Zasifrovane = true;
    m.Source_FilePath = QStringLiteral("/tmp/a.vks");
    m.BackUp_FilePath = QStringLiteral("/tmp/a.bak");
    m.InfoFilePath = QStringLiteral("/tmp/a.vks");
    m.OilIndicatorList = QStringLiteral("A");
    m.OtherChangesIndicatorList = QStringLiteral("A");
    m.ProtectionMode = QStringLiteral("OpenDialog");

    resetArchive(m);
    EXPECT_EQ(m.Pocet_hlaviciek(), -1);
    EXPECT_EQ(m.Vozidlo, -1);
    EXPECT_EQ(m.Zaznamy, -1);
    EXPECT_FALSE(m.Mame_auticko);
    EXPECT_TRUE(m.Saved);
    EXPECT_EQ(m.Mena, QStringLiteral("€"));
    // The password field goes back to the text 0, not to an empty string, so isEmpty() does not
    // tell whether a password is set.
    EXPECT_EQ(m.ArchivePassword, QStringLiteral("0"));
    EXPECT_FALSE(m.Zasifrovane);
    EXPECT_TRUE(m.Source_FilePath.isEmpty() && m.BackUp_FilePath.isEmpty());
    EXPECT_TRUE(m.OilIndicatorList.isEmpty());
    EXPECT_EQ(m.InfoFilePath, QStringLiteral("/tmp/a.vks"));
    EXPECT_EQ(m.OtherChangesIndicatorList, QStringLiteral("A"));
    EXPECT_EQ(m.ProtectionMode, QStringLiteral("OpenDialog"));
}

TEST(MarkArchiveModified, ClearsSavedAndTellsTheWindow)
{
    ArchiveModel m;
    int told = 0;
    // The callback has to run within MarkArchiveModified itself, exactly once, as the count is
    // read straight after.
    m.onModified = [&] { ++told; };
    m.MarkArchiveModified();
    EXPECT_FALSE(m.Saved);
    EXPECT_EQ(told, 1);
}
