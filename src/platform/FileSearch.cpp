#include "platform/FileSearch.h"

#include "platform/Volumes.h"
#include "platform/WallClock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileSearchMasks {

namespace {

// A letter outside ASCII never folds into one: "*.vks" is no mask for "car.vkſ" (long s), as the
// archive commands do not take that name for an archive's.
char16_t folded(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return (u >= u'A' && u <= u'Z') ? char16_t(u + 32) : u;
    const char16_t f = c.toCaseFolded().unicode();
    return f < 0x80 ? u : f;
}

} // namespace

QStringList split(const QString &masks)
{
    QStringList out;
    for (const QString &m : masks.split(u';'))
        if (const QString t = m.trimmed(); !t.isEmpty())
            out.append(t);
    return out;
}

bool matches(QStringView name, QStringView mask)
{
    // Greedy match with one step back to the last star.
    qsizetype n = 0, m = 0, starAt = -1, resumeAt = 0;
    while (n < name.size()) {
        if (m < mask.size() && mask[m] == u'*') {
            starAt = m++;
            resumeAt = n;
        } else if (m < mask.size() && (mask[m] == u'?' || folded(mask[m]) == folded(name[n]))) {
            ++m;
            ++n;
        } else if (starAt >= 0) {
            m = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == u'*')
        ++m;
    return m == mask.size();
}

} // namespace FileSearchMasks

namespace {

// A hand-over at most this often keeps the owner's thread from drowning in small batches.
constexpr qint64 HandOverMs = 50;

bool matchesAny(QStringView name, const QStringList &masks)
{
    for (const QString &mask : masks)
        if (FileSearchMasks::matches(name, mask))
            return true;
    return false;
}

} // namespace

FileSearch::FileSearch(QObject *parent) : QObject(parent) {}

FileSearch::~FileSearch()
{
    stop();
}

void FileSearch::setFileNames(const QString &masks)
{
    m_masks = masks;
}

void FileSearch::setLocations(const QStringList &folders)
{
    m_locations = folders;
}

void FileSearch::setBoundaries(const QSet<QString> &folders)
{
    m_boundaries = folders;
    m_boundariesSet = true;
}

void FileSearch::start()
{
    if (m_thread)
        return;
    emit searchBegin();
    m_stop = false;
    m_aborted = false;
    const QStringList masks = FileSearchMasks::split(m_masks);
    QStringList locations;
    for (const QString &folder : m_locations)
        if (const QString clean = QDir::cleanPath(folder); !locations.contains(clean))
            locations.append(clean);
    const QSet<QString> boundaries =
        m_boundariesSet ? m_boundaries : Volumes::mountPoints(Volumes::mounts());
    m_thread = QThread::create(
        [this, masks, locations, boundaries] { walk(masks, locations, boundaries); });
    const quint64 generation = ++m_generation;
    connect(m_thread, &QThread::finished, this, [this, generation] {
        if (generation == m_generation && m_thread)
            finish();
    });
    m_thread->start();
}

void FileSearch::abort()
{
    if (!m_thread)
        return;
    m_aborted = true;
    m_stop = true;
    while (m_thread && !m_thread->wait(QDeadlineTimer(20)))
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (m_thread)
        finish();
}

void FileSearch::stop()
{
    if (!m_thread)
        return;
    m_aborted = true;
    m_stop = true;
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    QMutexLocker lock(&m_mutex);
    m_pending = SearchProgress{};
}

void FileSearch::walk(const QStringList &masks, const QStringList &locations,
                      const QSet<QString> &boundaries)
{
    // The walk reads the folders itself, in the file names' own bytes: it then needs no second
    // look at an entry whose kind the folder already tells, which makes it as fast as find.
    QSet<QByteArray> stops;
    for (const QString &b : boundaries)
        stops.insert(QFile::encodeName(b));
    SearchProgress batch;
    QElapsedTimer sinceHandOver;
    sinceHandOver.start();
    for (const QString &location : locations) {
        std::vector<QByteArray> folders{QFile::encodeName(location)};
        bool start = true;
        while (!folders.empty() && !m_stop) {
            const QByteArray folder = std::move(folders.back());
            folders.pop_back();
            const QString folderName = QFile::decodeName(folder);
            ++batch.folders;
            batch.lastFolder = folderName;
            const std::size_t firstChild = folders.size();
            // Below the start a link is listed but never followed, so no folder is walked twice.
            const int fd = ::open(folder.constData(),
                                  O_RDONLY | O_DIRECTORY | O_CLOEXEC | (start ? 0 : O_NOFOLLOW));
            start = false;
            DIR *dir = fd >= 0 ? ::fdopendir(fd) : nullptr;
            if (!dir && fd >= 0)
                ::close(fd);
            while (dir && !m_stop) {
                const dirent *e = ::readdir(dir);
                if (!e)
                    break;
                const char *raw = e->d_name;
                if (raw[0] == '.' && (raw[1] == 0 || (raw[1] == '.' && raw[2] == 0)))
                    continue;
                unsigned char type = e->d_type;
                if (type == DT_UNKNOWN) {
                    struct stat st;
                    if (::fstatat(fd, raw, &st, AT_SYMLINK_NOFOLLOW) == 0)
                        type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISLNK(st.st_mode) ? DT_LNK : DT_REG;
                }
                const QString name = QFile::decodeName(raw);
                if (matchesAny(name, masks)) {
                    struct stat st;
                    const bool known = ::fstatat(fd, raw, &st, 0) == 0 ||
                                       ::fstatat(fd, raw, &st, AT_SYMLINK_NOFOLLOW) == 0;
                    const QDateTime local =
                        known ? QDateTime::fromMSecsSinceEpoch(qint64(st.st_mtim.tv_sec) * 1000 +
                                                               st.st_mtim.tv_nsec / 1000000)
                              : QDateTime();
                    const bool isFolder = known && S_ISDIR(st.st_mode);
                    batch.matches.append({name, folderName, isFolder,
                                          known && !isFolder ? qint64(st.st_size) : 0,
                                          wallClock(local.date(), local.time())});
                }
                if (type == DT_DIR) {
                    QByteArray path = folder.endsWith('/') ? folder : folder + '/';
                    path += raw;
                    if (!stops.contains(path))
                        folders.push_back(std::move(path));
                }
            }
            if (dir)
                ::closedir(dir);
            // The first subfolder found is the next one walked.
            std::reverse(folders.begin() + qsizetype(firstChild), folders.end());
            if (sinceHandOver.elapsed() >= HandOverMs) {
                handOver(batch);
                sinceHandOver.restart();
            }
        }
    }
    handOver(batch);
}

void FileSearch::handOver(SearchProgress &batch)
{
    if (batch.folders == 0 && batch.matches.isEmpty())
        return;
    bool wake = false;
    {
        QMutexLocker lock(&m_mutex);
        wake = m_pending.folders == 0 && m_pending.matches.isEmpty();
        m_pending.folders += batch.folders;
        m_pending.lastFolder = batch.lastFolder;
        m_pending.matches.append(std::move(batch.matches));
    }
    batch = SearchProgress{};
    if (wake)
        QMetaObject::invokeMethod(this, &FileSearch::deliver, Qt::QueuedConnection);
}

void FileSearch::deliver()
{
    SearchProgress found;
    {
        QMutexLocker lock(&m_mutex);
        std::swap(found, m_pending);
    }
    if (found.folders > 0 || !found.matches.isEmpty())
        emit progress(found);
}

void FileSearch::finish()
{
    m_thread->deleteLater();
    m_thread = nullptr;
    deliver();
    emit searchFinish();
}
