#include "platform/widgets/TrayIcon.h"

#include <QEvent>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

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
            [menu](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::DoubleClick && menu->defaultAction())
                    menu->defaultAction()->trigger();
            });
    window.installEventFilter(this);
}

void TrayIcon::showInTray()
{
    m_inTray = true;
    m_minimised = !QSystemTrayIcon::isSystemTrayAvailable();
    if (m_minimised) {
        m_window.showMinimized();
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

bool TrayIcon::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window && event->type() == QEvent::WindowStateChange && m_minimised &&
        !m_window.isMinimized())
        emit restored();
    return QObject::eventFilter(watched, event);
}
