#include "platform/widgets/PopupKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace {

bool closesPopups(int key)
{
    return key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter;
}

// A key press comes as a shortcut override and then the press itself, both with the press's
// timestamp, each sent to every receiver along the way. The popup active at the override owns
// the press, and its repeats while the key is held: once that popup is gone, they are dropped.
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
            auto *key = static_cast<QKeyEvent *>(event);
            if (!belongsToPopup(*key))
                return false;
            m_pressed = true;
            // The popup still open takes the press itself (a menu's item, a calendar's day).
            if (m_popup && QApplication::activePopupWidget() == m_popup)
                return false;
            key->accept();
            return true;
        }
        case QEvent::KeyRelease:
            noteRelease(*static_cast<QKeyEvent *>(event));
            return false;
        default:
            return false;
        }
    }

private:
    void noteOverride(const QKeyEvent &override)
    {
        if (m_key && override.key() == m_key) {
            const quint64 at = override.timestamp();
            // Another receiver of the override noted.
            if (!m_pressed && at == m_timestamp)
                return;
            // A repeat of the key held. X sends each repeat as a release and a press at one
            // time, which Qt cannot always tell from a release and a new press.
            if (override.isAutoRepeat() || (m_releasedAt && at == m_releasedAt)) {
                m_timestamp = at;
                m_pressed = false;
                m_releasedAt = 0;
                return;
            }
        }
        QWidget *popup = QApplication::activePopupWidget();
        m_key = popup && closesPopups(override.key()) ? override.key() : 0;
        m_timestamp = override.timestamp();
        m_popup = popup;
        m_pressed = false;
        m_releasedAt = 0;
    }
    void noteRelease(const QKeyEvent &release)
    {
        if (!m_key || release.key() != m_key || release.isAutoRepeat())
            return;
        m_releasedAt = release.timestamp();
    }
    bool belongsToPopup(const QKeyEvent &press) const
    {
        if (!m_key || press.key() != m_key)
            return false;
        // Every receiver of the press itself, or a repeat once the press has come.
        return press.timestamp() == m_timestamp || (m_pressed && press.isAutoRepeat());
    }

    // The key a popup took at its override, 0 for none.
    int m_key = 0;
    quint64 m_timestamp = 0;
    QPointer<QWidget> m_popup;
    bool m_pressed = false;
    // When the key was let go, 0 while it is down.
    quint64 m_releasedAt = 0;
};

} // namespace

void installPopupKeys()
{
    qApp->installEventFilter(new PopupKeys(qApp));
}
