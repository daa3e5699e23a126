#include "archive/BackupRecord.h"

#include "archive/LineFile.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <utility>

namespace {

constexpr QByteArrayView kLineOne = "zalohy";
constexpr qsizetype kDigestLength = 64;
constexpr qsizetype kMostSizeDigits = 18;
constexpr qsizetype kMostEntries =
    qsizetype(BackupRecord::DigestsPerPath) * BackupRecord::PathCount;
// More than the program ever writes; a longer file is not read at all.
constexpr qint64 kMostBytes = 64 * 1024;

QByteArray digestOf(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// The same file by any spelling of its path that names the same folder entry, also through a
// linked folder: the archive opened by either name has the one backup.
QByteArray placeOf(const QString &path)
{
    const QFileInfo file(path);
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    return digestOf(QFile::encodeName(folder.isEmpty() ? file.absoluteFilePath()
                                                       : QDir(folder).filePath(file.fileName())));
}

bool isDigest(QByteArrayView text)
{
    return text.size() == kDigestLength && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::optional<qint64> sizeOf(QByteArrayView text)
{
    if (text.isEmpty() || text.size() > kMostSizeDigits ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return text.toLongLong();
}

} // namespace

BackupRecord BackupRecord::parse(const QByteArray &content)
{
    LineReader in(content);
    if (in.next() != kLineOne)
        return {};
    BackupRecord record;
    while (const std::optional<QByteArrayView> line = in.next()) {
        // A digest, a blank, the size, a blank, a digest.
        const qsizetype sizeLength = line->size() - 2 * (kDigestLength + 1);
        if (sizeLength < 1 || record.size() == kMostEntries)
            return {};
        const QByteArrayView place = line->first(kDigestLength);
        const QByteArrayView digest = line->last(kDigestLength);
        const std::optional<qint64> bytes = sizeOf(line->sliced(kDigestLength + 1, sizeLength));
        if (!isDigest(place) || !isDigest(digest) || !bytes || line->at(kDigestLength) != ' ' ||
            line->at(kDigestLength + 1 + sizeLength) != ' ')
            return {};
        record.m_entries.push_back({place.toByteArray(), *bytes, digest.toByteArray()});
    }
    record.trim();
    return record;
}

QByteArray BackupRecord::encode() const
{
    LineWriter out;
    out.add(kLineOne);
    for (const Entry &e : m_entries)
        out.add(e.place + ' ' + QByteArray::number(e.bytes) + ' ' + e.digest);
    return std::move(out).content();
}

BackupRecord BackupRecord::load(const QString &path)
{
    if (!FileSystem::isFile(path) || QFileInfo(path).size() > kMostBytes)
        return {};
    const std::optional<QByteArray> content = FileSystem::readFile(path, kMostBytes);
    return content ? parse(*content) : BackupRecord{};
}

bool BackupRecord::save(const QString &path) const
{
    return FileSystem::writeFileAtomically(path, encode());
}

bool BackupRecord::holds(const QString &backupPath) const
{
    const QFileInfo there(backupPath);
    // The program writes plain files only; a link is never what it left.
    if (backupPath.isEmpty() || there.isSymLink() || !there.isFile())
        return false;
    const QByteArray place = placeOf(backupPath);
    const qint64 size = there.size();
    const auto written = [&](const Entry &e) { return e.place == place && e.bytes == size; };
    // A file of another size is not read, however large it is.
    if (std::none_of(m_entries.begin(), m_entries.end(), written))
        return false;
    const std::optional<QByteArray> bytes = FileSystem::readFile(backupPath, size);
    if (!bytes || bytes->size() != size)
        return false;
    const QByteArray digest = digestOf(*bytes);
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const Entry &e) { return written(e) && e.digest == digest; });
}

void BackupRecord::add(const QString &backupPath, QByteArrayView bytes)
{
    m_entries.push_back({placeOf(backupPath), bytes.size(), digestOf(bytes)});
    trim();
}

void BackupRecord::forget(const QString &backupPath)
{
    const QByteArray place = placeOf(backupPath);
    std::erase_if(m_entries, [&](const Entry &e) { return e.place == place; });
}

void BackupRecord::trim()
{
    // Newest first: a repeated digest counts once, at its newest place in the order.
    std::vector<Entry> kept;
    QHash<QByteArray, int> perPlace;
    QSet<QByteArray> seen;
    for (auto e = m_entries.rbegin(); e != m_entries.rend(); ++e) {
        auto count = perPlace.find(e->place);
        if (count == perPlace.end()) {
            if (perPlace.size() == PathCount)
                continue;
            count = perPlace.insert(e->place, 0);
        }
        if (*count == DigestsPerPath || seen.contains(e->place + e->digest))
            continue;
        ++*count;
        seen.insert(e->place + e->digest);
        kept.push_back(std::move(*e));
    }
    std::reverse(kept.begin(), kept.end());
    m_entries = std::move(kept);
}

QString backupRecordFilePath()
{
    return Paths::dataFile(BackupRecordFileName);
}

BackupRecordFile::BackupRecordFile(QString path) : m_path(std::move(path)) {}

BackupRecordFile::BackupRecordFile(BackupRecordFile &&other) noexcept
    : m_path(std::move(other.m_path)), m_waiting(std::exchange(other.m_waiting, std::nullopt))
{
}

BackupRecordFile &BackupRecordFile::operator=(BackupRecordFile &&other)
{
    if (this != &other) {
        writeWaiting();
        m_path = std::move(other.m_path);
        m_waiting = std::exchange(other.m_waiting, std::nullopt);
    }
    return *this;
}

BackupRecordFile::~BackupRecordFile()
{
    writeWaiting();
}

BackupRecord BackupRecordFile::load() const
{
    // Every change starts from here, so what waits is never lost to a write of the file alone.
    return m_waiting ? *m_waiting : BackupRecord::load(m_path);
}

bool BackupRecordFile::add(const QString &backupPath, QByteArrayView bytes)
{
    BackupRecord record = load();
    record.add(backupPath, bytes);
    return write(record);
}

bool BackupRecordFile::forget(const QString &backupPath)
{
    BackupRecord record = load();
    record.forget(backupPath);
    if (write(record))
        return true;
    m_waiting = std::move(record);
    return false;
}

void BackupRecordFile::putBack(const BackupRecord &before)
{
    if (!write(before))
        m_waiting = before;
}

void BackupRecordFile::writeWaiting()
{
    if (m_waiting)
        write(*m_waiting);
}

bool BackupRecordFile::write(const BackupRecord &record)
{
    if (!record.save(m_path))
        return false;
    m_waiting.reset();
    return true;
}
