#include "platform/widgets/TrayIcon.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QStyleHints>
#include <QSystemTrayIcon>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace {

using Reason = QSystemTrayIcon::ActivationReason;

constexpr int kDoubleClickMs = 100;

struct Step {
    Reason reason;
    int msAfter; // after the step before
};

struct Clicks {
    const char *name;
    std::vector<Step> steps;
    int runs; // of the menu's default action
};

void PrintTo(const Clicks &clicks, std::ostream *os)
{
    *os << clicks.name;
}

class TrayIconClicks : public ::testing::TestWithParam<Clicks> {};

const Clicks kClicks[] = {
    {"AClickFromAStatusNotifierHost", {{Reason::Trigger, 0}}, 1},
    {"ADoubleClickOnXIsAClickThenTheDoubleClick",
     {{Reason::Trigger, 0}, {Reason::DoubleClick, 30}},
     1},
    {"EachClickOfADoubleClickFromAHost", {{Reason::Trigger, 0}, {Reason::Trigger, 30}}, 1},
    {"ADoubleClickAlone", {{Reason::DoubleClick, 0}}, 1},
    {"TwoClicksApart", {{Reason::Trigger, 0}, {Reason::Trigger, 3 * kDoubleClickMs}}, 2},
    {"TwoDoubleClicksApart",
     {{Reason::Trigger, 0},
      {Reason::DoubleClick, 30},
      {Reason::Trigger, 3 * kDoubleClickMs},
      {Reason::DoubleClick, 30}},
     2},
    {"TheMenuButtonAndTheMiddleButton", {{Reason::Context, 0}, {Reason::MiddleClick, 0}}, 0},
};

} // namespace

TEST_P(TrayIconClicks, RunTheMenusDefaultActionOncePerClick)
{
    QStyleHints *hints = QGuiApplication::styleHints();
    const int interval = hints->mouseDoubleClickInterval();
    hints->setMouseDoubleClickInterval(kDoubleClickMs);
    QWidget window;
    QMenu menu;
    menu.setDefaultAction(menu.addAction(QStringLiteral("Show")));
    menu.addAction(QStringLiteral("Other"));
    int runs = 0;
    QObject::connect(menu.defaultAction(), &QAction::triggered, [&runs] { ++runs; });
    TrayIcon tray(window, "tray", &menu, {}, 1000, 2000);
    auto *icon = window.findChild<QSystemTrayIcon *>(QStringLiteral("tray"));
    ASSERT_NE(icon, nullptr);

    for (const Step &step : GetParam().steps) {
        if (step.msAfter > 0)
            QTest::qWait(step.msAfter);
        emit icon->activated(step.reason);
    }
    EXPECT_EQ(runs, GetParam().runs);
    hints->setMouseDoubleClickInterval(interval);
}

INSTANTIATE_TEST_SUITE_P(, TrayIconClicks, ::testing::ValuesIn(kClicks),
                         [](const auto &info) { return std::string(info.param.name); });

