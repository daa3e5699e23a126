#include "accessories/windows/uTimerClock.h"
#include "mainwindow/windows/ClockAndTray.h"
#include "mainwindow/windows/MainView.h"
#include "mainwindow/windows/ProgramWindows.h"
#include "mainwindow/windows/uMain.h"
#include "platform/widgets/Prompter.h"
#include "support/ModalScript.h"
#include "support/StatusNotifierWatcher.h"
#include "support/TestProgram.h"
#include "support/XServer.h"

#include <QAction>
#include <QApplication>
#include <QDBusInterface>
#include <QDBusReply>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <ostream>

// The timer clock kept at the program's end, in a desktop session of the program's own
// (tests/support/in-session): an X server, bare or with a window manager, or a Wayland
// compositor, and a session bus where a notification area may listen. The user answers the
// program's own boxes by real keys, and sees the screen the session's X server shows.

using namespace Qt::StringLiterals;

namespace {

const QDate kDay{2026, 3, 14};

// The desktop in-session runs, and so what its user does to bring a window back.
enum class Desktop { BareX, Openbox, Weston, KWin, Mutter };

Desktop desktop()
{
    const QByteArray session = qgetenv("VENDRAKO_SESSION");
    if (session == "openbox")
        return Desktop::Openbox;
    if (session == "weston")
        return Desktop::Weston;
    if (session == "kwin")
        return Desktop::KWin;
    if (session == "mutter")
        return Desktop::Mutter;
    return Desktop::BareX;
}

void xdotool(const QStringList &arguments)
{
    static const QString program = QStandardPaths::findExecutable(u"xdotool"_s);
    ASSERT_FALSE(program.isEmpty()) << "Not installed: xdotool";
    ASSERT_EQ(QProcess::execute(program, arguments), 0) << arguments.join(u' ').toStdString();
}

// Answers the program's own boxes as the user does: each box that comes gets the next key of
// the queue once it has the keyboard, and its text is kept. A box the user never gets to type
// in, one kept off the screen, is closed by the test with a failure.
class BoxAnswers : public QObject {
public:
    BoxAnswers()
    {
        m_poll.setInterval(50);
        connect(&m_poll, &QTimer::timeout, this, &BoxAnswers::poll);
        m_poll.start();
    }
    QStringList keys;
    QStringList shown;

private:
    void poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box == m_answered || keys.isEmpty())
            return;
        if (box != m_waiting) {
            m_waiting = box;
            m_since.start();
        }
        if (box->windowHandle() && QGuiApplication::focusWindow() == box->windowHandle()) {
            m_answered = box;
            shown.append(box->text());
            xdotool({u"key"_s, keys.takeFirst()});
        } else if (m_since.hasExpired(15000)) {
            ADD_FAILURE() << "the box never had the keyboard: " << box->text().toStdString();
            m_answered = box;
            box->done(QMessageBox::Cancel);
        }
    }
    QTimer m_poll;
    QPointer<QMessageBox> m_answered;
    QPointer<QMessageBox> m_waiting;
    QElapsedTimer m_since;
};

