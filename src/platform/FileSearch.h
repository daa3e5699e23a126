#pragma once

#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>

class QThread;

// The file search of the find-files window: walks folders on a worker thread of its own and
// hands what it finds to the thread that owns it, in the order found.
namespace FileSearchMasks {

// Masks separated by ";" with the wild cards "*" and "?"; letter case does not count, as on
// the system the files come from.
QStringList split(const QString &masks);
bool matches(QStringView name, QStringView mask);

} // namespace FileSearchMasks

struct FoundEntry {
    QString name;
    QString folder; // the folder the entry lies in
    bool isFolder = false;
    qint64 size = 0;
    QDateTime modified; // wall-clock time
};

// What the walk found since the last hand-over: the folders entered, the last of them, and the
// matches in order.
struct SearchProgress {
    int folders = 0;
    QString lastFolder;
    QList<FoundEntry> matches;
};

class FileSearch : public QObject {
    Q_OBJECT
public:
    explicit FileSearch(QObject *parent = nullptr);
    ~FileSearch() override;

    // The criteria of the next search: name masks ("*.vks;VKDiary.zvk") and start folders,
    // each searched with its subfolders.
    void setFileNames(const QString &masks);
    void setLocations(const QStringList &folders);
    // Folders the walk does not enter: the mount points of other volumes unless told otherwise.
    void setBoundaries(const QSet<QString> &folders);

    // Raises searchBegin, starts the worker and returns at once; does nothing while busy.
    void start();
    // Stops the worker and waits for it while non-input events go on being handled; what it
    // found and searchFinish are delivered before this returns.
    void abort();
    // Stops the worker and waits for it without handling any event, for an owner that is going
    // away: nothing more is delivered, searchFinish neither.
    void stop();
    bool isBusy() const { return m_thread != nullptr; }
    // The last search was stopped by abort().
    bool wasAborted() const { return m_aborted; }

signals:
    void searchBegin();
    void progress(const SearchProgress &found);
    void searchFinish();

private:
    void walk(const QStringList &masks, const QStringList &locations,
              const QSet<QString> &boundaries);
    // Worker side: passes the batch on and asks the owner's thread to take it.
    void handOver(SearchProgress &batch);
    // Owner side.
    void deliver();
    void finish();

    QString m_masks;
    QStringList m_locations;
    QSet<QString> m_boundaries;
    bool m_boundariesSet = false;

    QThread *m_thread = nullptr;
    quint64 m_generation = 0;
    bool m_aborted = false;
    std::atomic<bool> m_stop = false;

    QMutex m_mutex;
    SearchProgress m_pending; // guarded by m_mutex
};
