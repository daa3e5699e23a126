/*
 * Feeds formulas to a TCalcul engine and compares what comes back, and checks the free functions
 * that convert dates, times and number bases. Most cases are table rows: a fixture loads a fixed
 * variable list, sets Expression, calls Evaluate, then compares either the result or the error
 * text. Tests that need several formulas in a row keep one engine, so assignments made by one
 * evaluation are visible to the next. The closing tests give the engine formulas that recurse,
 * nest or grow without end, and random text, and expect an ordinary answer or error each time.
 */
#include "accessories/uCalcCore.h"

#include "archive/Cp1250.h"

#include <QDate>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <random>

namespace {

// The variables the calculator starts with and a few more for the cases below.
QString variables()
{
    // One "name=value" per line. The quotes and square brackets belong to the values, and the rows
    // depend on them: s prints as "hello" with its quotes, f1 as a bracketed formula that eval can
    // run. Some values are there for an edge: comma has a decimal comma, empty has nothing after
    // "=", u has blanks on both sides. Changing a value shifts results in several tables, for
    // example x=100.2 gives -300.6 for -x * 3.
    return QStringLiteral("a=1\r\nb=0\r\nx=100.2\r\ny=200\r\n"
                          "s=\"hello\"\r\nt=\"xyz\"\r\nv=\"AZ\"\r\n"
                          "f1=[ sin(x)+5 ]\r\nf2=[ s || t ]\r\n"
                          "w=\"abcdef\"\r\np=\"H%\"\r\nq=\"?ELLO\"\r\nu=\"  ab  \"\r\n"
                          "n10=\"10\"\r\nn9=\"9\"\r\ncomma=1,5\r\nmilli=1e-3\r\n"
                          "empty=\r\nz1=1");
}

// One row of a table. A null error means the formula must succeed and result is compared;
// otherwise error is compared and result is not read, so it may be nullptr there.
struct Case {
    const char *formula;
    const char *result; // as handed out; text results in double quotes
    const char *error;  // the error text, or nullptr
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Without it a failing row would be printed as raw bytes instead of its formula.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.formula;
}

// GoogleTest builds a new fixture, and with it a new engine, for each table row and each test, so
// an assignment in one row cannot reach another. Plain TEST_F tests share this class as well; they
// have no parameter and must not call GetParam.
class EngineTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { engine.SetVariables(variables()); }

    QString evaluate(const QString &formula)
    {
        // Evaluate takes no argument and works on Expression, so the formula has to be set first.
        // The variables are not reloaded here: a second call in the same test sees what the first
        // one assigned.
        engine.Expression = formula;
        return engine.Evaluate();
    }
    void check(const Case &c)
    {
        const QString result = evaluate(QString::fromUtf8(c.formula));
        // The flag decides, not the result. An empty result is also a valid answer, as for
        // basenum(0,2), so emptiness alone does not prove an error. With an error the result must
        // be empty too.
        if (c.error) {
            EXPECT_TRUE(engine.ErrorFlag());
            EXPECT_EQ(engine.ErrorText(), QString::fromUtf8(c.error));
            EXPECT_EQ(result, QString());
        } else {
            EXPECT_FALSE(engine.ErrorFlag()) << qPrintable(engine.ErrorText());
            EXPECT_EQ(result, QString::fromUtf8(c.result));
        }
    }

    TCalcul engine;
};

// ---- Values, variables and tokens ----

class TokensAndValues : public EngineTest {};
TEST_P(TokensAndValues, Evaluates)
{
    check(GetParam());
}
// A minus directly before a number belongs to it, so -2^2 is 4. An assignment needs its ":=" right
// after the name: x:=5 gives 5, while x := 5 gives x's old value 100.2. Computed numbers are
// rounded to twelve decimals (2/3 ends in 7, 0.0000000000004*1 is 0), but a lone number comes back
// as written, so 1.50 keeps its zero and 1e5000 fails just when it is calculated with. A text
// earlier in the formula can make the final result a text: "a";1 gives "1" in quotes.
INSTANTIATE_TEST_SUITE_P(
    Table, TokensAndValues,
    ::testing::Values(
        Case{"2 + 3 # 4", "5", nullptr}, Case{"-2^2", "4", nullptr}, Case{"(-2)", "-2", nullptr},
        Case{"3 - -2", "5", nullptr}, Case{"x:=5", "5", nullptr}, Case{"x := 5", "100.2", nullptr},
        Case{"SIN(0)+sin(0)", "0", nullptr}, Case{"sin (x)", nullptr, "Invalid expression"},
        Case{"Foo(1)", nullptr, "Invalid function Foo(...)"},
        Case{"x(1)", nullptr, "Invalid function x(...)"},
        Case{"\"say \"\"hi\"\"\"", "\"say \"hi\"\"", nullptr},
        Case{"\"abc", nullptr, "String value end error"}, Case{"s", "\"hello\"", nullptr},
        Case{"x", "100.2", nullptr}, Case{"f1", "[ sin(x)+5 ]", nullptr},
        Case{"f1+1", nullptr, "Error, convert to numeric value:[ sin(x)+5 ]"},
        Case{"comma+0", "1.5", nullptr}, Case{"milli*1", "0.001", nullptr},
        Case{"empty+1", nullptr, "Error, convert to numeric value:"}, Case{"6", "6", nullptr},
        Case{"1/2", "0.5", nullptr}, Case{"1/3", "0.333333333333", nullptr},
        Case{"2/3", "0.666666666667", nullptr}, Case{"0.0000000000004*1", "0", nullptr},
        Case{"0-0.0000000000004", "0", nullptr}, Case{"0.1+0.2", "0.3", nullptr},
        Case{"1.50", "1.50", nullptr}, Case{"1.", nullptr, "Wrong number in 1."},
        Case{"1.E5", nullptr, "Wrong number in 1.E5"},
        Case{"2e+x", nullptr, "Wrong number in 2e+x"}, Case{"1.5E+10*1", "15000000000", nullptr},
        Case{"12+0.5", "12.5", nullptr}, Case{".5", nullptr, "? operand "},
        Case{"1e5000", "1e5000", nullptr}, Case{"1e5000*1", nullptr, "invalid formule"},
        Case{"numeric(\"0x10\")", nullptr, "Error, convert to numeric value:0x10"},
        Case{"numeric(\"inf\")", nullptr, "Error, convert to numeric value:inf"},
        Case{"numeric(\"nan\")", nullptr, "Error, convert to numeric value:nan"},
        Case{"\"a\";1", "\"1\"", nullptr}, Case{"length(\"abc\")", "3", nullptr},
        Case{"1 x", nullptr, "Invalid expression"}, Case{"1 \"a\"", nullptr, "Invalid expression"},
        Case{"h(2)+heaviside(-2)", "1", nullptr}, Case{"x.1:=3;x.1*2", "6", nullptr},
        Case{"_a:=2;_A", "2", nullptr}, Case{"'q:=4;'q", "4", nullptr},
        Case{"zz", nullptr, "Unknown variable:zz"}, Case{"2 ANDx", nullptr, "Invalid expression"},
        Case{"3 MOD 2 + 7 Div 2", "4", nullptr}));

