#pragma once

#include "platform/FileSystem.h"

#include <sys/types.h>

// While it lives, every file this process writes lies as on a FAT stick mounted through FUSE:
// there are no hard links, every file has the stick's one set of permissions, and a change of
// permissions or times is refused with `error`. Files written before keep what they had; give
// them the stick's permissions to play files that were on the stick already.
class FatStick {
public:
    explicit FatStick(int error, mode_t permissions = 0644);
    ~FatStick();
    FatStick(const FatStick &) = delete;
    FatStick &operator=(const FatStick &) = delete;

private:
    FileSystem::SystemCalls m_saved;
};
