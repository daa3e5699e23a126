#include "state/widgets/Fields.h"

#include "mainwindow/windows/ProgramWindows.h"
#include "mainwindow/windows/uMain.h"
#include "support/FakeFileDialogs.h"
#include "support/FakePrompter.h"
#include "support/TempDir.h"

#include "archive/UserSetup.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

// An edit, the date field and the button it hands the focus to, in one active window.
struct DateWindow {
    QWidget window;
    EntryField *before = new EntryField(Fields::Kind::Text, 30, &window);
    DateField *field = new DateField(&window);
    QPushButton *after = new QPushButton(QStringLiteral("OK"), &window);

    DateWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(40, 40, 40, 40);
        layout->addWidget(before);
        layout->addWidget(field);
        layout->addWidget(after);
        field->setNext(after);
        field->setDate(QDate(2024, 12, 15));
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
};

// Sends the keys to the field: a word in angle brackets is a key ("<Tab>", "<Space>",
// "<CtrlA>"), any other word is typed as it stands.
void typeKeys(QWidget *w, const QString &keys, const std::function<void()> &afterEach = {})
{
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    };
    static const QHash<QString, Key> named = {
        {QStringLiteral("<Tab>"), {Qt::Key_Tab}},
        {QStringLiteral("<Enter>"), {Qt::Key_Return}},
        {QStringLiteral("<BS>"), {Qt::Key_Backspace}},
        {QStringLiteral("<Left>"), {Qt::Key_Left}},
        {QStringLiteral("<Right>"), {Qt::Key_Right}},
        {QStringLiteral("<Up>"), {Qt::Key_Up}},
        {QStringLiteral("<Down>"), {Qt::Key_Down}},
        {QStringLiteral("<Del>"), {Qt::Key_Delete}},
        {QStringLiteral("<End>"), {Qt::Key_End}},
        {QStringLiteral("<Esc>"), {Qt::Key_Escape}},
        {QStringLiteral("<CtrlA>"), {Qt::Key_A, Qt::ControlModifier}},
        {QStringLiteral("<CtrlV>"), {Qt::Key_V, Qt::ControlModifier}},
        {QStringLiteral("<ShiftIns>"), {Qt::Key_Insert, Qt::ShiftModifier}}};
    for (const QString &word : keys.split(u' ', Qt::SkipEmptyParts)) {
        const QString typed = word == QStringLiteral("<Space>") ? QStringLiteral(" ") : word;
        if (named.contains(typed)) {
            QTest::keyClick(w, named[typed].key, named[typed].modifiers);
            if (afterEach)
                afterEach();
            continue;
        }
        for (QChar c : typed) {
            QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &event);
            if (afterEach)
                afterEach();
        }
    }
}

// The process runs in the C locale while the test lasts, as a desktop session may start it.
struct CLocale {
    QLocale before;
    CLocale() { QLocale::setDefault(QLocale::c()); }
    ~CLocale() { QLocale::setDefault(before); }
};

// Once a popup has closed, the offscreen platform leaves no window active until one is
// activated again; a desktop gives the focus back to the window the popup came from.
void regainFocus(QWidget &window)
{
    QApplication::processEvents();
    QApplication::setActiveWindow(&window);
}

// The day a text shows when it shows a whole one in the language of `jazyk`, in any letter case
// and with a day of one digit while it is typed.
std::optional<QDate> shownDay(const QString &text, const QString &jazyk)
{
    const QStringList parts = text.split(u'.');
    if (parts.size() != 3 || parts[0].isEmpty() || parts[0].size() > 2 || parts[2].size() != 4)
        return std::nullopt;
    for (int m = 1; m <= 12; ++m)
        if (parts[1].compare(Fields::monthWord(jazyk, m), Qt::CaseInsensitive) == 0) {
            const QDate day(parts[2].toInt(), m, parts[0].toInt());
            return day.isValid() ? std::optional(day) : std::nullopt;
        }
    return std::nullopt;
}