// Every variable line: the name before the first "=", found in any letter case.
TEST_F(EngineTest, VariablesAreLinesThatFormulasRead)
{
    // The list mixes both line endings, a line without "=", an empty line and a blank before a
    // value. Reading a+b finds A and B in the other letter case and gives 1 + 2 = 3; mixed is
    // split at its first "=", so x=y stays whole.
    engine.SetVariables(QStringLiteral("A=1\r\nmixed=\"x=y\"\nnot a variable\r\n\r\nB= 2"));
    EXPECT_EQ(evaluate(QStringLiteral("a+b")), QStringLiteral("3"));
    EXPECT_EQ(evaluate(QStringLiteral("mixed")), QStringLiteral("\"x=y\""));
    const QStringList lines = engine.GetVariables().split(QStringLiteral("\r\n"));
    // The list comes back with CRLF throughout, in the old order and spelling, and lines that are
    // no variables are kept too. That makes 5 lines here, plus the 3 the engine adds.
    EXPECT_EQ(lines.mid(0, 5),
              QStringList({QStringLiteral("A=1"), QStringLiteral("mixed=\"x=y\""),
                           QStringLiteral("not a variable"), QString(), QStringLiteral("B= 2")}));
    // Every evaluation writes today, now and the time.
    ASSERT_EQ(lines.size(), 8);
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
    // The three lines are appended behind the caller's own in the order date, now, time, which the
    // indexes 5 to 7 rely on.
    EXPECT_EQ(lines[5], QStringLiteral("date=\"") + today + u'"');
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral(R"(^now="\d{4}/\d\d/\d\d \d\d:\d\d:\d\d\.\d{3}"$)"))
            .match(lines[6])
            .hasMatch());
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^time="\d\d:\d\d:\d\d\.\d{3}"$)"))
                    .match(lines[7])
                    .hasMatch());
    evaluate(QStringLiteral("1"));
    // A further evaluation rewrites the three lines in place. If it appended them again, the list
    // would grow to 11.
    EXPECT_EQ(engine.GetVariables().split(QStringLiteral("\r\n")).size(), 8);
    EXPECT_EQ(evaluate(QStringLiteral("year(date) > 2000")), QStringLiteral("1"));
}

// ---- Date, time and number bases ----

double day(int y, int m, int d)
{
    // Day number as the calculator counts it, with 30 December 1899 as 0; 10 February 2004 is
    // 38027. It is worked out with QDate, so the expected values do not come from the functions
    // being tested.
    return double(QDate(y, m, d).toJulianDay() - QDate(1899, 12, 30).toJulianDay());
}

