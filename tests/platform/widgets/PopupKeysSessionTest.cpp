#include "dialogs/windows/uArchiveName.h"
#include "dialogs/windows/uNewCar.h"
#include "dialogs/windows/uNewCosts.h"
#include "dialogs/windows/uNewRecord.h"
#include "dialogs/windows/uOil.h"
#include "dialogs/windows/uOtherChanges.h"
#include "mainwindow/windows/ProgramWindows.h"
#include "mainwindow/windows/uMain.h"
#include "state/widgets/DateField.h"
#include "state/widgets/Fields.h"
#include "support/TestProgram.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

// The keys that close a popup in the entry windows, typed for real in a desktop session of the
// program's own (tests/support/in-session): on an X server, and as a Wayland client of weston,
// whose X window takes the keys xdotool types.

using namespace Qt::StringLiterals;

namespace {

const QDate kToday = QDate::currentDate();

enum class Window { NewRecord, NewCosts, Oil, OtherChanges, NewCar, ArchiveName };
enum class Popup {
    None,
    List,
    // The list closed by the program, not by a key, before the key comes.
    ListClosedFirst,
    Calendar,
    // The calendar's month menu, a popup on the calendar.
    MonthMenu,
    ContextMenu,
};

struct Case {
    Window window;
    Popup popup;
    // As xdotool names it; "hold " keeps the key down until it repeats.
    const char *key;
    bool windowStays;
};

std::string name(Window w)
{
    switch (w) {
    case Window::NewRecord:
        return "NewRecord";
    case Window::NewCosts:
        return "NewCost";
    case Window::Oil:
        return "OilChange";
    case Window::OtherChanges:
        return "OtherChange";
    case Window::NewCar:
        return "NewVehicle";
    case Window::ArchiveName:
        return "ArchiveName";
    }
    return {};
}

std::string name(Popup p)
{
    switch (p) {
    case Popup::None:
        return "NoPopup";
    case Popup::List:
        return "List";
    case Popup::ListClosedFirst:
        return "ListClosedFirst";
    case Popup::Calendar:
        return "Calendar";
    case Popup::MonthMenu:
        return "MonthMenuOnCalendar";
    case Popup::ContextMenu:
        return "ContextMenu";
    }
    return {};
}

void PrintTo(const Case &c, std::ostream *out)
{
    *out << name(c.window) << ' ' << name(c.popup) << ' ' << c.key;
}

// Counts the presses and releases of a key that come from the window system, and the presses,
// repeats too, that reach a part of the window itself rather than a popup: a press the popup
// keys keep goes no further than the window the window system gave it to. Once its press has
// come, so has everything it does.
class KeyCount : public QObject {
public:
    KeyCount(int key, const QWidget *window) : m_key(key), m_window(window)
    {
        qApp->installEventFilter(this);
    }
    int presses = 0;
    int releases = 0;
    int inWindow = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != m_key)
            return false;
        if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window() == m_window)
            ++inWindow;
        if (watched->isWindowType() && !key->isAutoRepeat())
            ++(event->type() == QEvent::KeyPress ? presses : releases);
        return false;
    }

private:
    int m_key;
    const QWidget *m_window;
};

// Keeps the repeats of a key held from the program: the user taps it.
class FirstPressOnly : public QObject {
public:
    explicit FirstPressOnly(int key) : m_key(key) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *press = static_cast<QKeyEvent *>(event);
        if (press->key() != m_key)
            return false;
        if (!m_first)
            m_first = press->timestamp();
        // Qt on X may give a repeat as a new press, at a time of its own.
        return press->isAutoRepeat() || press->timestamp() != *m_first;
    }

private:
    int m_key;
    std::optional<quint64> m_first;
};

int qtKey(const QString &key)
{
    if (key == u"Escape"_s)
        return Qt::Key_Escape;
    if (key == u"Return"_s)
        return Qt::Key_Return;
    if (key == u"F4"_s)
        return Qt::Key_F4;
    return Qt::Key_Enter;
}

// Return and Enter pick what a popup highlights; Escape closes it with nothing. A list's F4
// closes it as Qt's list does: Qt 6.4's with nothing, Qt 6.8's with its pick.
bool picks(const QString &key)
{
    return key.endsWith(u"Return"_s) || key.endsWith(u"Enter"_s);
}

