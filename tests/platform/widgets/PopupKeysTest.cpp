#include "platform/widgets/PopupKeys.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// The rule of the popup keys on keys that come as X and weston give them: each key event a
// shortcut override and then the press, to where the window system hands it, at the times it
// gives them; a key held repeats as each repeats it.

using namespace Qt::StringLiterals;

namespace {

enum class Platform {
    // The popup open takes the keyboard.
    X,
    // The window keeps the keyboard under its popups.
    Wayland,
};

enum class Popup {
    None,
    // The list closed by the program, not by a key, before the key comes.
    ListClosedFirst,
    // A choice's list closes on the key's shortcut override.
    List,
    // A menu closes on the press, and deletes itself once closed, as a field's context menu does.
    Menu,
    // A menu's submenu: Escape closes the submenu alone.
    SubMenu,
};

struct Case {
    Platform platform;
    Popup popup;
    Qt::Key key;
    bool held;
};

std::string name(const Case &c)
{
    const char *popups[] = {"NoPopup", "ListClosedFirst", "List", "Menu", "SubMenu"};
    const std::string key = c.key == Qt::Key_Escape   ? "Escape"
                            : c.key == Qt::Key_Return ? "Return"
                            : c.key == Qt::Key_Enter  ? "Enter"
                                                      : "F4";
    return std::string(c.platform == Platform::X ? "X_" : "Wayland_") + popups[int(c.popup)] + '_' +
           (c.held ? "Held" : "") + key;
}

void PrintTo(const Case &c, std::ostream *out)
{
    *out << name(c);
}

// Notes the time of a key's press as the platform gave it to a window.
class PressTime : public QObject {
public:
    explicit PressTime(int key) : m_key(key) { qApp->installEventFilter(this); }
    quint64 at = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const auto *key = static_cast<const QKeyEvent *>(event);
        if (event->type() == QEvent::KeyPress && watched->isWindowType() && key->key() == m_key &&
            !key->isAutoRepeat())
            at = key->timestamp();
        return false;
    }

private:
    int m_key;
};

// Counts the presses of a key, repeats too, that reach a part of the window itself rather than
// a popup. Watching the parts, not the application, it sees a press only once the
// application's filters, the popup keys among them, have let it pass.
class WindowPresses : public QObject {
public:
    WindowPresses(int key, QWidget &window) : m_key(key), m_window(&window)
    {
        window.installEventFilter(this);
        for (QWidget *part : window.findChildren<QWidget *>())
            part->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == m_key &&
            static_cast<QWidget *>(watched)->window() == m_window)
            ++count;
        return false;
    }

private:
    int m_key;
    QWidget *m_window;
};

// Sends a key event where a window hands it: to the popup open, else to the window's focus.
// Qt sends a press its shortcut override first, as it does a press from the platform.
void send(QWidget &window, QEvent::Type type, int key, quint64 time, bool repeat)
{
    QWidget *popup = QApplication::activePopupWidget();
    QWidget *to =
        popup ? (popup->focusWidget() ? popup->focusWidget() : popup) : window.focusWidget();
    QKeyEvent event(type, key, Qt::NoModifier, QString(), repeat);
    event.setTimestamp(time);
    QApplication::sendEvent(to, &event);
}

// A key as the user types it, held until it repeats three times.
void type(const Case &c, QWidget &window, const PressTime &pressed)
{
    // X's clock, at a time of its own for each row.
    static quint64 clock = 0;
    clock += 10000;
    quint64 at = clock;
    if (c.platform == Platform::X) {
        // The popup open has the keyboard. Shift let go as the key goes down, at one time, is
        // a key of its own.
        send(window, QEvent::KeyPress, Qt::Key_Shift, at - 100, false);
        send(window, QEvent::KeyRelease, Qt::Key_Shift, at, false);
        send(window, QEvent::KeyPress, c.key, at, false);
    } else {
        // Shift a moment before, on X's clock. Then the window has the keyboard, and Qt sends
        // the key as from the platform through it, on its own clock.
        send(window, QEvent::KeyPress, Qt::Key_Shift, at - 100, false);
        send(window, QEvent::KeyRelease, Qt::Key_Shift, at - 50, false);
        QTest::keyPress(window.windowHandle(), c.key);
        at = pressed.at;
    }
    for (int repeat = 1; c.held && repeat <= 3 && window.isVisible(); ++repeat) {
        // The event loop runs between repeats: a menu closed has deleted itself.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A repeat is a release and a press at one time: from X at a time of their own, which
        // Qt flags by the press it finds behind the release (on a loaded machine that press
        // now and then has not come yet, and the repeat is unflagged); from Qt's Wayland
        // plugin, which repeats a key itself, at the first press's time.
        const bool x = c.platform == Platform::X;
        const quint64 time = x ? at + 40 * repeat : at;
        const bool flagged = !x || repeat != 2;
        send(window, QEvent::KeyRelease, c.key, time, flagged);
        send(window, QEvent::KeyPress, c.key, time, flagged);
    }
    if (window.isVisible())
        send(window, QEvent::KeyRelease, c.key, at + 500, false);
}