// Types the keys into the field entered by Tab, checking after every key that the date held is
// the date shown, and leaves it by Tab.
void typeChecked(DateWindow &w, const QString &jazyk, const QString &keys)
{
    w.field->setLanguage(jazyk);
    w.before->setFocus();
    QTest::keyClick(w.before, Qt::Key_Tab);
    typeKeys(w.field, keys, [&] {
        const QString text = w.field->text();
        if (const std::optional<QDate> shown = shownDay(text, jazyk)) {
            EXPECT_EQ(*shown, w.field->date()) << jazyk.toStdString() << " " << keys.toStdString()
                                               << " shows " << text.toStdString();
        }
    });
    if (w.field->hasFocus())
        QTest::keyClick(w.field, Qt::Key_Tab);
}

} // namespace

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
    EXPECT_EQ(w.field->date(), QDate(2024, 12, 15));
}

TEST(DateField, LeftRightAndTheFullStopGoBetweenDayMonthAndYear)
{
    // Each row starts on 15 December 2024 with the field entered by Tab.
    const struct {
        const char *keys;
        QDate stored;
    } cases[] = {
        {"07", QDate(2024, 12, 7)},
        {"<Right> 03", QDate(2024, 3, 15)},
        {"<Right> <Right> 2023", QDate(2023, 12, 15)},
        {"<Right> <Right> <Right> 2023", QDate(2023, 12, 15)},
        {"<Right> <Left> 09", QDate(2024, 12, 9)},
        {"<Left> 09", QDate(2024, 12, 9)},
        {"<Right> <Right> <Left> 2", QDate(2024, 2, 15)},
        {". . 2023", QDate(2023, 12, 15)},
        {"1 . 3 . 2023", QDate(2023, 3, 1)},
        {"1 . . 2023", QDate(2023, 12, 1)},
        {"<Right> 1 . 2020", QDate(2020, 1, 15)},
        {"<Up>", QDate(2024, 12, 16)},
        {"<Right> <Down>", QDate(2024, 11, 15)},
        {"<Right> <Right> <Up> <Left> <Left> 2", QDate(2025, 12, 2)},
    };
    for (const auto &c : cases) {
        DateWindow w;
        w.before->setFocus();
        QTest::keyClick(w.before, Qt::Key_Tab);
        typeKeys(w.field, QString::fromLatin1(c.keys));
        EXPECT_TRUE(w.field->hasFocus()) << c.keys;
        QTest::keyClick(w.field, Qt::Key_Tab);
        EXPECT_EQ(w.field->date(), c.stored) << c.keys;
        EXPECT_TRUE(w.after->hasFocus()) << c.keys;
    }
}

