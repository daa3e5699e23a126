#pragma once

#include "platform/KeptWindow.h"

#include <QElapsedTimer>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWindow>

#include <optional>

class QEvent;
class QMenu;
class QSystemTrayIcon;
class QTimer;
class QWidget;

// The program's icon in the notification area while its window waits hidden: a menu, a hint
// and pictures that follow one another. Where the desktop has no notification area, waiting
// there minimises the window instead, and only the user brings it back: through the desktop,
// or by a key or a click in a window the desktop left on the screen.
class TrayIcon : public QObject {
    Q_OBJECT
public:
    // The icon's object name carries its hint text; its menu's default action runs on a click or
    // a double click on the icon. `hiddenMs`: how long a compositor must have stopped showing the
    // minimised window for the keyboard it then gives the window to be the user's bringing back.
    TrayIcon(QWidget &window, const char *name, QMenu *menu, QList<QIcon> pictures, int cycleMs,
             int hiddenMs);

    // Hides the window and shows the icon, its pictures following one another from the first.
    // Without a notification area the window is minimised once the window system has answered
    // what the program asked of it before.
    void showInTray();
    // Takes the icon away and stops its pictures; showing the window again is the caller's.
    void removeFromTray();
    bool inTray() const { return m_inTray; }

signals:
    // The window minimised in place of the icon came back through the desktop, or the user used
    // it where it stayed on the screen.
    void restored();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showPicture(int index);
    void clicked(QMenu *menu);
    void goWhenAnswered();
    void askForFrame();
    void frameAnswered();
    void minimise();
    std::optional<KeptWindow::Seen> seen(const QObject *watched, const QEvent &event) const;

    QWidget &m_window;
    QSystemTrayIcon *m_icon;
    QList<QIcon> m_pictures;
    QTimer *m_cycle;
    QElapsedTimer m_lastClick;
    int m_picture = 0;
    bool m_inTray = false;

    // Waiting minimised: from the Yes to the window's coming back.
    bool m_minimised = false;
    // The window is not minimised yet: the frames asked for before it goes.
    bool m_going = false;
    int m_quietFrames = 0;
    bool m_focusMoved = false;
    QTimer *m_goAnyway;
    QPointer<QWindow> m_handle;
    int m_hiddenMs;
    std::optional<KeptWindow> m_kept;
    QElapsedTimer m_clock;
    QTimer *m_frames;
};
