#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <ctime>
#include <optional>
#include <sys/types.h>

namespace FileSystem {

// The whole content of a file, or nothing when it cannot be opened or read.
std::optional<QByteArray> readFile(const QString &path);
// The same for a file that may be of any length: nothing when it holds more than limit bytes,
// of which no more than one past the limit are read.
std::optional<QByteArray> readFile(const QString &path, qint64 limit);

// What a file keeps when it is moved: who may read it and when it was last read and written.
struct FileStamp {
    unsigned permissions = 0;
    timespec accessed{};
    timespec modified{};
};
std::optional<FileStamp> fileStamp(const QString &path);

// Writes to a temporary file beside the target and renames it over the target only when every
// byte is on the disk, so a failure leaves the old file as it was. With a stamp the new file
// takes it, as if the stamped file had been moved there; it is never readable by more people
// than the stamp allows, not even while it is being written. A file system that refuses to
// change permissions or times keeps its own: the stamp's times are then lost, and its
// permissions too while the file system's own let no one else in whom the stamp keeps out.
bool writeFileAtomically(const QString &path, const QByteArray &bytes,
                         const std::optional<FileStamp> &stamp = std::nullopt);

// A name of its own for the bytes of the file at path as they are now, which a later
// writeFileAtomically to path leaves alone: a second link to the file (to the file a symbolic
// link names), or on a disk without such links a copy with the file's stamp. Nothing at copyPath
// is ever replaced.
bool keepCopy(const QString &path, const QString &copyPath);

// The calls by which a file gets a second name, its permissions and its times, and by which its
// bytes reach the disk. A test replaces them to play a file system that has no hard links and
// refuses permission and time changes, as a FAT stick mounted through FUSE does, or a disk that
// fills up and is freed again.
struct SystemCalls {
    int (*link)(const char *from, const char *to);
    int (*setMode)(int fd, mode_t mode);
    int (*setTimes)(int fd, const timespec times[2]);
    int (*sync)(int fd);
};
SystemCalls &systemCalls();

bool isFile(const QString &path);
// Whether entries may be added to the folder and removed from it: not on a read-only disk, in a
// folder of another user's or in one marked immutable. A file that will not go from a folder that
// allows changes is protected itself.
bool folderAllowsChanges(const QString &folder);
// The file opens for reading; nothing of it is read.
bool isReadable(const QString &path);

// The file's modification time as a wall-clock time (WallClock.h).
QDateTime modificationTime(const QString &path);

} // namespace FileSystem