TEST(DateField, TypedDaysMonthsAndYearsAndNeverAnUnseenDate)
{
    const QString &english = Jazyk_anglicky;
    const QString &slovak = Jazyk_slovensky;
    const QString &czech = Jazyk_cesky;
    // Each row starts on 15 December 2024 with the field entered by Tab.
    const struct {
        const QString &jazyk;
        const char *keys;
        QDate stored;
    } cases[] = {
        // A unique beginning of a name is the month at once, in any letter case.
        {english, "01 Jan", QDate(2024, 1, 1)},
        {english, "01 mar <Tab>", QDate(2024, 3, 1)},
        {english, "01 Mar . 2023", QDate(2023, 3, 1)},
        {english, "01 Jul", QDate(2024, 7, 1)},
        {english, "01 Okt", QDate(2024, 10, 1)},
        {english, "01 Oct", QDate(2024, 10, 1)},
        // A beginning of two names reads as none: the field keeps its month, and shows it.
        {english, "01 Ma <Tab>", QDate(2024, 12, 1)},
        {english, "01 Ju <Enter>", QDate(2024, 12, 1)},
        {english, "01 Jux <Tab>", QDate(2024, 12, 1)},
        {english, "15 xyz", QDate(2024, 12, 15)},
        {english, "01 Ja <BS> <BS> <Tab>", QDate(2024, 1, 1)},
        // The month by its number; two digits, or one that no second can follow, go on to the
        // year.
        {english, "01 3 2023", QDate(2023, 3, 1)},
        {english, "01 03 2023", QDate(2023, 3, 1)},
        {english, "01 10", QDate(2024, 10, 1)},
        {english, "01 1 <Tab>", QDate(2024, 1, 1)},
        {english, "01 1 .2023", QDate(2023, 1, 1)},
        {english, "01 13 <Tab>", QDate(2024, 1, 1)},
        {english, "01 0 <Tab>", QDate(2024, 12, 1)},
        // A day that no second digit can follow goes on to the month; 0 and 00 name no day.
        {english, "4 5", QDate(2024, 5, 4)},
        {english, "3 <Tab>", QDate(2024, 12, 3)},
        {english, "0 <Tab>", QDate(2024, 12, 15)},
        {english, "00 5", QDate(2024, 12, 5)},
        {english, "1 <BS> 2 <Tab>", QDate(2024, 12, 2)},
        // The day keeps within the month chosen, and comes back in a longer one.
        {english, "31 Feb", QDate(2024, 2, 29)},
        {english, "31 2 <Left> 3", QDate(2024, 3, 31)},
        {english, "29 2 2023", QDate(2023, 2, 28)},
        // A year counts once it has its four digits.
        {english, "<Right> <Right> 20 <Tab>", QDate(2024, 12, 15)},
        {english, "<Right> <Right> 0000 <Tab>", QDate(2024, 12, 15)},
        {english, "<Right> <Right> 1999", QDate(1999, 12, 15)},
        // The names of the language, the program's own and the locale's, with or without their
        // accents.
        {slovak, "01 mar", QDate(2024, 3, 1)},
        {slovak, "01 jú <Tab>", QDate(2024, 12, 1)},
        {slovak, "01 jún", QDate(2024, 6, 1)},
        {slovak, "01 maj", QDate(2024, 5, 1)},
        {slovak, "01 okt", QDate(2024, 10, 1)},
        {czech, "01 úno", QDate(2024, 2, 1)},
        {czech, "01 červen <Tab>", QDate(2024, 6, 1)},
        {czech, "01 červenec", QDate(2024, 7, 1)},
        {czech, "01 pros", QDate(2024, 12, 1)},
        {czech, "01 říj", QDate(2024, 10, 1)},
    };
    for (const auto &c : cases) {
        DateWindow w;
        typeChecked(w, c.jazyk, QString::fromUtf8(c.keys));
        EXPECT_EQ(w.field->date(), c.stored) << c.keys;
        EXPECT_EQ(w.field->text(), Fields::dateText(w.field->date(), c.jazyk)) << c.keys;
    }
}

