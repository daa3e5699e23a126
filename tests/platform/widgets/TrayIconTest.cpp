#include "platform/widgets/TrayIcon.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QStyleHints>
#include <QSystemTrayIcon>
#include <QTest>
#include <QWidget>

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
