#include "state/widgets/Fields.h"

#include "dialogs/windows/uArchiveName.h"
#include "dialogs/windows/uNewCar.h"
#include "dialogs/windows/uNewRecord.h"
#include "mainwindow/windows/ProgramWindows.h"
#include "mainwindow/windows/uMain.h"
#include "support/FakeFileDialogs.h"
#include "support/FakePrompter.h"
#include "support/TempDir.h"

#include "archive/UserSetup.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

void press(QWidget *w, int key, const QString &text = {},
           Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent event(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &event);
}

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
        int max;
        const char *typed;
        const char *kept;
    } cases[] = {
        {Fields::Kind::Integer, 9, "12a3,4-5", "12345"},
        {Fields::Kind::Integer, 9, "12345678901", "123456789"},
        {Fields::Kind::Decimal, 9, "1,2,3", "1,23"},
        {Fields::Kind::Decimal, 7, "12345678", "1234567"},
        {Fields::Kind::Plate, 15, "ba.12_x-y;z", "ba12x-y;z"},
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
    press(&field, Qt::Key_Period, QStringLiteral("."), Qt::KeypadModifier);
    EXPECT_EQ(field.text(), QStringLiteral("12,"));
    press(&field, Qt::Key_Period, QStringLiteral("."), Qt::KeypadModifier);
    EXPECT_EQ(field.text(), QStringLiteral("12,"));

    field.setText(QStringLiteral("1234"));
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
    QApplication::setActiveWindow(&window);
    first->setFocus();
    press(first, Qt::Key_Return);
    EXPECT_TRUE(first->hasFocus());
    type(first, QStringLiteral("Audi"));
    press(first, Qt::Key_Return);
    EXPECT_TRUE(second->hasFocus());
    type(second, QStringLiteral("4"));
    press(second, Qt::Key_Enter);
    EXPECT_TRUE(ok->hasFocus());

    first->setText(QStringLiteral("  Audi A4 \t"));
    EXPECT_EQ(first->trimmedText(), QStringLiteral("Audi A4"));
    EXPECT_EQ(first->text(), QStringLiteral("Audi A4"));
}

// Types the keys into a date field that shows 15 December 2024 with its day chosen, as a user
// who tabbed into it, then leaves the field. A word in angle brackets is a key ("<Tab>"); any
// other word is typed as it stands. Whenever the field shows a whole date, it holds that date.
static QDate typeIntoDate(DateField &field, const QLocale &locale, const QString &keys)
{
    field.setLocale(locale);
    field.setDate(QDate(2024, 12, 15));
    field.setFocus();
    field.setSelectedSection(QDateTimeEdit::DaySection);
    const QHash<QString, Qt::Key> named = {{QStringLiteral("<Tab>"), Qt::Key_Tab},
                                           {QStringLiteral("<Enter>"), Qt::Key_Return},
                                           {QStringLiteral("<BS>"), Qt::Key_Backspace}};
    for (const QString &word : keys.split(u' ')) {
        if (named.contains(word))
            QTest::keyClick(&field, named[word]);
        else
            type(&field, word);
        const QDate shown = locale.toDate(field.text(), field.displayFormat());
        if (shown.isValid()) {
            EXPECT_EQ(shown, field.date())
                << keys.toStdString() << " shows " << field.text().toStdString();
        }
    }
    field.clearFocus();
    return field.date();
}

TEST(DateField, TypedMonthsByNumberAndNameAndNeverAnUnseenDate)
{
    QWidget window;
    auto *field = new DateField(&window);
    auto *next = new QPushButton(&window);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(field);
    layout->addWidget(next);
    field->setNext(next);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    const QLocale slovak(QLocale::Slovak, QLocale::Slovakia);
    const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
    const struct {
        const QLocale &locale;
        const char *keys;
        QDate stored;
    } cases[] = {
        // A unique beginning of a name is the month at once, in any letter case.
        {english, "01 Jan", QDate(2024, 1, 1)},
        {english, "01 mar <Tab>", QDate(2024, 3, 1)},
        {english, "01 Mar <Tab> 2023", QDate(2023, 3, 1)},
        {english, "01 Jul", QDate(2024, 7, 1)},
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
        // The day keeps within the month chosen.
        {english, "31 Feb", QDate(2024, 2, 29)},
        // The names of the locale, with or without their accents.
        {slovak, "01 mar", QDate(2024, 3, 1)},
        {slovak, "01 jú <Tab>", QDate(2024, 12, 1)},
        {slovak, "01 jún", QDate(2024, 6, 1)},
        {slovak, "01 maj", QDate(2024, 5, 1)},
        {czech, "01 úno", QDate(2024, 2, 1)},
        {czech, "01 červen <Tab>", QDate(2024, 6, 1)},
        {czech, "01 červenec", QDate(2024, 7, 1)},
    };
    for (const auto &c : cases) {
        const QString keys = QString::fromUtf8(c.keys);
        EXPECT_EQ(typeIntoDate(*field, c.locale, keys), c.stored)
            << c.keys << " shows " << field->text().toStdString();
        EXPECT_EQ(field->text(), c.locale.toString(field->date(), field->displayFormat()))
            << c.keys;
    }
}

TEST(DateField, NamesTheMonthInTheSystemsLanguageWhateverTheInterface)
{
    DateField field;
    field.setDate(QDate(2004, 3, 5));
    EXPECT_EQ(field.locale(), QLocale());
    EXPECT_EQ(field.text(), QLocale().toString(QDate(2004, 3, 5), QStringLiteral("dd.MMMM.yyyy")));
}

TEST(EntryField, AComputedAmountMayBeLongerThanTyping)
{
    EntryField field(Fields::Kind::Decimal, 9);
    field.setProgramText(QStringLiteral("1851851,25"));
    EXPECT_EQ(field.text(), QStringLiteral("1851851,25"));
    field.clear();
    type(&field, QStringLiteral("12345678901"));
    EXPECT_EQ(field.text(), QStringLiteral("123456789"));
    // The pad's Del key with Num Lock off deletes; it is no decimal key.
    field.setText(QStringLiteral("12"));
    field.setCursorPosition(0);
    press(&field, Qt::Key_Delete, QString(), Qt::KeypadModifier);
    EXPECT_EQ(field.text(), QStringLiteral("2"));
}

TEST(FocusHolder, TakesTheFocusFromItsWindowOnlyNeverFromTab)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *first = new EntryField(Fields::Kind::Text, 30, &window);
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
    TempDir dir;
    ProgramState state;
    state.settingsPath = dir.path(QStringLiteral("VKUserSetup.zvk"));
    FakePrompter prompter;
    FakeFileDialogs dialogs;
    TformMain main(state, prompter, dialogs);
    main.FormShow();
    hlavne_udaje car;
    car.Name = QStringLiteral("Fabia");
    car.Plate = QStringLiteral("BA-1");
    car.TankVolume = 45;
    state.model.addVehicle(car);
    state.model.Vozidlo = 0;
    main.show();

    // Shows the window as its opener does, lets the user change it, and closes it.
    auto geometryOf = [](QDialog *w, const std::function<void()> &use) {
        w->show();
        QApplication::processEvents();
        const QRect shown = w->geometry();
        use();
        QApplication::processEvents();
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
    state.model.Mame_auticko = true;
    EXPECT_EQ(geometryOf(name, [] {}), name1);
}
