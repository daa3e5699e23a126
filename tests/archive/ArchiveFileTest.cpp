/*
 * Checks that an archive model and its file on disk turn into each other without loss, and that
 * whatever cannot make that trip is refused. Most tests build a model or the raw lines of a file,
 * pass them through save or load in a temporary folder, and compare the result with a freshly
 * built model or with exact bytes. In the file each text is stored with its bits inverted, while
 * the CR LF between lines is not. A sealed file needs two steps: load reports Protected, then the
 * opened content goes through loadContent, or abandonProtected gives up.
 */
#include "archive/ArchiveFile.h"

#include "archive/DataFormats.h"
#include "archive/uZu_Universal_Unit.h"
#include "support/PeakMemory.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using DataFormats::wallClock;

namespace {

// One vehicle with two fuellings and nothing else: 24 lines.
ArchiveModel twoFuellings()
{
    // The vehicle is added before its records are set, because the record arrays are indexed by
    // vehicle and slot 0 has to exist first.
    ArchiveModel m;
    m.Mena = Curr_EUR_EU;
    m.ArchiveName = QStringLiteral("Rodina");
    hlavne_udaje h;
    h.Name = QStringLiteral("Škoda Fabia");
    h.Plate = QStringLiteral("BA-123AB");
    h.TankVolume = 45;
    h.PurchasePrice = 12000;
    h.LastUpdate = wallClock(QDate(2004, 3, 5), QTime(14, 7, 9));
    h.Comments = QStringLiteral("Ab");
    h.OdometerUnit = 0;
    m.addVehicle(h);
    // The last field, the unit price, stays 0 here because the file has no line for it; load works
    // it out from price and litres.
    m.TabArray[0] = {FuelRecord{QDate(2004, 3, 5), 12500, 40, 45.5, 0},
                     FuelRecord{QDate(2004, 2, 20), 12000, 38.25, 1234.5, 0}};
    m.Vozidlo = 0;
    return m;
}

const QByteArray kTwoFuellingsFile = invertedLines({
    "0",        "\x80",
    "Rodina",   "0",
    "0",        "\x8Akoda Fabia",
    "BA-123AB", "45",
    "12000",    "05.03.2004 14:07:09",
    "4162",     "0",
    "0", // costs
    "0", // oil changes
    "2",        "05.03.2004",
    "12500",    "40",
    "45,5",     "20.02.2004",
    "12000",    "38,25",
    "1234,5",
    "0", // other changes
});

// Every field of every record with values that test the line forms.
ArchiveModel everyField()
{
    ArchiveModel m;
    m.Mena = Curr_GBP_GB;
    m.ArchiveName = QStringLiteral("Žltý archív ň ő ĺ");
    // The three vehicles differ in each field that can vary by index, so a swapped vehicle shows
    // up. Vehicle 1 is stamped exactly at midnight, the unit alternates 0, 1, 0, and vehicle 2 has
    // an empty comment, which becomes an empty line.
    for (int v = 0; v < 3; ++v) {
        hlavne_udaje h;
        h.Name = QStringLiteral("Vozidlo %1 ľščť").arg(v);
        h.Plate = QStringLiteral("KE-%1;x").arg(v);
        h.TankVolume = 999999999 - v;
        h.PurchasePrice = v;
        h.LastUpdate = wallClock(QDate(2020 + v, 12, 31), v == 1 ? QTime(0, 0) : QTime(23, 59, 58));
        // CR LF and the pair ňő are allowed in a comment because it is written as hex digits; in a
        // name or description the pair ňő would make save fail.
        h.Comments = v == 2 ? QString() : QStringLiteral("Riadok 1\r\nRiadok 2 ňő €");
        h.OdometerUnit = quint8(v % 2);
        m.addVehicle(h);
    }
    // Each kind of record goes to one vehicle and leaves the others empty, so a list read into the
    // wrong vehicle is noticed.
    m.Naklady[0] = {all_naklady{QStringLiteral("Pneumatiky ő"), QDate(2021, 5, 1), 1234.56},
                    all_naklady{QStringLiteral("Diaľnica"), QDate(2021, 4, 30), 0}};
    m.OilArray[1] = {OilChange{QDate(2021, 6, 1), 55000, 15000, 1.5},
                     OilChange{QDate(2020, 6, 1), 40000, 15000, 0.5}};
    m.TabArray[1] = {FuelRecord{QDate(2021, 6, 2), 55100, 0.01, 999999999, 0},
                     FuelRecord{QDate(2021, 6, 2), 55000, 45.67, 61.23, 0}};
    m.ChangesArray[2] = {OtherChanges{QDate(2019, 1, 1), QStringLiteral("Rozvody"), 1, 120000, 0},
                         OtherChanges{QDate(2018, 1, 1), QStringLiteral("Batéria"), 0, 0, 10}};
    m.Vozidlo = 1;
    return m;
}

// Compares what the file stores. Fuel records are compared field by field because their unit price
// is derived on load: a model built by hand holds 0 there and a loaded one the quotient, so whole
// records would differ.
void expectSameArchive(const ArchiveModel &a, const ArchiveModel &b)
{
    EXPECT_EQ(a.Mena, b.Mena);
    EXPECT_EQ(a.ArchiveName, b.ArchiveName);
    EXPECT_EQ(a.Vozidlo, b.Vozidlo);
    EXPECT_EQ(a.Hlavicka, b.Hlavicka);
    EXPECT_EQ(a.Naklady, b.Naklady);
    EXPECT_EQ(a.OilArray, b.OilArray);
    EXPECT_EQ(a.ChangesArray, b.ChangesArray);
    // An ASSERT in a helper leaves only this helper, not the calling test. It is needed here
    // because unequal sizes would make the indexing below run out of range.
    ASSERT_EQ(a.TabArray.size(), b.TabArray.size());
    for (qsizetype v = 0; v < a.TabArray.size(); ++v) {
        ASSERT_EQ(a.TabArray[v].size(), b.TabArray[v].size());
        for (qsizetype i = 0; i < a.TabArray[v].size(); ++i) {
            const FuelRecord &x = a.TabArray[v][i];
            const FuelRecord &y = b.TabArray[v][i];
            EXPECT_EQ(x.Date, y.Date);
            EXPECT_EQ(x.Odometer, y.Odometer);
            EXPECT_EQ(x.Litres, y.Litres);
            EXPECT_EQ(x.Price, y.Price);
        }
    }
}

} // namespace