class PopupKeys : public ::testing::TestWithParam<Case>, protected TestProgram {
protected:
    PopupKeys() : TestProgram(kToday) {}
    void SetUp() override
    {
        xdotool = QStandardPaths::findExecutable(u"xdotool"_s);
        ASSERT_FALSE(xdotool.isEmpty()) << "Not installed: xdotool";
        build();
        main->FormShow();
        ArchiveModel &m = state.model;
        hlavne_udaje h;
        h.Name = u"Fabia"_s;
        h.Plate = u"BA-1"_s;
        m.addVehicle(h);
        m.TabArray[0] = {FuelRecord{kToday.addDays(-1), 30000, 40, 60, 1.5}};
        m.Vozidlo = 0;
        m.Mame_auticko = true;
        main->setVehicleCommandsEnabled(true);
        main->zobrazenie_archivu();
        // The pointer rests on weston's X window, away from every list: the keys go there, and
        // no item is chosen under the pointer.
        xdo({u"mousemove"_s, u"1270"_s, u"990"_s});
    }
    void TearDown() override
    {
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        if (window) {
            window->hide();
            (void)QTest::qWaitFor([this] { return !window->isVisible(); }, 2000);
        }
    }

    void xdo(const QStringList &arguments) { ASSERT_EQ(QProcess::execute(xdotool, arguments), 0); }

