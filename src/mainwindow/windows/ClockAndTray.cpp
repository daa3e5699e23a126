#include "mainwindow/windows/ClockAndTray.h"

#include "accessories/windows/uTimerClock.h"
#include "mainwindow/ClockTick.h"
#include "mainwindow/windows/Commands.h"
#include "mainwindow/windows/MainView.h"
#include "mainwindow/windows/ProgramWindows.h"
#include "mainwindow/windows/uMain.h"
#include "platform/Pictures.h"
#include "platform/widgets/Prompter.h"
#include "platform/widgets/TrayIcon.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>

namespace {

constexpr int kTickMs = 1000;
constexpr int kTrayCycleMs = 5000;
// A compositor under load answers a shown window's frames late, but far less late than this.
constexpr int kHiddenMs = 2000;

QAction *namedAction(QMenu *menu, const char *name)
{
    QAction *a = menu->addAction(QString());
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

} // namespace

ClockAndTray::ClockAndTray(TformMain &main)
    : QObject(&main), m_main(main), stTime(new QLabel(&main)),
      stDatum(main.findChild<QLabel *>(QStringLiteral("stDatum"))), tmrTimeTimer(new QTimer(this)),
      pMenuTaskbar(new QMenu(&main))
{
    stTime->setObjectName(QStringLiteral("stTime"));
    main.statusBar()->addPermanentWidget(stTime);

    pMenuTaskbar->setObjectName(QStringLiteral("pMenuTaskbar"));
    QAction *pTimerClock = namedAction(pMenuTaskbar, "pTimerClock");
    QAction *pRefresh = namedAction(pMenuTaskbar, "pRefresh");
    pMenuTaskbar->addSeparator();
    QAction *pExit = namedAction(pMenuTaskbar, "pExit");
    pMenuTaskbar->setDefaultAction(pTimerClock);
    connect(pTimerClock, &QAction::triggered, this, &ClockAndTray::pTimerClockClick);
    connect(pRefresh, &QAction::triggered, this, &ClockAndTray::pRefreshClick);
    connect(pExit, &QAction::triggered, this, &ClockAndTray::pExitClick);

    TrayIcon1 =
        new TrayIcon(main, "TrayIcon1", pMenuTaskbar,
                     {picture("tray-timer-1"), picture("tray-timer-2")}, kTrayCycleMs, kHiddenMs);
    connect(TrayIcon1, &TrayIcon::restored, this, &ClockAndTray::pRefreshClick);

    tmrTimeTimer->setObjectName(QStringLiteral("tmrTimeTimer"));
    connect(tmrTimeTimer, &QTimer::timeout, this, &ClockAndTray::tmrTimeTimerTimer);
    tmrTimeTimer->start(kTickMs);
}

ClockAndTray::~ClockAndTray()
{
    delete TrayIcon1;
}

void ClockAndTray::tmrTimeTimerTimer()
{
    ProgramState &state = m_main.state();
    const QDateTime now = m_main.clock().now();
    stTime->setText(ClockTick::timeText(now.time()));
    if (stDatum)
        stDatum->setText(ClockTick::dateText(now.date(), state.settings.Jazyk));
    const QDateTime previous = std::exchange(m_lastTick, now);

    const TimerClockState &timer = state.timerClock;
    if (!timer.Stopujeme)
        return;
    if (!ClockTick::alarmDue(timer.Stopky, previous, now)) {
        showCountdown(ClockTick::remainingText(timer, now.time()));
        return;
    }
    // Cleared before anything is shown, so that no later tick raises it again.
    state.timerClock.Stopujeme = false;
    // A late tick may have passed the alarm's second; the display still ends at zero.
    showCountdown(QStringLiteral("00:00:00"));
    // Shown from a tick of its own the boxes would stop this timer, and the clock with it.
    QTimer::singleShot(0, this, &ClockAndTray::alarm);
}

void ClockAndTray::alarm()
{
    ProgramState &state = m_main.state();
    QApplication::beep();
    QCoreApplication::processEvents();
    const QString text = state.messages["Msg_TimerClockItWas"] +
                         state.timerClock.AlarmTime.toString(QStringLiteral("HH:mm")) +
                         QStringLiteral(" !");
    // A box of the window waiting minimised would be kept away with it: a compositor minimises
    // a window's dialogs along with the window.
    QWidget *parent = Sme_mimo_programu ? nullptr : &m_main;
    m_main.prompter().warning(parent, text);
    const QString confirmation =
        m_main.windowText(QStringLiteral("formMain.TimerClockConfirmation"));
    if (!confirmation.isEmpty())
        m_main.prompter().warning(parent, text + QStringLiteral("\r\n") + confirmation);
    if (Sme_mimo_programu)
        endProgram();
}

bool ClockAndTray::keepTimerClock()
{
    const ProgramState &state = m_main.state();
    if (Sme_mimo_programu || !state.timerClock.Stopujeme)
        return false;
    const QString question =
        state.messages["Msg_TimerClockRemaining"] +
        ClockTick::remainingText(state.timerClock, m_main.clock().now().time()) +
        QStringLiteral("\r\n") + state.messages["Msg_KeepTimerClock"];
    if (m_main.prompter().ask(&m_main, Prompter::Kind::Information, Prompter::Buttons::YesNo,
                              question) != Prompter::Answer::Yes)
        return false;
    TrayIcon1->showInTray();
    Sme_mimo_programu = true;
    return true;
}

void ClockAndTray::pTimerClockClick()
{
    m_main.windows().timerClock->show();
}

void ClockAndTray::pRefreshClick()
{
    m_main.windows().timerClock->close();
    Sme_mimo_programu = false;
    TrayIcon1->removeFromTray();
    m_main.view().stInfo->setText(m_main.state().messages["Status_Opened"]);
    m_main.showNormal();
    m_main.activateWindow();
}

void ClockAndTray::pExitClick()
{
    endProgram();
}

void ClockAndTray::endProgram()
{
    // A hidden window that closes is not the last window closing, so it would not end the
    // program by itself.
    if (m_main.close())
        QCoreApplication::quit();
}

void ClockAndTray::showCountdown(const QString &text) const
{
    m_main.windows().timerClock->showRemainingTime(text);
}
