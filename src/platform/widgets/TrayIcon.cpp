#include "platform/widgets/TrayIcon.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <algorithm>

namespace {

// A window whose frames the window system does not answer goes all the same after this long.
constexpr int kGoAnywayMs = 3000;
// Frames in a row during which the focus stayed where it was: Qt's Wayland plugin tells the
// application of the keyboard handed back only a round trip after the compositor did.
constexpr int kQuietFrames = 2;

} // namespace

TrayIcon::TrayIcon(QWidget &window, const char *name, QMenu *menu, QList<QIcon> pictures,
                   int cycleMs, int hiddenMs)
    : QObject(&window), m_window(window), m_icon(new QSystemTrayIcon(this)),
      m_pictures(std::move(pictures)), m_cycle(new QTimer(this)), m_goAnyway(new QTimer(this)),
      m_hiddenMs(hiddenMs), m_frames(new QTimer(this))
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
    m_goAnyway->setSingleShot(true);
    m_goAnyway->setInterval(kGoAnywayMs);
    connect(m_goAnyway, &QTimer::timeout, this, &TrayIcon::minimise);
    // A window that draws nothing asks for no frame, and so is never told it is not shown.
    m_frames->setInterval(std::max(hiddenMs / 4, 1));
    connect(m_frames, &QTimer::timeout, this, [this] { m_window.update(); });
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { m_focusMoved = true; });
    connect(qApp, &QGuiApplication::focusObjectChanged, this, [this] { m_focusMoved = true; });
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
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        showPicture(0);
        m_cycle->start();
        m_icon->show();
        m_window.hide();
        return;
    }
    m_minimised = true;
    m_clock.start();
    m_kept.emplace(m_hiddenMs, m_clock.elapsed());
    m_handle = m_window.windowHandle();
    qApp->installEventFilter(this);
    goWhenAnswered();
}

void TrayIcon::removeFromTray()
{
    m_inTray = false;
    m_minimised = false;
    m_going = false;
    m_goAnyway->stop();
    m_kept.reset();
    m_frames->stop();
    qApp->removeEventFilter(this);
    m_cycle->stop();
    m_icon->hide();
}

void TrayIcon::showPicture(int index)
{
    m_picture = index;
    if (index < m_pictures.size())
        m_icon->setIcon(m_pictures[index]);
}

// Qt's Wayland plugin asks the compositor to activate the focus window whenever the focus moves
// in it, the keyboard handed back from the question's box that just closed included, and sends
// the request only once the compositor has answered for a token. A window minimised before that
// is brought back by the program itself. So it goes once the focus has stayed where it was for
// whole round trips: a frame is one, as the compositor answers it only after every request sent
// before it.
void TrayIcon::goWhenAnswered()
{
    if (!m_handle) {
        minimise();
        return;
    }
    m_going = true;
    m_quietFrames = 0;
    m_focusMoved = false;
    m_goAnyway->start();
    askForFrame();
}

void TrayIcon::askForFrame()
{
    m_window.repaint();
    m_handle->requestUpdate();
}

void TrayIcon::frameAnswered()
{
    if (!m_going)
        return;
    m_quietFrames = m_focusMoved ? 0 : m_quietFrames + 1;
    m_focusMoved = false;
    if (m_quietFrames >= kQuietFrames)
        minimise();
    else
        askForFrame();
}

void TrayIcon::minimise()
{
    if (!m_minimised)
        return;
    m_going = false;
    m_goAnyway->stop();
    m_window.showMinimized();
    // Frames a compositor that hid the window leaves unanswered, which Qt then reports as the
    // window no longer exposed.
    m_frames->start();
}

std::optional<KeptWindow::Seen> TrayIcon::seen(const QObject *watched, const QEvent &event) const
{
    using Seen = KeptWindow::Seen;
    switch (event.type()) {
    case QEvent::WindowStateChange:
        if (watched == &m_window && event.spontaneous() && !m_window.isMinimized() &&
            (static_cast<const QWindowStateChangeEvent &>(event).oldState() & Qt::WindowMinimized))
            return Seen::LeftMinimised;
        break;
    case QEvent::WindowActivate:
        if (watched == &m_window && !m_window.isMinimized())
            return Seen::Activated;
        break;
    case QEvent::Expose:
        if (watched == m_handle)
            return m_handle->isExposed() ? Seen::Exposed : Seen::Unexposed;
        break;
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
        // A shortcut of the window's menu too, whose press goes no further. Not a repeat of the
        // key that answered the question, held as the box closed, nor a key of the alarm's
        // boxes.
        if (watched == m_handle && event.spontaneous() &&
            !static_cast<const QKeyEvent &>(event).isAutoRepeat())
            return Seen::Used;
        break;
    case QEvent::MouseButtonPress:
        if (watched == m_handle && event.spontaneous())
            return Seen::Used;
        break;
    case QEvent::Close:
        // The window's close box or the desktop's close key.
        if (watched == &m_window && event.spontaneous())
            return Seen::Used;
        break;
    default:
        break;
    }
    return std::nullopt;
}

bool TrayIcon::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_minimised)
        return false;
    if (watched == m_handle && event->type() == QEvent::UpdateRequest && m_going)
        // After the window has drawn the frame, which it does on this very event.
        QMetaObject::invokeMethod(this, &TrayIcon::frameAnswered, Qt::QueuedConnection);
    if (const std::optional<KeptWindow::Seen> what = seen(watched, *event);
        what && m_kept->broughtBack(*what, m_clock.elapsed())) {
        // Once: the press and the shortcut override of one key are both the user's.
        removeFromTray();
        emit restored();
    }
    return false;
}
