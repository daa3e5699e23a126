#include "archive/ExportFile.h"

#include "archive/ArchiveFile.h"
#include "archive/DataFormats.h"
#include "archive/LineFile.h"
#include "archive/uZu_Universal_Unit.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using DataFormats::wallClock;

namespace {

// One vehicle in miles with an entry of every kind and notes of two lines.
ArchiveModel oneVehicle()
{
    ArchiveModel m;
    m.Mena = Curr_CZK_CZ;
    m.ArchiveName = QStringLiteral("Rodina");
    hlavne_udaje h;
    h.Name = QStringLiteral("Fabia");
    h.Plate = QStringLiteral("BA-123AB");
    h.TankVolume = 45;
    h.PurchasePrice = 250000;
    h.LastUpdate = wallClock(QDate(2004, 3, 5), QTime(14, 7, 9));
    h.Comments = QStringLiteral("A\r\nb");
    h.OdometerUnit = 1;
    m.addVehicle(h);
    m.Naklady[0] = {all_naklady{QStringLiteral("Diaľnica"), QDate(2004, 3, 1), 1500}};
    m.OilArray[0] = {OilChange{QDate(2004, 1, 2), 11000, 15000, 1.5}};
    m.TabArray[0] = {FuelRecord{QDate(2004, 3, 5), 12500, 40, 1000, 25},
                     FuelRecord{QDate(2004, 2, 20), 12000, 38.25, 1234.5, 0}};
    m.ChangesArray[0] = {OtherChanges{QDate(2003, 5, 1), QStringLiteral("Batéria"), 9000, 0, 4}};
    m.Vozidlo = 0;
    m.Mame_auticko = true;
    return m;
}

const QByteArray kOneVehicleFile = invertedLines({
    "0",
    "K\xE8",
    "Fabia",
    "BA-123AB",
    "45",
    "250000",
    "05.03.2004 14:07:09",
    "410D0A62",
    "1",
    "1",
    "Dia\xBEnica",
    "01.03.2004",
    "1500", // costs
    "1",
    "02.01.2004",
    "11000",
    "15000",
    "1,5", // oil changes
    "2",
    "05.03.2004",
    "12500",
    "40",
    "1000",
    "20.02.2004",
    "12000",
    "38,25",
    "1234,5", // fuellings
    "1",
    "01.05.2003",
    "Bat\xE9ria",
    "9000",
    "0",
    "4", // other changes
});

QList<QByteArray> plainLines(const QByteArray &file)
{
    QList<QByteArray> lines;
    LineReader reader(file);
    while (const std::optional<QByteArrayView> line = reader.next())
        lines.append(line->toByteArray());
    return lines;
}

QByteArray withLines(const QList<QByteArray> &lines)
{
    LineWriter writer;
    for (const QByteArray &l : lines)
        writer.add(l);
    return std::move(writer).content();
}

} // namespace

TEST(ExportFile, WritesTheArchiveLinesOfOneVehicleByteForByte)
{
    const ArchiveModel m = oneVehicle();
    const std::optional<QByteArray> file = ExportFile::encode(m, 0, QStringLiteral("0"));
    ASSERT_TRUE(file);
    EXPECT_EQ(*file, kOneVehicleFile);
    // For an archive of one vehicle, its lines from line 6 on are the export's from line 3 on.
    EXPECT_EQ(plainLines(*file).mid(2), plainLines(*ArchiveFile::encode(m)).mid(5));

    ArchiveModel bare;
    bare.Mena = Curr_EUR_EU;
    bare.addVehicle(m.Hlavicka[0]);
    EXPECT_EQ(ExportFile::encode(bare, 0, QStringLiteral("0"))->count("\r\n"), 13);
}

