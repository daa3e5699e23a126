#pragma once

#include <QLockFile>
#include <QString>

// Only one copy of the program runs per user. The lock file names its owner's process, so a
// lock left by a copy that crashed is taken over, while a live copy's lock is respected.
class SingleInstance {
public:
    explicit SingleInstance(const QString &lockPath = defaultLockPath());

    // False when another running copy holds the lock.
    bool tryAcquire();

    // The lock in the user's runtime folder.
    static QString defaultLockPath();

private:
    QLockFile m_lock;
};
