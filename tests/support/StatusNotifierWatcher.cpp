#include "support/StatusNotifierWatcher.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QMutexLocker>
#include <QObject>

namespace {

const QString kConnection = QStringLiteral("status-notifier-watcher");
const QString kService = QStringLiteral("org.kde.StatusNotifierWatcher");

class WatcherObject : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)
public:
    explicit WatcherObject(StatusNotifierWatcher &watcher) : m_watcher(watcher) {}
    bool hostRegistered() const { return true; }
    int protocolVersion() const { return 0; }
    QStringList items() const { return m_items; }

public slots:
    // An item names its bus name, or only its object path on the caller's connection.
    void RegisterStatusNotifierItem(const QString &item, const QDBusMessage &message)
    {
        const QString name = item.startsWith(QLatin1Char('/')) ? message.service() : item;
        m_items.append(name);
        m_watcher.add(name);
        emit StatusNotifierItemRegistered(name);
    }
    void RegisterStatusNotifierHost(const QString &) {}

signals:
    void StatusNotifierItemRegistered(const QString &item);
    void StatusNotifierItemUnregistered(const QString &item);
    void StatusNotifierHostRegistered();

private:
    StatusNotifierWatcher &m_watcher;
    QStringList m_items;
};

} // namespace

StatusNotifierWatcher::StatusNotifierWatcher()
{
    m_thread.start();
    auto *object = new WatcherObject(*this);
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, kConnection);
    m_serving =
        bus.isConnected() &&
        bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), object,
                           QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties |
                               QDBusConnection::ExportAllSignals) &&
        bus.registerService(kService);
    // Moved once registered, with what the registration hung on it.
    object->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, object, &QObject::deleteLater);
}

StatusNotifierWatcher::~StatusNotifierWatcher()
{
    {
        QDBusConnection bus(kConnection);
        bus.unregisterService(kService);
        bus.unregisterObject(QStringLiteral("/StatusNotifierWatcher"));
    }
    QDBusConnection::disconnectFromBus(kConnection);
    m_thread.quit();
    m_thread.wait();
}

void StatusNotifierWatcher::add(const QString &item)
{
    const QMutexLocker lock(&m_mutex);
    m_items.append(item);
}

QStringList StatusNotifierWatcher::items() const
{
    const QMutexLocker lock(&m_mutex);
    return m_items;
}

bool StatusNotifierWatcher::activate(const QString &item, QPoint at) const
{
    QDBusMessage call = QDBusMessage::createMethodCall(item, QStringLiteral("/StatusNotifierItem"),
                                                       QStringLiteral("org.kde.StatusNotifierItem"),
                                                       QStringLiteral("Activate"));
    call << at.x() << at.y();
    // Sent as a host sends it, without waiting: the item answers on the program's thread.
    return QDBusConnection(kConnection).send(call);
}

#include "StatusNotifierWatcher.moc"
