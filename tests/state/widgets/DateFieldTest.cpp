/*
 * Drives the date field with keys, clicks and wheel turns as a user would, then looks at its date,
 * its text, the focus and the messages shown. A typed text stays pending until the field is left,
 * stepped or its calendar is asked for. If it reads as a date it is stored; if not, it is refused
 * with one message, and both the text and the old date stay. Most tests use DateWindow, which has
 * the field between two other controls and a recording prompter. Two build the whole program and
 * go through the date fields of its windows.
 */
#include "state/widgets/DateFieldTesting.h"

#include "mainwindow/windows/ProgramWindows.h"
#include "mainwindow/windows/uMain.h"
#include "support/ModalScript.h"
#include "support/ScreenReaderEvents.h"
#include "support/TestProgram.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>

using namespace DateFieldTesting;

// The three parts inside the field are no stops of their own, so one Tab passes them all. Going
// through without typing must leave the date as it was.
TEST(DateField, IsOneStopOfTheFocusChain)
{
    DateWindow w;
    w.before->setFocus();
    QTest::keyClick(w.before, Qt::Key_Tab);
    EXPECT_TRUE(w.field->hasFocus());
    QTest::keyClick(w.field, Qt::Key_Tab);
    EXPECT_TRUE(w.after->hasFocus());
    QTest::keyClick(w.after, Qt::Key_Backtab);
    EXPECT_TRUE(w.field->hasFocus());
    QTest::keyClick(w.field, Qt::Key_Backtab);
    EXPECT_TRUE(w.before->hasFocus());
    EXPECT_EQ(w.field->date(), kDecember);
}

// Rows start from 15 December 2024 with the day chosen. Moving past either end stays there, so a
// third Right is still the year and Left from the day is still the day. A page is ten steps: the
// day goes from 15 to 25, and the month from December back to February.
TEST(DateField, LeftRightArrowsPagesAndASeparatorBeforeTypingGoBetweenTheParts)
{
    // In the last row, 31 December goes back ten months to 29 February, then up to March and
    // April. The result is 30 April because the typed 31 is remembered; going on from the
    // shortened 29 would give 29 April.
    run({
        {{english}, QStringLiteral("07"), QDate(2024, 12, 7)},
        {{english}, QStringLiteral("<Right> 03"), QDate(2024, 3, 15)},
        {{english}, QStringLiteral("<Right> <Right> 2023"), QDate(2023, 12, 15)},
        {{english}, QStringLiteral("<Right> <Right> <Right> 2023"), QDate(2023, 12, 15)},
        {{english}, QStringLiteral("<Right> <Left> 09"), QDate(2024, 12, 9)},
        {{english}, QStringLiteral("<Left> 09"), QDate(2024, 12, 9)},
        {{english}, QStringLiteral("<Right> <Right> <Left> 2"), QDate(2024, 2, 15)},
        {{english}, QStringLiteral(". . 2023"), QDate(2023, 12, 15)},
        {{english}, QStringLiteral("<End> <Home> 3"), QDate(2024, 12, 3)},
        {{english}, QStringLiteral("1 . 3 . 2023"), QDate(2023, 3, 1)},
        {{english}, QStringLiteral("<Right> 1 . 2020"), QDate(2020, 1, 15)},
        {{english}, QStringLiteral("05 <Right> 11 <Right> 2026"), QDate(2026, 11, 5)},
        {{english}, QStringLiteral("<Up>"), QDate(2024, 12, 16)},
        {{english}, QStringLiteral("<Right> <Down>"), QDate(2024, 11, 15)},
        {{english}, QStringLiteral("<PgUp>"), QDate(2024, 12, 25)},
        {{english}, QStringLiteral("<Right> <PgDn>"), QDate(2024, 2, 15)},
        {{english}, QStringLiteral("<Right> <Right> <Up> <Left> <Left> 2"), QDate(2025, 12, 2)},
        // An arrow takes what was typed first.
        {{english}, QStringLiteral("20 <Up>"), QDate(2024, 12, 21)},
        {{english}, QStringLiteral("<Right> 2 <Down>"), QDate(2024, 1, 15)},
        // A month stepped to keeps the day typed within it, and gives it back after.
        {{english}, QStringLiteral("31 <Right> <PgDn> <Up> <Up>"), QDate(2024, 4, 30)},
    });
}

