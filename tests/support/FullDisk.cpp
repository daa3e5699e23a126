#include "support/FullDisk.h"

#include <cerrno>
#include <cstddef>
#include <utility>

namespace {

std::vector<bool> fullAt;
std::size_t writes = 0;
int (*roomySync)(int fd) = nullptr;

} // namespace

FullDisk::FullDisk(std::vector<bool> full) : m_saved(FileSystem::systemCalls())
{
    fullAt = std::move(full);
    writes = 0;
    roomySync = m_saved.sync;
    // Each write puts its bytes on the disk with one sync.
    FileSystem::systemCalls().sync = [](int fd) {
        const std::size_t write = writes++;
        if (write < fullAt.size() && fullAt[write]) {
            errno = ENOSPC;
            return -1;
        }
        return roomySync(fd);
    };
}

FullDisk::~FullDisk()
{
    FileSystem::systemCalls() = m_saved;
}
