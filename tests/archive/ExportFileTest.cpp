/*
 * Checks the export of a single vehicle from encoding to import, using one sample model and the
 * exact bytes it must give. The model returned by oneVehicle() and the lines in kOneVehicleFile
 * describe the same vehicle, so a change to one needs the matching change in the other. Tests of
 * damaged files and currencies take those bytes apart with plainLines(), replace a line by its
 * index and join them again with withLines(). The remaining tests send vehicles through sealing,
 * converted line ends, saving, importing and currency conversion, and compare what comes back.
 */
#include "archive/ExportFile.h"

#include "archive/ArchiveFile.h"
#include "archive/DataFormats.h"
#include "archive/LineFile.h"
#include "archive/VehicleImport.h"
#include "archive/uZu_Universal_Unit.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <utility>

using DataFormats::wallClock;

namespace {

// One vehicle in miles with an entry of every kind and notes of two lines.
ArchiveModel oneVehicle()
{
    ArchiveModel m;
    m.Mena = Curr_CZK_CZ;
    // The archive's name has no line in kOneVehicleFile: an export goes straight from the currency
    // to the vehicle.
    m.ArchiveName = QStringLiteral("Rodina");
    hlavne_udaje h;
    h.Name = QStringLiteral("Fabia");
    h.Plate = QStringLiteral("BA-123AB");
    h.TankVolume = 45;
    h.PurchasePrice = 250000;
    h.LastUpdate = wallClock(QDate(2004, 3, 5), QTime(14, 7, 9));
    // The line break inside the notes is why the export writes them as hex: "A", CR, LF, "b"
    // becomes 410D0A62, which cannot end a line early.
    h.Comments = QStringLiteral("A\r\nb");
    h.OdometerUnit = 1;
    m.addVehicle(h);
    // The record lists share the vehicle's index with Hlavicka, so index 0 in each of them belongs
    // to the Fabia added above.
    m.Naklady[0] = {all_naklady{QStringLiteral("Diaľnica"), QDate(2004, 3, 1), 1500}};
    m.OilArray[0] = {OilChange{QDate(2004, 1, 2), 11000, 15000, 1.5}};
    // The last value, the unit price, is not written to the file. Here it is 25 = 1000 / 40 for
    // the first fuelling and 0 for the second, which lets a test see that reading works it out
    // anew.
    m.TabArray[0] = {FuelRecord{QDate(2004, 3, 5), 12500, 40, 1000, 25},
                     FuelRecord{QDate(2004, 2, 20), 12000, 38.25, 1234.5, 0}};
    m.ChangesArray[0] = {OtherChanges{QDate(2003, 5, 1), QStringLiteral("Batéria"), 9000, 0, 4}};
    m.Vozidlo = 0;
    m.Mame_auticko = true;
    return m;
}

// 33 lines: "0", the currency, seven header lines, then four lists, each led by its count. Numbers
// use a decimal comma, and letters are single code page bytes, such as \xE8 for č. Tests address
// these lines by index, so inserting one shifts the indexes used below.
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

// Gives the lines as readable text without their line ends. Each view is copied into a QByteArray
// of its own, so the list does not depend on the reader after the return.
QList<QByteArray> plainLines(const QByteArray &file)
{
    QList<QByteArray> lines;
    LineReader reader(file);
    while (const std::optional<QByteArrayView> line = reader.next())
        lines.append(line->toByteArray());
    return lines;
}

// Reverse of plainLines(): the writer inverts each line and ends it with CR LF, so a test can
// alter readable text and still get a valid file form.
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
    // Without records there remain "0", the currency, seven header lines and four counts: 2 + 7 +
    // 4 = 13 line ends. The notes add none, as their CR LF is in hex.
    EXPECT_EQ(ExportFile::encode(bare, 0, QStringLiteral("0"))->count("\r\n"), 13);
}