class KeptTimerClock : public ::testing::Test, protected TestProgram {
protected:
    KeptTimerClock() : TestProgram(kDay) {}
    void SetUp() override
    {
        build(ownBoxes);
        main->show();
        main->FormShow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
        // The user's window has the keyboard when the user chooses File > Exit, and Qt has
        // told the application so: Qt 6.4's Wayland plugin reports the keyboard to the window
        // at once but to the application only after a round trip.
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return QGuiApplication::focusWindow() == main->windowHandle(); }, 15000));
    }

    // The timer clock armed for 07:30, File > Exit by its key, and Yes by Return to the
    // program's question whether to keep it.
    void keep()
    {
        state.timerClock.Stopujeme = true;
        state.timerClock.AlarmTime = QTime(7, 30);
        state.timerClock.Stopky = 7 * 3600 + 30 * 60;
        tickAt(QTime(7, 0));
        // The user chooses Exit in the window the screen shows: a compositor under load shows
        // it late.
        ASSERT_TRUE(QTest::qWaitFor([this] { return onTheScreen(); }, 15000))
            << "the window never came on the screen";
        boxes.keys = {u"Return"_s};
        xdotool({u"key"_s, u"ctrl+q"_s});
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return main->clockAndTray().Sme_mimo_programu; }, 15000));
        ASSERT_EQ(boxes.shown.size(), 1);
        EXPECT_TRUE(boxes.shown.first().contains(question()));
        boxes.shown.clear();
    }
    QString question() const
    {
        return QString(state.messages["Msg_KeepTimerClock"]).replace(u"\r\n"_s, u"\n"_s);
    }
    void tickAt(QTime time)
    {
        clock.set(QDateTime(kDay, time));
        main->clockAndTray().tmrTimeTimerTimer();
        QCoreApplication::processEvents();
    }
    bool ended() const { return !main->isVisible() && QFile::exists(state.settingsPath); }

    // Whether the screen shows the window: its menu bar as it draws it, wherever it is.
    bool onTheScreen() const
    {
        return screenShows(screenPixels(), main->menuBar()->grab().toImage());
    }
    // The window has gone from the screen: the window system no longer shows it (Qt: unexposed;
    // Wayland keeps no minimised state to ask for) and the screen has not shown its menu bar for
    // half a second since. The question's box, which a compositor under load still shows a
    // moment after it closed, hides the menu bar where mutter places it.
    [[nodiscard]] bool leftTheScreen() const
    {
        if (!QTest::qWaitFor([this] { return !main->windowHandle()->isExposed(); }, 15000))
            return false;
        QElapsedTimer away;
        return QTest::qWaitFor(
            [&] {
                if (onTheScreen())
                    away.invalidate();
                else if (!away.isValid())
                    away.start();
                return away.isValid() && away.elapsed() >= 500;
            },
            15000);
    }
    // The window stays where it is for three seconds, the program waiting all the while.
    void staysAway()
    {
        for (int i = 0; i < 15; ++i) {
            QTest::qWait(200);
            ASSERT_FALSE(onTheScreen()) << "back on the screen after " << (i + 1) * 200 << " ms";
            ASSERT_TRUE(main->clockAndTray().Sme_mimo_programu);
        }
    }

    // What the user of each desktop does to have a window back: its window switcher, its task
    // bar or window list.
    void bringBack()
    {
        switch (desktop()) {
        case Desktop::Weston:
            // It gives the window the keyboard only as the switcher ends, so the window closed
            // later is never one weston 10's switcher still holds, which crashed it.
            xdotool({u"mousemove"_s, u"50"_s, u"50"_s, u"keydown"_s, u"super"_s, u"key"_s, u"Tab"_s,
                     u"keyup"_s, u"super"_s});
            break;
        case Desktop::Mutter:
            xdotool({u"mousemove"_s, u"50"_s, u"50"_s, u"keydown"_s, u"alt"_s, u"key"_s, u"Tab"_s,
                     u"keyup"_s, u"alt"_s});
            break;
        case Desktop::KWin:
            activateInKWin();
            break;
        case Desktop::Openbox:
            // A task bar asks the window manager to activate the window it lists.
            xdotool({u"windowactivate"_s, QString::number(main->winId())});
            break;
        case Desktop::BareX:
            FAIL() << "nothing brings a window back on an X server without a window manager";
        }
    }
    // Plasma's task bar asks KWin to activate the window, as this script does.
    void activateInKWin()
    {
        QFile script(dir.path(u"activate.js"_s));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(
            QStringLiteral("const all = workspace.windowList ? workspace.windowList()"
                           " : workspace.clientList();\n"
                           "for (const w of all.filter(w => w.pid == %1)) {\n"
                           "  w.minimized = false;\n"
                           "  if ('activeWindow' in workspace) workspace.activeWindow = w;\n"
                           "  else workspace.activeClient = w;\n"
                           "}\n")
                .arg(QCoreApplication::applicationPid())
                .toUtf8());
        script.close();
        QDBusInterface scripting(u"org.kde.KWin"_s, u"/Scripting"_s, u"org.kde.kwin.Scripting"_s);
        const QDBusReply<int> id =
            scripting.call(u"loadScript"_s, script.fileName(), u"vendrako-activate"_s);
        ASSERT_TRUE(id.isValid()) << id.error().message().toStdString();
        // KWin 6 names the script's object so, KWin 5 by its number alone.
        QDBusMessage run;
        for (const QString &path : {u"/Scripting/Script%1"_s, u"/%1"_s}) {
            QDBusInterface loaded(u"org.kde.KWin"_s, path.arg(id.value()),
                                  u"org.kde.kwin.Script"_s);
            run = loaded.call(u"run"_s);
            if (run.type() != QDBusMessage::ErrorMessage)
                break;
        }
        ASSERT_NE(run.type(), QDBusMessage::ErrorMessage) << run.errorMessage().toStdString();
        scripting.call(u"unloadScript"_s, u"vendrako-activate"_s);
    }

    MessageBoxPrompter ownBoxes;
    BoxAnswers boxes;
};

