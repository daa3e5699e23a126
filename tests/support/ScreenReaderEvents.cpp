// Built into the tests as a plugin of their own, which Qt loads as it loads a platform's bridge.
#define QT_STATICPLUGIN

#include "support/ScreenReaderEvents.h"

#include <QAccessibleBridge>
#include <QtPlugin>

namespace {

ScreenReaderEvents *recorder = nullptr;

} // namespace

class ScreenReaderBridge : public QAccessibleBridge {
public:
    void setRootObject(QAccessibleInterface *) override {}
    void notifyAccessibilityUpdate(QAccessibleEvent *event) override
    {
        if (!recorder)
            return;
        ScreenReaderEvents::Event e{event->type(), event->object()};
        if (event->type() == QAccessible::TextSelectionChanged) {
            const auto *selection = static_cast<QAccessibleTextSelectionEvent *>(event);
            e.start = selection->selectionStart();
            e.end = selection->selectionEnd();
            e.caret = selection->cursorPosition();
        } else if (event->type() == QAccessible::TextCaretMoved) {
            e.caret = static_cast<QAccessibleTextCursorEvent *>(event)->cursorPosition();
        }
        recorder->m_events.append(e);
    }
};

class ScreenReaderBridgePlugin : public QAccessibleBridgePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QAccessibleBridgeFactoryInterface" FILE
                          "ScreenReaderEvents.json")
public:
    QAccessibleBridge *create(const QString &) override { return new ScreenReaderBridge; }
};

Q_IMPORT_PLUGIN(ScreenReaderBridgePlugin)

ScreenReaderEvents::ScreenReaderEvents()
{
    recorder = this;
}

ScreenReaderEvents::~ScreenReaderEvents()
{
    recorder = nullptr;
}

QList<ScreenReaderEvents::Event> ScreenReaderEvents::about(const QObject *object) const
{
    QList<Event> out;
    for (const Event &e : m_events)
        if (e.object == object)
            out.append(e);
    return out;
}

#include "ScreenReaderEvents.moc"