TEST(ArchiveFile, WritesTheLinesOfTheFormatByteForByte)
{
    TempDir dir;
    ArchiveModel m = twoFuellings();
    // Cleared first so that the check for true further down proves that save set the flag.
    m.Saved = false;
    ASSERT_EQ(ArchiveFile::save(m, dir.path(QStringLiteral("archiv.vks"))),
              ArchiveFile::SaveResult::Saved);
    EXPECT_EQ(dir.read(QStringLiteral("archiv.vks")), kTwoFuellingsFile);
    // Ties the count to the bytes: the last line is ended by CR LF too, and no inverted text
    // happens to contain that pair.
    EXPECT_EQ(kTwoFuellingsFile.count("\r\n"), 24);

    EXPECT_TRUE(m.Saved);
    EXPECT_EQ(m.Source_FilePath, dir.path(QStringLiteral("archiv.vks")));
    EXPECT_EQ(m.BackUp_FilePath, dir.path(QStringLiteral("archiv.bak")));
    EXPECT_EQ(m.InfoFilePath, m.Source_FilePath);
    EXPECT_TRUE(m.SourceFileTime.isValid());
}

TEST(ArchiveFile, ReadsTheLinesOfTheFormat)
{
    TempDir dir;
    dir.write(QStringLiteral("a.vks"), kTwoFuellingsFile);
    ArchiveModel m;
    ASSERT_EQ(ArchiveFile::load(m, dir.path(QStringLiteral("a.vks"))),
              ArchiveFile::LoadResult::Loaded);
    expectSameArchive(m, twoFuellings());
    // The unit price is the unrounded quotient.
    EXPECT_EQ(m.TabArray[0][1].UnitPrice, 1234.5 / 38.25);
    EXPECT_TRUE(m.Mame_auticko);
    EXPECT_FALSE(m.Zasifrovane);
    EXPECT_EQ(m.Source_FilePath, dir.path(QStringLiteral("a.vks")));
    EXPECT_EQ(m.BackUp_FilePath, dir.path(QStringLiteral("a.bak")));
}

