/*
 * Checks how entry fields accept, limit and replace text, how focus moves between them, and
 * whether the program's entry windows reopen with the same geometry. Key presses are built by hand
 * and sent straight to a widget, so the tests of text alone need no window on screen. The tests of
 * focus first show a window and make it active, since a widget has the focus only in an active
 * window. Rules with several variants run as tables of cases, with a new field for each row, so
 * nothing carries over from one row to the next.
 */
#include "state/widgets/Fields.h"

#include "dialogs/windows/uArchiveName.h"
#include "dialogs/windows/uNewCar.h"
#include "dialogs/windows/uNewRecord.h"
#include "mainwindow/windows/ProgramWindows.h"
#include "mainwindow/windows/uMain.h"
#include "support/ActiveWindow.h"
#include "support/TestProgram.h"

#include "archive/UserSetup.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Sends the press without a release. sendEvent delivers it before returning and takes no
// ownership, so the event can live on the stack and a check may follow at once.
void press(QWidget *w, int key, const QString &text = {},
           Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent event(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &event);
}

// Sends one key for each UTF-16 unit, so a combining mark arrives as a key press of its own after
// its letter. Apart from the space, the key code is unknown and the field has just the text to
// judge by.
void type(QWidget *w, const QString &text)
{
    for (QChar c : text)
        press(w, c == u' ' ? Qt::Key_Space : Qt::Key_unknown, QString(c));
}

} // namespace

TEST(EntryField, TypingKeepsOnlyWhatTheKindAccepts)
{
    const struct {
        Fields::Kind kind;
        // The limit counts what is kept, not the keys pressed: eleven digits typed with a limit of
        // 9 leave "123456789". A refused character leaves the rest intact, as in "1,2,3", where
        // the second comma is dropped and the 3 still follows.
        int max;
        const char *typed;
        const char *kept;
    } cases[] = {
        {Fields::Kind::Integer, 9, "12a3,4-5", "12345"},
        {Fields::Kind::Integer, 9, "12345678901", "123456789"},
        {Fields::Kind::Decimal, 9, "1,2,3", "1,23"},
        {Fields::Kind::Decimal, 7, "12345678", "1234567"},
        {Fields::Kind::Plate, 15, "ba.12_x-y;z", "ba12x-y;z"},
        // A mark typed alone is a key of its own, refused where letters with marks are.
        {Fields::Kind::Plate, 15, "BA\u0301-1", "BA-1"},
        {Fields::Kind::Decimal, 9, "5\u0301,5", "5,5"},
        {Fields::Kind::Text, 30, "Zime\u0301", "Zim\u00E9"},
        {Fields::Kind::Text, 30, "Espan\u0303a", "Espana"},
        {Fields::Kind::Text, 30, "Škoda ňő/日", "Škoda ň/"},
    };
    for (const auto &c : cases) {
        EntryField field(c.kind, c.max);
        type(&field, QString::fromUtf8(c.typed));
        EXPECT_EQ(field.text(), QString::fromUtf8(c.kept)) << c.typed;
    }
}

TEST(EntryField, TheNumericPadDecimalKeyGivesOneComma)
{
    EntryField field(Fields::Kind::Decimal, 9);
    type(&field, QStringLiteral("12"));
    // The key carries a full stop, yet the field must show a comma. The second press changes
    // nothing, as "12," already has its one comma.
    press(&field, Qt::Key_Period, QStringLiteral("."), Qt::KeypadModifier);
    EXPECT_EQ(field.text(), QStringLiteral("12,"));
    press(&field, Qt::Key_Period, QStringLiteral("."), Qt::KeypadModifier);
    EXPECT_EQ(field.text(), QStringLiteral("12,"));

    field.setText(QStringLiteral("1234"));
    // Selects "23" in "1234", so the comma must replace the selection and leave "1,4", not merely
    // be inserted.
    field.setSelection(1, 2);
    press(&field, Qt::Key_Comma, QStringLiteral(","), Qt::KeypadModifier);
    EXPECT_EQ(field.text(), QStringLiteral("1,4"));
}

