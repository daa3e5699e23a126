/*
 * Checks the unit conversions and the constants by their displayed values, then the row labels,
 * then the reader for formulas typed in the two panels. A value test goes from table and row
 * number through the calculation to the formatted text, so a wrong factor and a wrong rounding
 * both show. Rows count from 1 up to the size each table reports, and a new row needs a case here
 * as well as a label that the code page can hold.
 */
#include "accessories/CalcTables.h"

#include "accessories/CalcSession.h"
#include "archive/Cp1250.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

using CalcTables::Table;

namespace {

// The long double result is narrowed to double before it is formatted, so the expected texts are
// those of a double.
QString shown(Table table, int n, long double x)
{
    return formulaNumber(double(CalcTables::apply(table, n, x)));
}

} // namespace

// Every row of both tables as its panel shows the value for x, written out from the published
// factors and constants rather than from the program's table; a few rows take another x than 1.
TEST(CalcTables, ConvertUnitsAndMultiplyConstants)
{
    // One x is enough for a plain factor: 2.5 in times 2.54 gives 6.35. The temperature rows 37
    // and 38 also have an offset, which a single value could not tell from a wrong factor, so each
    // takes two: (212 - 32) / 1.8 = 100 and (32 - 32) / 1.8 = 0, then 100 * 1.8 + 32 = 212 and
    // -40, which is the same on both scales. The texts pin the notation too: conversion 12 is
    // written out as 0.000247105, conversion 26 has an exponent.
    const std::tuple<Table, int, long double, const char *> cases[] = {
        {Table::Conversions, 1, 2.5L, "6.35"},
        {Table::Conversions, 2, 1, "0.393700787"},
        {Table::Conversions, 3, 1, "0.3048"},
        {Table::Conversions, 4, 1, "3.280839895"},
        {Table::Conversions, 5, 1, "0.9144"},
        {Table::Conversions, 6, 1, "1.093613298"},
        {Table::Conversions, 7, 100, "160.9344"},
        {Table::Conversions, 8, 1, "0.621371192"},
        {Table::Conversions, 9, 1, "1852"},
        {Table::Conversions, 10, 1, "0.000539956"},
        {Table::Conversions, 11, 1, "4046.856"},
        {Table::Conversions, 12, 1, "0.000247105"},
        {Table::Conversions, 13, 1, "3.785413215"},
        {Table::Conversions, 14, 1, "0.264171952"},
        {Table::Conversions, 15, 1, "4.546092"},
        {Table::Conversions, 16, 1, "0.219969151"},
        {Table::Conversions, 17, 1, "30856780000000"},
        {Table::Conversions, 18, 1, "3.2407E-14"},
        {Table::Conversions, 19, 1, "0.277778"},
        {Table::Conversions, 20, 1, "3.59999712"},
        {Table::Conversions, 21, 1, "28.34952"},
        {Table::Conversions, 22, 1, "0.035273965"},
        {Table::Conversions, 23, 1, "0.45359237"},
        {Table::Conversions, 24, 1, "2.204622622"},
        {Table::Conversions, 25, 1, "101325"},
        {Table::Conversions, 26, 1, "9.869E-6"},
        {Table::Conversions, 27, 1, "133.3224"},
        {Table::Conversions, 28, 1, "0.007500615"},
        {Table::Conversions, 29, 1, "0.7456999"},
        {Table::Conversions, 30, 1, "1.341022038"},
        {Table::Conversions, 31, 1, "98066.5"},
        {Table::Conversions, 32, 1, "1.0197E-5"},
        {Table::Conversions, 33, 1, "9.80665"},
        {Table::Conversions, 34, 1, "0.101971621"},
        {Table::Conversions, 35, 1, "6.894757"},
        {Table::Conversions, 36, 1, "0.145037743"},
        {Table::Conversions, 37, 212, "100"},
        {Table::Conversions, 37, 32, "0"},
        {Table::Conversions, 38, 100, "212"},
        {Table::Conversions, 38, -40, "-40"},
        {Table::Conversions, 39, 1, "0.238920081"},
        {Table::Conversions, 40, 2, "8.371"},
        {Table::Constants, 1, 1, "1.6726231E-27"},
        {Table::Constants, 2, 1, "1.6749286E-27"},
        {Table::Constants, 3, 1, "9.1093897E-31"},
        {Table::Constants, 4, 1, "1.8835327E-28"},
        {Table::Constants, 5, 1, "5.29177249E-11"},
        {Table::Constants, 6, 1, "6.6260755E-34"},
        {Table::Constants, 7, 1, "5.0507866E-27"},
        {Table::Constants, 8, 1, "9.2740154E-24"},
        {Table::Constants, 9, 1, "2.81794092E-15"},
        {Table::Constants, 10, 1, "1.6605402E-27"},
        {Table::Constants, 11, 1, "1.41060761E-26"},
        {Table::Constants, 12, 1, "9.2847701E-24"},
        {Table::Constants, 13, 1, "9.6623707E-27"},
        {Table::Constants, 14, 1, "4.4904514E-26"},
        {Table::Constants, 15, 1, "96485.309"},
        {Table::Constants, 16, 1, "1.60217733E-19"},
        {Table::Constants, 16, 2, "3.20435466E-19"},
        {Table::Constants, 17, 1, "6.0221367E23"},
        {Table::Constants, 18, 1, "1.380658E-23"},
        {Table::Constants, 19, 1, "0.0224141"},
        {Table::Constants, 20, 1, "8.31451"},
        {Table::Constants, 21, 1, "299792458"},
        {Table::Constants, 22, 1, "3.7417749E-16"},
        {Table::Constants, 23, 1, "0.01438769"},
        {Table::Constants, 24, 1, "1.256637061E-6"},
        {Table::Constants, 25, 1, "9.80665"},
        {Table::Constants, 26, 1, "149597870000"},
        {Table::Constants, 27, 1, "3.0856776E16"},
        {Table::Constants, 28, 1, "273.15"},
        {Table::Constants, 29, 1, "6.67259E-11"},
        {Table::Constants, 30, 1, "1.01325"},
    };
    // A set, because conversions 37 and 38 and constant 16 come twice: the 73 cases cover 70
    // different rows.
    std::set<std::pair<Table, int>> rows;
    for (const auto &[table, n, x, text] : cases) {
        EXPECT_EQ(shown(table, n, x).toStdString(), text) << int(table) << " " << n;
        rows.insert({table, n});
    }
    // Fails when a table gains a row without a case above, here 40 + 30 = 70.
    EXPECT_EQ(rows.size(), std::size_t(CalcTables::size(Table::Conversions) +
                                       CalcTables::size(Table::Constants)));
}