TEST(ArchiveFile, EveryFieldSurvivesARoundTrip)
{
    TempDir dir;
    const QString path = dir.path(QStringLiteral("every.vks"));
    ArchiveModel written = everyField();
    ASSERT_EQ(ArchiveFile::save(written, path), ArchiveFile::SaveResult::Saved);
    ArchiveModel read;
    ASSERT_EQ(ArchiveFile::load(read, path), ArchiveFile::LoadResult::Loaded);
    // Compared with a new everyField() rather than with the saved model, so a change that save
    // made to its argument could not hide a loss.
    expectSameArchive(read, everyField());
    EXPECT_EQ(read.Mena, QStringLiteral("£"));

    // Written again, the file is the same to the byte.
    const QByteArray first = dir.read(QStringLiteral("every.vks"));
    // A second save from the loaded model shows that the text forms are stable: numbers, dates and
    // hex comments come out just as they went in.
    ASSERT_EQ(ArchiveFile::save(read, path), ArchiveFile::SaveResult::Saved);
    EXPECT_EQ(dir.read(QStringLiteral("every.vks")), first);
}

TEST(ArchiveFile, ProtectedArchivesAreSealedAndOpenOnlyWithTheirPassword)
{
    TempDir dir;
    const QString path = dir.path(QStringLiteral("tajny.vks"));
    ArchiveModel written = everyField();
    written.ArchivePassword = QStringLiteral("Heslo ő");
    written.Zasifrovane = true;
    ASSERT_EQ(ArchiveFile::save(written, path), ArchiveFile::SaveResult::Saved);

    // Two checks on the sealed bytes: a 16-byte piece of the plain encoding must not appear in
    // them, and undoing the inversion must not reveal the vehicle names, which begin with
    // "Vozidlo".
    const QByteArray file = dir.read(QStringLiteral("tajny.vks"));
    const QByteArray plain = *ArchiveFile::encode(written);
    EXPECT_FALSE(file.contains(plain.mid(20, 16)));
    EXPECT_FALSE(InvertText(file).contains("Vozidlo"));

    // After Protected the model holds no vehicles, and Zaciatok stays true until loadContent or
    // abandonProtected ends the pending opening.
    ArchiveModel m;
    ASSERT_EQ(ArchiveFile::load(m, path), ArchiveFile::LoadResult::Protected);
    EXPECT_TRUE(m.Zasifrovane);
    EXPECT_TRUE(m.Zaciatok);
    EXPECT_EQ(m.Pocet_hlaviciek(), -1);

    // The password is case-sensitive: a small h instead of a capital one yields no content at all,
    // rather than garbled content.
    EXPECT_FALSE(OpenProtectedContent(file, QStringLiteral("heslo ő")));
    const std::optional<QByteArray> content = OpenProtectedContent(file, QStringLiteral("Heslo ő"));
    ASSERT_TRUE(content);
    ASSERT_EQ(ArchiveFile::loadContent(m, *content, path), ArchiveFile::LoadResult::Loaded);
    expectSameArchive(m, everyField());
    EXPECT_TRUE(m.Zasifrovane);
    EXPECT_FALSE(m.Zaciatok);
    // Nothing handed the password to the model, so it must have come out of the opened content,
    // whose first line carries it.
    EXPECT_EQ(m.ArchivePassword, QStringLiteral("Heslo ő"));

    ArchiveModel abandoned;
    ASSERT_EQ(ArchiveFile::load(abandoned, path), ArchiveFile::LoadResult::Protected);
    // Giving up resets the password to "0", the value for an unprotected archive, and clears both
    // flags, but the path of the sealed file is kept.
    ArchiveFile::abandonProtected(abandoned);
    EXPECT_EQ(abandoned.ArchivePassword, QStringLiteral("0"));
    EXPECT_FALSE(abandoned.Zasifrovane || abandoned.Zaciatok);
    EXPECT_EQ(abandoned.Source_FilePath, path);
}