TEST(CalcDates, ReadAndWriteTheirOwnForms)
{
    const double tenth = day(2004, 2, 10);
    EXPECT_EQ(CalcDateToStr(tenth), QStringLiteral("2004/02/10"));
    // The time of day is the fraction of a day: seconds divided by 86400, with 42 milliseconds as
    // 0.042.
    const double time = (9 * 3600 + 5 * 60 + 3.042) / 86400;
    EXPECT_EQ(CalcTimeToStr(time), QStringLiteral("09:05:03.042"));
    EXPECT_EQ(CalcStampToStr(tenth + time), QStringLiteral("2004/02/10 09:05:03.042"));
    EXPECT_EQ(CalcDateToStr(day(1, 1, 1)), QStringLiteral("0001/01/01"));
    // Before 30 December 1899 the fraction still reads forward as the time of day.
    EXPECT_EQ(CalcStampToStr(-1.25), QStringLiteral("1899/12/29 06:00:00.000"));
    // Years 1 to 9999 can be written. One day beyond either end gives no text at all instead of a
    // wrong one.
    EXPECT_EQ(CalcDateToStr(day(1, 1, 1) - 1), std::nullopt);
    EXPECT_EQ(CalcDateToStr(day(9999, 12, 31) + 1), std::nullopt);

    // Parts out of range carry over: 30 February 2004 is 1 March, month 0 is December of the year
    // before, day 0 is the last day of the previous month. With two parts the second is the day,
    // so 2004/15 is 15 January. A month that cannot be read counts as 1, text without a date gives
    // day 0, and whatever falls before year 1 is raised to 1 January of year 1.
    const std::pair<const char *, double> dates[] = {
        {"2004/2/30", day(2004, 3, 1)},
        {"2004/0/15", day(2003, 12, 15)},
        {"2004/13/1", day(2005, 1, 1)},
        {"2004/24/1", day(2005, 12, 1)},
        {"2004/-1/1", day(2003, 11, 1)},
        {"2004", day(2004, 1, 1)},
        {"2004/15", day(2004, 1, 15)},
        {"\"2004/2/30\"", day(2004, 3, 1)},
        {"\"2004\"", day(2004, 1, 1)},
        {"\"2004/15\"", day(2004, 1, 15)},
        {"abc", 0},
        {"", 0},
        {"0/1/1", day(1, 1, 1)},
        {"2004 / 02 / 10", day(2004, 2, 10)},
        {"2004/02/10 12:00", day(2004, 2, 10)},
        {"2004/3/0", day(2004, 2, 29)},
        {"2004/1/32", day(2004, 2, 1)},
        {"2004/x/5", day(2004, 1, 5)},
        {"1/1/-5000", day(1, 1, 1)},
    };
    for (const auto &[text, value] : dates)
        EXPECT_EQ(CalcStrToDate(QString::fromUtf8(text)), value) << text;
    // The upper end behaves differently from the lower one: a year past 9999 gives no value
    // instead of being held at the limit. Month 13 of 9999 carries into year 10000 and so fails as
    // well.
    EXPECT_EQ(CalcStrToDate(QStringLiteral("10000/1/1")), std::nullopt);
    EXPECT_EQ(CalcStrToDate(QStringLiteral("9999/13/1")), std::nullopt);

    // 2004 is a leap year; 2100 is not, since it divides by 100 but not by 400.
    EXPECT_EQ(CalcDaysInMonth(day(2004, 2, 17)), 29);
    EXPECT_EQ(CalcDaysInMonth(day(2100, 2, 1)), 28);
    EXPECT_EQ(CalcDaysInMonth(day(2005, 1, 31)), 31);
    // The very first day of the range is a special case: it gives 0, not the 31 days of January.
    EXPECT_EQ(CalcDaysInMonth(day(1, 1, 1)), 0);
}

TEST(CalcDates, TimesCarryAndBorrowBetweenTheirParts)
{
    // Times are sums of their parts and do not wrap at midnight: 25:00 is more than one day, 10:75
    // is 11:15. A minus applies to the hours alone, so -1:30 is -60 + 30 = -30 minutes. Digits
    // after the point count as whole milliseconds: 3.4 is 3.004 seconds, not 3.4. A date in front
    // is passed over, and minutes that cannot be read count as 0.
    const std::pair<const char *, double> times[] = {
        {"12:30", 12.5 / 24},
        {"12", 0.5},
        {"1:2:3.4", (3600 + 120 + 3.004) / 86400},
        {"2004/02/10 12:00", 0.5},
        {"25:00", 1 + 1.0 / 24},
        {"10:75", 11.25 / 24},
        {"-1:30", -0.5 / 24},
        {"\" 12 : 30 \"", 12.5 / 24},
        {"abc", 0},
        {":30", 0},
        {"12:xx", 0.5},
    };
    // Fractions of a day are rarely exact in binary, so a tolerance is needed; 1e-12 of a day is
    // below a tenth of a microsecond.
    for (const auto &[text, value] : times)
        EXPECT_NEAR(CalcStrToTime(QString::fromUtf8(text)), value, 1e-12) << text;

    // Near 38027 neighbouring doubles lie about 7e-12 apart, so the tolerance of 1e-12 used for
    // bare times would be too fine here.
    EXPECT_NEAR(*CalcStrToStamp(QStringLiteral("2004/02/10 12:00")), day(2004, 2, 10) + 0.5, 1e-9);
    EXPECT_NEAR(*CalcStrToStamp(QStringLiteral("12:00")), 0.5, 1e-12);
    EXPECT_EQ(CalcStrToStamp(QStringLiteral("2004")), day(2004, 1, 1));
    // Because -1.25 reads as 06:00 on 29 December, 18:00 on that day is -1.75. Day 0 minus six
    // hours must end there as well: the plain sum -0.25 does not name that moment under this rule,
    // so the conversion has to borrow a day first.
    EXPECT_EQ(CalcStampToStr(*CalcStrToStamp(QStringLiteral("1899/12/29 18:00"))),
              QStringLiteral("1899/12/29 18:00:00.000"));
    EXPECT_EQ(CalcStampToStr(*CalcStrToStamp(QStringLiteral("1899/12/30 -6:00"))),
              QStringLiteral("1899/12/29 18:00:00.000"));
}

