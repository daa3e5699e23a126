#include "dialogs/FieldChecks.h"

#include "archive/DataFormats.h"
#include "archive/UserSetup.h"
#include "dialogs/CostEntry.h"
#include "dialogs/FuellingEntry.h"
#include "localisation/LanguageTables.h"
#include "localisation/MessageTable.h"

#include "support/Messages.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <bit>

using namespace Fields;

TEST(FieldChecks, TheKeyFilterOfEveryKind)
{
    const struct {
        Kind kind;
        const char *text;
        const char *keys;
        const char *accepted; // one flag a key
    } cases[] = {
        {Kind::Integer, "", "09a,.- ", "1100000"}, {Kind::Decimal, "", "09,a.", "111 00"},
        {Kind::Decimal, "1,5", ",9", "01"},        {Kind::Plate, "", "aZ09 -;._/ä", "11111110000"},
        {Kind::Text, "", "a ._/ä", "111111"},
    };
    for (const auto &c : cases) {
        const QString keys = QString::fromUtf8(c.keys);
        const QString flags = QString::fromLatin1(c.accepted).remove(u' ');
        ASSERT_EQ(keys.size(), flags.size()) << c.keys;
        for (qsizetype i = 0; i < keys.size(); ++i)
            EXPECT_EQ(acceptsCharacter(c.kind, keys[i], QString::fromUtf8(c.text)),
                      flags[i] == u'1')
                << c.keys << " key " << i;
    }
}

