#pragma once

#include <QDateTime>
#include <QObject>

class QLabel;
class QMenu;
class QTimer;
class TformMain;
class TrayIcon;

// The main window's clock, which also counts the timer clock down and raises its alarm, and the
// icon in the notification area where the program waits for that alarm once its window closed.
class ClockAndTray : public QObject {
public:
    explicit ClockAndTray(TformMain &main);
    // The icon leaves the notification area with the clock.
    ~ClockAndTray() override;

    // Once a second: time and date; while the timer clock is armed its countdown, and the alarm
    // when its second came since the tick before.
    void tmrTimeTimerTimer();
    // The question at closing while the timer clock is armed: true when the user keeps it and
    // the program went to wait in the notification area, so the window must not close.
    bool keepTimerClock();

    void pTimerClockClick();
    void pRefreshClick();
    void pExitClick();

    // The main window is hidden and the program waits only for the timer clock.
    bool Sme_mimo_programu = false;

private:
    void showCountdown(const QString &text) const;
    void alarm();
    // Closes the main window from the notification area, which ends the program.
    void endProgram();

    TformMain &m_main;
    QLabel *stTime;
    QLabel *stDatum;
    QTimer *tmrTimeTimer;
    QMenu *pMenuTaskbar;
    TrayIcon *TrayIcon1;
    QDateTime m_lastTick;
};