TEST(ExportFile, PlainAndSealedExportsReadBackWhole)
{
    TempDir dir;
    const ArchiveModel m = oneVehicle();
    const QString plainPath = dir.path(QStringLiteral("E Fabia [BA-123AB].vke"));
    // With sealing off the password must leave no trace, so the bytes have to equal the plain
    // export exactly.
    ASSERT_TRUE(ExportFile::save(m, 0, plainPath, false, QStringLiteral("ignored")));
    EXPECT_EQ(dir.read(QStringLiteral("E Fabia [BA-123AB].vke")), kOneVehicleFile);

    const QString sealedPath = dir.path(QStringLiteral("sealed.vke"));
    ASSERT_TRUE(ExportFile::save(m, 0, sealedPath, true, QStringLiteral("Heslo ő")));
    const QByteArray sealed = dir.read(QStringLiteral("sealed.vke"));
    EXPECT_EQ(ArchiveFile::firstLine(sealed), ArchiveFile::FirstLine::Protected);
    // Inverting alone would make a plain export readable, so the name must not appear after it
    // either.
    EXPECT_FALSE(InvertText(sealed).contains("Fabia"));
    // Passwords are case-sensitive: a small h in place of the capital one opens nothing.
    EXPECT_FALSE(OpenProtectedContent(sealed, QStringLiteral("heslo ő")));
    const std::optional<QByteArray> content =
        OpenProtectedContent(sealed, QStringLiteral("Heslo ő"));
    ASSERT_TRUE(content);

    // Texts ending in ň leave a CR before each converted LF; the sealed content's line 1 is a
    // password holding ő, and beginning as a plain file's line 1 and an LF.
    ArchiveModel plzen = m;
    // ň is byte \xF2, which inverts to CR. Before a line end the file then holds CR CR LF, and
    // replacing CR LF by LF leaves CR LF, of which the CR is still text.
    plzen.Hlavicka[0].Name = QStringLiteral("kôň");
    plzen.Hlavicka[0].Plate = QStringLiteral("Plzeň");
    plzen.Naklady[0] = {all_naklady{QStringLiteral("deň"), QDate(2004, 3, 1), 5}};
    for (const ArchiveModel &vehicle : {m, plzen}) {
        const std::optional<QByteArray> crLf = ExportFile::encode(vehicle, 0, QStringLiteral("0"));
        ASSERT_TRUE(crLf);
        QByteArray lf = *crLf;
        lf.replace("\r\n", "\n");
        EXPECT_EQ(ArchiveFile::firstLine(lf), ArchiveFile::FirstLine::Plain);
        const QString password = QStringLiteral("0ő heslo");
        const std::optional<QByteArray> opened = OpenProtectedContent(
            *CryptBuffer(*ExportFile::encode(vehicle, 0, password), password, 1), password);
        ASSERT_TRUE(opened);
        const std::pair<QByteArray, LineEnds> contents[] = {
            {*crLf, LineEnds::AsLineOne}, {*opened, LineEnds::CrLf}, {lf, LineEnds::AsLineOne}};
        for (const auto &[bytes, ends] : contents) {
            const std::optional<ExportFile::ExportedVehicle> v = ExportFile::read(bytes, ends);
            ASSERT_TRUE(v) << vehicle.Hlavicka[0].Name.toStdString();
            EXPECT_EQ(v->Mena, Curr_CZK_CZ);
            EXPECT_EQ(v->header, vehicle.Hlavicka[0]);
            EXPECT_EQ(v->costs, vehicle.Naklady[0]);
            // Only the header and the costs differ between m and plzen, so the other lists can be
            // compared with m for both vehicles.
            EXPECT_EQ(v->oilChanges, m.OilArray[0]);
            EXPECT_EQ(v->otherChanges, m.ChangesArray[0]);
            ASSERT_EQ(v->fuellings.size(), 2);
            EXPECT_EQ(v->fuellings[1].Price, 1234.5);
            // The model holds 0 here, so comparing whole lists would fail. Reading derives the
            // unit price from price and litres: 1234.5 / 38.25 is about 32.27.
            EXPECT_EQ(v->fuellings[1].UnitPrice, 1234.5 / 38.25);
        }
    }
    const std::optional<ExportFile::ExportedVehicle> saved = ExportFile::read(*content);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->header, m.Hlavicka[0]);
    EXPECT_EQ(saved->fuellings.size(), 2);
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
        {"a purchase price beyond the integers", 5, "2147483648"},
        {"no time of day that reads", 6, "05.03.2004 25:00:00"},
        {"an odometer unit of 2", 8, "2"},
        {"a negative count", 9, "-1"},
        {"a reading beyond the integers", 20, "-2147483649"},
        {"a fuelling price that is no finite number", 22, "1E400"},
        {"a date that is none", 23, "30.02.2004"},
    };
    const QList<QByteArray> good = plainLines(kOneVehicleFile);
    // The unchanged lines must read first; otherwise the refusals below could come from the
    // splitting and joining and not from the altered line.
    ASSERT_TRUE(ExportFile::read(withLines(good)));
    for (const auto &c : cases) {
        QList<QByteArray> lines = good;
        lines[c.line] = c.value;
        EXPECT_FALSE(ExportFile::read(withLines(lines))) << c.why;
    }
    // Cuts at telling places: nothing at all, "0" alone, a whole header without the first count, a
    // fuelling that stops after its date, and 32 of 33 lines, lacking just the last value.
    for (int keep : {0, 1, 9, 20, 32})
        EXPECT_FALSE(ExportFile::read(withLines(good.mid(0, keep)))) << keep << " lines";
}