namespace {

// What Qt reports of the window minimised in place of the icon, and whether it is the user's
// bringing it back; what each desktop reports, and when, is KeptWindow's.
enum class Seen {
    // Qt's Wayland plugin: the compositor keeps no minimised state, so the window is reported
    // as never minimised.
    NeverMinimised,
    // X's: the change out of the minimised state.
    RestoredByTheWindowSystem,
    // The keyboard given to a window that had not stopped being shown.
    Activated,
    KeyPressed,
    // The key that answered the question, held as the box closed.
    KeyRepeated,
    KeyReleased,
    Clicked,
    // A key in another window of the program: the alarm's box.
    KeyInAnotherWindow,
};

struct Sequence {
    const char *name;
    std::vector<Seen> seen;
    bool restored;
};

void PrintTo(const Sequence &sequence, std::ostream *os)
{
    *os << sequence.name;
}

class TrayIconBroughtBack : public ::testing::TestWithParam<Sequence> {};

const Sequence kSequences[] = {
    {"OnXRestoredFromTheTaskBar", {Seen::RestoredByTheWindowSystem}, true},
    {"OnXActivatedWhileStillMinimised", {Seen::Activated}, false},
    {"TheKeyboardBackToAWindowStillShown", {Seen::NeverMinimised, Seen::Activated}, false},
    {"AKeyInTheWindow", {Seen::NeverMinimised, Seen::KeyPressed}, true},
    {"AClickInTheWindow", {Seen::NeverMinimised, Seen::Clicked}, true},
    {"TheKeyThatAnsweredTheQuestion",
     {Seen::NeverMinimised, Seen::KeyRepeated, Seen::KeyReleased},
     false},
    {"AKeyInTheAlarmsBox", {Seen::NeverMinimised, Seen::KeyInAnotherWindow}, false},
};

void see(QWidget &window, QWidget &other, Seen seen)
{
    QWindow *handle = window.windowHandle();
    switch (seen) {
    case Seen::NeverMinimised:
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
        break;
    case Seen::RestoredByTheWindowSystem:
        handle->setWindowStates(Qt::WindowNoState);
        break;
    case Seen::Activated: {
        QEvent event(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&window, &event);
        break;
    }
    case Seen::KeyPressed:
        QTest::keyPress(handle, Qt::Key_A);
        break;
    case Seen::KeyRepeated:
        QTest::simulateEvent(handle, true, Qt::Key_Return, {}, QString(), true);
        break;
    case Seen::KeyReleased:
        QTest::keyRelease(handle, Qt::Key_Return);
        break;
    case Seen::Clicked:
        QTest::mouseClick(handle, Qt::LeftButton, {}, QPoint(10, 10));
        break;
    case Seen::KeyInAnotherWindow:
        QTest::keyClick(other.windowHandle(), Qt::Key_Return);
        break;
    }
    QCoreApplication::processEvents();
}

} // namespace

TEST_P(TrayIconBroughtBack, OnlyByTheUser)
{
    QWidget window;
    window.resize(200, 100);
    window.show();
    QWidget box;
    box.resize(100, 50);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    QMenu menu;
    TrayIcon tray(window, "tray", &menu, {}, 1000, 2000);
    int restored = 0;
    QObject::connect(&tray, &TrayIcon::restored, [&restored] { ++restored; });
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
    tray.showInTray();
    ASSERT_TRUE(QTest::qWaitFor([&window] { return window.isMinimized(); }, 5000));
    ASSERT_EQ(restored, 0);

    for (Seen seen : GetParam().seen)
        see(window, box, seen);
    EXPECT_EQ(restored, GetParam().restored ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(, TrayIconBroughtBack, ::testing::ValuesIn(kSequences),
                         [](const auto &info) { return std::string(info.param.name); });

// The window goes only once the focus has stayed where it was for two frames in a row: the
// keyboard handed back from the question's box moves it a round trip after the compositor did.
TEST(TrayIconGoing, WaitsTillTheFocusStaysForTwoFrames)
{
    QWidget window;
    auto *first = new QLineEdit(&window);
    auto *second = new QLineEdit(&window);
    second->move(0, 40);
    window.resize(200, 100);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QMenu menu;
    TrayIcon tray(window, "tray", &menu, {}, 1000, 2000);

    // The focus moves at each of the first frames.
    struct Frames : QObject {
        std::function<void()> seen;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::UpdateRequest)
                seen();
            return false;
        }
    } frames;
    int moves = 0;
    int framesAfterTheLastMove = 0;
    frames.seen = [&] {
        if (moves < 4) {
            EXPECT_FALSE(window.isMinimized()) << "gone while the focus moved";
            (moves++ % 2 ? first : second)->setFocus();
        } else {
            ++framesAfterTheLastMove;
        }
    };
    window.windowHandle()->installEventFilter(&frames);
    tray.showInTray();
    ASSERT_TRUE(QTest::qWaitFor([&window] { return window.isMinimized(); }, 5000));
    window.windowHandle()->removeEventFilter(&frames);
    EXPECT_EQ(moves, 4);
    EXPECT_EQ(framesAfterTheLastMove, 2);
}