// A step, a page or the calendar never acts on a text that reads as no date: it is said first,
// once, and stays to be mended.
TEST(DateField, ATextThatReadsAsNoDateIsSaidBeforeAStepOrTheCalendar)
{
    // Typing starts at the day, so the steps after mending move the day of 5 November: one either
    // way for an arrow or a wheel notch, ten for a page, which takes PageDown back to 26 October.
    // The ways that open the calendar leave the date at the 5th.
    const struct {
        const char *how;
        // Called twice for a way, first on the refused text and then on the mended one, so it may
        // not rely on a state that its first call changes.
        std::function<void(DateWindow &)> act;
        QDate after; // once the text is mended to 05.11.2026
    } ways[] = {
        {"Up", [](DateWindow &w) { QTest::keyClick(w.field, Qt::Key_Up); }, QDate(2026, 11, 6)},
        {"Down", [](DateWindow &w) { QTest::keyClick(w.field, Qt::Key_Down); }, QDate(2026, 11, 4)},
        {"PageUp", [](DateWindow &w) { QTest::keyClick(w.field, Qt::Key_PageUp); },
         QDate(2026, 11, 15)},
        {"PageDown", [](DateWindow &w) { QTest::keyClick(w.field, Qt::Key_PageDown); },
         QDate(2026, 10, 26)},
        {"the wheel",
         [](DateWindow &w) {
             const QPointF at(w.field->width() / 2.0, w.field->height() / 2.0);
             // An angle of 120 is one notch of a common wheel, turned away from the user, and so
             // one step up.
             QWheelEvent event(at, w.field->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                               Qt::NoModifier, Qt::NoScrollPhase, false);
             QApplication::sendEvent(w.field, &event);
         },
         QDate(2026, 11, 6)},
        {"F4", [](DateWindow &w) { QTest::keyClick(w.field, Qt::Key_F4); }, QDate(2026, 11, 5)},
        {"Alt+Down", [](DateWindow &w) { QTest::keyClick(w.field, Qt::Key_Down, Qt::AltModifier); },
         QDate(2026, 11, 5)},
        {"a click on the arrow",
         [](DateWindow &w) {
             // Four pixels from the right edge is on the arrow and not in the text.
             QTest::mouseClick(w.field, Qt::LeftButton, {},
                               QPoint(w.field->width() - 4, w.field->height() / 2));
         },
         QDate(2026, 11, 5)},
    };
    for (const auto &way : ways) {
        // A new window for each way, so no message, text or open calendar carries over.
        DateWindow w;
        w.before->setFocus();
        QTest::keyClick(w.before, Qt::Key_Tab);
        typeKeys(w.field, QStringLiteral("35.11.2026"));
        way.act(w);
        // Lets queued work run before the messages are counted, so a second refusal arriving late
        // would be seen.
        QApplication::processEvents();
        EXPECT_EQ(w.prompter.texts(), QStringList{w.refusal(QStringLiteral("35.11.2026"))})
            << way.how;
        EXPECT_EQ(w.field->date(), kDecember) << way.how;
        EXPECT_EQ(w.field->text(), QStringLiteral("35.11.2026")) << way.how;
        EXPECT_TRUE(w.field->hasFocus()) << way.how;
        // An open calendar would cover the refusal and work on a date the user did not type.
        EXPECT_FALSE(w.field->calendarWidget()->isVisible()) << way.how;

        // Mended, the same acts on the date read.
        typeKeys(w.field, QStringLiteral("<BS> <BS> <BS> <BS> <BS> <BS> <BS> <BS> <BS> <BS>"));
        // The ten backspaces remove the ten characters of 35.11.2026. That works because the
        // refusal left the text in place with the caret at its end.
        typeKeys(w.field, QStringLiteral("05.11.2026"));
        w.prompter.shown.clear();
        way.act(w);
        QApplication::processEvents();
        EXPECT_TRUE(w.prompter.shown.isEmpty()) << way.how;
        EXPECT_EQ(w.field->date(), way.after) << way.how;
        if (w.field->calendarWidget()->isVisible()) {
            EXPECT_EQ(w.field->calendarWidget()->selectedDate(), way.after) << way.how;
            // The calendar is a window of its own. It is closed and the focus brought back before
            // this window goes, so that the next way starts with the keyboard in the right place.
            w.field->calendarWidget()->window()->close();
            regainFocus(w.window);
        }
    }
}

