/*
 * Operates the calculator window as a user would, with key presses and mouse clicks on child
 * widgets found by object name, and checks the formula line, the display, the memory and the
 * messages. Messages go to a FakePrompter, which records them in order, so a test can check their
 * kind and text or that none came. The main formula, the conversion panel and the constants panel
 * each have their own edit line; a panel hands its result to the main formula at the remembered
 * caret. Other tests query the number tables directly and switch the window's language.
 */
#include "accessories/windows/uCalculator.h"
#include "localisation/LanguageTables.h"
#include "localisation/widgets/WindowTexts.h"

#include "state/ProgramState.h"
#include "platform/widgets/FlatButton.h"
#include "support/FakePrompter.h"
#include "support/Messages.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

class CalculatorTest : public ::testing::Test {
protected:
    // The window has to be active before a test sends keys or asks for the focus, as no widget of
    // an inactive window has it. A failed ASSERT in SetUp keeps the test body from running.
    void SetUp() override
    {
        state.messages = englishMessages();
        applyWindowTexts(&window, languageTable(Jazyk_anglicky));
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Finds a widget by object name and type, so it works in any language. ASSERT cannot be used
    // in a function that returns a value; a wrong name is therefore reported here, and the caller
    // still receives the null pointer.
    template <typename T = QLineEdit> T *child(const char *name)
    {
        T *c = window.findChild<T *>(QString::fromLatin1(name));
        EXPECT_TRUE(c) << name;
        return c;
    }
    QLineEdit *formula() { return child("txtPriklad"); }
    QString display() { return child<QLabel>("stVysledok")->text(); }
    void press(const char *key) { QTest::mouseClick(child<FlatButton>(key), Qt::LeftButton); }
    // Sets the text directly, past the filter for typed keys, so names and letters can be
    // evaluated although they cannot be typed. It calls the slot instead of clicking, which leaves
    // the focus alone.
    void evaluate(const char *text)
    {
        formula()->setText(QString::fromUtf8(text));
        window.cRovnasaClick();
    }

    // The window is constructed with references to the state and the prompter, so both must be
    // declared before it: members are built in this order and destroyed in reverse.
    ProgramState state;
    FakePrompter prompter;
    TformCalculator window{state, prompter};
};

TEST_F(CalculatorTest, TheFormulaTakesDigitsAndOperatorsFromTheKeyboard)
{
    QLineEdit *f = formula();
    QTest::keyClicks(f, QStringLiteral("2a+bx3,^!"));
    // Letters, the comma, "^" and "!" are dropped while typing; 2, + and 3 remain.
    EXPECT_EQ(f->text(), QStringLiteral("2+3"));
    // The point key and the keypad's decimal key insert a point.
    QTest::keyClick(f, Qt::Key_Period);
    QTest::keyClick(f, Qt::Key_Comma, Qt::KeypadModifier);
    QTest::keyClicks(f, QStringLiteral("5*(1-2)/4"));
    // The filter looks at single keys, not at the formula, so two points in a row are accepted.
    EXPECT_EQ(f->text(), QStringLiteral("2+3..5*(1-2)/4"));
    QTest::keyClick(f, Qt::Key_Backspace);
    QTest::keyClick(f, Qt::Key_Home);
    QTest::keyClick(f, Qt::Key_Delete);
    EXPECT_EQ(f->text(), QStringLiteral("+3..5*(1-2)/"));

    // The space bar selects the whole formula.
    QTest::keyClick(f, Qt::Key_Space);
    EXPECT_EQ(f->selectedText(), f->text());

    f->setText(QStringLiteral("2*3"));
    QTest::keyClick(f, Qt::Key_Return);
    EXPECT_EQ(display(), QStringLiteral("6"));
    EXPECT_TRUE(prompter.shown.isEmpty());

    // Enter does nothing in an empty formula, the "=" key evaluates it all the same.
    f->clear();
    QTest::keyClick(f, Qt::Key_Enter);
    EXPECT_TRUE(prompter.shown.isEmpty());
    press("cRovnasa");
    // An engine error arrives as a Plain message with the engine's own text, and the display keeps
    // the last good result.
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].kind, Prompter::Kind::Plain);
    EXPECT_EQ(prompter.shown[0].text, QStringLiteral("? operand "));
    EXPECT_EQ(display(), QStringLiteral("6"));
}

