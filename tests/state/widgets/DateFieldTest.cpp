#include "state/widgets/Fields.h"

#include "mainwindow/windows/ProgramWindows.h"
#include "mainwindow/windows/uMain.h"
#include "support/FakeFileDialogs.h"
#include "support/FakePrompter.h"
#include "support/TempDir.h"

#include "archive/UserSetup.h"

#include <QApplication>
#include <QCalendarWidget>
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

// Sends the keys to the field: a word in angle brackets is a key ("<Tab>"), any other word is
// typed as it stands.
void typeKeys(QWidget *w, const QString &keys, const std::function<void()> &afterEach = {})
{
    static const QHash<QString, Qt::Key> named = {
        {QStringLiteral("<Tab>"), Qt::Key_Tab},      {QStringLiteral("<Enter>"), Qt::Key_Return},
        {QStringLiteral("<BS>"), Qt::Key_Backspace}, {QStringLiteral("<Left>"), Qt::Key_Left},
        {QStringLiteral("<Right>"), Qt::Key_Right},  {QStringLiteral("<Up>"), Qt::Key_Up},
        {QStringLiteral("<Down>"), Qt::Key_Down},    {QStringLiteral("<Del>"), Qt::Key_Delete}};
    for (const QString &word : keys.split(u' ', Qt::SkipEmptyParts)) {
        if (named.contains(word)) {
            QTest::keyClick(w, named[word]);
            if (afterEach)
                afterEach();
            continue;
        }
        for (QChar c : word) {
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

// The day a text shows when it shows a whole one in the language of `jazyk`.
std::optional<QDate> shownDay(const QString &text, const QString &jazyk)
{
    const QStringList parts = text.split(u'.');
    if (parts.size() != 3 || parts[0].size() != 2 || parts[2].size() != 4)
        return std::nullopt;
    for (int m = 1; m <= 12; ++m)
        if (parts[1] == Fields::monthWord(jazyk, m))
            return QDate(parts[2].toInt(), m, parts[0].toInt());
    return std::nullopt;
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
        w.field->setLanguage(c.jazyk);
        w.before->setFocus();
        QTest::keyClick(w.before, Qt::Key_Tab);
        const QString keys = QString::fromUtf8(c.keys);
        typeKeys(w.field, keys, [&] {
            const QString text = w.field->text();
            if (const std::optional<QDate> shown = shownDay(text, c.jazyk)) {
                EXPECT_EQ(*shown, w.field->date()) << c.keys << " shows " << text.toStdString();
            }
        });
        if (w.field->hasFocus())
            QTest::keyClick(w.field, Qt::Key_Tab);
        EXPECT_EQ(w.field->date(), c.stored) << c.keys;
        EXPECT_EQ(w.field->text(), Fields::dateText(w.field->date(), c.jazyk)) << c.keys;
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