TEST(EntryField, EnterMovesOnOnlyFromAFieldThatHoldsText)
{
    QWidget window;
    auto *first = new EntryField(Fields::Kind::Text, 30, &window);
    auto *second = new EntryField(Fields::Kind::Integer, 9, &window);
    auto *ok = new QPushButton(&window);
    first->setNext(second);
    second->setNext(ok);
    window.show();
    ASSERT_TRUE(activate(&window));
    first->setFocus();
    // The field is still empty here, so Enter must leave the focus where it is; the same key moves
    // on once "Audi" has been typed.
    press(first, Qt::Key_Return);
    EXPECT_TRUE(first->hasFocus());
    type(first, QStringLiteral("Audi"));
    press(first, Qt::Key_Return);
    EXPECT_TRUE(second->hasFocus());
    type(second, QStringLiteral("4"));
    press(second, Qt::Key_Enter);
    EXPECT_TRUE(ok->hasFocus());

    first->setText(QStringLiteral("  Audi A4 \t"));
    // trimmedText() also writes the trimmed text back into the field, which the check of text()
    // after it relies on; the order of the two matters.
    EXPECT_EQ(first->trimmedText(), QStringLiteral("Audi A4"));
    EXPECT_EQ(first->text(), QStringLiteral("Audi A4"));
}

