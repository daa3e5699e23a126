#include "platform/FileSystem.h"

#include "support/TempDir.h"

#include <QDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

// Caps the size of files this process may write, so a write fails even for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_saved{};
    void (*m_handler)(int) = nullptr;
};

} // namespace

TEST(FileSystem, WritesAndReadsWholeFiles)
{
    TempDir dir;
    const QString path = dir.path(QStringLiteral("f.bin"));
    EXPECT_FALSE(FileSystem::readFile(path));
    EXPECT_FALSE(FileSystem::isFile(path));
    ASSERT_TRUE(FileSystem::writeFileAtomically(path, QByteArray("abc\0def", 7)));
    EXPECT_EQ(FileSystem::readFile(path), QByteArray("abc\0def", 7));
    EXPECT_TRUE(FileSystem::isFile(path));
    EXPECT_FALSE(FileSystem::isFile(dir.path(QString())));
    ASSERT_TRUE(FileSystem::writeFileAtomically(path, QByteArray()));
    EXPECT_EQ(FileSystem::readFile(path), QByteArray());
}

TEST(FileSystem, AWriteThatFailsHalfwayLeavesTheOldFileIntact)
{
    TempDir dir;
    const QString path = dir.path(QStringLiteral("archiv.vks"));
    const QByteArray old(100, 'o');
    ASSERT_TRUE(FileSystem::writeFileAtomically(path, old));
    {
        FileSizeLimit limit(1000);
        EXPECT_FALSE(FileSystem::writeFileAtomically(path, QByteArray(100000, 'n')));
    }
    EXPECT_EQ(FileSystem::readFile(path), old);
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(dir.path(QString())).entryList(QDir::Files),
              QStringList{QStringLiteral("archiv.vks")});
}

TEST(FileSystem, AFolderThatCannotBeWrittenFailsTheWrite)
{
    TempDir dir;
    EXPECT_FALSE(FileSystem::writeFileAtomically(dir.path(QStringLiteral("none/x")), "x"));
    // A folder in the way of the file.
    QDir(dir.path(QString())).mkdir(QStringLiteral("sub"));
    EXPECT_FALSE(FileSystem::writeFileAtomically(dir.path(QStringLiteral("sub")), "x"));
}
