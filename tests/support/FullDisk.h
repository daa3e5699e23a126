#pragma once

#include "platform/FileSystem.h"

#include <vector>

// While it lives, the disk is full for the writes of this process that `full` marks, counted
// from its start, and has room for the others and for every write past the end of the list: the
// bytes of a marked write never reach the disk, as when another program fills the disk and
// frees it again.
class FullDisk {
public:
    explicit FullDisk(std::vector<bool> full);
    ~FullDisk();
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

private:
    FileSystem::SystemCalls m_saved;
};