TEST(ArchiveFile, DamagedFilesLeaveAnEmptyModel)
{
    // A valid start with one vehicle, up to and including its odometer unit. What must follow is
    // four lists in the order costs, oil changes, fuellings, other changes, so a case beginning
    // "0", "0", "1" holds one fuelling.
    const QByteArray head =
        invertedLines({"0", "\x80", "N", "0", "0", "A", "P", "45", "0", "05.03.2004", "", "0"});
    // Each case breaks one rule. Zero litres would leave the unit price without a divisor. The
    // vehicle line is a highest index, so 2147483646 claims 2147483647 vehicles, and 2147483647
    // plus one no longer fits a 32-bit int. Such counts must end in Damaged, not in a huge
    // allocation or an overflow.
    const struct {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"a decimal point",
         head + invertedLines({"0", "0", "1", "05.03.2004", "1", "12.5", "1", "0"})},
        {"zero litres", head + invertedLines({"0", "0", "1", "05.03.2004", "1", "0", "10", "0"})},
        {"a negative count", head + invertedLines({"-1", "0", "0", "0"})},
        {"missing entries", head + invertedLines({"0", "0", "5", "05.03.2004", "1", "1", "1"})},
        {"a huge count", head + invertedLines({"2147483647", "x"})},
        {"a missing list", head + invertedLines({"0", "0", "0"})},
        {"a bad date", head + invertedLines({"1", "c", "31.02.2004", "1", "0", "0", "0"})},
        {"an odometer unit of 2", invertedLines({"0", "\x80", "N", "0", "0", "A", "P", "45", "0",
                                                 "05.03.2004", "", "2", "0", "0", "0", "0"})},
        {"a vehicle count below -1", invertedLines({"0", "\x80", "N", "0", "-2"})},
        {"a huge vehicle count", invertedLines({"0", "\x80", "N", "0", "2147483646", "A"})},
        {"the largest vehicle count", invertedLines({"0", "\x80", "N", "0", "2147483647", "A"})},
        {"nothing after line 1", invertedLines({"0"})},
        {"an empty file", QByteArray()},
        {"an empty line 1", invertedLines({""})},
        {"an empty line 1 before an archive",
         invertedLines({"", "\x80", "N", "0", "-1", "0", "0", "0", "0"})},
        {"a letter in a count", invertedLines({"0", "\x80", "N", "0", "x"})},
        {"a currency that is none of the ten", invertedLines({"0", "EUR", "N", "0", "-1"})},
    };
    TempDir dir;
    const QString path = dir.path(QStringLiteral("d.vks"));
    for (const auto &c : cases) {
        dir.write(QStringLiteral("d.vks"), c.bytes);
        ArchiveModel m;
        // Old values are put in first, because a fresh model would pass the checks for emptiness
        // even if load cleared nothing.
        m.Mena = Curr_EUR_EU;
        m.Source_FilePath = path;
        m.BackUp_FilePath = QStringLiteral("x.bak");
        m.ArchiveName = QStringLiteral("old");
        EXPECT_EQ(ArchiveFile::load(m, path), ArchiveFile::LoadResult::Damaged) << c.what;
        EXPECT_EQ(m.Pocet_hlaviciek(), -1) << c.what;
        EXPECT_TRUE(m.TabArray.isEmpty() && m.Naklady.isEmpty() && m.OilArray.isEmpty() &&
                    m.ChangesArray.isEmpty())
            << c.what;
        EXPECT_EQ(m.Vozidlo, -1) << c.what;
        EXPECT_FALSE(m.Mame_auticko) << c.what;
        EXPECT_TRUE(m.Source_FilePath.isEmpty() && m.BackUp_FilePath.isEmpty() &&
                    m.ArchiveName.isEmpty())
            << c.what;
        EXPECT_EQ(m.ArchivePassword, QStringLiteral("0")) << c.what;
    }
}

TEST(ArchiveFile, TheCurrencyIsMatchedInAnyCaseOfTheCodePage)
{
    TempDir dir;
    const QString path = dir.path(QStringLiteral("c.vks"));
    // A3 is Ł in Windows-1250, which has no pound sign. Alone it is read as the pound, after a Z
    // as the złoty, so the whole text must be compared and not a single byte. C8 is the capital Č,
    // so "kČ" has both letters in the other case than Kč.
    for (const auto &[written, symbol] :
         {std::pair{QByteArray("Z\xA3"), Curr_PLN_PL}, std::pair{QByteArray("\xA3"), Curr_GBP_GB},
          std::pair{QByteArray("k\xC8"), Curr_CZK_CZ}, std::pair{QByteArray("Sk"), Curr_SKK_SK}}) {
        // Five lines make a complete archive here: with a highest index of -1 there are no vehicle
        // fields and no lists to read.
        dir.write(QStringLiteral("c.vks"), invertedLines({"0", written, "N", "0", "-1"}));
        ArchiveModel m;
        // The bytes are reported in hex because they are not valid UTF-8 for the test output.
        ASSERT_EQ(ArchiveFile::load(m, path), ArchiveFile::LoadResult::Loaded)
            << written.toHex().constData();
        EXPECT_EQ(m.Mena, symbol) << written.toHex().constData();
    }
}

