/*
 * Expects two vehicles of one name to get a row each and to be told apart by plate, with case
 * counting in the search.
 */
#include "dialogs/VehicleListModel.h"

#include <gtest/gtest.h>

TEST(VehicleListModel, OneRowPerVehicleAndTheExportName)
{
    ArchiveModel m;
    hlavne_udaje h;
    h.Name = QStringLiteral("Audi");
    h.Plate = QStringLiteral("AB-1");
    m.addVehicle(h);
    h.Name = QStringLiteral("Audi");
    h.Plate = QStringLiteral("AB-2");
    m.addVehicle(h);
    VehicleListModel rows(m);
    ASSERT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(rows.data(rows.index(1, 1), Qt::DisplayRole).toString(), QStringLiteral("AB-2"));
    EXPECT_EQ(findVehicle(m, QStringLiteral("Audi"), QStringLiteral("AB-2")), 1);
    EXPECT_EQ(findVehicle(m, QStringLiteral("audi"), QStringLiteral("AB-2")), -1);

    // Slashes and the tab become hyphens while the dots stay, so the result is a single file name.
    h.Name = QStringLiteral("../../etc/x\ty");
    h.Plate = QStringLiteral("a/b");
    EXPECT_EQ(exportFileName(h), QStringLiteral("E ..-..-etc-x-y [a-b]"));
}