// A click chooses a part, but what is typed decides how much changes. From 16 December 2026 with
// the month clicked, "5" gives 16 May, while "05.11.2026" replaces all three parts.
TEST(DateField, AClickOnAPartThenTypingChangesThatPartOrTheWholeDate)
{
    const QDate from(2026, 12, 16);
    using Part = DateField::Part;
    // An empty date marks a text that must be refused. "čer" is one, since in Czech it begins the
    // names of both June and July.
    const struct {
        Part part;
        const char *jazyk_;
        const char *keys;
        std::optional<QDate> stored;
    } cases[] = {
        // A whole date replaces the whole date, whichever part was clicked.
        {Part::Day, "en", "05.11.2026", QDate(2026, 11, 5)},
        {Part::Month, "en", "05.11.2026", QDate(2026, 11, 5)},
        {Part::Year, "en", "05.11.2026", QDate(2026, 11, 5)},
        {Part::Year, "en", "15.11.25", QDate(2025, 11, 15)},
        {Part::Month, "en", "1st <Space> Nov <Space> 2026", QDate(2026, 11, 1)},
        {Part::Year, "cs", "5. <Space> listopadu <Space> 2026", QDate(2026, 11, 5)},
        {Part::Year, "en", "05112026", QDate(2026, 11, 5)},
        // Only the part clicked.
        {Part::Day, "en", "7", QDate(2026, 12, 7)},
        {Part::Month, "en", "5", QDate(2026, 5, 16)},
        {Part::Month, "en", "11", QDate(2026, 11, 16)},
        {Part::Month, "sk", "nov", QDate(2026, 11, 16)},
        {Part::Month, "cs", "čer", std::nullopt},
        {Part::Month, "en", "XI", QDate(2026, 11, 16)},
        {Part::Year, "en", "2023", QDate(2023, 12, 16)},
        {Part::Year, "en", "25", QDate(2025, 12, 16)},
        // A day and a month keep the year; a month and a year of four digits keep the day.
        {Part::Year, "en", "5.11.", QDate(2026, 11, 5)},
        {Part::Month, "en", "1.2020", QDate(2020, 1, 16)},
        {Part::Month, "en", "13", std::nullopt},
        {Part::Year, "en", "29.02.2025", std::nullopt},
    };
    for (const auto &c : cases) {
        const QString jazyk = QLatin1String(c.jazyk_) == u"sk"   ? Jazyk_slovensky
                              : QLatin1String(c.jazyk_) == u"cs" ? Jazyk_cesky
                                                                 : Jazyk_anglicky;
        DateWindow w;
        w.field->setLanguage(jazyk);
        w.field->setDate(from);
        // The focus starts elsewhere, so it is the click that both enters the field and chooses
        // the part.
        w.before->setFocus();
        QLineEdit *edit = w.field->findChild<QLineEdit *>();
        ASSERT_TRUE(edit);
        const QStringList parts = edit->text().split(u'.');
        const QFontMetrics metrics(edit->font());
        // Builds the text up to and including the first letter of the part clicked, for the month
        // "16.D". Its width gives a point inside that part in whatever font is used. This needs
        // the values of Part to count the parts in the order shown, from 0.
        const QString upTo = parts.mid(0, int(c.part)).join(u'.') +
                             (c.part == Part::Day ? QString() : QStringLiteral(".")) +
                             parts[int(c.part)].left(1);
        QTest::mouseClick(edit, Qt::LeftButton, {},
                          QPoint(metrics.horizontalAdvance(upTo), edit->height() / 2));
        const std::string where = std::string(c.keys) + " after a click on part " +
                                  std::to_string(int(c.part)) + " in " + c.jazyk_;
        // Stops here if the click missed, since the keys below would then go to another part or
        // control and the failure would mislead.
        ASSERT_TRUE(w.field->hasFocus()) << where;
        ASSERT_EQ(w.field->currentPart(), c.part) << where;
        typeKeys(w.field, QString::fromUtf8(c.keys));
        // Leaving the field is what has the typed text read and stored.
        QTest::keyClick(w.field, Qt::Key_Tab);
        QApplication::processEvents();
        expectOutcome(w, jazyk, c.stored, from, where);
    }
}