TEST(DateField, TakesADateAsPeopleTypeItInEveryFormSeparatorAndLanguage)
{
    const QString &english = Jazyk_anglicky;
    const QString &slovak = Jazyk_slovensky;
    const QString &czech = Jazyk_cesky;
    const QStringList all{slovak, czech, english};
    const QDate december(2024, 12, 15);
    const QDate november(2026, 11, 5);
    // Each row starts on its day with the field entered by Tab, and ends with Tab.
    struct Case {
        QStringList jazyky;
        QString keys;
        QDate stored;
        QDate from;
        QString clipboard = {};
    };
    std::vector<Case> cases = {
        // A separator after a part that moved on by itself ends that part.
        {all, QStringLiteral("05.11.2026"), november, december},
        {all, QStringLiteral("5.11.2026"), november, december},
        {all, QStringLiteral("10.10.2026"), QDate(2026, 10, 10), december},
        {all, QStringLiteral("15.03.2024"), QDate(2024, 3, 15), december},
        {all, QStringLiteral("05 <Right> 11 <Right> 2026"), november, december},
        {{czech}, QStringLiteral("05.lis.2026"), november, december},
        {{slovak}, QStringLiteral("05.nov.2026"), november, december},
        // "/", "-", "," and spaces separate as the full stop does; a space beside one joins it.
        {all, QStringLiteral("1/3/2023"), QDate(2023, 3, 1), december},
        {all, QStringLiteral("1-3-2023"), QDate(2023, 3, 1), december},
        {all, QStringLiteral("1,3,2023"), QDate(2023, 3, 1), december},
        {all, QStringLiteral("1 <Space> 3 <Space> 2023"), QDate(2023, 3, 1), december},
        {all, QStringLiteral("5. <Space> 11. <Space> 2026"), november, december},
        {all, QStringLiteral("1 <Space> / <Space> 3 <Space> / <Space> 2023"), QDate(2023, 3, 1),
         december},
        // Month letters that name one month, then a digit, go on to the year; a day's digit,
        // then letters, go on to the month.
        {{czech}, QStringLiteral("05lis2026"), november, december},
        {{slovak}, QStringLiteral("05nov2026"), november, december},
        {{english}, QStringLiteral("05nov2026"), november, december},
        {{english}, QStringLiteral("5 <Space> Nov <Space> 2026"), november, december},
        {{english}, QStringLiteral("5nov2026"), november, december},
        {{czech}, QStringLiteral("1lis2026"), QDate(2026, 11, 1), december},
        {{czech}, QStringLiteral("5. <Space> listopadu <Space> 2026"), november, december},
        {{slovak}, QStringLiteral("5. <Space> novembra <Space> 2026"), november, december},
        // The date held is the date shown while the name is typed.
        {{czech}, QStringLiteral("01 Červen"), QDate(2024, 6, 1), december},
        {{czech}, QStringLiteral("01červen2026"), QDate(2026, 6, 1), december},
        {{czech}, QStringLiteral("01červenec2026"), QDate(2026, 7, 1), december},
        // A day is judged against 31 until the month is known.
        {all, QStringLiteral("31012025"), QDate(2025, 1, 31), QDate(2024, 2, 15)},
        {all, QStringLiteral("30012025"), QDate(2025, 1, 30), QDate(2024, 2, 15)},
        {all, QStringLiteral("31032024"), QDate(2024, 3, 31), QDate(2024, 2, 15)},
        {all, QStringLiteral("31.1.2025"), QDate(2025, 1, 31), QDate(2024, 2, 15)},
        // Typing a year keeps the day and month; a year the field cannot hold is refused.
        {all, QStringLiteral("<End> 1700 2024"), QDate(2024, 3, 15), QDate(2024, 3, 15)},
        {all, QStringLiteral("<End> 1700"), QDate(2024, 3, 15), QDate(2024, 3, 15)},
        {all, QStringLiteral("<End> 1752"), QDate(2024, 3, 15), QDate(2024, 3, 15)},
        // Ctrl+A, then typing, begins at the day.
        {all, QStringLiteral("<End> <CtrlA> 05112026"), november, december},
        {all, QStringLiteral("<Right> 3 <CtrlA> 5.11.2026"), november, december},
        // Escape drops a half-typed part, and the part shows its date again.
        {all, QStringLiteral("1 <Esc>"), december, december},
        {all, QStringLiteral("<Right> 1 <Esc>"), december, december},
        {all, QStringLiteral("<End> 20 <Esc> 2026"), QDate(2026, 12, 15), december},
        {{czech}, QStringLiteral("<Right> červen <Esc>"), december, december},
        // A pasted date is taken whole, in any of the forms typed.
        {all, QStringLiteral("<CtrlV>"), november, december, QStringLiteral("05.11.2026")},
        {all, QStringLiteral("<ShiftIns>"), november, december, QStringLiteral("5/11/2026")},
        {all, QStringLiteral("<End> <CtrlV>"), november, december,
         QStringLiteral(" 5. 11. 2026\n")},
        {all, QStringLiteral("<CtrlV>"), november, december, QStringLiteral("05112026")},
        {{czech},
         QStringLiteral("<CtrlV>"),
         november,
         december,
         QStringLiteral("05.Listopad.2026")},
        {{czech}, QStringLiteral("<CtrlV>"), november, december, QStringLiteral("05lis2026")},
        {{slovak},
         QStringLiteral("<CtrlV>"),
         november,
         december,
         QStringLiteral("5. novembra 2026")},
        {{english}, QStringLiteral("<CtrlV>"), november, december, QStringLiteral("5 Nov 2026")},
    };
    // Every month by the field's own word and by the language's short name, run together and
    // apart, from a day of another month.
    const struct {
        const QString &jazyk;
        const char *names[2][12];
    } months[] = {
        {slovak,
         {{"január", "február", "marec", "apríl", "máj", "jún", "júl", "august", "september",
           "október", "november", "december"},
          {"jan", "feb", "mar", "apr", "máj", "jún", "júl", "aug", "sep", "okt", "nov", "dec"}}},
        {czech,
         {{"leden", "únor", "březen", "duben", "květen", "červen", "červenec", "srpen", "září",
           "říjen", "listopad", "prosinec"},
          {"led", "úno", "bře", "dub", "kvě", "čvn", "čvc", "srp", "zář", "říj", "lis", "pro"}}},
        {english,
         {{"january", "february", "march", "april", "may", "june", "july", "august", "september",
           "oktober", "november", "december"},
          {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}}},
    };
    for (const auto &language : months)
        for (const auto &names : language.names)
            for (int m = 1; m <= 12; ++m) {
                const QString name = QString::fromUtf8(names[m - 1]);
                const QDate fifth(2026, m, 5);
                const QDate from(2024, m % 12 + 1, 15);
                cases.push_back({{language.jazyk},
                                 QStringLiteral("05") + name + QStringLiteral("2026"),
                                 fifth,
                                 from});
                cases.push_back(
                    {{language.jazyk},
                     QStringLiteral("5. <Space> ") + name + QStringLiteral(" <Space> 2026"),
                     fifth,
                     from});
                cases.push_back({{language.jazyk},
                                 QStringLiteral("05.") + name + QStringLiteral(".2026"),
                                 fifth,
                                 from});
            }
    for (const Case &c : cases)
        for (const QString &jazyk : c.jazyky) {
            QGuiApplication::clipboard()->setText(c.clipboard);
            DateWindow w;
            w.field->setDate(c.from);
            typeChecked(w, jazyk, c.keys);
            EXPECT_EQ(w.field->date(), c.stored)
                << jazyk.toStdString() << " " << c.keys.toStdString() << " pasting "
                << c.clipboard.toStdString();
            EXPECT_EQ(w.field->text(), Fields::dateText(w.field->date(), jazyk))
                << jazyk.toStdString() << " " << c.keys.toStdString();
        }
}

