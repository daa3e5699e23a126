#pragma once

#include <QElapsedTimer>
#include <QIcon>
#include <QList>
#include <QObject>

class QEvent;
class QMenu;
class QSystemTrayIcon;
class QTimer;
class QWidget;

// The program's icon in the notification area while its window waits hidden: a menu, a hint
// and pictures that follow one another. Where the desktop has no notification area, waiting
// there minimises the window instead, and the desktop's own way back restores it.
class TrayIcon : public QObject {
    Q_OBJECT
public:
    // The icon's object name carries its hint text; its menu's default action runs on a click or
    // a double click on the icon.
    TrayIcon(QWidget &window, const char *name, QMenu *menu, QList<QIcon> pictures, int cycleMs);

    // Hides the window and shows the icon, its pictures following one another from the first.
    void showInTray();
    // Takes the icon away and stops its pictures; showing the window again is the caller's.
    void removeFromTray();
    bool inTray() const { return m_inTray; }

signals:
    // The window minimised in place of the icon came back through the desktop.
    void restored();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showPicture(int index);
    void clicked(QMenu *menu);
    bool broughtBack(const QObject *watched, const QEvent &event);

    QWidget &m_window;
    QSystemTrayIcon *m_icon;
    QList<QIcon> m_pictures;
    QTimer *m_cycle;
    QElapsedTimer m_lastClick;
    int m_picture = 0;
    bool m_inTray = false;
    bool m_minimised = false;
    // The window lost the keyboard after it was minimised.
    bool m_leftActive = false;
};
