#include "platform/Autostart.h"

#include "support/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

TEST(Autostart, TheEntryRunsTheDiaryStartWhileRemarksWaitAndIsHiddenOtherwise)
{
    const QString program = QStringLiteral("/opt/vendrako/bin/vendrako");
    EXPECT_EQ(Autostart::entry(program, true),
              QByteArray("[Desktop Entry]\nType=Application\nName=Vendrako\n"
                         "Exec=\"/opt/vendrako/bin/vendrako\" /d\n"));
    EXPECT_EQ(Autostart::entry(program, false),
              QByteArray("[Desktop Entry]\nType=Application\nName=Vendrako\n"
                         "Exec=\"/opt/vendrako/bin/vendrako\" /d\nHidden=true\n"));
}

TEST(Autostart, TheProgramPathIsQuotedByTheDesktopEntryRules)
{
    // Inside the quotes " ` $ \ take a backslash and % doubles; the value escapes then double
    // every backslash.
    EXPECT_EQ(Autostart::entry(QStringLiteral("/home/a b/100%/\"x\"$`y\\z/ľš"), true),
              QByteArray("[Desktop Entry]\nType=Application\nName=Vendrako\n"
                         "Exec=\"/home/a b/100%%/\\\\\"x\\\\\"\\\\$\\\\`y\\\\\\\\z/") +
                  QStringLiteral("ľš").toUtf8() + QByteArray("\" /d\n"));
}

TEST(Autostart, WritesTheEntryAndTellsWhenItCannot)
{
    TempDir dir;
    const QString path = dir.path(QStringLiteral("autostart/Vendrako.desktop"));
    EXPECT_TRUE(Autostart::writeEntry(path, QStringLiteral("/usr/bin/vendrako"), true));
    EXPECT_EQ(dir.read(QStringLiteral("autostart/Vendrako.desktop")),
              Autostart::entry(QStringLiteral("/usr/bin/vendrako"), true));
    EXPECT_TRUE(Autostart::writeEntry(path, QStringLiteral("/usr/bin/vendrako"), false));
    EXPECT_EQ(dir.read(QStringLiteral("autostart/Vendrako.desktop")),
              Autostart::entry(QStringLiteral("/usr/bin/vendrako"), false));

    // A folder that cannot be made, and an entry that a folder stands in the way of.
    dir.write(QStringLiteral("file"), "x");
    EXPECT_FALSE(Autostart::writeEntry(dir.path(QStringLiteral("file/autostart/Vendrako.desktop")),
                                       QStringLiteral("/usr/bin/vendrako"), true));
    EXPECT_EQ(dir.read(QStringLiteral("file")), QByteArray("x"));
    ASSERT_TRUE(QDir().mkpath(dir.path(QStringLiteral("taken/Vendrako.desktop"))));
    EXPECT_FALSE(Autostart::writeEntry(dir.path(QStringLiteral("taken/Vendrako.desktop")),
                                       QStringLiteral("/usr/bin/vendrako"), true));
}