TEST(CalcBases, WriteAndReadDigitsUpToSixteen)
{
    EXPECT_EQ(IntToBase(255, 16), QStringLiteral("FF"));
    EXPECT_EQ(IntToBase(5, 2), QStringLiteral("101"));
    EXPECT_EQ(IntToBase(0, 10), QStringLiteral("0"));
    EXPECT_EQ(IntToBase(-10, 2), QStringLiteral("-1010"));
    // The smallest qint32 has no positive counterpart in its own type, so the digits must come
    // from a wider or unsigned magnitude: 2^31 is a 1 and 31 zeros.
    EXPECT_EQ(IntToBase(std::numeric_limits<qint32>::min(), 2),
              u'-' + QString(QChar(u'1')) + QString(31, u'0'));
    // Bases outside 2 to 16 give an empty text, which no valid call returns, as even 0 is written
    // as "0".
    EXPECT_EQ(IntToBase(7, 17), QString());
    EXPECT_EQ(IntToBase(7, 1), QString());

    EXPECT_EQ(BaseToInt(QStringLiteral("ff"), 16), 255);
    EXPECT_EQ(BaseToInt(QStringLiteral("00"), 2), 0);
    // -1 marks a failure. G is no digit in any supported base and fails, but a digit too large for
    // the chosen base does not: "12" in base 2 is 1*2 + 2 = 4, and "9" in base 2 is 9.
    EXPECT_EQ(BaseToInt(QStringLiteral("G1"), 16), -1);
    EXPECT_EQ(BaseToInt(QStringLiteral("9"), 2), 9);
    EXPECT_EQ(BaseToInt(QStringLiteral("12"), 2), 4);
    EXPECT_EQ(BaseToInt(QStringLiteral("7FFFFFFF"), 16), std::numeric_limits<qint32>::max());
    // One above the largest qint32 fails. The limit goes by value, not by length: a 1 with 40
    // zeros behind it is too large, while a 1 behind a long row of zeros is still 1.
    EXPECT_EQ(BaseToInt(QStringLiteral("80000000"), 16), -1);
    EXPECT_EQ(BaseToInt(QStringLiteral("1") + QString(40, u'0'), 16), -1);
    EXPECT_EQ(BaseToInt(QStringLiteral("000000000000000000000000000000000000000001"), 16), 1);
    EXPECT_EQ(BaseToInt(QStringLiteral("1"), 17), -1);
}

// ---- Parser ----