TEST(ExportFile, PlainAndSealedExportsReadBackWhole)
{
    TempDir dir;
    const ArchiveModel m = oneVehicle();
    const QString plainPath = dir.path(QStringLiteral("E Fabia [BA-123AB].vke"));
    ASSERT_TRUE(ExportFile::save(m, 0, plainPath, false, QStringLiteral("ignored")));
    EXPECT_EQ(dir.read(QStringLiteral("E Fabia [BA-123AB].vke")), kOneVehicleFile);

    const QString sealedPath = dir.path(QStringLiteral("sealed.vke"));
    ASSERT_TRUE(ExportFile::save(m, 0, sealedPath, true, QStringLiteral("Heslo ő")));
    const QByteArray sealed = dir.read(QStringLiteral("sealed.vke"));
    EXPECT_EQ(ArchiveFile::firstLine(sealed), ArchiveFile::FirstLine::Protected);
    EXPECT_FALSE(InvertText(sealed).contains("Fabia"));
    EXPECT_FALSE(OpenProtectedContent(sealed, QStringLiteral("heslo ő")));
    const std::optional<QByteArray> content =
        OpenProtectedContent(sealed, QStringLiteral("Heslo ő"));
    ASSERT_TRUE(content);

    QByteArray lf = kOneVehicleFile;
    lf.replace("\r\n", "\n");
    EXPECT_EQ(ArchiveFile::firstLine(lf), ArchiveFile::FirstLine::Plain);
    for (const QByteArray &bytes : {kOneVehicleFile, *content, lf}) {
        const std::optional<ExportFile::ExportedVehicle> v = ExportFile::read(bytes);
        ASSERT_TRUE(v);
        EXPECT_EQ(v->Mena, Curr_CZK_CZ);
        EXPECT_EQ(v->header, m.Hlavicka[0]);
        EXPECT_EQ(v->costs, m.Naklady[0]);
        EXPECT_EQ(v->oilChanges, m.OilArray[0]);
        EXPECT_EQ(v->otherChanges, m.ChangesArray[0]);
        ASSERT_EQ(v->fuellings.size(), 2);
        EXPECT_EQ(v->fuellings[1].Price, 1234.5);
        EXPECT_EQ(v->fuellings[1].UnitPrice, 1234.5 / 38.25);
    }
}

TEST(ExportFile, AFileThatDoesNotReadOrHoldsWhatNoArchiveHoldsIsDamaged)
{
    // Line indexes (from 0) into kOneVehicleFile and what replaces them.
    const struct {
        const char *why;
        int line;
        QByteArray value;
    } cases[] = {
        {"a currency that is none of the ten", 1, "CZK"},
        {"a decimal point", 21, "40.5"},
        {"litres of 0", 21, "0"},
        {"a name longer than 30", 2, QByteArray(31, 'x')},
        {"a plate longer than 15", 3, QByteArray(16, 'x')},
        {"a tank of 0", 4, "0"},
        {"a purchase price above the limit", 5, "1000000000"},
        {"a negative purchase price", 5, "-1"},
        {"no time of day that reads", 6, "05.03.2004 25:00:00"},
        {"notes longer than 1000", 7, QByteArray(1001, 'a').toHex()},
        {"an odometer unit of 2", 8, "2"},
        {"a negative count", 9, "-1"},
        {"a cost description longer than 40", 10, QByteArray(41, 'x')},
        {"a negative cost", 12, "-0,01"},
        {"oil years outside the choices", 17, "7"},
        {"a negative reading", 20, "-5"},
        {"a fuelling price above the limit", 22, "999999999,01"},
        {"a date that is none", 23, "30.02.2004"},
        {"other-change years above 10", 32, "10,5"},
        {"an other change followed neither in km nor in years", 32, "0"},
    };
    const QList<QByteArray> good = plainLines(kOneVehicleFile);
    ASSERT_TRUE(ExportFile::read(withLines(good)));
    for (const auto &c : cases) {
        QList<QByteArray> lines = good;
        lines[c.line] = c.value;
        EXPECT_FALSE(ExportFile::read(withLines(lines))) << c.why;
    }
    for (int keep : {0, 1, 9, 20, 32})
        EXPECT_FALSE(ExportFile::read(withLines(good.mid(0, keep)))) << keep << " lines";
}

TEST(ExportFile, TheCurrencyIsMatchedInAnyCaseAndKeptAsTheArchiveSpellsIt)
{
    QList<QByteArray> lines = plainLines(kOneVehicleFile);
    for (const auto &[written, symbol] :
         {std::pair{QByteArray("sk"), Curr_SKK_SK}, std::pair{QByteArray("K\xC8"), Curr_CZK_CZ},
          std::pair{QByteArray("\xA3"), Curr_GBP_GB}, std::pair{QByteArray("\x80"), Curr_EUR_EU}}) {
        lines[1] = written;
        const std::optional<ExportFile::ExportedVehicle> v = ExportFile::read(withLines(lines));
        ASSERT_TRUE(v) << written.toStdString();
        EXPECT_EQ(v->Mena, symbol);
    }
}
