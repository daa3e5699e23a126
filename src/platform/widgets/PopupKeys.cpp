#include "platform/widgets/PopupKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace {

// A key press comes from the window system as a shortcut override and then the press itself,
// both at the key event's time, each passed from the window on to the widget it is for and to
// that widget's parents, and seen here at every step. The popup open at the override owns the
// press and the repeats of its key held: while that popup is open it takes them itself; once
// it has closed, they are dropped. With no popup open, the key is the window's.
class PopupKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            noteOverride(*static_cast<QKeyEvent *>(event));
            return false;
        case QEvent::KeyPress: {
            // Every press follows its own override: with no popup open at that, it is not ours.
            if (!m_key)
                return false;
            // The popup still open takes the press itself (a menu's item, a calendar's day); a
            // menu that deletes itself once closed is closed too.
            if (m_popup && QApplication::activePopupWidget() == m_popup)
                return false;
            event->accept();
            return true;
        }
        case QEvent::KeyRelease:
            m_releasedAt = static_cast<QKeyEvent *>(event)->timestamp();
            return false;
        default:
            return false;
        }
    }

private:
    void noteOverride(const QKeyEvent &override)
    {
        // The same override passed on, also after the list it closed is gone; or a repeat of
        // the key held: X sends one as a release and a press at one time, and Qt's Wayland
        // plugin repeats a key at the time of its first press.
        const quint64 at = override.timestamp();
        if (override.key() == m_key && (at == m_timestamp || at == m_releasedAt))
            return;
        m_popup = QApplication::activePopupWidget();
        m_key = m_popup ? override.key() : 0;
        m_timestamp = at;
    }

    // The key a popup took at its override, 0 for none, and that override's time.
    int m_key = 0;
    quint64 m_timestamp = 0;
    // When a key was last let go.
    quint64 m_releasedAt = 0;
    QPointer<QWidget> m_popup;
};

} // namespace

void installPopupKeys()
{
    qApp->installEventFilter(new PopupKeys(qApp));
}
