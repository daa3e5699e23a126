#include "mainwindow/ArchiveView.h"

#include "mainwindow/FuelTableModel.h"
#include "platform/ListEntry.h"

#include <gtest/gtest.h>

using namespace ArchiveView;

TEST(ArchiveView, FuellingsNewestFirstAndTheLargerReadingFirstWithinADay)
{
    QList<FuelRecord> list = {
        {QDate(2020, 1, 1), 1000, 1, 1, 1},
        {QDate(2020, 1, 2), 500, 1, 1, 1},
        {QDate(2020, 1, 1), 1200, 1, 1, 1},
        {QDate(2020, 1, 1), 1200, 2, 2, 1},
    };
    sortFuellings(list);
    EXPECT_EQ(list[0].Odometer, 500);
    EXPECT_EQ(list[1].Odometer, 1200);
    EXPECT_EQ(list[1].Litres, 1); // equal in day and reading: the order stays
    EXPECT_EQ(list[2].Litres, 2);
    EXPECT_EQ(list[3].Odometer, 1000);
}

TEST(ArchiveView, CurrencyCaptions)
{
    const struct {
        const char *mena;
        const char *symbol;
    } cases[] = {{"kč", "Kč"}, {"SK", "Sk"}, {"£", "£"},   {"€", "€"},   {"$", "$"},
                 {"zł", "Zł"}, {"FT", "Ft"}, {"kn", "Kn"}, {"kr", "Kr"}, {"fr", "Fr"}};
    for (const auto &c : cases) {
        const auto caption = currencyCaption(QString::fromUtf8(c.mena));
        ASSERT_TRUE(caption) << c.mena;
        EXPECT_EQ(caption->symbol, QString::fromUtf8(c.symbol));
        EXPECT_EQ(caption->perLitre, QString::fromUtf8(c.symbol) + QStringLiteral("/l"));
    }
    EXPECT_FALSE(currencyCaption(QStringLiteral("EUR")));
    EXPECT_FALSE(currencyCaption(QStringLiteral("Ł")));
}

TEST(ArchiveView, WindowCaptions)
{
    ArchiveModel m;
    EXPECT_EQ(windowCaption(m, QStringLiteral(" (BackUp)")), QStringLiteral("Vendrako"));
    m.Source_FilePath = QStringLiteral("/d/car.vks.vks");
    EXPECT_EQ(windowCaption(m, QStringLiteral(" (BackUp)")), QStringLiteral("Vendrako - car"));
    m.BackUp_Opened = true;
    EXPECT_EQ(windowCaption(m, QStringLiteral(" (BackUp)")),
              QStringLiteral("Vendrako - car (BackUp)"));
    m.SourceFileLocked = true;
    EXPECT_EQ(windowCaption(m, QStringLiteral(" (BackUp)")), QStringLiteral("Vendrako"));
}

TEST(FuelTableModel, ShowsTheFormsOfTheTable)
{
    QList<FuelRecord> list = {{QDate(2004, 3, 5), 12500, 40, 45.5, 45.5 / 40}};
    const QList<FuelRecord> *shown = nullptr;
    quint64 vehicle = 1;
    FuelTableModel model([&] { return shown; }, [&] { return vehicle; });
    EXPECT_EQ(model.rowCount(), 0);
    shown = &list;
    model.refresh();
    ASSERT_EQ(model.rowCount(), 1);
    const QStringList expected = {QStringLiteral("05.03.2004"), QStringLiteral("12500"),
                                  QStringLiteral("40,00"), QStringLiteral("45,50"),
                                  QStringLiteral("1,14")};
    for (int c = 0; c < FuelTableModel::ColumnCount; ++c)
        EXPECT_EQ(model.data(model.index(0, c), Qt::DisplayRole).toString(), expected[c]);

    // A row's entry is the fuelling itself of its vehicle: a twin in every text the table shows
    // is another entry, and so is the same fuelling of another vehicle.
    const QVariant entry = model.data(model.index(0, 0), ListEntryRole);
    EXPECT_TRUE(entry.isValid());
    EXPECT_EQ(model.data(model.index(0, 3), ListEntryRole), entry);
    list.append(list.first());
    list.last().Price += 0.001;
    model.refresh();
    ASSERT_EQ(model.data(model.index(1, 3), Qt::DisplayRole), expected[3]);
    EXPECT_NE(model.data(model.index(1, 0), ListEntryRole), entry);
    vehicle = 2;
    EXPECT_NE(model.data(model.index(0, 0), ListEntryRole), entry);

    model.setHeaderData(3, Qt::Horizontal, QStringLiteral("Price [€]"));
    EXPECT_EQ(model.headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Price [€]"));
}
