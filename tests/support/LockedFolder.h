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
    QByteArray m_path;
    bool m_locked = false;
};

// While it lives, the file can be neither changed, nor removed, nor renamed, though its folder
// allows changes: the file system's immutable mark, which only root can set.
class LockedFile {
public:
    explicit LockedFile(const QString &file);
    ~LockedFile();
    LockedFile(const LockedFile &) = delete;
    LockedFile &operator=(const LockedFile &) = delete;

    // False where the file could not be locked; a test then has nothing to show.
    bool locked() const { return m_locked; }

private:
    QByteArray m_path;
    bool m_locked = false;
};