// Qt asks once per run whether a notification area listens, so the tests with one and those
// without run apart.
class WithAStatusNotifierHost : public KeptTimerClock {
protected:
    void SetUp() override
    {
        watcher = std::make_unique<StatusNotifierWatcher>();
        ASSERT_TRUE(watcher->serving());
        KeptTimerClock::SetUp();
    }
    std::unique_ptr<StatusNotifierWatcher> watcher;
};

using WithNoNotificationArea = KeptTimerClock;

} // namespace

TEST_F(WithAStatusNotifierHost, AClickOnTheIconShowsTheTimerClock)
{
    ASSERT_NO_FATAL_FAILURE(keep());
    EXPECT_FALSE(main->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !watcher->items().isEmpty(); }, 5000))
        << "the icon never registered with the notification area";
    ASSERT_TRUE(watcher->activate(watcher->items().first(), QPoint(20, 10)));
    EXPECT_TRUE(QTest::qWaitFor([this] { return main->windows().timerClock->isVisible(); }, 5000));
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(main->clockAndTray().Sme_mimo_programu);
}

TEST_F(WithAStatusNotifierHost, TheIconsShutdownEndsTheProgramWithoutAskingAgain)
{
    ASSERT_NO_FATAL_FAILURE(keep());
    auto *menu = main->findChild<QMenu *>(u"pMenuTaskbar"_s);
    ASSERT_NE(menu, nullptr);
    auto *shutdown = menu->findChild<QAction *>(u"pExit"_s);
    ASSERT_NE(shutdown, nullptr);
    shutdown->trigger();
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_TRUE(ended());
}

// Where the desktop minimises windows: the window goes after the Yes and stays away until the
// alarm, whose boxes the user sees and answers, and which then ends the program.
TEST_F(WithNoNotificationArea, TheWindowStaysAwayTillTheAlarmEndsTheProgram)
{
    ASSERT_NO_FATAL_FAILURE(keep());
    ASSERT_TRUE(leftTheScreen()) << "the window never left the screen";
    ASSERT_NO_FATAL_FAILURE(staysAway());
    EXPECT_NE(main->view().stInfo->text(), u"Opened"_s);
    boxes.keys = {u"Return"_s, u"Return"_s};
    tickAt(QTime(7, 30, 0, 200));
    ASSERT_TRUE(QTest::qWaitFor([this] { return ended(); }, 15000));
    EXPECT_EQ(boxes.shown.size(), 2);
}

TEST_F(WithNoNotificationArea, BroughtBackByTheUserItIsOpenedAndItsExitAsksAgain)
{
    ASSERT_NO_FATAL_FAILURE(keep());
    ASSERT_TRUE(leftTheScreen()) << "the window never left the screen";
    ASSERT_NO_FATAL_FAILURE(staysAway());
    main->view().stInfo->setText(u"Saved"_s);
    ASSERT_NO_FATAL_FAILURE(bringBack());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !main->clockAndTray().Sme_mimo_programu; }, 15000))
        << "the window brought back is still kept";
    EXPECT_EQ(main->view().stInfo->text(), u"Opened"_s);
    EXPECT_TRUE(QTest::qWaitFor([this] { return onTheScreen(); }, 5000));

    // No to keeping the timer clock, by Escape.
    boxes.keys = {u"Escape"_s};
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return QGuiApplication::focusWindow() == main->windowHandle(); }, 15000));
    xdotool({u"key"_s, u"ctrl+q"_s});
    ASSERT_TRUE(QTest::qWaitFor([this] { return ended(); }, 15000));
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_TRUE(boxes.shown.first().contains(question()));
}

