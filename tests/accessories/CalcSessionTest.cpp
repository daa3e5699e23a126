/*
 * Feeds formula texts to a calculator session and checks the display, the error box and the answer
 * kept for the next formula. Calls within a test build on one another: the display from one
 * evaluation is handed to the next as the text to keep if the engine fails. Each test makes its
 * own session, so variables, answer and memory start fresh.
 */
#include "accessories/CalcSession.h"

#include <gtest/gtest.h>

using Box = CalcSession::Outcome::Box;

TEST(CalcSession, EvaluatesAndKeepsTheLastAnswer)
{
    CalcSession session;
    CalcSession::Outcome o = session.evaluate(QStringLiteral("2*3"), QStringLiteral("0"));
    EXPECT_EQ(o.box, Box::None);
    EXPECT_EQ(o.display, QStringLiteral("6"));
    EXPECT_EQ(session.answer(), QStringLiteral("6"));

    // An engine error keeps the display and the answer.
    o = session.evaluate(QStringLiteral("1+"), o.display);
    EXPECT_EQ(o.box, Box::EngineError);
    EXPECT_EQ(o.engineError, QStringLiteral("? operand "));
    EXPECT_EQ(o.display, QStringLiteral("6"));
    EXPECT_EQ(session.CalcAnswer, 6);

    // A text is no number to go on with.
    o = session.evaluate(QStringLiteral("s || t"), o.display);
    // Unlike the failed formula above, a text result drops both the display and the kept answer to
    // 0.
    EXPECT_EQ(o.box, Box::UnknownOperation);
    EXPECT_EQ(o.display, QStringLiteral("0"));
    EXPECT_EQ(session.CalcAnswer, 0);
    EXPECT_EQ(session.answer(), QStringLiteral("0"));

    // The display writes out 21 digits, while the answer text is 1E20. The next formula starts
    // with that text, so it must read back as a number: 1E20/10^19 = 10.
    o = session.evaluate(QStringLiteral("10^20"), o.display);
    EXPECT_EQ(o.display, QStringLiteral("100000000000000000000"));
    EXPECT_EQ(session.answer(), QStringLiteral("1E20"));
    EXPECT_EQ(session.evaluate(session.answer() + QStringLiteral("/10^19"), o.display).display,
              QStringLiteral("10"));
}

TEST(CalcSession, AssignedVariablesStay)
{
    CalcSession session;
    session.evaluate(QStringLiteral("k:=5"), QStringLiteral("0"));
    EXPECT_EQ(session.evaluate(QStringLiteral("k*2"), QStringLiteral("5")).display,
              QStringLiteral("10"));
    EXPECT_TRUE(session.Vars.contains(QStringLiteral("\r\nk=5")));
}

TEST(CalcSession, AValueWithALineBreakIsNotAssigned)
{
    CalcSession session;
    // The value is x, CR, LF and @@y=[99]. Among variables kept as lines of one text its tail
    // could pass for an entry of y, so the refused assignment must leave no q behind.
    const CalcSession::Outcome o = session.evaluate(
        QStringLiteral("q:=\"x\"||char(13)||char(10)||\"@@y=[99]\""), QStringLiteral("0"));
    EXPECT_EQ(o.box, Box::EngineError);
    EXPECT_EQ(o.engineError, QStringLiteral("invalid formule"));
    EXPECT_EQ(session.evaluate(QStringLiteral("y:=1;y"), o.display).display, QStringLiteral("1"));
    EXPECT_EQ(session.evaluate(QStringLiteral("existvar(\"q\")"), o.display).display,
              QStringLiteral("0"));
}

TEST(CalcSession, MemoryKeepsOneValueThatIsNotZero)
{
    CalcSession session;
    EXPECT_FALSE(session.store(QStringLiteral("0")));
    EXPECT_EQ(session.recalled(), QString());
    const QString third = session.evaluate(QStringLiteral("1/3"), QStringLiteral("0")).display;
    EXPECT_EQ(third, QStringLiteral("0.333333333333"));
    EXPECT_TRUE(session.store(third));
    // The hint has a decimal comma, while the recalled text keeps the point that formulas use.
    EXPECT_EQ(session.memoryHint(), QStringLiteral("M: 0,333333333333"));
    EXPECT_EQ(session.recalled(), QStringLiteral("0.333333333333"));
    session.clearMemory();
    EXPECT_EQ(session.recalled(), QString());
}
