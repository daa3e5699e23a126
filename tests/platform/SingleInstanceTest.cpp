#include "platform/SingleInstance.h"

#include "support/TempDir.h"

#include <QProcess>

#include <gtest/gtest.h>

TEST(SingleInstance, ASecondCopyFindsTheLockTaken)
{
    TempDir dir;
    const QString path = dir.path(QStringLiteral("vendrako.lock"));
    SingleInstance first(path);
    ASSERT_TRUE(first.tryAcquire());
    EXPECT_TRUE(first.tryAcquire());
    SingleInstance second(path);
    EXPECT_FALSE(second.tryAcquire());
}

TEST(SingleInstance, TheLockOfACopyThatDiedIsTakenOver)
{
    TempDir dir;
    const QString path = dir.path(QStringLiteral("vendrako.lock"));
    // A process that has ended: its number is free, so its lock is stale.
    QProcess gone;
    gone.start(QStringLiteral("true"), {});
    ASSERT_TRUE(gone.waitForFinished());
    const qint64 deadPid = gone.processId() ? gone.processId() : 999999;
    dir.write(QStringLiteral("vendrako.lock"), QByteArray::number(deadPid) + "\nvendrako\n" +
                                                   QSysInfo::machineHostName().toUtf8() + "\n");
    SingleInstance next(path);
    EXPECT_TRUE(next.tryAcquire());
}