TEST(FieldChecks, TheFormatTestsOfNumbers)
{
    const struct {
        const char *text;
        std::optional<qint64> integer;
        std::optional<double> decimal;
    } cases[] = {
        {"000", 0, 0.0},
        {"12", 12, 12.0},
        {"0a", std::nullopt, std::nullopt},
        {"0,0", std::nullopt, 0.0},
        {"0,", std::nullopt, 0.0},
        {",", std::nullopt, 0.0},
        {"1,5", std::nullopt, 1.5},
        {"1,2,3", std::nullopt, std::nullopt},
        {"1.5", std::nullopt, std::nullopt},
        {"-0", std::nullopt, std::nullopt},
        {"999999999", 999999999, 999999999.0},
        {"99999999999", std::nullopt, 99999999999.0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(integerValue(QString::fromLatin1(c.text)), c.integer) << c.text;
        EXPECT_EQ(decimalValue(QString::fromLatin1(c.text)), c.decimal) << c.text;
    }
}

TEST(FieldChecks, NamesMustHoldALetterOrDigit)
{
    EXPECT_TRUE(holdsLetterOrDigit(QStringLiteral("Škoda")));
    EXPECT_TRUE(holdsLetterOrDigit(QStringLiteral("ľš")));
    EXPECT_TRUE(holdsLetterOrDigit(QStringLiteral("--7--")));
    EXPECT_FALSE(holdsLetterOrDigit(QStringLiteral("-- ;.")));
    EXPECT_FALSE(holdsLetterOrDigit(QString()));
}

TEST(FieldChecks, TheRefusalTexts)
{
    const MessageTable m = englishMessages();
    EXPECT_EQ(notAnInteger(m, QStringLiteral("0a"), QStringLiteral("f")).text,
              QStringLiteral("Data \"0a\" is incorrect!\r\nInsert an integral number."));
    EXPECT_EQ(notANumber(m, QStringLiteral("1,2,3"), QStringLiteral("f")).box, Refusal::Box::Error);
    EXPECT_EQ(insertAllDataCorrectly(m, QStringLiteral("f")).box, Refusal::Box::Information);
}

// A refusal names a long text by its start and its end, cut between whole letters, so that
// its box stays readable however long the text.
TEST(FieldChecks, ARefusalNamesALongTextByItsStartAndEnd)
{
    const QString e = QStringLiteral("e\u0301"); // é, decomposed
    const QString smile = QStringLiteral("\U0001F600");
    const QString digits = QStringLiteral("0123456789").repeated(10);
    const struct {
        QString text;
        QString named;
    } cases[] = {
        {QStringLiteral("35.11.2026"), QStringLiteral("35.11.2026")},
        {QString(40, u'W'), QString(40, u'W')},
        {QString(41, u'W'), QString(19, u'W') + QChar(0x2026) + QString(19, u'W')},
        {digits, digits.left(19) + QChar(0x2026) + digits.right(19)},
        {QString(1 << 20, u'5'), QString(19, u'5') + QChar(0x2026) + QString(19, u'5')},
        {QStringLiteral("5.11.") + QString(200, u' ') + QStringLiteral("2026"),
         QStringLiteral("5.11.") + QString(14, u' ') + QChar(0x2026) + QString(15, u' ') +
             QStringLiteral("2026")},
        // A letter and its mark stay together, and count as one letter.
        {e.repeated(30), e.repeated(30)},
        {e.repeated(50), e.repeated(19) + QChar(0x2026) + e.repeated(19)},
        {QStringLiteral("x") + e.repeated(50),
         QStringLiteral("x") + e.repeated(18) + QChar(0x2026) + e.repeated(19)},
        {smile.repeated(50), smile.repeated(19) + QChar(0x2026) + smile.repeated(19)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(namedInMessage(c.text), c.named) << c.text.left(60).toStdString();
    const MessageTable m = englishMessages();
    EXPECT_EQ(notADate(m, digits, QStringLiteral("f")).text,
              QStringLiteral("Data \"0123456789012345678\u20261234567890123456789\" is "
                             "incorrect!\r\nInsert a date, for example 5.11.2026."));
    EXPECT_EQ(notANumber(m, QString(50, u'1'), QStringLiteral("f")).text,
              QStringLiteral("Data \"") + QString(19, u'1') + QChar(0x2026) + QString(19, u'1') +
                  QStringLiteral("\" is incorrect!\r\nInsert an integral or decimal number."));
}

TEST(FieldChecks, AMonthTypedByNumberOrByTheBeginningOfItsName)
{
    const QString &english = Jazyk_anglicky;
    const QString &slovak = Jazyk_slovensky;
    const QString &czech = Jazyk_cesky;
    const struct {
        const QString &jazyk;
        const char *typed;
        QList<int> candidates;
        std::optional<int> month;
    } cases[] = {
        {english, "1", {1, 10, 11, 12}, 1},
        {english, "0", {1, 2, 3, 4, 5, 6, 7, 8, 9}, std::nullopt},
        {english, "09", {9}, 9},
        {english, "12", {12}, 12},
        {english, "13", {}, std::nullopt},
        {english, "123", {}, std::nullopt},
        {english, "j", {1, 6, 7}, std::nullopt},
        {english, "JU", {6, 7}, std::nullopt},
        {english, "Jun", {6}, 6},
        {english, "sept", {9}, 9},
        {english, "x", {}, std::nullopt},
        // Slovak names in either form, accents optional.
        {slovak, "m", {3, 5}, std::nullopt},
        {slovak, "maj", {5}, 5},
        {slovak, "ju", {6, 7}, std::nullopt},
        {slovak, "júl", {7}, 7},
        {slovak, "decembra", {12}, 12},
        // A whole name stands although it begins another.
        {czech, "červen", {6, 7}, 6},
        {czech, "cervenec", {7}, 7},
        {czech, "ří", {10}, 10},
        // The program's own words count as well as the language's: English "Oktober".
        {english, "okt", {10}, 10},
        {english, "oct", {10}, 10},
        {czech, "prosinec", {12}, 12},
        {czech, "prosince", {12}, 12},
        {slovak, "októbra", {10}, 10},
    };
    for (const auto &c : cases) {
        const TypedMonth read = readMonth(QString::fromUtf8(c.typed), c.jazyk);
        EXPECT_EQ(read.candidates, c.candidates) << c.typed;
        EXPECT_EQ(read.month, c.month) << c.typed;
    }
}

// Within a date, a month is named as the language writes it there, in any locale of the
// process: the calendar's "Oktober" and the capitalised Slovak and Czech words stay the
// calendar's and the clock's.
TEST(FieldChecks, ADateNamesItsMonthAsTheLanguageWritesItInADateInAnyLocale)
{
    const QLocale before;
    QLocale::setDefault(QLocale::c());
    const struct {
        const QString &jazyk;
        const char *months[12];
    } languages[] = {
        {Jazyk_anglicky,
         {"January", "February", "March", "April", "May", "June", "July", "August", "September",
          "October", "November", "December"}},
        {Jazyk_slovensky,
         {"januára", "februára", "marca", "apríla", "mája", "júna", "júla", "augusta", "septembra",
          "októbra", "novembra", "decembra"}},
        {Jazyk_cesky,
         {"ledna", "února", "března", "dubna", "května", "června", "července", "srpna", "září",
          "října", "listopadu", "prosince"}},
        // A word of none of the three languages names it in English.
        {QStringLiteral("klingon"),
         {"January", "February", "March", "April", "May", "June", "July", "August", "September",
          "October", "November", "December"}},
    };
    for (const auto &l : languages)
        for (int m = 1; m <= 12; ++m) {
            const QString text = QStringLiteral("17.") + QString::fromUtf8(l.months[m - 1]) +
                                 QStringLiteral(".2026");
            EXPECT_EQ(dateText(QDate(2026, m, 17), l.jazyk), text) << text.toStdString();
        }
    EXPECT_EQ(dateText(QDate(2004, 3, 5), Jazyk_slovensky), QStringLiteral("05.marca.2004"));
    EXPECT_EQ(languageLocale(Jazyk_cesky).language(), QLocale::Czech);
    EXPECT_EQ(languageLocale(Jazyk_slovensky).language(), QLocale::Slovak);
    EXPECT_EQ(languageLocale(Jazyk_anglicky).language(), QLocale::English);
    QLocale::setDefault(before);
}

TEST(FieldChecks, ANewEntryStartsOnTheLastDateOnlyWhenAskedAndThereIsOne)
{
    const QDate today(2026, 12, 14);
    const QDate newest(2025, 3, 1);
    const struct {
        QDate newest;
        bool showLastDate;
        QDate expected;
    } cases[] = {
        {newest, true, newest},
        {newest, false, today},
        {QDate(), true, today},
        {QDate(), false, today},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Fields::newEntryDate(c.newest, c.showLastDate, today), c.expected)
            << c.newest.toString().toStdString() << c.showLastDate;
}

TEST(FieldChecks, AFieldLeftAsAnEditShowedItKeepsTheStoredValueWhole)
{
    const MessageTable m = englishMessages();
    const QDate day(2024, 3, 10);
    auto bits = [](double v) { return std::bit_cast<quint64>(v); };
    enum class Value { CostPrice, Litres, FuellingPrice };
    // A change of the archive currency divides the amounts with full precision, and a file holds
    // fifteen digits; an edit shows a cost's price whole and a fuelling's to hundredths.
    const struct {
        const char *what;
        Value value;
        double stored;
        const char *typed;  // the user's own text in place of the one shown
        double typedStored; // what that text stores
    } cases[] = {
        {"a cost of 12,5 converted at rate 3", Value::CostPrice, 12.5 / 3, "4,1666", 4.17},
        {"that cost read back from the file", Value::CostPrice, 4.16666666666667, "4,166", 4.17},
        {"a cost below a cent", Value::CostPrice, 0.01 / 3, "0,004", 0},
        {"litres with a third decimal", Value::Litres, 40.125, "40,12", 40.12},
        {"a price with a third decimal", Value::FuellingPrice, 100.005, "100", 100},
        {"a price of 100 converted at rate 3", Value::FuellingPrice, 100.0 / 3, "33,3", 33.3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString typed = QString::fromLatin1(c.typed);
        if (c.value == Value::CostPrice) {
            const all_naklady stored{QStringLiteral("Tyres"), day, c.stored};
            const ShownValue shown{DataFormats::formatNumber(c.stored), c.stored};
            const CostEntry::Outcome kept =
                CostEntry::check({stored.Description, day, shown.text, shown}, day, m);
            ASSERT_FALSE(kept.refusal);
            EXPECT_EQ(bits(kept.cost.Price), bits(c.stored));
            const CostEntry::Outcome changed =
                CostEntry::check({stored.Description, day, typed, shown}, day, m);
            ASSERT_FALSE(changed.refusal);
            EXPECT_EQ(changed.cost.Price, c.typedStored);
            continue;
        }
        const bool litres = c.value == Value::Litres;
        FuelRecord stored{day, 2500, 40, 60, 0};
        (litres ? stored.Litres : stored.Price) = c.stored;
        stored.UnitPrice = stored.Price / stored.Litres; // as a file is read
        ArchiveModel model;
        hlavne_udaje h;
        h.TankVolume = 50;
        model.addVehicle(h);
        model.TabArray[0] = {stored};
        FuellingEntry::Texts texts;
        texts.date = day;
        texts.odometer = QStringLiteral("2500");
        texts.shownOdometer = ShownValue{texts.odometer, 2500};
        texts.shownLitres = ShownValue{DataFormats::formatFixed2(stored.Litres), stored.Litres};
        texts.shownPrice = ShownValue{DataFormats::formatFixed2(stored.Price), stored.Price};
        texts.litres = texts.shownLitres->text;
        texts.price = texts.shownPrice->text;
        const FuellingEntry::Outcome kept = FuellingEntry::check(texts, model, 0, true, 0, day, m);
        ASSERT_FALSE(kept.refusal) << kept.refusal->text.toStdString();
        EXPECT_EQ(kept.record.Date, stored.Date);
        EXPECT_EQ(kept.record.Odometer, stored.Odometer);
        EXPECT_EQ(bits(kept.record.Litres), bits(stored.Litres));
        EXPECT_EQ(bits(kept.record.Price), bits(stored.Price));
        EXPECT_EQ(bits(kept.record.UnitPrice), bits(stored.UnitPrice));

        (litres ? texts.litres : texts.price) = typed;
        const FuellingEntry::Outcome changed =
            FuellingEntry::check(texts, model, 0, true, 0, day, m);
        ASSERT_FALSE(changed.refusal);
        const FuelRecord &r = changed.record;
        EXPECT_EQ(litres ? r.Litres : r.Price, c.typedStored);
        // The other value is still the stored one; the price of one litre is computed anew.
        EXPECT_EQ(bits(litres ? r.Price : r.Litres), bits(litres ? stored.Price : stored.Litres));
        EXPECT_EQ(r.UnitPrice, DataFormats::roundTo2(r.Price / r.Litres));
    }

    // Read as the price of one litre, the litres an edit showed no longer stand for the litres.
    ArchiveModel model;
    hlavne_udaje h;
    h.TankVolume = 50;
    model.addVehicle(h);
    model.TabArray[0] = {FuelRecord{day, 2500, 40.125, 100.005, 100.005 / 40.125}};
    const FuellingEntry::Outcome perLitre = FuellingEntry::check(
        {day, QStringLiteral("2500"), QStringLiteral("40,13"), QStringLiteral("100,00"),
         FuellingEntry::PricePerLitre, std::nullopt, ShownValue{QStringLiteral("40,13"), 40.125},
         ShownValue{QStringLiteral("100,00"), 100.005}},
        model, 0, true, 0, day, m);
    ASSERT_FALSE(perLitre.refusal);
    EXPECT_EQ(perLitre.record.Litres, 2.49);
    EXPECT_EQ(perLitre.record.Price, 100.005);
}