// A field full of "00" takes the digits typed once the focus came by Tab, by Enter in the field
// before it or by the program (a refused entry); a click places the cursor, and a window given
// back the keyboard keeps the field as the user left it.
TEST(EntryField, TheFocusMovedToAFieldTypesOverItsTextButAClickPlacesTheCursor)
{
    enum class Comes { Tab, EnterBefore, ByTheProgram, Click, WindowBack };
    const struct {
        const char *name;
        Comes comes;
        // Tells whether the old text was selected. The field holds at most two characters and is
        // full: with "00" selected, typing gives "07"; with just a cursor in it, both digits are
        // refused and "00" stays.
        const char *shown;
    } cases[] = {
        {"Tab", Comes::Tab, "07"},
        {"Enter in the field before", Comes::EnterBefore, "07"},
        {"the program", Comes::ByTheProgram, "07"},
        {"a click", Comes::Click, "00"},
        {"its window given the keyboard back", Comes::WindowBack, "00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *hours = new EntryField(Fields::Kind::Integer, 2, &window);
        auto *minutes = new EntryField(Fields::Kind::Integer, 2, &window);
        layout->addWidget(hours);
        layout->addWidget(minutes);
        hours->setText(QStringLiteral("12"));
        hours->setNext(minutes);
        minutes->setText(QStringLiteral("00"));
        window.show();
        ASSERT_TRUE(activate(&window));
        // Starts in the other field, so that each way of arriving is a real change of focus for
        // the minutes.
        hours->setFocus();
        switch (c.comes) {
        case Comes::Tab:
            press(hours, Qt::Key_Tab);
            break;
        case Comes::EnterBefore:
            press(hours, Qt::Key_Return);
            break;
        case Comes::ByTheProgram:
            minutes->setFocus();
            break;
        case Comes::Click:
            QTest::mouseClick(minutes, Qt::LeftButton, {}, minutes->rect().center());
            break;
        case Comes::WindowBack: {
            QTest::mouseClick(minutes, Qt::LeftButton, {}, minutes->rect().center());
            // Drops any selection and puts the cursor at the end, so that text selected anew on
            // the window's return would show up as "07".
            minutes->end(false);
            // Lives until the end of this block, so the first window is active again before this
            // one is destroyed.
            QWidget other;
            other.show();
            ASSERT_TRUE(activate(&other));
            ASSERT_TRUE(activate(&window));
            break;
        }
        }
        // Needed because type() sends its keys to the field whether or not it has the focus;
        // without this check a failed move could pass for "00" kept.
        ASSERT_TRUE(minutes->hasFocus());
        type(minutes, QStringLiteral("07"));
        EXPECT_EQ(minutes->text(), QString::fromLatin1(c.shown));
    }
}

TEST(EntryField, AComputedAmountMayBeLongerThanTyping)
{
    EntryField field(Fields::Kind::Decimal, 9);
    // Ten characters in a field limited to nine: text set by the program is kept whole, while
    // typing after clear() stops at nine again.
    field.setProgramText(QStringLiteral("1851851,25"));
    EXPECT_EQ(field.text(), QStringLiteral("1851851,25"));
    field.clear();
    type(&field, QStringLiteral("12345678901"));
    EXPECT_EQ(field.text(), QStringLiteral("123456789"));
    // The pad's Del key with Num Lock off deletes; it is no decimal key.
    field.setText(QStringLiteral("12"));
    // Setting the text leaves the cursor at its end, where Delete would have nothing to remove;
    // from the start it takes the "1" of "12".
    field.setCursorPosition(0);
    press(&field, Qt::Key_Delete, QString(), Qt::KeypadModifier);
    EXPECT_EQ(field.text(), QStringLiteral("2"));
}

TEST(EntryField, ALongTextOfTheProgramsRaisesTheLimitOnlyWhileItStands)
{
    // However the field is emptied or filled for a new entry, a paste keeps to the limit again.
    const struct {
        const char *what;
        std::function<void(EntryField &)> prepare;
        // The paste offers eleven digits. An empty field takes the first nine; one holding "12"
        // has room for seven more, which gives "121234567".
        const char *afterPaste;
    } cases[] = {
        {"cleared", [](EntryField &f) { f.clear(); }, "123456789"},
        {"emptied", [](EntryField &f) { f.setText(QString()); }, "123456789"},
        {"given a short text", [](EntryField &f) { f.setText(QStringLiteral("12")); }, "121234567"},
        {"given a short text of the program's",
         [](EntryField &f) { f.setProgramText(QStringLiteral("12")); }, "121234567"},
    };
    QApplication::clipboard()->setText(QStringLiteral("12345678901"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EntryField field(Fields::Kind::Decimal, 9);
        field.setProgramText(QStringLiteral("4,16666666666667"));
        c.prepare(field);
        // The limit must be back before the paste, as soon as the long text is gone.
        EXPECT_EQ(field.maxLength(), 9);
        // Puts the cursor behind the text with nothing selected, so the paste adds to "12" and
        // does not replace it.
        field.end(false);
        field.paste();
        EXPECT_EQ(field.text(), QString::fromLatin1(c.afterPaste));
    }
}

TEST(FocusHolder, TakesTheFocusFromItsWindowOnlyNeverFromTab)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *first = new EntryField(Fields::Kind::Text, 30, &window);
    // Created between the two fields, where Qt's default tab order, which follows creation, would
    // place it; Tab must still go from the first field to the second.
    auto *holder = new FocusHolder("stFocus", &window);
    auto *second = new EntryField(Fields::Kind::Text, 30, &window);
    layout->addWidget(first);
    layout->addWidget(second);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_TRUE(second->hasFocus());
    holder->setFocus();
    EXPECT_TRUE(holder->hasFocus());
}

TEST(KeepOneSizeAndPlace, TheEntryWindowsOpenAlikeEveryTime)
{
    TestProgram program;
    TformMain &main = program.build();
    main.FormShow();
    hlavne_udaje car;
    car.Name = QStringLiteral("Fabia");
    car.Plate = QStringLiteral("BA-1");
    car.TankVolume = 45;
    program.state.model.addVehicle(car);
    program.state.model.Vozidlo = 0;
    main.show();

    // Shows the window as its opener does, lets the user change it, and closes it.
    auto geometryOf = [](QDialog *w, const std::function<void()> &use) {
        w->show();
        QApplication::processEvents();
        // Taken before the window is used and moved, so it records how the window opened, not how
        // it was left.
        const QRect shown = w->geometry();
        use();
        QApplication::processEvents();
        // Leaves the window away from where it opened, so a window that simply reopened where it
        // was last closed would fail the comparison.
        w->move(w->pos() + QPoint(40, 30));
        w->reject();
        return shown;
    };
    auto *record =
        static_cast<TformNewRecord *>(main.windows().window(QStringLiteral("formNewRecord")));
    const QRect record1 = geometryOf(record, [&] {
        record->cmdPrepocetfNRClick();
        QApplication::processEvents();
        record->cmdZrusitpOCFfNRClick();
    });
    // Unlike the first time, the window is closed without the second click, in whatever state the
    // first click left it. The opening after this one must still match the first.
    const QRect record2 = geometryOf(record, [&] { record->cmdPrepocetfNRClick(); });
    EXPECT_EQ(record2, record1);
    EXPECT_EQ(geometryOf(record, [] {}), record1);

    auto *vehicle = static_cast<TformNewCar *>(main.windows().window(QStringLiteral("formNewCar")));
    const QRect vehicle1 = geometryOf(vehicle, [&] {
        vehicle->cmdPrepocetfNCClick();
        QApplication::processEvents();
        vehicle->cmdCancelpOCCfNCClick();
    });
    EXPECT_EQ(geometryOf(vehicle, [] {}), vehicle1);

    // The archive name window keeps the currency's place when it offers no currency.
    QDialog *name = main.findChild<TformArchiveName *>();
    const QRect name1 = geometryOf(name, [] {});
    // Changed between the two openings, so the geometry must not depend on this flag.
    program.state.model.Mame_auticko = true;
    EXPECT_EQ(geometryOf(name, [] {}), name1);
}
