#include "platform/widgets/TrayIcon.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

TrayIcon::TrayIcon(QWidget &window, const char *name, QMenu *menu, QList<QIcon> pictures,
                   int cycleMs)
    : QObject(&window), m_window(window), m_icon(new QSystemTrayIcon(this)),
      m_pictures(std::move(pictures)), m_cycle(new QTimer(this))
{
    m_icon->setObjectName(QString::fromLatin1(name));
    m_icon->setContextMenu(menu);
    m_cycle->setInterval(cycleMs);
    connect(m_cycle, &QTimer::timeout, this,
            [this] { showPicture((m_picture + 1) % int(m_pictures.size())); });
    connect(m_icon, &QSystemTrayIcon::activated, this,
            [this, menu](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
                    clicked(menu);
            });
    window.installEventFilter(this);
}

void TrayIcon::clicked(QMenu *menu)
{
    // A notification area over D-Bus (Plasma's, GNOME's extension) sends a click and never a
    // double click; X's sends the click, then the double click, and a host may send each click
    // of a double one. What comes within a double click's time of the click that ran the action
    // belongs to that click.
    if (m_lastClick.isValid() && m_lastClick.elapsed() < QApplication::doubleClickInterval())
        return;
    m_lastClick.start();
    if (menu->defaultAction())
        menu->defaultAction()->trigger();
}

void TrayIcon::showInTray()
{
    m_inTray = true;
    m_minimised = !QSystemTrayIcon::isSystemTrayAvailable();
    if (m_minimised) {
        m_leftActive = false;
        m_window.showMinimized();
        if (QWindow *handle = m_window.windowHandle())
            handle->installEventFilter(this);
        return;
    }
    showPicture(0);
    m_cycle->start();
    m_icon->show();
    m_window.hide();
}

void TrayIcon::removeFromTray()
{
    m_inTray = false;
    m_minimised = false;
    m_cycle->stop();
    m_icon->hide();
}

void TrayIcon::showPicture(int index)
{
    m_picture = index;
    if (index < m_pictures.size())
        m_icon->setIcon(m_pictures[index]);
}

bool TrayIcon::broughtBack(const QObject *watched, const QEvent &event)
{
    switch (event.type()) {
    case QEvent::WindowStateChange:
        // A window system that keeps a minimised state (X) reports the change out of it when
        // the user brings the window back.
        return watched == &m_window && event.spontaneous() && !m_window.isMinimized() &&
               (static_cast<const QWindowStateChangeEvent &>(event).oldState() &
                Qt::WindowMinimized);
    case QEvent::WindowDeactivate:
        if (watched == &m_window)
            m_leftActive = true;
        return false;
    case QEvent::WindowActivate:
        // One that keeps none (Wayland's shells) hides the window all the same, and Qt reports
        // it as never minimised. The compositor takes the keyboard from it then and gives it
        // back only when the user switches to it; an activation before it was taken is the one
        // the window had already. Exposure tells nothing: a loaded compositor answers frames so
        // late that Qt reports the hidden window unexposed and exposed again by itself.
        return watched == &m_window && m_leftActive && !m_window.isMinimized();
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
        // A window left on the screen by a compositor that does not minimise it, used again.
        return watched == m_window.windowHandle() && event.spontaneous();
    default:
        return false;
    }
}

bool TrayIcon::eventFilter(QObject *watched, QEvent *event)
{
    if (m_minimised && broughtBack(watched, *event))
        emit restored();
    return QObject::eventFilter(watched, event);
}