TEST_F(CalculatorTest, KeysInsertAtTheCaretOrOverTheSelection)
{
    QLineEdit *f = formula();
    f->setText(QStringLiteral("1+2"));
    f->setCursorPosition(1);
    press("cSin");
    press("cPI");
    EXPECT_EQ(f->text(), QStringLiteral("1Sin(3.14159+2"));
    // "1" is followed by the 4 characters of "Sin(" and the 7 of the number, so the caret ends at
    // 1 + 4 + 7 = 12, ready for the next key.
    EXPECT_EQ(f->cursorPosition(), 12);
    EXPECT_TRUE(f->hasFocus());
    // Selects the 11 characters just inserted, so the next key replaces them.
    f->setSelection(1, 11);
    press("cX2");
    EXPECT_EQ(f->text(), QStringLiteral("1^2+2"));
    // Deletes backwards from the caret, which stands behind "^2"; two presses restore 1+2.
    press("cDEL");
    press("cDEL");
    EXPECT_EQ(f->text(), QStringLiteral("1+2"));
    f->setSelection(0, 2);
    press("cDEL");
    EXPECT_EQ(f->text(), QStringLiteral("2"));
    EXPECT_EQ(f->cursorPosition(), 0);
    // With the caret at the start there is nothing before it to delete, and the text stays.
    press("cDEL");
    EXPECT_EQ(f->text(), QStringLiteral("2"));
    press("cC");
    EXPECT_EQ(f->text(), QString());
}

TEST_F(CalculatorTest, ResultsThatAreNoNumbersAndEngineErrors)
{
    // The formula is valid for the engine, but its result is a text. The window shows numbers, so
    // it reports an Error of its own and leaves display and last answer at 0.
    evaluate("s || t");
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].kind, Prompter::Kind::Error);
    EXPECT_EQ(prompter.shown[0].text, QStringLiteral("Unknow operation."));
    EXPECT_EQ(display(), QStringLiteral("0"));
    EXPECT_EQ(window.session().CalcAnswer, 0);

    evaluate("7");
    evaluate("1+");
    EXPECT_EQ(prompter.last(), QStringLiteral("? operand "));
    EXPECT_EQ(display(), QStringLiteral("7"));
    EXPECT_EQ(window.session().CalcAnswer, 7);

    // The message follows the language setting at the moment of evaluation; neither the window's
    // texts nor state.messages are changed here.
    state.settings.Jazyk = Jazyk_slovensky;
    evaluate("s || t");
    EXPECT_EQ(prompter.last(), QStringLiteral("Neznáma operácia."));
}

TEST_F(CalculatorTest, MemoryAndLastAnswer)
{
    auto *mark = child<QLabel>("lblMemory");
    auto *store = child<FlatButton>("cM");
    // A display of 0 stores nothing.
    press("cM");
    EXPECT_FALSE(mark->isVisible());
    EXPECT_TRUE(store->isEnabled());
    press("cMR");
    EXPECT_EQ(formula()->text(), QString());

    evaluate("1/3");
    EXPECT_EQ(display(), QStringLiteral("0.333333333333"));
    press("cM");
    EXPECT_TRUE(mark->isVisible());
    // The tooltip writes a decimal comma, while the display and the inserted text keep the point
    // that the engine reads.
    EXPECT_EQ(mark->toolTip(), QStringLiteral("M: 0,333333333333"));
    // An occupied memory disables the store key, so a value cannot be overwritten until the memory
    // is cleared.
    EXPECT_FALSE(store->isEnabled());

    evaluate("2*3");
    formula()->clear();
    press("cMR");
    EXPECT_EQ(formula()->text(), QStringLiteral("0.333333333333"));
    press("cANS");
    // The last answer 6 goes directly behind the recalled number without an operator, which gives
    // 0.3333333333336.
    EXPECT_EQ(formula()->text(), QStringLiteral("0.3333333333336"));
    press("cMC");
    EXPECT_FALSE(mark->isVisible());
    EXPECT_TRUE(store->isEnabled());
    formula()->clear();
    press("cMR");
    EXPECT_EQ(formula()->text(), QString());

    // Both outlast the window's closing, as the variables do.
    evaluate("k:=2.5");
    press("cM");
    // Hiding stands in for closing. Showing the window again resets the display to 0, but memory,
    // last answer and the variable k are kept.
    window.hide();
    window.show();
    EXPECT_EQ(display(), QStringLiteral("0"));
    EXPECT_TRUE(mark->isVisible());
    formula()->clear();
    press("cANS");
    press("cPlus");
    press("cMR");
    EXPECT_EQ(formula()->text(), QStringLiteral("2.5+2.5"));
    evaluate("k*2");
    EXPECT_EQ(display(), QStringLiteral("5"));
}