TEST(DateField, APasteThatIsNoWholeDateChangesNothing)
{
    for (const char *pasted : {"05.11.", "05.11.2026 x", "hello", "31.02", "0511"}) {
        QGuiApplication::clipboard()->setText(QString::fromLatin1(pasted));
        DateWindow w;
        typeChecked(w, Jazyk_anglicky, QStringLiteral("<Right> <CtrlV>"));
        EXPECT_EQ(w.field->date(), QDate(2024, 12, 15)) << pasted;
    }
}

TEST(DateField, AClickChoosesThePartUnderIt)
{
    DateWindow w;
    QLineEdit *edit = w.field->findChild<QLineEdit *>();
    ASSERT_TRUE(edit);
    const QFontMetrics metrics(edit->font());
    const int y = edit->height() / 2;
    const int yearAt = metrics.horizontalAdvance(QStringLiteral("15.December.20"));
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(yearAt, y));
    EXPECT_TRUE(w.field->hasFocus());
    EXPECT_EQ(w.field->currentPart(), DateField::Part::Year);
    typeKeys(w.field, QStringLiteral("2023"));
    const int monthAt = metrics.horizontalAdvance(QStringLiteral("15.Dec"));
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(monthAt, y));
    EXPECT_EQ(w.field->currentPart(), DateField::Part::Month);
    typeKeys(w.field, QStringLiteral("5"));
    EXPECT_EQ(w.field->date(), QDate(2023, 5, 15));

    // A part that ended by itself and is then clicked is the user's choice: "." moves on.
    const int dayAt = metrics.horizontalAdvance(QStringLiteral("1"));
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(dayAt, y));
    typeKeys(w.field, QStringLiteral("31"));
    ASSERT_EQ(w.field->currentPart(), DateField::Part::Month);
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(monthAt, y));
    typeKeys(w.field, QStringLiteral("."));
    EXPECT_EQ(w.field->currentPart(), DateField::Part::Year);

    // A date given anew for the next entry is typed anew: the month typed before no longer
    // limits the day.
    w.field->setDate(QDate(2024, 2, 15));
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(dayAt, y));
    typeKeys(w.field, QStringLiteral("31012025"));
    EXPECT_EQ(w.field->date(), QDate(2025, 1, 31));
}

