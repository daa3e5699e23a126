#pragma once

#include <QAccessible>
#include <QList>
#include <QPointer>

// What a screen reader is told while a recorder lives: every accessibility event Qt hands the
// platform, as its bridge to a screen reader receives it, also on the offscreen platform, which
// has no screen reader of its own.
class ScreenReaderEvents {
public:
    struct Event {
        QAccessible::Event type;
        QPointer<QObject> object;
        // Of a change of the text's selection: the text chosen and where the caret stands.
        int start = -1;
        int end = -1;
        int caret = -1;
    };

    ScreenReaderEvents();
    ~ScreenReaderEvents();
    ScreenReaderEvents(const ScreenReaderEvents &) = delete;
    ScreenReaderEvents &operator=(const ScreenReaderEvents &) = delete;

    // The events about `object`, in the order they came.
    QList<Event> about(const QObject *object) const;
    void clear() { m_events.clear(); }

private:
    friend class ScreenReaderBridge;
    QList<Event> m_events;
};