TEST_F(CalculatorTest, ADoubleClickShowsTheResultForCopying)
{
    evaluate("1/4");
    auto *copy = child("txtVysledok");
    EXPECT_FALSE(copy->isVisible());
    QTest::mouseDClick(child<QLabel>("stVysledok"), Qt::LeftButton);
    EXPECT_TRUE(copy->isVisible());
    // The text for copying has a decimal comma and is fully selected and focused, so it can be
    // copied at once.
    EXPECT_EQ(copy->text(), QStringLiteral("0,25"));
    EXPECT_EQ(copy->selectedText(), QStringLiteral("0,25"));
    EXPECT_TRUE(copy->hasFocus());
    // Enter there evaluates the formula; leaving it hides it again.
    formula()->setText(QStringLiteral("1+1"));
    QTest::keyClick(copy, Qt::Key_Return);
    EXPECT_EQ(display(), QStringLiteral("2"));
    EXPECT_FALSE(copy->isVisible());
}

TEST_F(CalculatorTest, TheConversionPanelConvertsAndInsertsIntoTheFormula)
{
    auto *box = child<QGroupBox>("boxConversions");
    auto *edit = child("txtPriklad_B");
    auto *shown = child<QLabel>("stVysledok_B");
    auto *list = child<QTreeWidget>("listConversions_B");
    // The 40 conversions fill two columns of 20: row r holds numbers r+1 and r+21, so row 16 holds
    // 17 and 37. The ASSERT protects the row lookups below, which would return null in a shorter
    // list.
    ASSERT_EQ(list->topLevelItemCount(), 20);
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("01 in -> cm"));
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("21 oz -> g"));
    EXPECT_EQ(list->topLevelItem(16)->text(1), QStringLiteral("37 °F -> °C"));
    EXPECT_EQ(list->headerItem()->text(1), QStringLiteral("Conv(21 - 40)"));

    formula()->setText(QStringLiteral("1+*2"));
    // The caret between "+" and "*" is remembered while the panel hides the formula, and the
    // result is inserted there later.
    formula()->setCursorPosition(2);
    press("cConversions");
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(formula()->isVisible());
    EXPECT_TRUE(edit->hasFocus());

    // The panel's keyboard takes digits and ")"; the keys bring the rest.
    QTest::keyClicks(edit, QStringLiteral("2a"));
    QTest::keyClick(edit, Qt::Key_Period);
    QTest::keyClicks(edit, QStringLiteral("5 "));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("2.5"));
    // The space selected the whole text; without removing the selection the next key would replace
    // 2.5 instead of adding to it.
    edit->end(false);
    press("cConv_B");
    QTest::keyClicks(edit, QStringLiteral("1)"));
    EXPECT_EQ(edit->text(), QStringLiteral("2.5Conv(1)"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(shown->text(), QStringLiteral("2.5 in -> cm = 6.35"));
    press("cAddConv_B");
    EXPECT_FALSE(box->isVisible());
    // 2.5 inches are 6.35 cm, inserted at caret 2; the caret then stands behind the four new
    // characters, at 6.
    EXPECT_EQ(formula()->text(), QStringLiteral("1+6.35*2"));
    EXPECT_EQ(formula()->cursorPosition(), 6);
    EXPECT_TRUE(prompter.shown.isEmpty());

    // 0 shows nothing new, and then "0" is what goes into the formula.
    press("cConversions");
    edit->setText(QStringLiteral("0Conv(1)"));
    press("cRovnasa_B");
    EXPECT_EQ(shown->text(), QStringLiteral("2.5 in -> cm = 6.35"));
    edit->setText(QStringLiteral("5Conv(0)"));
    window.cRovnasa_BClick();
    EXPECT_EQ(shown->text(), QStringLiteral("2.5 in -> cm = 6.35"));
    // The number wraps at 256, so 257 is read as 1, inches to centimetres: 5 * 2.54 = 12.7.
    edit->setText(QStringLiteral("5Conv(257)"));
    window.cRovnasa_BClick();
    EXPECT_EQ(shown->text(), QStringLiteral("5 in -> cm = 12.7"));
    // Temperature needs an offset as well as a factor: (212 - 32) * 5 / 9 = 100.
    edit->setText(QStringLiteral("212Conv(37)"));
    window.cRovnasa_BClick();
    EXPECT_EQ(shown->text(), QStringLiteral("212 °F -> °C = 100"));
    edit->setText(QStringLiteral("0Conv(1)"));
    window.cRovnasa_BClick();
    EXPECT_TRUE(prompter.shown.isEmpty());
    // The caret still stands at 6, so the 0 lands directly behind 6.35 and gives 6.350.
    window.cAddConv_BClick();
    EXPECT_EQ(formula()->text(), QStringLiteral("1+6.350*2"));

    // X closes the panel and leaves the formula as it was.
    formula()->setCursorPosition(1);
    window.cConversionsClick();
    window.cX_BClick();
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(formula()->cursorPosition(), 1);
    EXPECT_EQ(formula()->text(), QStringLiteral("1+6.350*2"));
}

TEST_F(CalculatorTest, ThePanelsRefuseWhatTheyCannotRead)
{
    const MessageTable &m = state.messages;
    // The text is a std::string because one row is put together at run time. 297 wraps to 41, just
    // past the 40 conversions, and is refused like 41 itself. The last row's number still fits a
    // double, but its conversion is refused.
    const struct {
        std::string text;
        Prompter::Kind kind;
        QString message;
    } cases[] = {
        {"", Prompter::Kind::Information, m["Msg_WriteFormula"]},
        {"Conv(1)", Prompter::Kind::Error, m["Msg_WrongFormula"]},
        {"5Conv()", Prompter::Kind::Error, m["Msg_WrongFormula"]},
        {"5Conv(41)", Prompter::Kind::Error, m["Msg_MaxConversion"]},
        {"5Conv(297)", Prompter::Kind::Error, m["Msg_MaxConversion"]},
        {"1", Prompter::Kind::Error, m["Msg_WrongFormula"]},
        {"1" + std::string(305, '0') + "Conv(17)", Prompter::Kind::Error, m["Msg_WrongFormula"]},
    };
    window.cConversionsClick();
    auto *edit = child("txtPriklad_B");
    for (const auto &c : cases) {
        // Cleared for each row, so that a count of 1 means this row gave exactly one message.
        prompter.shown.clear();
        edit->setText(QString::fromStdString(c.text));
        window.cRovnasa_BClick();
        ASSERT_EQ(prompter.shown.size(), 1) << c.text;
        EXPECT_EQ(prompter.shown[0].kind, c.kind) << c.text;
        EXPECT_EQ(prompter.shown[0].text, c.message) << c.text;
        // A refused formula leaves the panel's result at its initial 0.
        EXPECT_EQ(child<QLabel>("stVysledok_B")->text(), QStringLiteral("0"));
    }
    prompter.shown.clear();
    window.cI_BClick();
    EXPECT_EQ(prompter.last(), QStringLiteral("CoefficientConv(01-40)\r\nCoefficient = R-{0}"));
    window.cX_BClick();

    window.cConstantsClick();
    edit = child("txtPriklad_C");
    edit->setText(QStringLiteral("5Const(31)"));
    window.cRovnasa_CClick();
    EXPECT_EQ(prompter.last(), m["Msg_MaxConstant"]);
    window.cI_CClick();
    EXPECT_EQ(prompter.last(), QStringLiteral("CoefficientConst(01-30)\r\nCoefficient = R-{0}"));
    // The panel's keys type into its own formula; X closes it and the main formula keeps its text.
    formula()->setText(QStringLiteral("7"));
    edit->clear();
    press("c1_C");
    press("cBodka_C");
    EXPECT_EQ(edit->text(), QStringLiteral("1."));
    press("cX_C");
    EXPECT_FALSE(child<QGroupBox>("boxConstants")->isVisible());
    EXPECT_EQ(formula()->text(), QStringLiteral("7"));
}

TEST_F(CalculatorTest, TheTablesAnswerByNumber)
{
    // The first argument is the table number, the second the amount to convert. The result is
    // rounded to double before it is compared exactly with a double literal.
    EXPECT_EQ(double(window.GetUnitConversion(7, 100)), 160.9344);
    EXPECT_EQ(window.GetUnitConversionInfo(7), QStringLiteral("mile -> km"));
    EXPECT_EQ(double(window.GetScientificConstant(21, 1)), 299792458);
    EXPECT_EQ(window.GetScientificConstantInfo(21), QStringLiteral("C0"));
    // Number 0 quietly gives 0 or an empty text; a number past the end of a table gives the same 0
    // but also shows a message.
    EXPECT_EQ(window.GetUnitConversion(0, 5), 0);
    EXPECT_EQ(window.GetScientificConstantInfo(0), QString());
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_EQ(window.GetUnitConversion(41, 5), 0);
    EXPECT_EQ(prompter.last(), state.messages["Msg_MaxConversion"]);
    EXPECT_EQ(window.GetScientificConstant(31, 5), 0);
    EXPECT_EQ(prompter.last(), state.messages["Msg_MaxConstant"]);
    EXPECT_EQ(window.GetUnitConversionInfo(41), QString());
}

TEST_F(CalculatorTest, TheConstantPanelMultipliesAConstant)
{
    auto *list = child<QTreeWidget>("listConstants_C");
    // The 30 constants fill three columns of 10: row 9, column 2 holds number 9 + 1 + 20 = 30.
    ASSERT_EQ(list->topLevelItemCount(), 10);
    EXPECT_EQ(list->topLevelItem(3)->text(0), QStringLiteral("04 mµ"));
    EXPECT_EQ(list->topLevelItem(9)->text(2), QStringLiteral("30 atm"));

    formula()->setText(QStringLiteral("x"));
    press("cConstants");
    auto *edit = child("txtPriklad_C");
    EXPECT_TRUE(edit->hasFocus());
    edit->setText(QStringLiteral("2Const(16)"));
    QTest::keyClick(edit, Qt::Key_Enter);
    EXPECT_EQ(child<QLabel>("stVysledok_C")->text(), QStringLiteral("2 e = 3.20435466E-19"));
    press("cAddConst_C");
    // The panel adds no operator, so the number joins the "x" directly. Small values are written
    // with an exponent, a form the engine must be able to read back.
    EXPECT_EQ(formula()->text(), QStringLiteral("x3.20435466E-19"));
    // The engine reads what the panel inserted.
    evaluate("3.20435466E-19*1E19");
    EXPECT_EQ(display(), QStringLiteral("3.20435466"));
}

TEST_F(CalculatorTest, TheLanguageSwitchWritesItsTexts)
{
    // Texts are written over the English ones in a window that is already open, including the
    // titles, keys and tooltips of the panels that are hidden at that moment.
    applyWindowTexts(&window, languageTable(Jazyk_cesky));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Vendrako - Kalkulačka"));
    EXPECT_EQ(child<FlatButton>("cConversions")->text(), QStringLiteral("Konverze jednotek"));
    EXPECT_EQ(child<QGroupBox>("boxConstants")->title(), QStringLiteral(" Vědecké konstanty: "));
    EXPECT_EQ(child<FlatButton>("cAddConst_C")->text(), QStringLiteral("Vložit do vzorce"));
    EXPECT_EQ(child<FlatButton>("cX_B")->toolTip(), QStringLiteral("Zrušit"));
    EXPECT_EQ(child<QLabel>("stVysledok")->toolTip(),
              QStringLiteral("Dvoj-klik myši = Označení výsledku"));
}

} // namespace
