#include "platform/FileSystem.h"

#include "platform/WallClock.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileSystem {

namespace {

int linkFollowing(const char *from, const char *to)
{
    return ::linkat(AT_FDCWD, from, AT_FDCWD, to, AT_SYMLINK_FOLLOW);
}

// How a file system with permissions and times of its own, as FAT through FUSE, says no to a
// change of them.
bool refusedChange(int error)
{
    return error == EPERM || error == ENOTSUP || error == ENOSYS;
}

// The new file at fd takes the stamp's permissions, or where its file system refuses, keeps its
// own as long as they let no one else in whom the stamp keeps out.
bool takePermissions(int fd, unsigned permissions)
{
    if (systemCalls().setMode(fd, mode_t(permissions)) == 0)
        return true;
    struct stat info {};
    return refusedChange(errno) && ::fstat(fd, &info) == 0 &&
           (info.st_mode & 077 & ~permissions) == 0;
}

bool takeTimes(int fd, const FileStamp &stamp)
{
    const timespec times[2] = {stamp.accessed, stamp.modified};
    return systemCalls().setTimes(fd, times) == 0 || refusedChange(errno);
}

} // namespace

SystemCalls &systemCalls()
{
    static SystemCalls calls{linkFollowing, ::fchmod, ::futimens, ::fsync};
    return calls;
}

std::optional<QByteArray> readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

std::optional<QByteArray> readFile(const QString &path, qint64 limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > limit)
        return std::nullopt;
    return bytes;
}

std::optional<FileStamp> fileStamp(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return FileStamp{unsigned(info.st_mode & 07777), info.st_atim, info.st_mtim};
}

bool writeFileAtomically(const QString &path, const QByteArray &bytes,
                         const std::optional<FileStamp> &stamp)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const int fd = file.handle();
    bool ok = !stamp || takePermissions(fd, stamp->permissions);
    // A file smaller than Qt's buffer reaches the disk only when it is flushed, and commit()
    // ignores a failure of its own flush: it would rename a truncated file over the old one.
    ok = ok && file.write(bytes) == bytes.size() && file.flush() &&
         file.error() == QFileDevice::NoError;
    ok = ok && (!stamp || takeTimes(fd, *stamp));
    // commit() ignores a failed sync too, and some file systems report a full disk only there.
    ok = ok && systemCalls().sync(fd) == 0;
    if (!ok) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool keepCopy(const QString &path, const QString &copyPath)
{
    // A link takes the bytes as they are, also those that cannot be read.
    if (systemCalls().link(QFile::encodeName(path).constData(),
                           QFile::encodeName(copyPath).constData()) == 0)
        return true;
    const int error = errno;
    const QFileInfo there(copyPath);
    if (error == EEXIST || there.exists() || there.isSymLink())
        return false;
    const std::optional<FileStamp> stamp = fileStamp(path);
    const std::optional<QByteArray> bytes = readFile(path);
    return stamp && bytes && writeFileAtomically(copyPath, *bytes, stamp);
}

bool isFile(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool folderAllowsChanges(const QString &folder)
{
    // access() knows what stat() does not tell: a read-only mount and the immutable mark.
    return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

bool isReadable(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

QDateTime modificationTime(const QString &path)
{
    const QDateTime local = QFileInfo(path).lastModified();
    return wallClock(local.date(), local.time());
}

} // namespace FileSystem
