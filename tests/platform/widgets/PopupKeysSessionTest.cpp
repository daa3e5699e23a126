#include "dialogs/windows/uNewCosts.h"
#include "dialogs/windows/uNewRecord.h"
#include "dialogs/windows/uOil.h"
#include "dialogs/windows/uOtherChanges.h"
#include "mainwindow/windows/ProgramWindows.h"
#include "mainwindow/windows/uMain.h"
#include "state/widgets/DateField.h"
#include "state/widgets/Fields.h"
#include "support/TestProgram.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

// The keys that close a popup in the entry windows, typed for real in a desktop session of the
// program's own (tests/support/in-session): on an X server, and as a Wayland client of weston,
// whose X window takes the keys xdotool types.

using namespace Qt::StringLiterals;

namespace {

const QDate kToday = QDate::currentDate();

enum class Window { NewRecord, NewCosts, Oil, OtherChanges };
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

// Counts the presses and releases of a key that come from the window system. Once its press
// has come, so has everything it does.
class KeyCount : public QObject {
public:
    explicit KeyCount(int key) : m_key(key) { qApp->installEventFilter(this); }
    int presses = 0;
    int releases = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWindowType() ||
            (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == m_key && !key->isAutoRepeat())
            ++(event->type() == QEvent::KeyPress ? presses : releases);
        return false;
    }

private:
    int m_key;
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
    return Qt::Key_Enter;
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
            months->popup(calendar->mapToGlobal(QPoint(20, 20)));
            ASSERT_TRUE(QTest::qWaitFor(
                [months] { return QApplication::activePopupWidget() == months; }, 5000));
        }
    }

    void press(const QString &key)
    {
        const bool hold = key.startsWith(u"hold "_s);
        const QString name = hold ? key.mid(5) : key;
        // Installed after the popup keys, so it sees the presses they keep from the window.
        KeyCount count(qtKey(name));
        if (hold) {
            xdo({u"keydown"_s, name});
            // Long past the delay before a key repeats.
            QTest::qWait(1500);
            xdo({u"keyup"_s, name});
        } else {
            xdo({u"key"_s, name});
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return count.presses > 0; }, 5000))
            << "the key never came";
        // The repeats came before the release, if it comes: a window system gives the release
        // to no window once the press has closed the window or the popup the key was in.
        if (hold)
            (void)QTest::qWaitFor([&] { return count.releases > 0 || !window->isVisible(); }, 2000);
    }

    QString xdotool;
    QDialog *window = nullptr;
    QLineEdit *typedInto = nullptr;
    QComboBox *list = nullptr;
    DateField *date = nullptr;
};

} // namespace

TEST_P(PopupKeys, TheKeyClosesOnlyWhatItIsMeantFor)
{
    const Case c = GetParam();
    open(c.window);
    type(u"124000"_s);
    openPopup(c.popup);
    // Asked whether to keep what was typed, the user keeps it no more.
    prompter.answers = {Prompter::Answer::No};
    press(QString::fromLatin1(c.key));
    EXPECT_EQ(window->isVisible(), c.windowStays);
    if (c.windowStays) {
        EXPECT_EQ(typedInto->text(), u"124000"_s);
        EXPECT_TRUE(prompter.shown.isEmpty()) << prompter.texts().join(u'\n').toStdString();
    }
    // Enter with nothing open is the field's: it goes on to the next field.
    if (c.popup == Popup::None && c.windowStays)
        EXPECT_NE(QApplication::focusWidget(), typedInto);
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
    for (const char *key : {"Escape", "Return", "KP_Enter"}) {
        out.push_back({Window::NewRecord, Popup::ContextMenu, key, true});
        out.push_back({Window::NewRecord, Popup::MonthMenu, key, true});
    }
    // Held until it repeats, the key that closed the list stays the list's.
    out.push_back({Window::NewRecord, Popup::List, "hold Escape", true});
    out.push_back({Window::OtherChanges, Popup::ContextMenu, "hold Escape", true});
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