class PopupKeysOn : public ::testing::TestWithParam<Case> {};

TEST_P(PopupKeysOn, TheKeyClosesOnlyItsPopup)
{
    const Case c = GetParam();
    QDialog window;
    auto *layout = new QVBoxLayout(&window);
    auto *field = new QLineEdit(u"124000"_s);
    auto *list = new QComboBox;
    list->addItems({u"km"_s, u"mi"_s, u"nmi"_s});
    // Return with nothing open accepts the window.
    auto *ok = new QPushButton(u"OK"_s);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &window, &QDialog::accept);
    layout->addWidget(field);
    layout->addWidget(list);
    layout->addWidget(ok);
    auto *menu = new QMenu(&window);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(u"Copy"_s);
    menu->addAction(u"Select all"_s);
    QMenu outer(&window);
    QMenu *sub = outer.addMenu(u"Insert"_s);
    sub->addAction(u"Date"_s);
    sub->addAction(u"Time"_s);
    QString chosen;
    for (QMenu *m : {menu, sub})
        QObject::connect(m, &QMenu::triggered, m, [&chosen](QAction *a) { chosen = a->text(); });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    field->setFocus();

    // The popup opened with its highlight off what the field shows: what the field would show
    // if the highlight were picked, and the popup left open once the key has closed its own.
    std::function<QString()> shown;
    QString highlighted;
    QWidget *remains = nullptr;
    switch (c.popup) {
    case Popup::None:
        break;
    case Popup::ListClosedFirst:
        list->setFocus();
        list->showPopup();
        list->hidePopup();
        break;
    case Popup::List:
        list->setFocus();
        list->showPopup();
        list->view()->setCurrentIndex(list->model()->index(1, 0));
        highlighted = list->itemText(1);
        shown = [list] { return list->currentText(); };
        break;
    case Popup::Menu:
        menu->popup(window.mapToGlobal(QPoint(10, 10)));
        menu->setActiveAction(menu->actions().at(1));
        highlighted = menu->activeAction()->text();
        shown = [&chosen] { return chosen; };
        break;
    case Popup::SubMenu:
        outer.popup(window.mapToGlobal(QPoint(10, 10)));
        // Opens the submenu at once.
        outer.setActiveAction(sub->menuAction());
        ASSERT_EQ(QApplication::activePopupWidget(), sub);
        sub->setActiveAction(sub->actions().at(1));
        highlighted = sub->activeAction()->text();
        shown = [&chosen] { return chosen; };
        if (c.key == Qt::Key_Escape)
            remains = &outer;
        break;
    }
    ASSERT_TRUE(c.popup <= Popup::ListClosedFirst || QApplication::activePopupWidget());
    const QString before = shown ? shown() : QString();
    const PressTime pressed(c.key);
    const WindowPresses reached(c.key, window);

    type(c, window, pressed);
    if (!shown) {
        // With nothing open the key is the window's: Escape closes it, Return accepts it.
        EXPECT_FALSE(window.isVisible());
    } else {
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(field->text(), u"124000"_s);
        EXPECT_EQ(QApplication::activePopupWidget(), remains);
        // Return and Enter pick what is highlighted; Escape leaves what the field showed. F4
        // closes the list as Qt's list does: Qt 6.4's with nothing, Qt 6.8's with its pick.
        if (c.key == Qt::Key_F4) {
            const QString now = shown();
            EXPECT_TRUE(now == before || now == highlighted) << now.toStdString();
        } else {
            const bool picks = c.key == Qt::Key_Return || c.key == Qt::Key_Enter;
            EXPECT_EQ(shown(), picks ? highlighted : before);
        }
        EXPECT_EQ(reached.count, 0);
    }
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

std::vector<Case> cases()
{
    std::vector<Case> out;
    for (Platform platform : {Platform::X, Platform::Wayland}) {
        for (Popup popup : {Popup::List, Popup::Menu, Popup::SubMenu}) {
            for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter})
                out.push_back({platform, popup, key, false});
            // Held until it repeats, the key that closed a popup stays the popup's: its
            // repeats reach neither the window nor the popup beneath.
            for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return})
                out.push_back({platform, popup, key, true});
        }
        // Any key that closes a popup is the popup's: F4 closes the list it opened.
        out.push_back({platform, Popup::List, Qt::Key_F4, false});
        // With nothing open the key is the window's, also right after a list closed.
        for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return})
            out.push_back({platform, Popup::None, key, false});
        out.push_back({platform, Popup::ListClosedFirst, Qt::Key_Escape, false});
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(PopupKeys, PopupKeysOn, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             return name(info.param);
                         });

} // namespace