TEST(ArchiveFile, TheCurrentVehicleLineIsKeptInsideTheVehicles)
{
    TempDir dir;
    const QString path = dir.path(QStringLiteral("c.vks"));
    const QByteArray vehicle = invertedLines({"A", "P", "45", "0", "05.03.2004", "", "0"});
    const QByteArray lists = invertedLines({"0", "0", "0", "0"});
    // With one vehicle the only valid index is 0, so 5, -1 and 1 all end there. An index out of
    // range is corrected instead of making the file Damaged.
    for (const char *current : {"5", "-1", "1"}) {
        dir.write(QStringLiteral("c.vks"),
                  invertedLines({"0", "\x80", "N", current, "0"}) + vehicle + lists);
        ArchiveModel m;
        ASSERT_EQ(ArchiveFile::load(m, path), ArchiveFile::LoadResult::Loaded) << current;
        EXPECT_EQ(m.Vozidlo, 0) << current;
        EXPECT_TRUE(m.Mame_auticko);
    }
    dir.write(QStringLiteral("c.vks"), invertedLines({"0", "\x80", "N", "0", "-1"}));
    ArchiveModel empty;
    ASSERT_EQ(ArchiveFile::load(empty, path), ArchiveFile::LoadResult::Loaded);
    // Without vehicles there is no index to fall back on, so the "0" in the file becomes -1.
    EXPECT_EQ(empty.Vozidlo, -1);
    EXPECT_FALSE(empty.Mame_auticko);
}

TEST(ArchiveFile, AMissingFileIsForgottenAndOnlyASealedFileAsksForThePassword)
{
    TempDir dir;
    ArchiveModel m;
    m.Source_FilePath = dir.path(QStringLiteral("gone.vks"));
    m.BackUp_FilePath = dir.path(QStringLiteral("gone.bak"));
    // The argument is the same field that load empties, so load must not depend on it after
    // clearing the model if it takes it by reference.
    EXPECT_EQ(ArchiveFile::load(m, m.Source_FilePath), ArchiveFile::LoadResult::NoFile);
    EXPECT_TRUE(m.Source_FilePath.isEmpty() && m.BackUp_FilePath.isEmpty());
    EXPECT_EQ(ArchiveFile::load(m, QString()), ArchiveFile::LoadResult::NoFile);

    // A plain file whose line 1 is not "0" is damaged, not protected.
    dir.write(QStringLiteral("p.vks"), invertedLines({"1", "\x80"}));
    EXPECT_EQ(ArchiveFile::load(m, dir.path(QStringLiteral("p.vks"))),
              ArchiveFile::LoadResult::Damaged);
    // The sealed content itself begins with a "0" line, but load cannot see it and has to decide
    // from the sealed bytes that a password is needed.
    dir.write(QStringLiteral("p.vks"), *CryptBuffer(kTwoFuellingsFile, QStringLiteral("abc"), 1));
    EXPECT_EQ(ArchiveFile::load(m, dir.path(QStringLiteral("p.vks"))),
              ArchiveFile::LoadResult::Protected);
}

