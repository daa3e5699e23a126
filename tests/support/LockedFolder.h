#pragma once

#include <QByteArray>
#include <QString>

// While it lives, no entry of the folder can be added, removed or renamed by this process, as
// in a folder of another user's. Root, whom permissions do not stop, is stopped by the file
// system's immutable mark instead.
class LockedFolder {
public:
    explicit LockedFolder(const QString &folder);
    ~LockedFolder();
    LockedFolder(const LockedFolder &) = delete;
    LockedFolder &operator=(const LockedFolder &) = delete;

    // False where the folder could not be locked; a test then has nothing to show.
    bool locked() const { return m_locked; }

private:
    bool setImmutable(bool on) const;

    QByteArray m_path;
    bool m_locked = false;
};