// A screen reader knows the field by itself, not by its edit: each part chosen by Left, Right,
// Home, End or a click is told it as the field's text chosen, so that it says the part. Entering
// the field tells it nothing of the kind before the focus, which would be read first and alone.
TEST(DateField, EachPartChosenIsToldToAScreenReader)
{
    using Part = DateField::Part;
    // A part ends before its separator. "15.December.2024" has 16 characters, so the year begins
    // at 12, the month runs from 3 to 11 and the day from 0 to 2, with the end not included.
    const struct {
        const QString &jazyk;
        const char *text; // of kDecember
        int month;        // where its month begins
    } languages[] = {
        {english, "15.December.2024", 3},
        {slovak, "15.decembra.2024", 3},
        {czech, "15.prosince.2024", 3},
    };
    for (const auto &l : languages) {
        DateWindow w;
        w.field->setLanguage(l.jazyk);
        // Listens from before the field is entered, as the order of the events on entry is part of
        // what is checked.
        ScreenReaderEvents heard;
        w.before->setFocus();
        QTest::keyClick(w.before, Qt::Key_Tab);
        bool focused = false;
        // Caret and selection events count against the field until its first focus event; those
        // after it are allowed.
        for (const ScreenReaderEvents::Event &e : heard.about(w.field)) {
            focused = focused || e.type == QAccessible::Focus;
            if (!focused) {
                EXPECT_NE(e.type, QAccessible::TextCaretMoved) << l.text;
                EXPECT_NE(e.type, QAccessible::TextSelectionChanged) << l.text;
            }
        }
        EXPECT_TRUE(focused) << l.text;
        ASSERT_EQ(w.field->text(), QString::fromUtf8(l.text));
        const int yearAt = int(w.field->text().size()) - 4;
        const struct Span {
            int start, end;
        } spans[] = {{0, 2}, {l.month, yearAt - 1}, {yearAt, yearAt + 4}};
        // Measures the text through the character at the given position, so the click lands at
        // that character's right edge and not on the border before it.
        const auto click = [&w](int at) {
            QLineEdit *edit = w.field->findChild<QLineEdit *>();
            const QString upTo = w.field->text().left(at + 1);
            QTest::mouseClick(
                edit, Qt::LeftButton, {},
                QPoint(QFontMetrics(edit->font()).horizontalAdvance(upTo), edit->height() / 2));
        };
        // The rows work on one field and each starts where the one before ended: Right reaches the
        // year because the first Right chose the month. Moving a row changes what the next ones
        // should give.
        const struct {
            const char *how;
            std::function<void()> choose;
            Part part;
            bool all = false;
        } choices[] = {
            {"Right", [&w] { QTest::keyClick(w.field, Qt::Key_Right); }, Part::Month},
            {"Right", [&w] { QTest::keyClick(w.field, Qt::Key_Right); }, Part::Year},
            {"Left", [&w] { QTest::keyClick(w.field, Qt::Key_Left); }, Part::Month},
            {"Home", [&w] { QTest::keyClick(w.field, Qt::Key_Home); }, Part::Day},
            {"End", [&w] { QTest::keyClick(w.field, Qt::Key_End); }, Part::Year},
            {"a click on the month", [&] { click(l.month); }, Part::Month},
            {"a click on the day", [&] { click(0); }, Part::Day},
            {"a separator", [&w] { typeKeys(w.field, QStringLiteral(".")); }, Part::Month},
            // The whole date, to be typed anew.
            {"Ctrl+A", [&w] { typeKeys(w.field, QStringLiteral("<CtrlA>")); }, Part::Day, true},
        };
        for (const auto &c : choices) {
            const std::string where = std::string(c.how) + " in " + l.text;
            // Drops the events of earlier choices, so the count below belongs to this one.
            heard.clear();
            c.choose();
            ASSERT_EQ(w.field->currentPart(), c.part) << where;
            // Ctrl+A reports the day as the current part but selects the whole text, so its span
            // cannot be looked up by the part.
            const Span span = c.all ? Span{0, int(w.field->text().size())} : spans[int(c.part)];
            QList<ScreenReaderEvents::Event> told;
            for (const ScreenReaderEvents::Event &e : heard.about(w.field))
                if (e.type == QAccessible::TextSelectionChanged)
                    told.append(e);
            // Exactly one, as a second event could make the reader say the part twice, and none
            // would leave the choice unspoken.
            ASSERT_EQ(told.size(), 1) << where;
            EXPECT_EQ(told.front().start, span.start) << where;
            EXPECT_EQ(told.front().end, span.end) << where;
            EXPECT_EQ(told.front().caret, span.end) << where;
            // What it then asks the field for is the same part.
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w.field);
            // Begins at -1, which matches no span, so a selection that is not filled in fails the
            // checks.
            int start = -1, end = -1;
            a->textInterface()->selection(0, &start, &end);
            EXPECT_EQ(start, span.start) << where;
            EXPECT_EQ(end, span.end) << where;
        }
    }
}

