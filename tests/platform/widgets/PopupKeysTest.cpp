#include "platform/widgets/PopupKeys.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The rule of the popup keys on the key events a window system sends, the way Qt 6.4's Wayland
// plugin sends them: once a popup is gone, the press goes to the field of the window beneath.

namespace {

// A popup that closes on the key's shortcut override, as a choice's list does, or on the press,
// as a menu and the date field's calendar do.
class TestPopup : public QWidget {
public:
    TestPopup(QWidget *parent, bool closesOnOverride)
        : QWidget(parent, Qt::Popup), m_closesOnOverride(closesOnOverride)
    {
        resize(50, 50);
    }
    int presses = 0;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::ShortcutOverride && m_closesOnOverride) {
            hide();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            ++presses;
            if (!m_closesOnOverride)
                hide();
            return true;
        }
        return QWidget::event(event);
    }

private:
    bool m_closesOnOverride;
};

// Counts the presses that reach the window beneath.
class PressCount : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::KeyPress;
        return false;
    }
};

enum class Step {
    OpenList,
    OpenMenu,
    // The popup closed by a click, not by a key.
    Close,
    Override,
    Press,
    Release,
};

struct Action {
    Step step;
    quint64 timestamp = 0;
    bool autoRepeat = false;
};

struct Case {
    const char *name;
    std::vector<Action> actions;
    // The presses that reach the window beneath, and those the first popup opened takes.
    int windowPresses;
    int popupPresses;
};

const std::vector<Case> kCases = {
    {"AListClosedOnTheOverrideKeepsThePress",
     {{Step::OpenList}, {Step::Override, 10}, {Step::Press, 10}, {Step::Release, 11}},
     0,
     0},
    {"WithNoPopupThePressIsTheWindows", {{Step::Override, 10}, {Step::Press, 10}}, 1, 0},
    {"AfterAPopupClosedByAClickThePressIsTheWindows",
     {{Step::OpenList}, {Step::Close}, {Step::Override, 10}, {Step::Press, 10}},
     1,
     0},
    {"APressOfAnotherKeyEventIsTheWindows",
     {{Step::OpenList}, {Step::Override, 10}, {Step::Press, 12}},
     1,
     0},
    {"AMenuStillOpenTakesThePressItself",
     {{Step::OpenMenu}, {Step::Override, 10}, {Step::Press, 10}},
     0,
     1},
    {"AListOnAMenuKeepsThePressFromTheMenuAndTheWindow",
     {{Step::OpenMenu}, {Step::OpenList}, {Step::Override, 10}, {Step::Press, 10}},
     0,
     0},
    {"TheRepeatsOfTheKeyHeldAreThePopupsWithTheirOwnTimestamps",
     {{Step::OpenList},
      {Step::Override, 10},
      {Step::Press, 10},
      {Step::Release, 20, true},
      {Step::Override, 20, true},
      {Step::Press, 20, true},
      {Step::Release, 30, true},
      {Step::Override, 30, true},
      {Step::Press, 30, true},
      {Step::Release, 31}},
     0,
     0},
    {"TheRepeatsOfTheKeyHeldAreThePopupsWithThePressTimestamp",
     {{Step::OpenMenu},
      {Step::Override, 10},
      {Step::Press, 10},
      {Step::Release, 10, true},
      {Step::Override, 10, true},
      {Step::Press, 10, true},
      {Step::Release, 11}},
     0,
     1},
    {"AReleaseAndAPressAtOneTimeAreARepeatOfTheKeyHeld",
     {{Step::OpenList},
      {Step::Override, 10},
      {Step::Press, 10},
      {Step::Release, 20},
      {Step::Override, 20},
      {Step::Press, 20},
      {Step::Release, 30}},
     0,
     0},
    {"APressAfterTheKeyWasLetGoIsTheWindows",
     {{Step::OpenList},
      {Step::Override, 10},
      {Step::Press, 10},
      {Step::Release, 20},
      {Step::Override, 40},
      {Step::Press, 40}},
     1,
     0},
    {"OnceReleasedTheKeyIsTheWindowsAgainAtTheSameTimestamp",
     {{Step::OpenList},
      {Step::Override, 0},
      {Step::Press, 0},
      {Step::Release, 0},
      {Step::Override, 0},
      {Step::Press, 0}},
     1,
     0},
};

class PopupKeysRule : public ::testing::TestWithParam<int> {};

TEST_P(PopupKeysRule, APressGoesOnlyWhereItsKeyEventBelongs)
{
    const int key = GetParam();
    for (const Case &c : kCases) {
        QDialog window;
        auto *field = new QLineEdit(&window);
        (new QVBoxLayout(&window))->addWidget(field);
        PressCount beneath;
        window.installEventFilter(&beneath);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        field->setFocus();
        std::vector<std::unique_ptr<TestPopup>> popups;

        for (const Action &a : c.actions) {
            QWidget *popup = QApplication::activePopupWidget();
            QWidget *to = popup ? popup : field;
            switch (a.step) {
            case Step::OpenList:
            case Step::OpenMenu:
                popups.push_back(std::make_unique<TestPopup>(&window, a.step == Step::OpenList));
                popups.back()->show();
                break;
            case Step::Close:
                popup->hide();
                break;
            case Step::Override:
            case Step::Press:
            case Step::Release: {
                const QEvent::Type type = a.step == Step::Override ? QEvent::ShortcutOverride
                                          : a.step == Step::Press  ? QEvent::KeyPress
                                                                   : QEvent::KeyRelease;
                QKeyEvent event(type, key, Qt::NoModifier, QString(), a.autoRepeat);
                event.setTimestamp(a.timestamp);
                QApplication::sendEvent(to, &event);
                break;
            }
            }
        }
        EXPECT_EQ(beneath.count, c.windowPresses) << c.name;
        EXPECT_EQ(popups.empty() ? 0 : popups.front()->presses, c.popupPresses) << c.name;
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->hide();
    }
}

INSTANTIATE_TEST_SUITE_P(PopupKeys, PopupKeysRule,
                         ::testing::Values(int(Qt::Key_Escape), int(Qt::Key_Return),
                                           int(Qt::Key_Enter)),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return std::string(info.param == Qt::Key_Escape   ? "Escape"
                                                : info.param == Qt::Key_Return ? "Return"
                                                                               : "Enter");
                         });

} // namespace