TEST(ExportFile, AVehicleTheArchiveTakesIsExportedImportedAndConvertedAlike)
{
    // Being constexpr, both limits can be used in the lambdas below without a capture.
    constexpr qint32 kMin = std::numeric_limits<qint32>::min();
    constexpr qint32 kMax = std::numeric_limits<qint32>::max();
    // Values a hand-edited archive may hold, and the entry windows' limits on both sides.
    const struct {
        const char *what;
        std::function<void(ArchiveModel &)> edit;
    } cases[] = {
        {"notes of 1000", [](ArchiveModel &m) { m.Hlavicka[0].Comments = QString(1000, u'a'); }},
        {"notes of 1001", [](ArchiveModel &m) { m.Hlavicka[0].Comments = QString(1001, u'a'); }},
        {"a name of 31", [](ArchiveModel &m) { m.Hlavicka[0].Name = QString(31, u'N'); }},
        {"a plate of 15", [](ArchiveModel &m) { m.Hlavicka[0].Plate = QString(15, u'P'); }},
        {"a plate of 16", [](ArchiveModel &m) { m.Hlavicka[0].Plate = QString(16, u'P'); }},
        {"a tank of 0", [](ArchiveModel &m) { m.Hlavicka[0].TankVolume = 0; }},
        {"a tank of 1e9", [](ArchiveModel &m) { m.Hlavicka[0].TankVolume = 1000000000; }},
        {"the smallest tank", [](ArchiveModel &m) { m.Hlavicka[0].TankVolume = kMin; }},
        {"a purchase of -1", [](ArchiveModel &m) { m.Hlavicka[0].PurchasePrice = -1; }},
        {"a purchase of 999999999",
         [](ArchiveModel &m) { m.Hlavicka[0].PurchasePrice = 999999999; }},
        {"a purchase of 1e9", [](ArchiveModel &m) { m.Hlavicka[0].PurchasePrice = 1000000000; }},
        {"the largest purchase", [](ArchiveModel &m) { m.Hlavicka[0].PurchasePrice = kMax; }},
        {"the smallest purchase", [](ArchiveModel &m) { m.Hlavicka[0].PurchasePrice = kMin; }},
        {"a purchase of -1.5e9",
         [](ArchiveModel &m) { m.Hlavicka[0].PurchasePrice = -1500000000; }},
        {"a cost of 1e9", [](ArchiveModel &m) { m.Naklady[0][0].Price = 1e9; }},
        {"a cost of -0,01", [](ArchiveModel &m) { m.Naklady[0][0].Price = -0.01; }},
        {"a description of 41",
         [](ArchiveModel &m) { m.Naklady[0][0].Description = QString(41, u'd'); }},
        {"an oil life of 0,7 years", [](ArchiveModel &m) { m.OilArray[0][0].LifeYears = 0.7; }},
        {"an oil life of -1 km", [](ArchiveModel &m) { m.OilArray[0][0].LifeKm = -1; }},
        {"an odometer of -5", [](ArchiveModel &m) { m.TabArray[0][0].Odometer = -5; }},
        {"the largest odometer", [](ArchiveModel &m) { m.TabArray[0][0].Odometer = kMax; }},
        {"litres below zero", [](ArchiveModel &m) { m.TabArray[0][0].Litres = -1; }},
        {"a fuelling of 1e9", [](ArchiveModel &m) { m.TabArray[0][0].Price = 1e9; }},
        {"a fuelling of -1e9", [](ArchiveModel &m) { m.TabArray[0][0].Price = -1e9; }},
        {"a subject of 21",
         [](ArchiveModel &m) { m.ChangesArray[0][0].Subject = QString(21, u's'); }},
        {"a part life of 10,5 years",
         [](ArchiveModel &m) { m.ChangesArray[0][0].LifeYears = 10.5; }},
        {"a part followed by nothing", [](ArchiveModel &m) { m.ChangesArray[0][0].LifeYears = 0; }},
    };
    TempDir dir;
    const QString path = dir.path(QStringLiteral("edge.vks"));
    for (const auto &c : cases) {
        // Each case starts from a new sample, so edits do not add up.
        ArchiveModel written = oneVehicle();
        c.edit(written);
        // The vehicle goes through a saved archive first, so the export is made from what loading
        // gives and not from the values as edited.
        ASSERT_EQ(ArchiveFile::save(written, path), ArchiveFile::SaveResult::Saved) << c.what;
        ArchiveModel loaded;
        ASSERT_EQ(ArchiveFile::load(loaded, path), ArchiveFile::LoadResult::Loaded) << c.what;
        const std::optional<QByteArray> exported =
            ExportFile::encode(loaded, 0, QStringLiteral("0"));
        ASSERT_TRUE(exported) << c.what;
        const std::optional<ExportFile::ExportedVehicle> imported = ExportFile::read(*exported);
        ASSERT_TRUE(imported) << c.what;
        ArchiveModel other;
        other.Mena = imported->Mena;
        VehicleImport::insert(other, *imported, -1);
        EXPECT_EQ(ExportFile::encode(other, 0, QStringLiteral("0")), exported) << c.what;

        // A conversion either keeps every amount within the limits or converts nothing.
        for (double rate : {0.5, 3.0, 1e-30}) {
            // A new copy for each rate, so that conversions do not build on one another.
            ExportFile::ExportedVehicle v = *imported;
            if (!VehicleImport::convert(v, rate)) {
                EXPECT_EQ(v.header, imported->header) << c.what << " at " << rate;
                continue;
            }
            // Amounts are divided by the rate: 250000 becomes 500000 at 0.5 and 83333 at 3.0. At
            // 1e-30 it would be 2.5e35, far beyond an integer price, so the conversion has to
            // refuse.
            const double purchase = imported->header.PurchasePrice / rate;
            EXPECT_EQ(v.header.PurchasePrice, DataFormats::roundHalfEven(purchase))
                << c.what << " at " << rate;
            for (const FuelRecord &f : v.fuellings)
                EXPECT_LE(std::abs(f.Price), ValueLimit) << c.what << " at " << rate;
            for (const all_naklady &n : v.costs)
                EXPECT_LE(std::abs(n.Price), ValueLimit) << c.what << " at " << rate;
        }
    }
}

TEST(ExportFile, TheCurrencyIsMatchedInAnyCaseAndKeptAsTheArchiveSpellsIt)
{
    QList<QByteArray> lines = plainLines(kOneVehicleFile);
    // \xA3 alone is the pound, while after Z it is the capital of \xB3 in zł. The whole line has
    // to be matched, not single bytes.
    for (const auto &[written, symbol] :
         {std::pair{QByteArray("sk"), Curr_SKK_SK}, std::pair{QByteArray("K\xC8"), Curr_CZK_CZ},
          std::pair{QByteArray("\xA3"), Curr_GBP_GB}, std::pair{QByteArray("\x80"), Curr_EUR_EU},
          std::pair{QByteArray("Z\xA3"), Curr_PLN_PL}, std::pair{QByteArray("z\xB3"), Curr_PLN_PL},
          std::pair{QByteArray("FT"), Curr_HUF_HU}}) {
        lines[1] = written;
        const std::optional<ExportFile::ExportedVehicle> v = ExportFile::read(withLines(lines));
        ASSERT_TRUE(v) << written.toStdString();
        // The result is the archive's own symbol, whatever case the file used: "sk" comes back as
        // Curr_SKK_SK.
        EXPECT_EQ(v->Mena, symbol);
    }
}