TEST(DateField, TheWheelStepsThePartChosenOnlyWhileTheFieldHasTheFocus)
{
    DateWindow w;
    // A positive count turns the wheel up and a negative one down, 120 to a notch. The event is
    // sent straight to the field, whether or not it has the focus.
    auto wheel = [&w](int notches) {
        const QPointF at(w.field->width() / 2.0, w.field->height() / 2.0);
        QWheelEvent event(at, w.field->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w.field, &event);
    };
    w.before->setFocus();
    // Without the focus the turn must change nothing, so that scrolling past the field does not
    // alter its date.
    wheel(1);
    EXPECT_EQ(w.field->date(), kDecember);
    EXPECT_TRUE(w.before->hasFocus());
    // Nor does a wheel over it take the focus.
    EXPECT_NE(w.field->focusPolicy(), Qt::WheelFocus);

    QTest::keyClick(w.before, Qt::Key_Tab);
    wheel(1);
    EXPECT_EQ(w.field->date(), QDate(2024, 12, 16));
    typeKeys(w.field, QStringLiteral("<Right>"));
    // Two notches down at the month take December to October and keep the day and the year.
    wheel(-2);
    EXPECT_EQ(w.field->date(), QDate(2024, 10, 16));
    // What was typed is taken first.
    typeKeys(w.field, QStringLiteral("<End> 2030"));
    // The typed 2030 is stored before the step, so the result is 2031. Stepping first would have
    // started from 2024.
    wheel(1);
    EXPECT_EQ(w.field->date(), QDate(2031, 10, 16));
}

