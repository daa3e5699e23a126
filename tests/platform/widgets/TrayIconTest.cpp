#include "platform/widgets/TrayIcon.h"

#include <QAction>
#include <QCoreApplication>
#include <QExposeEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QStyleHints>
#include <QSystemTrayIcon>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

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
    TrayIcon tray(window, "tray", &menu, {}, 1000);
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

// What the window system or the user does to the window minimised in place of the icon, as Qt
// then reports it.
enum class Seen {
    // Qt's Wayland plugin: the compositor keeps no minimised state, so the hidden window is
    // reported as never minimised.
    NeverMinimised,
    RestoredByTheWindowSystem, // X's: the change out of the minimised state
    Unexposed,
    Exposed,
    Deactivated,
    Activated,
    KeyPressed,
    KeyReleased,
    Clicked,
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
    {"OnXRestoredFromTheTaskBar", {Seen::Deactivated, Seen::RestoredByTheWindowSystem}, true},
    {"OnXActivatedWhileStillMinimised", {Seen::Deactivated, Seen::Activated}, false},
    {"OnWaylandSwitchedToByTheUser",
     {Seen::NeverMinimised, Seen::Deactivated, Seen::Exposed, Seen::Activated},
     true},
    {"OnWaylandTheActivationItHadAlready", {Seen::NeverMinimised, Seen::Activated}, false},
    {"OnAWaylandCompositorUnderLoad",
     {Seen::NeverMinimised, Seen::Unexposed, Seen::Exposed, Seen::Deactivated, Seen::Unexposed,
      Seen::Exposed, Seen::Unexposed, Seen::Exposed},
     false},
    {"AKeyInAWindowLeftOnTheScreen", {Seen::NeverMinimised, Seen::KeyPressed}, true},
    {"AClickInAWindowLeftOnTheScreen", {Seen::NeverMinimised, Seen::Clicked}, true},
    {"TheReleaseOfTheKeyThatAnsweredTheQuestion", {Seen::NeverMinimised, Seen::KeyReleased}, false},
};

void see(QWidget &window, Seen seen)
{
    QWindow *handle = window.windowHandle();
    switch (seen) {
    case Seen::NeverMinimised:
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
        break;
    case Seen::RestoredByTheWindowSystem:
        handle->setWindowStates(Qt::WindowNoState);
        break;
    case Seen::Unexposed: {
        QExposeEvent event{QRegion()};
        QCoreApplication::sendEvent(handle, &event);
        break;
    }
    case Seen::Exposed: {
        QExposeEvent event{QRegion(window.rect())};
        QCoreApplication::sendEvent(handle, &event);
        break;
    }
    case Seen::Deactivated: {
        QEvent event(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(&window, &event);
        break;
    }
    case Seen::Activated: {
        QEvent event(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&window, &event);
        break;
    }
    case Seen::KeyPressed:
        QTest::keyPress(handle, Qt::Key_A);
        break;
    case Seen::KeyReleased:
        QTest::keyRelease(handle, Qt::Key_Return);
        break;
    case Seen::Clicked:
        QTest::mouseClick(handle, Qt::LeftButton, {}, QPoint(10, 10));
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
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QMenu menu;
    TrayIcon tray(window, "tray", &menu, {}, 1000);
    int restored = 0;
    QObject::connect(&tray, &TrayIcon::restored, [&restored] { ++restored; });
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
    tray.showInTray();
    QCoreApplication::processEvents();
    ASSERT_EQ(restored, 0);

    for (Seen seen : GetParam().seen)
        see(window, seen);
    EXPECT_EQ(restored, GetParam().restored ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(, TrayIconBroughtBack, ::testing::ValuesIn(kSequences),
                         [](const auto &info) { return std::string(info.param.name); });