    // Opens the window as its command does, modal over the program.
    void open(Window w)
    {
        switch (w) {
        case Window::NewRecord: {
            auto *record = main->windows().newRecord;
            record->prepareNew(kToday);
            window = record;
            typedInto = record->field("txtTachomfNR");
            list = record->modeList();
            date = record->dateField();
            break;
        }
        case Window::NewCosts: {
            auto *costs = main->findChild<TformNewCosts *>();
            // As a new cost opens: the descriptions of the costs before it to choose from.
            costs->prepare(kToday, std::nullopt, {u"Tyres"_s, u"Wash"_s}, QString());
            window = costs;
            typedInto = costs->field("txtCenafNN");
            list = costs->descriptionField();
            date = costs->dateField();
            break;
        }
        case Window::Oil:
        case Window::OtherChanges: {
            ChangeWindow *change = w == Window::Oil
                                       ? static_cast<ChangeWindow *>(main->findChild<TformOil *>())
                                       : main->findChild<TformOtherChanges *>();
            window = change;
            typedInto = change->odometerField();
            list = change->odometerUnit();
            date = change->dateField();
            break;
        }
        case Window::NewCar: {
            auto *car = main->windows().newCar;
            car->fill(nullptr);
            window = car;
            typedInto = car->field("txtVozidlofNC");
            list = car->unitList();
            break;
        }
        case Window::ArchiveName: {
            // The name of an archive with no vehicle yet, whose currency is chosen with it.
            state.model.Mame_auticko = false;
            auto *archive = main->windows().archiveName;
            window = archive;
            typedInto = archive->nameField();
            list = archive->currencyList();
            break;
        }
        }
        window->setWindowModality(Qt::ApplicationModal);
        window->show();
        window->activateWindow();
        // Weston gives the keyboard to a window shown; an X server to the one Qt asks for.
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->isActiveWindow(); }, 5000));
    }

    void type(const QString &text)
    {
        typedInto->setFocus();
        xdo({u"type"_s, text});
        ASSERT_TRUE(QTest::qWaitFor([&] { return typedInto->text() == text; }, 5000))
            << typedInto->text().toStdString();
    }

    void openPopup(Popup popup)
    {
        QString key = u"F4"_s;
        switch (popup) {
        case Popup::None:
            return;
        case Popup::List:
        case Popup::ListClosedFirst:
            list->setFocus();
            break;
        case Popup::Calendar:
        case Popup::MonthMenu:
            date->setFocus();
            break;
        case Popup::ContextMenu:
            key = u"Menu"_s;
            break;
        }
        // Held until the popup is shown: weston grants a popup its grab only on the serial of
        // the latest input, which the key's release would otherwise be. A loaded weston may
        // still take the grab back at once; the user opens the popup again then.
        for (int attempt = 0; attempt < 3 && !QApplication::activePopupWidget(); ++attempt) {
            const FirstPressOnly tapped(key == u"F4"_s ? Qt::Key_F4 : Qt::Key_Menu);
            xdo({u"keydown"_s, key});
            (void)QTest::qWaitFor(
                [] {
                    const QWidget *popup = QApplication::activePopupWidget();
                    return popup && popup->windowHandle() && popup->windowHandle()->isExposed();
                },
                5000);
            xdo({u"keyup"_s, key});
            QTest::qWait(200);
        }
        ASSERT_TRUE(QApplication::activePopupWidget()) << "the popup never stayed open";
        if (popup == Popup::ListClosedFirst) {
            list->hidePopup();
            ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 5000));
            // The keyboard is the window's again once the compositor says so.
            ASSERT_TRUE(QTest::qWaitFor(
                [this] { return QGuiApplication::focusWindow() == window->windowHandle(); }, 5000))
                << "the keyboard never came back to the window";
        }
        if (popup == Popup::MonthMenu) {
            QWidget *calendar = QApplication::activePopupWidget();
            QMenu *months = nullptr;
            for (auto *button : date->calendarWidget()->findChildren<QToolButton *>())
                if (button->menu())
                    months = button->menu();
            ASSERT_TRUE(months);
            // Shown while a key is down, as the user's click shows it while the button is:
            // weston grants a popup its grab only on the serial of the latest key or button,
            // and a modifier's serial is that of the modifiers it sends after the key.
            const KeyCount held(Qt::Key_F12, window);
            xdo({u"keydown"_s, u"F12"_s});
            ASSERT_TRUE(QTest::qWaitFor([&] { return held.presses > 0; }, 5000));
            months->popup(calendar->mapToGlobal(QPoint(20, 20)));
            (void)QTest::qWaitFor(
                [months] { return months->windowHandle() && months->windowHandle()->isExposed(); },
                5000);
            xdo({u"keyup"_s, u"F12"_s});
            ASSERT_TRUE(QTest::qWaitFor(
                [months] { return QApplication::activePopupWidget() == months; }, 5000));
            beneath = calendar;
        }
    }

    // Moves the popup's highlight off what the field shows, by a real key, and notes what the
    // field would show if the highlight were picked.
    void highlight(Popup popup)
    {
        switch (popup) {
        case Popup::None:
        case Popup::ListClosedFirst:
            return;
        case Popup::List: {
            const auto row = [this] { return list->view()->currentIndex().row(); };
            const int was = row();
            ASSERT_NO_FATAL_FAILURE(
                step(was == list->count() - 1 ? u"Up"_s : u"Down"_s, [&] { return row() != was; }));
            highlighted = choice(row());
            shown = [this] { return choice(list->currentIndex()); };
            break;
        }
        case Popup::Calendar: {
            const QCalendarWidget *calendar = date->calendarWidget();
            const QDate was = calendar->selectedDate();
            ASSERT_NO_FATAL_FAILURE(
                step(u"Left"_s, [&] { return calendar->selectedDate() != was; }));
            highlighted = calendar->selectedDate().toString(Qt::ISODate);
            shown = [this] { return date->date().toString(Qt::ISODate); };
            break;
        }
        case Popup::MonthMenu: {
            auto *months = static_cast<QMenu *>(QApplication::activePopupWidget());
            const QCalendarWidget *calendar = date->calendarWidget();
            // Up comes to December, Down to January.
            ASSERT_NO_FATAL_FAILURE(step(calendar->monthShown() == 12 ? u"Down"_s : u"Up"_s,
                                         [months] { return months->activeAction() != nullptr; }));
            highlighted = QString::number(months->activeAction()->data().toInt());
            shown = [calendar] { return QString::number(calendar->monthShown()); };
            break;
        }
        case Popup::ContextMenu: {
            auto *menu = static_cast<QMenu *>(QApplication::activePopupWidget());
            ASSERT_NO_FATAL_FAILURE(
                step(u"Up"_s, [menu] { return menu->activeAction() != nullptr; }));
            highlighted = menu->activeAction()->text();
            QObject::connect(menu, &QMenu::triggered, menu,
                             [this](QAction *item) { chosenItem = item->text(); });
            shown = [this] { return chosenItem; };
            break;
        }
        }
    }

    void step(const QString &key, const std::function<bool()> &moved)
    {
        xdo({u"key"_s, key});
        ASSERT_TRUE(QTest::qWaitFor(moved, 5000))
            << "the highlight never moved; open: "
            << (QApplication::activePopupWidget()
                    ? QApplication::activePopupWidget()->metaObject()->className()
                    : "nothing");
    }

    QString choice(int row) const { return QString::number(row) + u' ' + list->itemText(row); }

    void press(const QString &key)
    {
        const bool hold = key.startsWith(u"hold "_s);
        const QString name = hold ? key.mid(5) : key;
        count.emplace(qtKey(name), window);
        if (hold) {
            xdo({u"keydown"_s, name});
            // Long past the delay before a key repeats.
            QTest::qWait(1500);
            xdo({u"keyup"_s, name});
        } else {
            xdo({u"key"_s, name});
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return count->presses > 0; }, 5000))
            << "the key never came";
        // The repeats came before the release, if it comes: a window system gives the release
        // to no window once the press has closed the window or the popup the key was in.
        if (hold)
            (void)QTest::qWaitFor([&] { return count->releases > 0 || !window->isVisible(); },
                                  2000);
    }

    QString xdotool;
    QDialog *window = nullptr;
    QLineEdit *typedInto = nullptr;
    QComboBox *list = nullptr;
    DateField *date = nullptr;
    // The popup still open once the key has closed its own: the calendar under its month menu.
    QPointer<QWidget> beneath;
    // What the field shows of the popup's pick: the list's item, the day, the calendar's month,
    // or the menu's item chosen.
    std::function<QString()> shown;
    QString highlighted;
    QString chosenItem;
    std::optional<KeyCount> count;
};

} // namespace