TEST(DateField, ATextThatReadsAsNoDateIsSaidOnLeavingByTabEnterOrAClick)
{
    // Whether the refusal is said depends on what is left behind. While the window stays open the
    // user is told and brought back; when the click closes it there is nothing to go back to, and
    // the text is dropped in silence.
    const struct {
        const char *how;
        std::function<void(DateWindow &)> leave;
        bool said;
    } ways[] = {
        {"Tab", [](DateWindow &w) { QTest::keyClick(w.field, Qt::Key_Tab); }, true},
        {"Shift+Tab", [](DateWindow &w) { QTest::keyClick(w.field, Qt::Key_Backtab); }, true},
        {"Enter", [](DateWindow &w) { QTest::keyClick(w.field, Qt::Key_Return); }, true},
        {"a click on the field before",
         [](DateWindow &w) { QTest::mouseClick(w.before, Qt::LeftButton); }, true},
        {"a click on a button that closes the window",
         [](DateWindow &w) {
             // Stands for a Cancel or Close button: the window is already hidden by the time the
             // field's refusal would be shown.
             QObject::connect(w.after, &QPushButton::clicked, &w.window, &QWidget::hide);
             QTest::mouseClick(w.after, Qt::LeftButton);
         },
         false},
    };
    for (const auto &way : ways) {
        DateWindow w;
        w.before->setFocus();
        QTest::keyClick(w.before, Qt::Key_Tab);
        typeKeys(w.field, QStringLiteral("29.02.2025"));
        way.leave(w);
        // Leaving and refusing need not happen in one step, so queued events run before the result
        // is looked at.
        QApplication::processEvents();
        EXPECT_EQ(w.field->date(), kDecember) << way.how;
        if (!way.said) {
            EXPECT_TRUE(w.prompter.shown.isEmpty()) << way.how;
            continue;
        }
        ASSERT_EQ(w.prompter.texts(), QStringList{w.refusal(QStringLiteral("29.02.2025"))})
            << way.how;
        EXPECT_EQ(w.prompter.shown.front().kind, Prompter::Kind::Error) << way.how;
        // The focus had gone to another control in most of these ways, so the field has to take it
        // back for the text to be mended at once.
        EXPECT_TRUE(w.field->hasFocus()) << way.how;
        EXPECT_EQ(w.field->text(), QStringLiteral("29.02.2025")) << way.how;
        // Mended, it stands.
        typeKeys(w.field, QStringLiteral("<BS> 4 <Tab>"));
        // The backspace and the 4 turn 29.02.2025 into 29.02.2024, which exists in a leap year.
        // The Tab is then let through.
        EXPECT_EQ(w.field->date(), QDate(2024, 2, 29)) << way.how;
        EXPECT_TRUE(w.after->hasFocus()) << way.how;
    }
}