TEST(CalcBracketing, GivesEveryArgumentItsOwnParentheses)
{
    // In a call with several arguments each comma becomes "),(" and the list gains one more pair
    // of parentheses, at every nesting level. A call with a single argument stays as it is, and
    // commas or parentheses inside a quoted text are left alone. A comma outside any call is
    // replaced too, which leaves the parentheses unbalanced; that is how 1,2 ends as "Invalid
    // formula (..)" in the parser table.
    const std::pair<const char *, const char *> cases[] = {
        {"copy(s,2,3)", "copy((s),(2),(3))"},
        {"f(a,g(b,c))", "f((a),(g((b),(c))))"},
        {"copy(s,pos(t,s),2)", "copy((s),(pos((t),(s))),(2))"},
        {"f(a,(1+g(b,c))*2)", "f((a),((1+g((b),(c)))*2))"},
        {"f(\"a,(\",b)", "f((\"a,(\"),(b))"},
        {"sin(x)+1", "sin(x)+1"},
        {"1,2", "1),(2"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(TCalcul::BracketArguments(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

class Parser : public EngineTest {};
TEST_P(Parser, Evaluates)
{
    check(GetParam());
}
// Precedence is the engine's own, not the usual one. Powers go left to right, so 2^3^2 is 8^2 =
// 64. A minus before a name applies after the power: -x^2 is -10040.04. The minus splits before
// the comparison, so x > 0-1 is (x > 0) - 1 = 0 and x > -1 leaves ">" without its right operand;
// parentheses around the negative number avoid this. A semicolon yields its right side and binds
// tighter than plus: 1+1;2 is 1 + 2 = 3.
INSTANTIATE_TEST_SUITE_P(
    Table, Parser,
    ::testing::Values(
        Case{"1 + 2 * 3", "7", nullptr}, Case{"1 + 1 = 2", "1", nullptr},
        Case{"a > 1 and b < 2", "1", nullptr}, Case{"-x * 3", "-300.6", nullptr},
        Case{"1 - -2 * 3", "7", nullptr}, Case{"-x^2", "-10040.04", nullptr},
        Case{"2^3^2", "64", nullptr}, Case{"", nullptr, "? operand "},
        Case{" ; ;", nullptr, "? operand "}, Case{"1;", "1", nullptr}, Case{"1;2", "2", nullptr},
        Case{"1+1;2", "3", nullptr}, Case{"(-3)", "-3", nullptr}, Case{"2^(-1)", "0.5", nullptr},
        Case{"2^(1+1)", nullptr, "invalid formule"}, Case{"x > (-1)", "1", nullptr},
        Case{"x > (0-1)", "1", nullptr}, Case{"x > -1", nullptr, "? operand "},
        Case{"x > 0-1", "0", nullptr}, Case{"copy(s, 1+1, 2)", "\"el\"", nullptr},
        Case{"1+", nullptr, "? operand "}, Case{"2*-3", nullptr, "? operand "},
        Case{"sin()", nullptr, "? operand "}, Case{"2 (3)", nullptr, "Invalid expression"},
        Case{"2^-1", nullptr, "Invalid values"}, Case{"^2", nullptr, "invalid formule"},
        Case{"^(2)", nullptr, "Invalid formula (..)"},
        Case{"(1+2", nullptr, "Invalid formula (..)"},
        Case{"1+2)", nullptr, "Invalid formula (..)"}, Case{"1,2", nullptr, "Invalid formula (..)"},
        Case{"+5", "5", nullptr}, Case{"-+5", "-5", nullptr}, Case{"+-5", nullptr, "? operand "},
        Case{"2^a", "2", nullptr}, Case{"(2)^(3)", "8", nullptr}, Case{"2^\"3\"", "8", nullptr},
        Case{"((((1))))", "1", nullptr}));

// Guards the variable list against leftovers: no entry containing "@@" may remain after an
// evaluation, whether the parse failed or the assignment was skipped.
TEST_F(EngineTest, AFailedParseLeavesNoAssignmentBehind)
{
    evaluate(QStringLiteral("(k:=5"));
    EXPECT_EQ(engine.ErrorText(), QStringLiteral("Invalid formula (..)"));
    EXPECT_FALSE(engine.GetVariables().contains(QStringLiteral("@@")));
    // A leftover from the failed formula could hand this assignment the old 5 instead of 7.
    EXPECT_EQ(evaluate(QStringLiteral("k:=7;k")), QStringLiteral("7"));
    // Nor does an assignment that was never reached.
    EXPECT_EQ(evaluate(QStringLiteral("1 or k:=9")), QStringLiteral("1"));
    // The left side of "or" was already true, so k:=9 was not carried out; this fresh assignment
    // must still find its own formula and give 8.
    EXPECT_EQ(evaluate(QStringLiteral("k:=8;k")), QStringLiteral("8"));
    EXPECT_FALSE(engine.GetVariables().contains(QStringLiteral("@@")));
}

// ---- Evaluator ----

class Evaluator : public EngineTest {};
TEST_P(Evaluator, Evaluates)
{
    check(GetParam());
}
// A zero or nearly zero divisor gives 0 for "/", and div by 0 gives 0 too, but mod 0 is an error.
// Division truncates towards zero and mod takes the dividend's sign: -3*2 + -1 = -7. Where a whole
// number is needed, a value a hair below it counts as that number: position 2.9999999 is 3, the
// letter c, while 2.5 is cut to 2, the letter b. Results that are no real number or overflow fail.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, Evaluator,
    ::testing::Values(
        Case{"1/0", "0", nullptr}, Case{"5/0.000000001", "0", nullptr},
        Case{"7 div 0", "0", nullptr}, Case{"7 mod 0", nullptr, "invalid formule"},
        Case{"-7 div 2", "-3", nullptr}, Case{"-7 mod 2", "-1", nullptr},
        Case{"copy(w,2.9999999,1)", "\"c\"", nullptr}, Case{"copy(w,2.5,1)", "\"b\"", nullptr},
        Case{"copy(w,-2.5,1)", "\"a\"", nullptr}, Case{"2^10", "1024", nullptr},
        Case{"(-2)^3", "-8", nullptr}, Case{"0^0", "1", nullptr},
        Case{"(-8)^(1/3)", nullptr, "invalid formule"}, Case{"2^0.5", "1.414213562373", nullptr},
        Case{"(-2)^0.5", nullptr, "invalid formule"}, Case{"0^(-1)", nullptr, "invalid formule"},
        Case{"2^(-2)", "0.25", nullptr}, Case{"(-2)^(-3)", "-0.125", nullptr},
        Case{"10^4000*10^4000", nullptr, "invalid formule"},
        Case{"1.0000001^2147483647 > 1", "1", nullptr},
        Case{"99999999999999999999 div 1", nullptr, "invalid formule"}, Case{"-(0)", "0", nullptr},
        Case{"--1", nullptr, "? operand "}));
// "and" and "or" stop early, so an unknown name on the right fails just when it is reached.
// Equality goes by the operands' text, so 1 = 1.0 is false, while ordering compares numbers where
// both sides hold one: n10 < n9 is false although "10" sorts before "9" as text. A quoted pattern
// makes the result a text, hence "1" in quotes. The last two rows check that an error inside a
// comparison is reported and not compared as if it were a value.
INSTANTIATE_TEST_SUITE_P(
    Logic, Evaluator,
    ::testing::Values(Case{"0.5 and 1", "0", nullptr}, Case{"2 or 0", "1", nullptr},
                      Case{"0 or zz", nullptr, "Unknown variable:zz"},
                      Case{"1 or zz", "1", nullptr}, Case{"0 and zz", "0", nullptr},
                      Case{"not(0.5)", "1", nullptr}, Case{"not(1)", "0", nullptr},
                      Case{"logic(0.99999995)", "1", nullptr}, Case{"logic(0.5)", "0", nullptr},
                      Case{"s < t", "1", nullptr}, Case{"y < x", "0", nullptr},
                      Case{"n10 < n9", "0", nullptr}, Case{"s >= t", "0", nullptr},
                      Case{"s <= s", "1", nullptr}, Case{"1 = 1.0", "0", nullptr},
                      Case{"2*3 = 6", "1", nullptr}, Case{"s <> t", "1", nullptr},
                      Case{"\"a\" = \"a\"", "1", nullptr}, Case{"s like p", "1", nullptr},
                      Case{"s wildcard q", "1", nullptr}, Case{"s like \"h_l%\"", "\"1\"", nullptr},
                      Case{"s wildcard \"*L?O\"", "\"1\"", nullptr},
                      Case{"s wildcard \"[a-g]*\"", "\"0\"", nullptr},
                      Case{"s wildcard \"[!a-g]*\"", "\"1\"", nullptr},
                      Case{"s wildcard \"[gh]ello\"", "\"1\"", nullptr},
                      Case{"s wildcard \"h*x\"", "\"0\"", nullptr},
                      Case{"s wildcard \"[a-\"", nullptr, "invalid formule"},
                      Case{"(s wildcard \"[a-\") < 1", nullptr, "invalid formule"},
                      Case{"sqrt(-1) < 1", nullptr, "invalid formule"}));
// sign treats a narrow band around zero as 0, and the band is wider on the negative side:
// 0.00000002 gives 1, -0.00000005 still gives 0. numeric drops blanks and accepts a decimal comma.
// numbase pulls a base outside 2 to 16 to the nearer limit, where IntToBase would return nothing.
// basenum gives an empty result for zero as well as for unreadable digits. In the nested maxval
// the inner call gives 3, (1+3)*2 is 8, and 8 beats 1.
INSTANTIATE_TEST_SUITE_P(
    Numbers, Evaluator,
    ::testing::Values(
        Case{"ctg(0)", nullptr, "invalid formule"}, Case{"ctg(1)", "0.642092615934", nullptr},
        Case{"sign(0.00000001)", "0", nullptr}, Case{"sign(-0.00000005)", "0", nullptr},
        Case{"sign(-0.0000002)", "-1", nullptr}, Case{"sign(0.00000002)", "1", nullptr},
        Case{"cos(0)+sin(0)+tg(0)", "1", nullptr}, Case{"abs(-3)", "3", nullptr},
        Case{"sqrt(16)", "4", nullptr}, Case{"sqrt(-1)", nullptr, "invalid formule"},
        Case{"ln(exp(2))", "2", nullptr}, Case{"ln(0)", nullptr, "invalid formule"},
        Case{"exp(1)", "2.718281828459", nullptr}, Case{"exp(20000)", nullptr, "invalid formule"},
        Case{"arcsin(1)*2-arccos(-1)", "0", nullptr}, Case{"arcsin(2)", nullptr, "invalid formule"},
        Case{"arctg(1)", "0.785398163397", nullptr}, Case{"arcctg(1)", "0.785398163397", nullptr},
        Case{"sh(1)", "1.175201193644", nullptr}, Case{"ch(0)", "1", nullptr},
        Case{"th(0)", "0", nullptr}, Case{"cth(0)", nullptr, "invalid formule"},
        Case{"th(1000)", "1", nullptr}, Case{"frac(-2.5)", "-0.5", nullptr},
        Case{"trunc(-2.5)", "-2", nullptr}, Case{"numeric(\" 1 000,5 \")", "1000.5", nullptr},
        Case{"maxval(3,7,5)", "7", nullptr}, Case{"minval(3,-7,5)", "-7", nullptr},
        Case{"sumval(1,2,3,4,5,6,7)", "28", nullptr}, Case{"avgval(1,2)", "1.5", nullptr},
        Case{"maxval(1,(1+maxval(2,3))*2)", "8", nullptr},
        Case{"maxval(1,\"x\")", nullptr, "Error, convert to numeric value:x"},
        Case{"numbase(255,16)", "\"FF\"", nullptr}, Case{"numbase(5,1)", "\"101\"", nullptr},
        Case{"numbase(255,99)", "\"FF\"", nullptr}, Case{"numbase(-5,2)", "\"-101\"", nullptr},
        Case{"numbase(3000000000,2)", nullptr, "invalid formule"},
        Case{"basenum(numbase(255,16),16)", "255", nullptr}, Case{"basenum(0,2)", "", nullptr},
        Case{"basenum(\"zz\",16)", "", nullptr}));
// Positions count from 1, and copyto includes its end position. Out-of-range positions are pulled
// into the text by copy and insert, but delete(w,0,3) changes nothing. replace ignores letter case
// unless its fifth argument is 0, and a fourth argument of 0 limits it to the first match. char
// wraps at 256, so 321 is 65, the letter A; codes are those of Windows-1250, so a character
// outside that set has no ascii value. delete hands out its text without quotes. copy ignores a
// fourth and fifth argument but fails with six.
INSTANTIATE_TEST_SUITE_P(
    Texts, Evaluator,
    ::testing::Values(
        Case{"copy(w,2,3)", "\"bcd\"", nullptr}, Case{"copy(w,0,2)", "\"ab\"", nullptr},
        Case{"copy(w,7)", "\"\"", nullptr}, Case{"copy(w,3)", "\"cdef\"", nullptr},
        Case{"copy(w,2,0)", "\"\"", nullptr}, Case{"copyto(w,2,4)", "\"bcd\"", nullptr},
        Case{"copyto(w,4,2)", "\"\"", nullptr}, Case{"copyto(w,5)", "\"ef\"", nullptr},
        Case{"pos(char(99),w)", "3", nullptr}, Case{"pos(\"\",w)", "0", nullptr},
        Case{"pos(\"x\",w)", "0", nullptr}, Case{"delete(w,2,3)", "aef", nullptr},
        Case{"delete(w,0,3)", "abcdef", nullptr}, Case{"delete(w,3)", "ab", nullptr},
        Case{"insert(w,v,99)", "\"abcdefAZ\"", nullptr},
        Case{"insert(w,v,-3)", "\"AZabcdef\"", nullptr},
        Case{"insert(empty,v,5)", "\"AZ\"", nullptr},
        Case{"replace(v,char(97),s)", "\"helloZ\"", nullptr},
        Case{"replace(v,char(97),s,1,0)", "\"AZ\"", nullptr},
        Case{"replace(\"aXa\",\"a\",\"b\",0)", "\"bXa\"", nullptr},
        Case{"replace(s,\"\",\"x\")", "\"hello\"", nullptr}, Case{"copy(u,1,2)", "\"ab\"", nullptr},
        Case{"iff(1,2,3)", "\"2\"", nullptr}, Case{"iff(2,2,3)", "\"3\"", nullptr},
        Case{"length(s)", "5", nullptr}, Case{"s || t", "\"helloxyz\"", nullptr},
        Case{"s | 1", "\"hello1\"", nullptr}, Case{"trim(u) || \"|\"", "\"ab|\"", nullptr},
        Case{"trimleft(u) || \"|\"", "\"ab  |\"", nullptr},
        Case{"trimright(u) || \"|\"", "\"  ab|\"", nullptr},
        Case{"upper(\"čaj\") || lower(\"ŽÍ\")", "\"ČAJží\"", nullptr},
        Case{"char(65) || char(138) || char(321)", "\"AŠA\"", nullptr},
        Case{"ascii(\"Š\")", "138", nullptr}, Case{"ascii(\"\")", "", nullptr},
        Case{"ascii(\"€\")", "128", nullptr}, Case{"ascii(\"字\")", nullptr, "invalid formule"},
        Case{"string(1+1)", "\"2\"", nullptr},
        Case{"delete(w,2,3)+0", nullptr, "Error, convert to numeric value:aef"},
        Case{"copy(w)", nullptr, "Not enough params"},
        Case{"replace(w,\"a\")", nullptr, "Not enough params"},
        Case{"copy(w,1,2,3,4)", "\"ab\"", nullptr},
        Case{"copy(w,1,2,3,4,5)", nullptr, "invalid formule"},
        Case{"copy(w,1,copy(w,1,2,3,4,5))", nullptr, "invalid formule"},
        Case{"sin(1,2)", nullptr, "invalid formule"}, Case{"(1,2)", nullptr, "invalid formule"},
        Case{"copy(w,(1,2))", nullptr, "invalid formule"}));
// 10 February 2004 was a Tuesday, day 2. Day 40 of December 9999 still converts, to 9 days past
// the last day that can be written, yet a year of 99999 fails. existvar takes the name as a text:
// existvar(s) looks for a variable called hello. An eval or assigned formula that fails gives an
// empty value and no error. In the last row z1 starts at 1: (1 + 1) * 10 = 20.
INSTANTIATE_TEST_SUITE_P(
    DatesAndVariables, Evaluator,
    ::testing::Values(
        Case{"weekday(\"2004/02/10\")", "2", nullptr},
        Case{"lastday(strtostamp(\"2004/02/10\"))", "29", nullptr},
        Case{"stamptodatestr(strtostamp(\"2004/02/10\")+1)", "\"2004/02/11\"", nullptr},
        Case{"strtostamp(\"2004/02/10 12:00\")", "38027.5", nullptr},
        Case{"stamptostr(38027.75)", "\"2004/02/10 18:00:00.000\"", nullptr},
        Case{"stamptotimestr(0.5)", "\"12:00:00.000\"", nullptr},
        Case{"year(\"2004/02/10 13:14:15\")*10000+month(\"2004/02/10\")*100+day(\"2004/2/10\")",
             "20040210", nullptr},
        Case{"hour(\"2004/02/10 13:14:15\")*10000+minute(\"13:14:15\")*100+sec(\"13:14:15\")",
             "131415", nullptr},
        Case{"stamptodatestr(9999999)", nullptr, "invalid formule"},
        Case{"lastday(9999999)", nullptr, "invalid formule"},
        Case{"strtostamp(\"9999/12/40\")", "2958474", nullptr},
        Case{"year(\"99999\")", nullptr, "invalid formule"}, Case{"existvar(\"s\")", "1", nullptr},
        Case{"existvar(s)", "0", nullptr}, Case{"a:=1; b:=a+1; a+b", "3", nullptr},
        Case{"eval(f1)", "4.675044272271", nullptr}, Case{"eval(f2)", "\"helloxyz\"", nullptr},
        Case{"eval(\"[2*3]\")", "6", nullptr}, Case{"eval(\"1+\")", "", nullptr},
        Case{"r:=s;r", "hello", nullptr}, Case{"r:=1+;r", "", nullptr},
        Case{"z1:=z1+1;z1:=z1*10;z1", "20", nullptr}));

TEST_F(EngineTest, AssignmentsAndFreevarChangeTheVariableList)
{
    engine.SetVariables(QStringLiteral("x=1\r\ns=\"hello\""));
    EXPECT_EQ(evaluate(QStringLiteral("x:=x+1")), QStringLiteral("2"));
    EXPECT_TRUE(engine.GetVariables().startsWith(QStringLiteral("x=2\r\n")));
    // The semicolon inside the quotes belongs to the text; splitting there would cut the assigned
    // value in two.
    EXPECT_EQ(evaluate(QStringLiteral("g:=\"a;b\";g")), QStringLiteral("\"a;b\""));
    EXPECT_TRUE(engine.GetVariables().contains(QStringLiteral("\r\ng=\"a;b\"")));
    // 1 says that a variable was removed, 0 that there was none of that name.
    EXPECT_EQ(evaluate(QStringLiteral("freevar(\"s\")")), QStringLiteral("1"));
    EXPECT_EQ(evaluate(QStringLiteral("freevar(\"s\")")), QStringLiteral("0"));
    EXPECT_FALSE(engine.GetVariables().contains(QStringLiteral("hello")));
    // What an eval's formula changes stays in its own copy.
    EXPECT_EQ(evaluate(QStringLiteral("eval(\"x:=5\");x")), QStringLiteral("\"2\""));
    // A side of a comparison of texts is evaluated once, so its assignment finds its formula.
    EXPECT_EQ(evaluate(QStringLiteral("\"a\" > g:=2")), QStringLiteral("1"));
    // The changes before an error are kept.
    evaluate(QStringLiteral("x:=7;zz"));
    EXPECT_EQ(engine.ErrorText(), QStringLiteral("Unknown variable:zz"));
    EXPECT_TRUE(engine.GetVariables().startsWith(QStringLiteral("x=7\r\n")));
}

// ---- Bad input ----

TEST_F(EngineTest, FormulasThatWouldNeverEndFailAsInvalid)
{
    // f evaluates itself without end. g starts two evaluations at each level, so a limit on depth
    // alone would still allow an exponential number of them.
    engine.SetVariables(QStringLiteral("f=[eval(f)]\r\ng=[eval(g)||eval(g)]\r\nw=\"ab\""));
    // Each formula strains a different resource: recursion through eval, chained assignments,
    // nested parentheses, long operator chains, nested calls, and texts that grow. Doubling w 40
    // times would ask for 2 * 2^40 characters, and the three replaces would turn 2000 characters
    // into 2000 * 10^3 = 2,000,000.
    const QString endless[] = {
        QStringLiteral("eval(f)"),
        QStringLiteral("eval(g)"),
        QStringLiteral("a:=") + QStringLiteral("b:=").repeated(80) + u'1',
        QString(5000, u'(') + u'1' + QString(5000, u')'),
        QStringLiteral("1") + QStringLiteral("+1").repeated(20000),
        QStringLiteral("sin(").repeated(3000) + u'1' + QString(3000, u')'),
        QStringLiteral("w:=w||w;").repeated(40) + u'w',
        QStringLiteral("replace(replace(replace(\"") + QString(2000, u'a') +
            QStringLiteral("\",\"a\",\"aaaaaaaaaa\"),\"a\",\"aaaaaaaaaa\"),\"a\",\"aaaaaaaaaa\")"),
    };
    // The same engine takes all the formulas in turn, so each must fail with a plain error text
    // and leave the engine able to go on.
    for (const QString &formula : endless) {
        evaluate(formula);
        EXPECT_EQ(engine.ErrorText(), QStringLiteral("invalid formule"))
            << qPrintable(formula.left(40));
    }
    // The limits leave ordinary long formulas alone; the doublings above left w long.
    engine.SetVariables(QStringLiteral("w=\"ab\""));
    // These bound the limits from below: 400 additions and 200 nested parentheses must still work,
    // so a limit cannot be lowered past them.
    EXPECT_EQ(evaluate(QStringLiteral("1") + QStringLiteral("+1").repeated(400)),
              QStringLiteral("401"));
    EXPECT_EQ(evaluate(QString(200, u'(') + u'1' + QString(200, u')')), QStringLiteral("1"));
    // Two characters doubled 15 times: 2 * 2^15 = 65536.
    EXPECT_EQ(evaluate(QStringLiteral("w:=w||w;").repeated(15) + QStringLiteral("length(w)")),
              QStringLiteral("65536"));
    // A chain of comparisons of texts evaluates each side once.
    EXPECT_EQ(evaluate(QStringLiteral("\"a\"") + QStringLiteral(">\"a\"").repeated(40)),
              QStringLiteral("0"));
}

// Random bytes and random soups of the engine's own tokens must always come back.
TEST_F(EngineTest, AnyTextComesBack)
{
    // The fixed seed makes every run try the same formulas, so a failure can be repeated. The
    // numbers are reduced with % and not with a standard distribution, whose output may differ
    // between library implementations.
    std::mt19937 random(20240517);
    // Fragments, not whole expressions: calls are left open, quotes and brackets unpaired and
    // values out of range, so that joining them at random reaches the parser's and the functions'
    // edge cases.
    const char *const pieces[] = {
        "(",
        ")",
        "+",
        "-",
        "*",
        "/",
        "^",
        "=",
        "<",
        "<=",
        ">",
        ">=",
        "<>",
        "|",
        "||",
        ",",
        ";",
        "\"",
        "\"\"",
        "'",
        ":=",
        "[",
        "]",
        "%",
        "_",
        "*",
        "?",
        " ",
        "1",
        "0",
        "-1",
        "2.5",
        "1e3",
        "1e999",
        "x",
        "s",
        "w",
        "f1",
        "f2",
        "a:=",
        "b:=",
        " and ",
        " or ",
        " div ",
        " mod ",
        " like ",
        " wildcard ",
        "sin(",
        "sqrt(",
        "ln(",
        "eval(",
        "copy(",
        "replace(",
        "maxval(",
        "iff(",
        "numbase(",
        "basenum(",
        "char(",
        "ascii(",
        "upper(",
        "stamptostr(",
        "strtostamp(",
        "weekday(",
        "lastday(",
        "freevar(",
        "existvar(",
        "delete(",
        "insert(",
        "pos(",
        "date",
        "now",
        "time",
        "\"2004/02/30 25:61\"",
        "\"[a-\"",
        "\"*?*?*\"",
    };
    // Even rounds use raw bytes, odd rounds use token soups. The variables are not reset between
    // rounds, so assignments and freevar calls from one round affect later ones.
    for (int i = 0; i < 4000; ++i) {
        QString formula;
        if (i % 2 == 0) {
            QByteArray bytes;
            // The length is drawn once, before the first byte, and may be 0, which tests the empty
            // formula as well.
            for (int n = int(random() % 60); n > 0; --n)
                bytes.append(char(random() % 256));
            formula = Cp1250::decode(bytes);
        } else {
            for (int n = int(random() % 40); n > 0; --n)
                formula += QString::fromUtf8(pieces[random() % std::size(pieces)]);
        }
        engine.Expression = formula;
        const QString result = engine.Evaluate();
        // Either a result of the kind told or an error with its text, never both or neither.
        if (engine.ErrorFlag()) {
            EXPECT_EQ(result, QString()) << formula.toStdString();
            EXPECT_FALSE(engine.ErrorText().isEmpty()) << formula.toStdString();
        } else {
            EXPECT_EQ(engine.ErrorText(), QString()) << formula.toStdString();
            // Kind 2 and surrounding quotes must go together in both directions: a text of kind 2
            // without quotes fails here, and so does a quoted result of another kind.
            EXPECT_EQ(engine.ResultKind() == 2, result.startsWith(u'"') && result.endsWith(u'"'))
                << formula.toStdString() << " gave " << result.toStdString();
        }
        // Whatever happened, the engine answers the next formula afresh.
        engine.Expression = QStringLiteral("1+1");
        // Proves that the error flag and any half-finished parse are cleared by the next
        // evaluation.
        EXPECT_EQ(engine.Evaluate(), QStringLiteral("2")) << formula.toStdString();
        EXPECT_FALSE(engine.ErrorFlag()) << formula.toStdString();
    }
}

} // namespace