TEST(ArchiveFile, AFileWhoseLineEndsWereTurnedIntoLfOpensAsItWas)
{
    // Texts ending in ň leave a CR before each converted LF; ő is the LF itself, so a text that
    // holds it reads back from the file as written only.
    ArchiveModel plzen = twoFuellings();
    // In Windows-1250 ň is F2, which inverts to 0D, a CR; ő is F5, which inverts to 0A, an LF.
    // "Plzeň" therefore ends in 0D 0D 0A on disk, and after conversion in 0D 0A, where the CR
    // still belongs to the text.
    plzen.ArchiveName = QStringLiteral("Plzeň");
    plzen.Hlavicka[0].Name = QStringLiteral("kôň");
    plzen.Hlavicka[0].Plate = QStringLiteral("deň");
    plzen.Naklady[0] = {all_naklady{QStringLiteral("Plzeň"), QDate(2004, 3, 1), 5}};
    plzen.ChangesArray[0] = {OtherChanges{QDate(2004, 3, 2), QStringLiteral("Remeň"), 1, 2, 0}};
    ArchiveModel gyor = plzen;
    gyor.ArchiveName = QStringLiteral("Győr");
    // The order ő, ň gives LF then CR, which is not a line end, so this text can be saved, unlike
    // ňő.
    gyor.Naklady[0][0].Description = QStringLiteral("őň");
    const struct {
        ArchiveModel model;
        bool convertible;
    } archives[] = {{twoFuellings(), true}, {plzen, true}, {gyor, false}, {everyField(), false}};
    TempDir dir;
    for (const auto &a : archives) {
        const std::optional<QByteArray> crLf = ArchiveFile::encode(a.model);
        ASSERT_TRUE(crLf) << a.model.ArchiveName.toStdString();
        QByteArray lf = *crLf;
        // The replacement does not look again at what it has produced, so CR CR LF becomes CR LF
        // and keeps the CR that stands for ň.
        lf.replace("\r\n", "\n");
        for (const QByteArray &file : a.convertible ? QList{*crLf, lf} : QList{*crLf}) {
            SCOPED_TRACE(a.model.ArchiveName.toStdString() + (file == lf ? " LF" : " CR LF"));
            dir.write(QStringLiteral("lf.vks"), file);
            ArchiveModel m;
            ASSERT_EQ(ArchiveFile::load(m, dir.path(QStringLiteral("lf.vks"))),
                      ArchiveFile::LoadResult::Loaded);
            expectSameArchive(m, a.model);
            EXPECT_EQ(ArchiveFile::firstLine(file), ArchiveFile::FirstLine::Plain);

            // Sealed later, the backup of such a file reads as the archive does, under a
            // password that holds ő or ends in ň, or begins as a plain file's line 1 and an LF.
            for (const QString &password :
                 {QStringLiteral("ľő1"), QStringLiteral("Győr Plzeň"), QStringLiteral("0őab")}) {
                const std::optional<QByteArray> sealed = ArchiveFile::sealPlainFile(file, password);
                ASSERT_TRUE(sealed);
                const std::optional<QByteArray> content = OpenProtectedContent(*sealed, password);
                ASSERT_TRUE(content);
                ArchiveModel opened;
                // The line ends are stated, not detected. With the password "0őab" the content
                // begins with CF 0A, exactly the bytes of a plain "0" line ended by LF, so
                // detection could take the wrong form.
                ASSERT_EQ(ArchiveFile::loadContent(opened, *content, QString(), LineEnds::CrLf),
                          ArchiveFile::LoadResult::Loaded);
                EXPECT_EQ(opened.ArchivePassword, password);
                expectSameArchive(opened, a.model);
            }
        }
    }
}

