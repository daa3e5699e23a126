#include "support/FatStick.h"

#include <cerrno>
#include <sys/stat.h>

namespace {

int refusal = EPERM;
mode_t stickPermissions = 0644;

int refuse()
{
    errno = refusal;
    return -1;
}

} // namespace

FatStick::FatStick(int error, mode_t permissions) : m_saved(FileSystem::systemCalls())
{
    refusal = error;
    stickPermissions = permissions;
    FileSystem::SystemCalls &calls = FileSystem::systemCalls();
    // A FAT file has one name: vfat refuses a link with EPERM whatever the others say.
    calls.link = [](const char *, const char *) {
        errno = EPERM;
        return -1;
    };
    calls.setMode = [](int fd, mode_t) {
        ::fchmod(fd, stickPermissions);
        return refuse();
    };
    calls.setTimes = [](int, const timespec *) { return refuse(); };
}

FatStick::~FatStick()
{
    FileSystem::systemCalls() = m_saved;
}
