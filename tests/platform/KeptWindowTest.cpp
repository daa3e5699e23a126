#include "platform/KeptWindow.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// What each desktop reports of a window minimised while the program waits, as measured: only the
// user's bringing it back ends the wait.

namespace {

using Seen = KeptWindow::Seen;

constexpr int kHiddenMs = 2000;

struct Step {
    Seen seen;
    qint64 at; // milliseconds after the window was minimised
};

struct Reports {
    const char *name;
    std::vector<Step> steps;
    // The step that is the user's bringing the window back; -1 for none.
    int broughtBackAt;
};

void PrintTo(const Reports &reports, std::ostream *os)
{
    *os << reports.name;
}

class KeptWindowReports : public ::testing::TestWithParam<Reports> {};

const Reports kReports[] = {
    // X keeps a minimised state: openbox restoring the window a task bar activated.
    {"XRestoredFromTheTaskBar", {{Seen::Unexposed, 20}, {Seen::LeftMinimised, 900}}, 1},
    // Weston's switcher (Super+Tab): the frame answered, then the keyboard.
    {"WestonsSwitcher",
     {{Seen::Unexposed, 170}, {Seen::Exposed, 3300}, {Seen::Activated, 3303}},
     2},
    // Weston again, when the question's box had the keyboard at the minimising: no keyboard
    // taken away before it is given.
    {"WestonsSwitcherAfterTheBoxHadTheKeyboard",
     {{Seen::Unexposed, 190}, {Seen::Exposed, 4100}, {Seen::Activated, 4102}},
     2},
    // Plasma's task bar activating the window in KWin.
    {"KWinsTaskBar", {{Seen::Unexposed, 185}, {Seen::Exposed, 4285}, {Seen::Activated, 4286}}, 2},
    // Mutter answers a hidden window's frame now and then; its switcher gives the keyboard
    // before the frame.
    {"MuttersSwitcher",
     {{Seen::Unexposed, 670},
      {Seen::Exposed, 750},
      {Seen::Unexposed, 860},
      {Seen::Activated, 5940},
      {Seen::Exposed, 5958}},
     3},
    // Brought back at once, before the frames told where it was: the key or the click the user
    // then gives it ends the wait.
    {"BroughtBackAtOnce",
     {{Seen::Unexposed, 150}, {Seen::Exposed, 900}, {Seen::Activated, 901}},
     -1},
    {"ThenAClickInIt",
     {{Seen::Unexposed, 150}, {Seen::Exposed, 900}, {Seen::Activated, 901}, {Seen::Used, 2500}},
     3},
    // A compositor that leaves the window on the screen: the keyboard comes back by itself as
    // another window closes or as the pointer passes, also on a loaded machine whose compositor
    // answers frames late.
    {"LeftOnTheScreenTheKeyboardBack", {{Seen::Activated, 3000}}, -1},
    {"LeftOnTheScreenUnderLoad",
     {{Seen::Unexposed, 1000},
      {Seen::Exposed, 1400},
      {Seen::Unexposed, 3000},
      {Seen::Exposed, 3700},
      {Seen::Activated, 3701}},
     -1},
    // A long stall of the compositor, long past when the keyboard comes back.
    {"LeftOnTheScreenAfterAStall",
     {{Seen::Unexposed, 1000}, {Seen::Exposed, 3500}, {Seen::Activated, 9000}},
     -1},
    {"LeftOnTheScreenAKeyOrAClick", {{Seen::Activated, 500}, {Seen::Used, 4000}}, 1},
};

} // namespace

TEST_P(KeptWindowReports, OnlyTheUserBringsTheWindowBack)
{
    KeptWindow window(kHiddenMs, 0);
    const std::vector<Step> &steps = GetParam().steps;
    for (int i = 0; i < int(steps.size()); ++i)
        EXPECT_EQ(window.broughtBack(steps[i].seen, steps[i].at), i == GetParam().broughtBackAt)
            << "step " << i;
}

INSTANTIATE_TEST_SUITE_P(, KeptWindowReports, ::testing::ValuesIn(kReports),
                         [](const auto &info) { return std::string(info.param.name); });