TEST(DateField, HandsTheFocusOnHoweverItsCalendarCloses)
{
    DateWindow w;
    const struct {
        const char *how;
        std::function<void(QWidget *popup)> close;
        QDate stored;
    } ways[] = {
        {"Escape",
         [](QWidget *popup) {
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
             w.field->calendarWidget()->setSelectedDate(QDate(2024, 12, 3));
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
         },
         QDate(2024, 12, 3)},
    };
    for (const auto &way : ways) {
        w.field->setDate(QDate(2024, 12, 15));
        w.field->setFocus();
        QTest::mousePress(w.field, Qt::LeftButton, {},
                          QPoint(w.field->width() - 6, w.field->height() / 2));
        QWidget *popup = QApplication::activePopupWidget();
        ASSERT_TRUE(popup) << way.how;
        way.close(popup);
        regainFocus(w.window);
        EXPECT_FALSE(popup->isVisible()) << way.how;
        EXPECT_TRUE(w.after->hasFocus()) << way.how;
        EXPECT_EQ(w.field->date(), way.stored) << way.how;
    }
    // The keyboard opens it too.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } opens[] = {{Qt::Key_F4, Qt::NoModifier}, {Qt::Key_Down, Qt::AltModifier}};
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

TEST(DateField, EveryDateFieldNamesItsMonthInTheProgramsLanguageInTheCLocale)
{
    CLocale c;
    TempDir dir;
    ProgramState state;
    state.settingsPath = dir.path(QStringLiteral("VKUserSetup.zvk"));
    FakePrompter prompter;
    FakeFileDialogs dialogs;
    TformMain main(state, prompter, dialogs);
    main.FormShow();
    const struct {
        void (TformMain::*choose)();
        const char *october;
        const char *december;
        QLocale::Language calendar;
    } languages[] = {
        {&TformMain::cesky_j, "05.Říjen.2026", "16.Prosinec.2026", QLocale::Czech},
        {&TformMain::slovensky_j, "05.Október.2026", "16.December.2026", QLocale::Slovak},
        {&TformMain::anglicky_j, "05.Oktober.2026", "16.December.2026", QLocale::English},
    };
    for (const auto &l : languages) {
        (main.*l.choose)();
        int fields = 0;
        for (QWidget *window : main.windows().all()) {
            for (DateField *field : window->findChildren<DateField *>()) {
                ++fields;
                const std::string where =
                    (window->objectName() + u' ' + field->objectName()).toStdString();
                field->setDate(QDate(2026, 10, 5));
                EXPECT_EQ(field->text(), QString::fromUtf8(l.october)) << where;
                field->setDate(QDate(2026, 12, 16));
                EXPECT_EQ(field->text(), QString::fromUtf8(l.december)) << where;
                // Its calendar names the days and months in the language too.
                EXPECT_EQ(field->calendarWidget()->locale().language(), l.calendar) << where;
            }
        }
        // The fuelling, the cost, the oil and other changes, the diary and the interval's two.
        EXPECT_EQ(fields, 7);
    }
}
