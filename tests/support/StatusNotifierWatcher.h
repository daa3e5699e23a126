#pragma once

#include <QMutex>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QThread>

// The watcher of a notification area that speaks StatusNotifierItem (Plasma's, GNOME's
// AppIndicator extension), as far as Qt's tray icon asks it: a host is there, and the items that
// register with it. It answers on a thread and a bus connection of its own, as a desktop's
// watcher answers from a process of its own, since the program asks it and waits.
class StatusNotifierWatcher {
public:
    StatusNotifierWatcher();
    ~StatusNotifierWatcher();

    // It holds the watcher's name on the session bus.
    bool serving() const { return m_serving; }
    // The bus names of the items registered so far.
    QStringList items() const;
    // What a host sends on a click on the item.
    bool activate(const QString &item, QPoint at) const;

    // Called by the watcher's bus object.
    void add(const QString &item);

private:
    QThread m_thread;
    mutable QMutex m_mutex;
    QStringList m_items;
    bool m_serving = false;
};
