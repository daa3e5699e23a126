#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

// What the program wrote as backups, kept in "VKBackUps.zvk" in the per-user data folder. A
// file at a backup's name is the program's own backup exactly when its bytes are bytes the
// program wrote there: file times cannot tell, since a user's copy keeps them and the program's
// own backup takes the archive's. Each line after the first is one backup written: a digest of
// its path, its size and a digest of its bytes, oldest first. The path goes in as a digest, so
// every path fits the code page and the file names no folder of the user's.
inline const QString BackupRecordFileName = QStringLiteral("VKBackUps.zvk");

class BackupRecord {
public:
    // The last few backups of a path stay its own, so a backup that could not be written leaves
    // the one before it the program's.
    static constexpr int DigestsPerPath = 4;
    // The paths written longest ago are forgotten first; their backups are then asked about.
    static constexpr int PathCount = 64;

    // Nothing is recorded in content that is damaged or not a record at all, so a save asks
    // rather than replaces.
    static BackupRecord parse(const QByteArray &content);
    QByteArray encode() const;
    // Nothing recorded when the file is missing, no file, too long or damaged.
    static BackupRecord load(const QString &path);
    // False when the file cannot be written; the old one then stays.
    bool save(const QString &path) const;

    // Whether the file at backupPath holds bytes recorded as written there.
    bool holds(const QString &backupPath) const;
    // Recorded before the bytes are written, so that no backup of the program's is ever on the
    // disk unrecorded.
    void add(const QString &backupPath, QByteArrayView bytes);
    void forget(const QString &backupPath);

    qsizetype size() const { return qsizetype(m_entries.size()); }

private:
    // Keeps the newest few digests of each of the paths written last.
    void trim();

    struct Entry {
        QByteArray place;  // digest of the path
        qint64 bytes = 0;  // size of what was written
        QByteArray digest; // digest of what was written
    };
    std::vector<Entry> m_entries; // oldest first
};

// The record in the per-user data folder.
QString backupRecordFilePath();

// The record as this run of the program knows it: the file, or where the file did not take a
// change, the record that change made, which waits in memory for the first write the file takes:
// any change, a save of an archive, the end of the run. Only forgetting and putting back what
// was there waits: a backup is recorded in the file before it is written, or not written at all.
class BackupRecordFile {
public:
    explicit BackupRecordFile(QString path = backupRecordFilePath());
    BackupRecordFile(BackupRecordFile &&other) noexcept;
    BackupRecordFile &operator=(BackupRecordFile &&other);
    BackupRecordFile(const BackupRecordFile &) = delete;
    BackupRecordFile &operator=(const BackupRecordFile &) = delete;
    // The end of the run: what waits goes into the file, should the file take it now.
    ~BackupRecordFile();

    const QString &path() const { return m_path; }
    BackupRecord load() const;
    // Records a backup before it is written. False when the file cannot be written: nothing of
    // it then waits, and the backup is not to be written.
    bool add(const QString &backupPath, QByteArrayView bytes);
    // False when the file cannot be written: the backup is then forgotten in memory till the
    // file takes a write.
    bool forget(const QString &backupPath);
    // The record becomes what load() gave before a change that is to be undone, in the file or,
    // where the file does not take it, in memory.
    void putBack(const BackupRecord &before);
    // Writes what waits, should the file take it now.
    void writeWaiting();

private:
    // Writes the record and, when the file took it, waits for nothing more.
    bool write(const BackupRecord &record);

    QString m_path;
    std::optional<BackupRecord> m_waiting; // what this run knows and the file does not
};