// Where the window stays on the screen (an X server without a window manager, a compositor
// that does not minimise), nothing the window system does ends the keeping. What the user does
// in the window does, and the Exit it leads to asks again.
namespace {

enum class Use {
    AClickThenTheExitKey,
    AShortcutKeyThenTheExitKey,
    TheExitKey,
    FileExitByTheMouse,
    TheCloseBox,
};

const char *name(Use use)
{
    switch (use) {
    case Use::AClickThenTheExitKey:
        return "AClickThenTheExitKey";
    case Use::AShortcutKeyThenTheExitKey:
        return "AShortcutKeyThenTheExitKey";
    case Use::TheExitKey:
        return "TheExitKey";
    case Use::FileExitByTheMouse:
        return "FileExitByTheMouse";
    case Use::TheCloseBox:
        return "TheCloseBox";
    }
    return "";
}

void PrintTo(Use use, std::ostream *os)
{
    *os << name(use);
}

class LeftOnTheScreen : public KeptTimerClock, public ::testing::WithParamInterface<Use> {
protected:
    void click(QPoint at)
    {
        xdotool(
            {u"mousemove"_s, QString::number(at.x()), QString::number(at.y()), u"click"_s, u"1"_s});
    }
    void use(Use use)
    {
        switch (use) {
        case Use::AClickThenTheExitKey:
            click(main->mapToGlobal(main->rect().center()));
            ASSERT_TRUE(
                QTest::qWaitFor([this] { return !main->clockAndTray().Sme_mimo_programu; }, 15000));
            EXPECT_EQ(main->view().stInfo->text(), u"Opened"_s);
            xdotool({u"key"_s, u"ctrl+q"_s});
            break;
        case Use::AShortcutKeyThenTheExitKey: {
            // New, whose key the menu takes before the window sees it; with no vehicle yet it
            // opens the list of vehicles, which the user closes.
            ModalScript script;
            bool keptAtTheList = true;
            script.then("formInfCar", [this, &keptAtTheList](QWidget *list) {
                keptAtTheList = main->clockAndTray().Sme_mimo_programu;
                list->close();
            });
            xdotool({u"key"_s, u"F7"_s});
            ASSERT_TRUE(QTest::qWaitFor([&script] { return script.pending().isEmpty(); }, 15000));
            EXPECT_FALSE(keptAtTheList);
            ASSERT_TRUE(QTest::qWaitFor(
                [this] { return QGuiApplication::focusWindow() == main->windowHandle(); }, 15000));
            xdotool({u"key"_s, u"ctrl+q"_s});
            break;
        }
        case Use::TheExitKey:
            xdotool({u"key"_s, u"ctrl+q"_s});
            break;
        case Use::FileExitByTheMouse: {
            auto *menu = main->findChild<QMenu *>(u"mFile"_s);
            ASSERT_NE(menu, nullptr);
            click(main->menuBar()->mapToGlobal(
                main->menuBar()->actionGeometry(menu->menuAction()).center()));
            ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000));
            click(menu->mapToGlobal(menu->actionGeometry(main->action(Command::mExit)).center()));
            break;
        }
        case Use::TheCloseBox:
            ASSERT_TRUE(askToClose(main->winId()));
            break;
        }
    }
};

} // namespace

TEST_P(LeftOnTheScreen, WhatTheUserDoesInTheWindowEndsTheKeepingAndTheExitAsks)
{
    ASSERT_NO_FATAL_FAILURE(keep());
    // The window with the keyboard, as a desktop that leaves it on the screen gives it back.
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return QGuiApplication::focusWindow() == main->windowHandle(); }, 15000));
    QTest::qWait(3000);
    ASSERT_TRUE(onTheScreen());
    EXPECT_TRUE(main->clockAndTray().Sme_mimo_programu);

    // No to keeping the timer clock, by Escape.
    boxes.keys = {u"Escape"_s};
    ASSERT_NO_FATAL_FAILURE(use(GetParam()));
    ASSERT_TRUE(QTest::qWaitFor([this] { return ended(); }, 15000));
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_TRUE(boxes.shown.first().contains(question()));
    EXPECT_EQ(main->view().stInfo->text(), u"Opened"_s);
}

INSTANTIATE_TEST_SUITE_P(, LeftOnTheScreen,
                         ::testing::Values(Use::AClickThenTheExitKey,
                                           Use::AShortcutKeyThenTheExitKey, Use::TheExitKey,
                                           Use::FileExitByTheMouse, Use::TheCloseBox),
                         [](const auto &info) { return std::string(name(info.param)); });