TEST(DateField, HandsTheFocusOnHoweverItsCalendarCloses)
{
    // One window serves all the ways, so the date and the focus are set again at the start of
    // each.
    DateWindow w;
    const struct {
        const char *how;
        std::function<void(QWidget *popup)> close;
        QDate stored;
    } ways[] = {
        {"Escape",
         [](QWidget *popup) {
             // The key goes to the widget with the focus if that is inside the calendar, and
             // otherwise to the calendar's own window.
             QWidget *focus = QApplication::focusWidget();
             QTest::keyClick(focus && focus->window() == popup ? focus : popup, Qt::Key_Escape);
         },
         QDate(2024, 12, 15)},
        {"a click outside",
         [&w](QWidget *) {
             // Through the window system, as a real click reaches the open calendar.
             QTest::mouseClick(w.window.windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
         },
         QDate(2024, 12, 15)},
        {"a day chosen",
         [&w](QWidget *) {
             // Selecting a day just marks it; Return is what takes it and closes the calendar.
             w.field->calendarWidget()->setSelectedDate(QDate(2024, 12, 3));
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
         },
         QDate(2024, 12, 3)},
    };
    for (const auto &way : ways) {
        w.field->setDate(QDate(2024, 12, 15));
        w.field->setFocus();
        // A press without a release is enough to open the calendar.
        QTest::mousePress(w.field, Qt::LeftButton, {},
                          QPoint(w.field->width() - 6, w.field->height() / 2));
        QWidget *popup = QApplication::activePopupWidget();
        // Stops if no calendar opened, since the pointer is used below. It is read again after
        // closing, which relies on the calendar being hidden then and not deleted.
        ASSERT_TRUE(popup) << way.how;
        way.close(popup);
        regainFocus(w.window);
        EXPECT_FALSE(popup->isVisible()) << way.how;
        // The focus goes on to the control after the field, whether a day was chosen or not.
        EXPECT_TRUE(w.after->hasFocus()) << way.how;
        EXPECT_EQ(w.field->date(), way.stored) << way.how;
    }
    // The keyboard opens it too.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } opens[] = {{Qt::Key_F4, Qt::NoModifier}, {Qt::Key_Down, Qt::AltModifier}};
    // F4 and Alt+Down have to open the same calendar and hand the focus on in the same way once
    // Escape closes it.
    for (const auto &open : opens) {
        w.field->setFocus();
        QTest::keyClick(w.field, open.key, open.modifiers);
        QWidget *popup = QApplication::activePopupWidget();
        ASSERT_TRUE(popup) << open.key;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        regainFocus(w.window);
        EXPECT_FALSE(popup->isVisible()) << open.key;
        EXPECT_TRUE(w.after->hasFocus()) << open.key;
    }
}

// After each switch, in the C locale, every date field of the program names its month as the
// language in force writes it in a date.
TEST(DateField, EveryDateFieldNamesItsMonthAsTheLanguageWritesItInADateInTheCLocale)
{
    // Set before the program is built and kept for the whole test, so the month names cannot come
    // from the system's language.
    CLocale c;
    TestProgram program;
    TformMain &main = program.build();
    main.FormShow();
    // Czech comes twice, so the last switch returns to a language used before and would show
    // anything left over from the ones between.
    const struct {
        void (TformMain::*choose)();
        const QString &jazyk;
        const char *october;
        const char *december;
        QLocale::Language calendar;
    } languages[] = {
        {&TformMain::cesky_j, czech, "05.října.2026", "16.prosince.2026", QLocale::Czech},
        {&TformMain::slovensky_j, slovak, "05.októbra.2026", "16.decembra.2026", QLocale::Slovak},
        {&TformMain::anglicky_j, english, "05.October.2026", "16.December.2026", QLocale::English},
        {&TformMain::cesky_j, czech, "05.října.2026", "16.prosince.2026", QLocale::Czech},
    };
    for (const auto &l : languages) {
        (main.*l.choose)();
        // Counted because the checks below run just for fields that are found; without the count,
        // a window with no date field would pass unnoticed.
        int fields = 0;
        for (QWidget *window : main.windows().all()) {
            for (DateField *field : window->findChildren<DateField *>()) {
                ++fields;
                const std::string where =
                    (window->objectName() + u' ' + field->objectName() + u' ' + l.jazyk)
                        .toStdString();
                field->setDate(QDate(2026, 10, 5));
                EXPECT_EQ(field->text(), QString::fromUtf8(l.october)) << where;
                field->setDate(QDate(2026, 12, 16));
                EXPECT_EQ(field->text(), QString::fromUtf8(l.december)) << where;
                // The two dates above are compared with words written out here. The loop then
                // compares the twelve months with Fields::dateText, whose texts the reader is
                // tested to read back.
                for (int m = 1; m <= 12; ++m) {
                    field->setDate(QDate(2026, m, 17));
                    EXPECT_EQ(field->text(), Fields::dateText(QDate(2026, m, 17), l.jazyk))
                        << where;
                }
                // Its calendar names the days and months in the language too.
                EXPECT_EQ(field->calendarWidget()->locale().language(), l.calendar) << where;
            }
        }
        // The fuelling, the cost, the oil and other changes, the diary and the interval's two.
        EXPECT_EQ(fields, 7);
    }
}

TEST(DateField, NoWindowTakesATypedDateThatReadsAsNone)
{
    TestProgram program;
    TformMain &main = program.build();
    main.FormShow();
    main.anglicky_j();
    // Every date field, and the button that takes the window's entry.
    const struct {
        const char *window;
        const char *field;
        const char *ok;
    } fields[] = {
        {"formNewRecord", "txtDatumfNR", "cmdOKfNR"},
        {"formNewCosts", "txtDatumfNN", "cmdOKfNN"},
        {"formOil", "txtDatumfO", "cmdVlozitfO"},
        {"formOtherChanges", "txtDatumfOCH", "cmdVlozitfOCH"},
        {"formDiary", "txtDatumfD", "cmdVlozitfD"},
        {"formTimeStatistics", "txtFromfTS", "cmdONfTS"},
        {"formTimeStatistics", "txtTofTS", "cmdONfTS"},
    };
    for (const auto &f : fields) {
        QWidget *window = main.windows().window(QString::fromLatin1(f.window));
        ASSERT_TRUE(window) << f.window;
        auto *field = window->findChild<DateField *>(QString::fromLatin1(f.field));
        auto *ok = window->findChild<QAbstractButton *>(QString::fromLatin1(f.ok));
        ASSERT_TRUE(field && ok) << f.field;
        // Filled in where the window has it, so that the date is the one thing left to refuse.
        if (auto *remark = window->findChild<QLineEdit *>(QStringLiteral("txtPoznamkafD")))
            remark->setText(QStringLiteral("Tyres"));
        // Gives the field a known date first, which must still be there after the refusal.
        field->setDate(QDate(2024, 12, 15));
        typeKeys(field, QStringLiteral("29.02.2025"));
        program.prompter.shown.clear();
        // Clicking from code does not move the focus, so the refusal has to come from the button's
        // own check and not from the field being left.
        ok->click();
        // Expects one message with the typed text set between two parts, so nothing else about the
        // window's entry is said as well.
        EXPECT_EQ(program.prompter.texts(), QStringList{program.state.messages["Msg_DataQuote"] +
                                                        QStringLiteral("29.02.2025") +
                                                        program.state.messages["Msg_NotADate"]})
            << f.field;
        // Asks the window for its own focus widget, which is known even while another window is
        // the active one.
        EXPECT_EQ(window->focusWidget(), field) << f.field;
        EXPECT_EQ(field->date(), QDate(2024, 12, 15)) << f.field;
        // Gives up the refused text before the next row, as that row may use another field of the
        // same window.
        typeKeys(field, QStringLiteral("<Esc>"));
    }
    // No refused entry may have reached the data, so the program still counts it as saved.
    EXPECT_TRUE(program.state.model.Saved);
}

// A click that leaves a text that reads as no date and opens a window of its own over the
// field's: the refusal waits until that window is answered, then comes alone.
TEST(DateField, TheRefusalWaitsForAWindowTheClickOpened)
{
    DateWindow w;
    // Begins as true, so the test also fails if the box never opens and the script never runs.
    bool saidUnderTheBox = true;
    QObject::connect(w.after, &QPushButton::clicked, &w.window, [&w, &saidUnderTheBox] {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Help"), QStringLiteral("Help"),
                        QMessageBox::Ok, &w.window);
        box.setObjectName(QStringLiteral("help"));
        // Set up before exec, which blocks until the box is answered; the script finds the box by
        // its object name and works inside that wait.
        ModalScript script;
        script.then("help", [&w, &saidUnderTheBox](QWidget *b) {
            // Looks while the box is still open, the one moment when an early refusal could be
            // told from a late one.
            saidUnderTheBox = !w.prompter.shown.isEmpty();
            static_cast<QMessageBox *>(b)->accept();
        });
        box.exec();
    });
    w.before->setFocus();
    QTest::keyClick(w.before, Qt::Key_Tab);
    typeKeys(w.field, QStringLiteral("35.11.2026"));
    QTest::mouseClick(w.after, Qt::LeftButton);
    // The box has been answered by now, so the waiting refusal can come out.
    QApplication::processEvents();
    EXPECT_FALSE(saidUnderTheBox);
    EXPECT_EQ(w.prompter.texts(), QStringList{w.refusal(QStringLiteral("35.11.2026"))});
    EXPECT_EQ(w.window.focusWidget(), w.field);
    EXPECT_EQ(w.field->date(), kDecember);
}

// A click that puts a page in front of the field while its window stays open: the text that
// reads as no date is kept, and said once the field is back in sight.
TEST(DateField, ARefusalWaitsWhileTheFieldIsOutOfSight)
{
    DateWindow w;
    // Hides the field but not its window. This is the difference from a button that closes the
    // window, where the text is dropped.
    QObject::connect(w.after, &QPushButton::clicked, w.field, &QWidget::hide);
    w.before->setFocus();
    QTest::keyClick(w.before, Qt::Key_Tab);
    typeKeys(w.field, QStringLiteral("35.11.2026"));
    QTest::mouseClick(w.after, Qt::LeftButton);
    QApplication::processEvents();
    // A refusal now would ask the user to mend a field that cannot be seen.
    EXPECT_TRUE(w.prompter.shown.isEmpty());
    w.field->show();
    // Being shown again is enough to bring out the refusal, with no key or click on the field.
    QApplication::processEvents();
    EXPECT_EQ(w.prompter.texts(), QStringList{w.refusal(QStringLiteral("35.11.2026"))});
    EXPECT_TRUE(w.field->hasFocus());
    EXPECT_EQ(w.field->text(), QStringLiteral("35.11.2026"));
    EXPECT_EQ(w.field->date(), kDecember);
}
