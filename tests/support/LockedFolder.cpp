#include "support/LockedFolder.h"

#include <QFile>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool setImmutable(const QByteArray &path, bool on)
{
    const int fd = open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    close(fd);
    return done;
}

} // namespace

LockedFolder::LockedFolder(const QString &folder) : m_path(QFile::encodeName(folder))
{
    m_locked = geteuid() == 0 ? setImmutable(m_path, true) : chmod(m_path.constData(), 0555) == 0;
}

LockedFolder::~LockedFolder()
{
    if (!m_locked)
        return;
    if (geteuid() == 0)
        setImmutable(m_path, false);
    else
        chmod(m_path.constData(), 0755);
}

LockedFile::LockedFile(const QString &file) : m_path(QFile::encodeName(file))
{
    m_locked = geteuid() == 0 && setImmutable(m_path, true);
}

LockedFile::~LockedFile()
{
    if (m_locked)
        setImmutable(m_path, false);
}
