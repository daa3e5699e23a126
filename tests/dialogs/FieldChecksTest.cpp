#include "dialogs/FieldChecks.h"

#include "archive/UserSetup.h"
#include "localisation/LanguageTables.h"
#include "localisation/MessageTable.h"

#include "support/Messages.h"

#include <QLocale>

#include <gtest/gtest.h>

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

TEST(FieldChecks, ADateNamesItsMonthByTheProgramsWordOfTheLanguageInAnyLocale)
{
    const QLocale before;
    QLocale::setDefault(QLocale::c());
    const struct {
        const QString &jazyk;
        QDate day;
        const char *text;
    } cases[] = {
        {Jazyk_cesky, QDate(2026, 12, 16), "16.Prosinec.2026"},
        {Jazyk_cesky, QDate(2026, 7, 1), "01.Červenec.2026"},
        {Jazyk_slovensky, QDate(2026, 10, 5), "05.Október.2026"},
        {Jazyk_slovensky, QDate(2004, 3, 5), "05.Marec.2004"},
        {Jazyk_anglicky, QDate(2026, 10, 5), "05.Oktober.2026"},
        {QStringLiteral("klingon"), QDate(2026, 5, 9), "09.May.2026"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(dateText(c.day, c.jazyk), QString::fromUtf8(c.text)) << c.text;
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