TEST(ArchiveFile, RefusesToWriteAModelThatWouldNotReadBack)
{
    TempDir dir;
    const QString path = dir.path(QStringLiteral("a.vks"));
    dir.write(QStringLiteral("a.vks"), kTwoFuellingsFile);
    // Each change makes the model unreadable once written. In "koňő" the last two letters invert
    // to CR LF and would split the name into two lines. 日本 and ñ do not exist in Windows-1250, and
    // hex digits do not help the comment, since they spell code page bytes. ₽ is not among the
    // accepted currencies, an invalid time has no text, and the year 10000 needs five digits.
    const QList<std::function<void(ArchiveModel &)>> spoilers = {
        [](ArchiveModel &m) { m.ArchiveName = QStringLiteral("koňő"); },
        [](ArchiveModel &m) { m.Hlavicka[0].Name = QStringLiteral("日本"); },
        [](ArchiveModel &m) { m.Hlavicka[0].Comments = QStringLiteral("ñ"); },
        [](ArchiveModel &m) {
            m.Naklady[0] = {all_naklady{QStringLiteral("aňőb"), QDate(2004, 1, 1), 1}};
        },
        [](ArchiveModel &m) { m.Mena = QStringLiteral("₽"); },
        [](ArchiveModel &m) { m.Hlavicka[0].LastUpdate = QDateTime(); },
        [](ArchiveModel &m) { m.TabArray[0][0].Date = QDate(10000, 1, 1); },
        [](ArchiveModel &m) {
            // The password is a line of the content as well, so the pair ňő splits it just as it
            // would a name.
            m.ArchivePassword = QStringLiteral("ňőňő");
            m.Zasifrovane = true;
        },
        [](ArchiveModel &m) { m.TabArray[0][0].Price = std::numeric_limits<double>::infinity(); },
        [](ArchiveModel &m) {
            // Neither NaN nor infinity has a number form that load would accept.
            m.OilArray[0] = {OilChange{QDate(2004, 1, 1), 1, 1, std::nan("")}};
        },
        [](ArchiveModel &m) { m.TabArray[0][1].Litres = 0; },
        [](ArchiveModel &m) {
            // Both numbers are finite and the litres are not zero, but the quotient of 1e300 and
            // about 4.9e-324 overflows to infinity, so testing the fields one by one is not
            // enough.
            m.TabArray[0][1].Litres = std::numeric_limits<double>::denorm_min();
            m.TabArray[0][1].Price = 1e300;
        },
    };
    for (const auto &spoil : spoilers) {
        ArchiveModel m = twoFuellings();
        spoil(m);
        m.Saved = false;
        EXPECT_EQ(ArchiveFile::save(m, path), ArchiveFile::SaveResult::SaveFailed);
        EXPECT_FALSE(m.Saved);
        EXPECT_TRUE(m.Source_FilePath.isEmpty());
        // The target already held a good archive, and a refused save must leave it unchanged to
        // the byte.
        EXPECT_EQ(dir.read(QStringLiteral("a.vks")), kTwoFuellingsFile);
    }
}

TEST(ArchiveFile, ANumberAtTheEdgeOfTheDoublesSurvivesASave)
{
    TempDir dir;
    const QString path = dir.path(QStringLiteral("edge.vks"));
    dir.write(
        QStringLiteral("edge.vks"),
        invertedLines({"0", "\x80", "N", "0", "0", "A", "P", "45", "0", "05.03.2004", "", "0", "1",
                       "Hand-edited", "05.03.2004", "1,7976931348623157E308", "0", "0", "0"}));
    ArchiveModel first;
    ASSERT_EQ(ArchiveFile::load(first, path), ArchiveFile::LoadResult::Loaded);
    // The largest double needs 17 digits. Rounded to fifteen it becomes 1,79769313486232E308,
    // which is above the maximum and would read back as infinity.
    EXPECT_EQ(first.Naklady[0][0].Price, std::numeric_limits<double>::max());
    ASSERT_EQ(ArchiveFile::save(first, path), ArchiveFile::SaveResult::Saved);
    ArchiveModel again;
    ASSERT_EQ(ArchiveFile::load(again, path), ArchiveFile::LoadResult::Loaded);
    expectSameArchive(again, first);

    // Fifteen digits would make this unit price infinite: the fuelling keeps its exact digits.
    dir.write(QStringLiteral("edge.vks"), invertedLines({"0",
                                                         "\x80",
                                                         "N",
                                                         "0",
                                                         "0",
                                                         "A",
                                                         "P",
                                                         "45",
                                                         "0",
                                                         "05.03.2004",
                                                         "",
                                                         "0",
                                                         "0",
                                                         "0",
                                                         "1",
                                                         "05.03.2004",
                                                         "1",
                                                         "0,5000000000000001",
                                                         "8,988465674311579E307",
                                                         "0"}));
    // Rounded to fifteen digits the litres would be 0,5 and the price 8,98846567431158E307, whose
    // quotient of about 1.797693134862316E308 is beyond the largest double, so the saved file
    // would count as damaged. With the exact digits the quotient stays just below the limit.
    ArchiveModel fuelling;
    ASSERT_EQ(ArchiveFile::load(fuelling, path), ArchiveFile::LoadResult::Loaded);
    ASSERT_EQ(ArchiveFile::save(fuelling, path), ArchiveFile::SaveResult::Saved);
    ArchiveModel reread;
    ASSERT_EQ(ArchiveFile::load(reread, path), ArchiveFile::LoadResult::Loaded);
    expectSameArchive(reread, fuelling);
}