TEST(CalcTables, LabelEveryRowInTheProgramsCodePage)
{
    EXPECT_EQ(CalcTables::size(Table::Conversions), 40);
    EXPECT_EQ(CalcTables::size(Table::Constants), 30);
    for (const Table table : {Table::Conversions, Table::Constants}) {
        for (int n = 1; n <= CalcTables::size(table); ++n) {
            EXPECT_FALSE(CalcTables::label(table, n).isEmpty()) << n;
            EXPECT_TRUE(Cp1250::canEncode(CalcTables::label(table, n))) << n;
        }
        // The numbers just outside the table, 0 and size + 1, give an empty label rather than a
        // neighbour's.
        EXPECT_EQ(CalcTables::label(table, 0), QString());
        EXPECT_EQ(CalcTables::label(table, CalcTables::size(table) + 1), QString());
    }
    EXPECT_EQ(CalcTables::label(Table::Conversions, 1), QStringLiteral("in -> cm"));
    EXPECT_EQ(CalcTables::label(Table::Conversions, 37), QStringLiteral("°F -> °C"));
    EXPECT_EQ(CalcTables::label(Table::Conversions, 38), QStringLiteral("°C -> °F"));
    const std::pair<int, const char *> micro[] = {{4, "mµ"},  {7, "µN"},  {8, "µB"},  {11, "µp"},
                                                  {12, "µe"}, {13, "µn"}, {14, "µµ"}, {24, "µ0"}};
    for (const auto &[n, symbol] : micro)
        EXPECT_EQ(CalcTables::label(Table::Constants, n), QString::fromUtf8(symbol));
    // The literal is split after \xB5 because a hex escape takes in the hex digits that follow it,
    // so \xB50 would be read as one character. The single byte also shows that the label has the
    // micro sign and not the Greek letter that looks like it, which Windows-1250 lacks.
    EXPECT_EQ(*Cp1250::encode(CalcTables::label(Table::Constants, 24)), QByteArray("\xB5"
                                                                                   "0"));
}

TEST(CalcTables, ReadThePanelsFormulas)
{
    using CalcTables::readPanelFormula;
    const auto f = readPanelFormula(QStringLiteral("2.5Conv(1)"), Table::Conversions);
    // Stops the test here on a failed read, since the lines below dereference the optional.
    ASSERT_TRUE(f);
    EXPECT_EQ(f->coefficientText, QStringLiteral("2.5"));
    EXPECT_EQ(f->coefficient, 2.5);
    EXPECT_EQ(f->number, 1);
    // Reading does not check that the row exists: 257 is past the 40 conversions and still comes
    // back whole, where a byte would have cut it to 1. The next line shows that a surplus closing
    // bracket is let through.
    EXPECT_EQ(readPanelFormula(QStringLiteral("5Conv(257)"), Table::Conversions)->number, 257);
    EXPECT_EQ(readPanelFormula(QStringLiteral("3Const(21))"), Table::Constants)->number, 21);
    // In turn: no coefficient, no row number, no closing bracket, no word at all, the other
    // table's word, two decimal points, a row number too large for a 32-bit int, and a row that is
    // no number.
    for (const char *wrong : {"Conv(1)", "5Conv()", "5Conv(1", "5", "5Const(1)", "1.2.3Conv(1)",
                              "5Conv(99999999999)", "5Conv(x)"})
        EXPECT_EQ(readPanelFormula(QString::fromUtf8(wrong), Table::Conversions), std::nullopt)
            << wrong;
}
