#include "platform/widgets/SizeAcrossScreens.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Whether `now` at `nowRatio` is `before` at `beforeRatio` in device pixels, give or take
// the rounding of each conversion.
bool sameDevicePixels(QSize before, qreal beforeRatio, QSize now, qreal nowRatio)
{
    const qreal slack = std::max<qreal>(1, nowRatio);
    return std::abs(now.width() * nowRatio - before.width() * beforeRatio) <= slack &&
           std::abs(now.height() * nowRatio - before.height() * beforeRatio) <= slack;
}

// A window's size as it last came to rest, and the scale of its screen then. Qt 6.4 tells a
// move to another screen as the change of screen and then the size the window system gave,
// Qt 6.8 the other way round, each time in one go; so what came is looked at once it has all
// come.
class KeptSize : public QObject {
public:
    explicit KeptSize(QWidget *window) : QObject(window), m_window(window) {}

    void shown()
    {
        QWindow *handle = m_window->windowHandle();
        if (handle != m_handle) {
            if (m_handle)
                disconnect(m_handle, nullptr, this, nullptr);
            m_handle = handle;
            if (handle)
                connect(handle, &QWindow::screenChanged, this, &KeptSize::settleLater);
        }
        m_size = m_window->size();
        m_ratio = ratio();
    }

    // A resize is the window system's when it comes spontaneously; the window's own (its
    // resize, its fixed size) comes sent.
    void resized(bool byWindowSystem)
    {
        m_givenByWindowSystem = byWindowSystem;
        settleLater();
    }

private:
    qreal ratio() const
    {
        return m_handle ? m_handle->devicePixelRatio() : m_window->devicePixelRatioF();
    }

    void settleLater()
    {
        if (m_settling)
            return;
        m_settling = true;
        QMetaObject::invokeMethod(this, &KeptSize::settle, Qt::QueuedConnection);
    }

    void settle()
    {
        m_settling = false;
        const bool given = std::exchange(m_givenByWindowSystem, false);
        const QSize size = m_window->size();
        const qreal now = ratio();
        const bool placedByWindowSystem =
            m_window->windowState() &
            (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
        if (given && m_window->isVisible() && !placedByWindowSystem && size != m_size &&
            !qFuzzyCompare(now, m_ratio) && sameDevicePixels(m_size, m_ratio, size, now))
            giveBack();
        else
            m_size = size;
        m_ratio = now;
    }

    // Its own size where it is, resized from its top left corner as a window manager does; but
    // Qt places a window on the screen that holds its middle, so that middle stays on the
    // screen it was moved to, and the window does not move back and forth.
    void giveBack()
    {
        const QRect wanted(m_window->geometry().topLeft(), m_size);
        const QRect screen = m_window->screen()->geometry();
        const QPoint middle = wanted.center();
        const QPoint kept(std::clamp(middle.x(), screen.left(), screen.right()),
                          std::clamp(middle.y(), screen.top(), screen.bottom()));
        // Through the window's own resize, which sends the window system its size hints
        // anew for the ratio of this screen, a fixed window's least and greatest size too.
        if (kept == middle)
            m_window->resize(m_size);
        else
            m_window->setGeometry(wanted.translated(kept - middle));
    }

    QWidget *m_window;
    QPointer<QWindow> m_handle;
    QSize m_size;
    qreal m_ratio = 1;
    bool m_givenByWindowSystem = false;
    bool m_settling = false;
};

// Menus, lists and tips are placed and sized anew each time they open.
bool keepsItsSize(const QWidget *w)
{
    if (!w->isWindow())
        return false;
    const Qt::WindowType type = w->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop;
}

class SizeAcrossScreens : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show && event->type() != QEvent::Resize)
            return false;
        if (!watched->isWidgetType())
            return false;
        auto *window = static_cast<QWidget *>(watched);
        if (!keepsItsSize(window))
            return false;
        KeptSize *kept = m_kept.value(window);
        if (event->type() == QEvent::Show) {
            if (!kept) {
                kept = new KeptSize(window);
                m_kept.insert(window, kept);
                connect(kept, &QObject::destroyed, this, [this, window] { m_kept.remove(window); });
            }
            kept->shown();
        } else if (kept) {
            kept->resized(event->spontaneous());
        }
        return false;
    }

private:
    QHash<const QObject *, KeptSize *> m_kept;
};

} // namespace

void installSizeAcrossScreens()
{
    qApp->installEventFilter(new SizeAcrossScreens(qApp));
}