TEST_P(PopupKeys, TheKeyClosesOnlyWhatItIsMeantFor)
{
    const Case c = GetParam();
    ASSERT_NO_FATAL_FAILURE(open(c.window));
    ASSERT_NO_FATAL_FAILURE(type(u"124000"_s));
    ASSERT_NO_FATAL_FAILURE(openPopup(c.popup));
    ASSERT_NO_FATAL_FAILURE(highlight(c.popup));
    const QString before = shown ? shown() : QString();
    // Asked whether to keep what was typed, the user keeps it no more.
    prompter.answers = {Prompter::Answer::No};
    const QString key = QString::fromLatin1(c.key);
    ASSERT_NO_FATAL_FAILURE(press(key));
    EXPECT_EQ(window->isVisible(), c.windowStays);
    if (c.windowStays) {
        EXPECT_EQ(typedInto->text(), u"124000"_s);
        EXPECT_TRUE(prompter.shown.isEmpty()) << prompter.texts().join(u'\n').toStdString();
    }
    if (shown) {
        // The key closed its popup, and only that: the calendar under the month menu stays.
        EXPECT_TRUE(QTest::qWaitFor(
            [this] { return QApplication::activePopupWidget() == beneath.data(); }, 5000))
            << "a popup was left open, or the one beneath closed";
        if (key == u"F4"_s) {
            const QString now = shown();
            EXPECT_TRUE(now == before || now == highlighted) << now.toStdString();
        } else {
            EXPECT_EQ(shown().toStdString(), (picks(key) ? highlighted : before).toStdString());
        }
        // Neither the press nor a repeat of it reached the window beneath.
        EXPECT_EQ(count->inWindow, 0);
    }
    // Enter with nothing open is the field's: it goes on to the next field.
    if (c.popup == Popup::None && c.windowStays) {
        EXPECT_NE(QApplication::focusWidget(), typedInto);
    }
}

std::vector<Case> cases()
{
    std::vector<Case> out;
    for (Window w : {Window::NewRecord, Window::NewCosts, Window::Oil, Window::OtherChanges}) {
        for (Popup p : {Popup::List, Popup::Calendar})
            for (const char *key : {"Escape", "Return", "KP_Enter"})
                out.push_back({w, p, key, true});
        // With nothing open, Escape is the window's own, also right after a list closed.
        out.push_back({w, Popup::None, "Escape", false});
        out.push_back({w, Popup::ListClosedFirst, "Escape", false});
    }
    // The lists of the other entry windows.
    for (Window w : {Window::NewCar, Window::ArchiveName})
        for (const char *key : {"Escape", "Return"})
            out.push_back({w, Popup::List, key, true});
    // Any key that closes a popup is the popup's: F4 closes the list it opened.
    out.push_back({Window::OtherChanges, Popup::List, "F4", true});
    for (const char *key : {"Escape", "Return", "KP_Enter"}) {
        out.push_back({Window::NewRecord, Popup::ContextMenu, key, true});
        out.push_back({Window::NewRecord, Popup::MonthMenu, key, true});
    }
    // Held until it repeats, the key that closed a popup stays the popup's: its repeats reach
    // neither the window nor the popup beneath.
    out.push_back({Window::NewRecord, Popup::List, "hold Escape", true});
    out.push_back({Window::Oil, Popup::List, "hold Return", true});
    out.push_back({Window::NewCosts, Popup::Calendar, "hold Escape", true});
    out.push_back({Window::OtherChanges, Popup::Calendar, "hold KP_Enter", true});
    out.push_back({Window::OtherChanges, Popup::ContextMenu, "hold Escape", true});
    out.push_back({Window::NewRecord, Popup::MonthMenu, "hold Escape", true});
    out.push_back({Window::NewRecord, Popup::MonthMenu, "hold Return", true});
    // Enter in a field with nothing open goes on to the next field.
    out.push_back({Window::NewRecord, Popup::None, "Return", true});
    out.push_back({Window::NewRecord, Popup::None, "KP_Enter", true});
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryEntryWindow, PopupKeys, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             std::string key = info.param.key;
                             std::replace(key.begin(), key.end(), ' ', '_');
                             return name(info.param.window) + '_' + name(info.param.popup) + '_' +
                                    key;
                         });