TEST(ArchiveFile, LoadingHoldsTheFileOnceBesideTheModel)
{
    // One text line larger than any block the allocator keeps for reuse.
    constexpr qsizetype size = 48 << 20;
    TempDir dir;
    const QString path = dir.path(QStringLiteral("big.vks"));
    {
        // The text is inverted by hand and its CR LF appended as it is. The enclosing block
        // releases these buffers before the measurement starts.
        QByteArray name(size, char(~'x'));
        dir.write(QStringLiteral("big.vks"),
                  invertedLines({"0", "\x80"}) + name + "\r\n" + invertedLines({"0", "-1"}));
    }
    ArchiveModel m;
    const PeakMemory memory;
    ASSERT_EQ(ArchiveFile::load(m, path), ArchiveFile::LoadResult::Loaded);
    // A negative rise means that there is no figure to judge. The load itself has already been
    // checked by then.
    if (memory.rise() < 0)
        GTEST_SKIP() << "the system does not report peak memory";
    const qint64 model = m.ArchiveName.size() * qint64(sizeof(QChar));
    EXPECT_EQ(m.ArchiveName.size(), size);
    // The 48 MiB line becomes 96 MiB of two-byte QChars, so the limit is 192 MiB: the model, the
    // file and 48 MiB to spare. A second QChar copy of the name would bring the total to 240 MiB
    // and fail.
    EXPECT_LE(memory.rise(), 2 * size + model) << memory.rise() / (1 << 20) << " MB";
}

TEST(ArchiveFile, AFailedWriteLeavesTheOldFileAndTheModelAsTheyWere)
{
    TempDir dir;
    ArchiveModel m = twoFuellings();
    m.Saved = false;
    // Save does not create missing folders, which makes this a write error that needs no special
    // file permissions.
    const QString intoMissingFolder = dir.path(QStringLiteral("no/such/folder/a.vks"));
    EXPECT_EQ(ArchiveFile::save(m, intoMissingFolder), ArchiveFile::SaveResult::SaveFailed);
    EXPECT_FALSE(m.Saved);
    EXPECT_TRUE(m.Source_FilePath.isEmpty());
    EXPECT_TRUE(m.InfoFilePath.isEmpty());
}

TEST(ArchiveFile, BackupPathsAndCaptions)
{
    // A path ending in .vks in either case gets .bak or .BAK to match; any other path gets .vkb
    // appended, and a .vks in a folder name does not count. The long s in ".vkſ" folds to s when
    // case is ignored, yet must not match. In captions "my.vks.copy.vks" loses both .vks, while
    // "a.vks.old" loses only its last suffix.
    const struct {
        const char *archive;
        const char *backup;
        const char *caption;
    } cases[] = {
        {"/home/jan/archiv.vks", "/home/jan/archiv.bak", "Vendrako - archiv"},
        {"/home/jan/Archiv.VKS", "/home/jan/Archiv.BAK", "Vendrako - Archiv"},
        {"/data.vks/x/auto.vks", "/data.vks/x/auto.bak", "Vendrako - auto"},
        {"/data.vks/x/auto.txt", "/data.vks/x/auto.txt.vkb", "Vendrako - auto"},
        {"/x/a.vks.old", "/x/a.vks.old.vkb", "Vendrako - a.vks"},
        {"/x/my.vks.copy.vks", "/x/my.vks.copy.bak", "Vendrako - my.copy"},
        {"/x/plain", "/x/plain.vkb", "Vendrako - plain"},
        {"/x/car.vks.2024", "/x/car.vks.2024.vkb", "Vendrako - car.vks"},
        {"/x/car.vks~", "/x/car.vks~.vkb", "Vendrako - car"},
        {"/x/car.vkſ", "/x/car.vkſ.vkb", "Vendrako - car"},
    };
    // The names are decoded from UTF-8 because one of them contains a letter outside ASCII.
    for (const auto &c : cases) {
        EXPECT_EQ(ArchiveFile::backupPathFor(QString::fromUtf8(c.archive)),
                  QString::fromUtf8(c.backup))
            << c.archive;
        EXPECT_EQ(ArchiveFile::windowCaption(QString::fromUtf8(c.archive)),
                  QString::fromUtf8(c.caption))
            << c.archive;
    }
}
