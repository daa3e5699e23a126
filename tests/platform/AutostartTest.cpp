/*
 * Checks the desktop entry that starts the program at login: its exact text, its writing to disk,
 * and whether the entry on disk agrees with the diary. The flag passed along says whether remarks
 * wait; without them the entry is still written, but marked hidden. entry() gives the text,
 * writeEntry() stores it and entryAgrees() judges what is stored, so the later tests use entry()
 * as their measure. Tests that touch the disk work in a temporary folder, away from the user's own
 * autostart folder.
 */
#include "platform/Autostart.h"

#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

TEST(Autostart, TheEntryRunsTheDiaryStartWhileRemarksWaitAndIsHiddenOtherwise)
{
    const QString program = QStringLiteral("/opt/vendrako/bin/vendrako");
    EXPECT_EQ(Autostart::entry(program, true),
              QByteArray("[Desktop Entry]\nType=Application\nName=Vendrako\n"
                         "Exec=\"/opt/vendrako/bin/vendrako\" /d\n"));
    // Without remarks the text differs by its last line alone; Hidden=true makes the desktop treat
    // the entry as if it were deleted.
    EXPECT_EQ(Autostart::entry(program, false),
              QByteArray("[Desktop Entry]\nType=Application\nName=Vendrako\n"
                         "Exec=\"/opt/vendrako/bin/vendrako\" /d\nHidden=true\n"));
}

// The single backslash in y\z shows both steps: quoting makes it two, escaping the value makes it
// four, and the C++ literal below spells those as eight. The percent sign gains no backslash, and
// letters outside ASCII stay plain UTF-8.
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
    // The autostart folder does not exist yet, so writeEntry() has to make it as well.
    const QString path = dir.path(QStringLiteral("autostart/Vendrako.desktop"));
    // A program of its own, so that a copy installed on this machine does not change the entry.
    const QString program = dir.path(QStringLiteral("build/src/vendrako"));
    EXPECT_TRUE(Autostart::writeEntry(path, program, true));
    EXPECT_EQ(dir.read(QStringLiteral("autostart/Vendrako.desktop")),
              Autostart::entry(program, true));
    // The second write goes over the first entry and must leave nothing of it behind.
    EXPECT_TRUE(Autostart::writeEntry(path, program, false));
    EXPECT_EQ(dir.read(QStringLiteral("autostart/Vendrako.desktop")),
              Autostart::entry(program, false));

    // A folder that cannot be made, and an entry that a folder stands in the way of.
    dir.write(QStringLiteral("file"), "x");
    EXPECT_FALSE(Autostart::writeEntry(dir.path(QStringLiteral("file/autostart/Vendrako.desktop")),
                                       program, true));
    // The failed attempt must not remove or overwrite the file that stands where a folder was
    // needed.
    EXPECT_EQ(dir.read(QStringLiteral("file")), QByteArray("x"));
    ASSERT_TRUE(QDir().mkpath(dir.path(QStringLiteral("taken/Vendrako.desktop"))));
    EXPECT_FALSE(
        Autostart::writeEntry(dir.path(QStringLiteral("taken/Vendrako.desktop")), program, true));
}

TEST(Autostart, AnEntryAgreesWhenItSaysWhatTheDiaryDoesAndNoEntryOnlyWithNoRemarks)
{
    TempDir dir;
    const QString path = dir.path(QStringLiteral("autostart/Vendrako.desktop"));
    const QString program = dir.path(QStringLiteral("build/src/vendrako"));
    // No entry runs nothing at login, which only a diary without remarks wants.
    EXPECT_FALSE(Autostart::entryAgrees(path, program, true));
    EXPECT_TRUE(Autostart::entryAgrees(path, program, false));
    ASSERT_TRUE(Autostart::writeEntry(path, program, true));
    EXPECT_TRUE(Autostart::entryAgrees(path, program, true));
    // An entry that would start the program does not agree with a diary that has nothing to remind
    // of.
    EXPECT_FALSE(Autostart::entryAgrees(path, program, false));
    // The flag matches here, but the entry names another program, as after the program has been
    // moved.
    EXPECT_FALSE(Autostart::entryAgrees(path, dir.path(QStringLiteral("elsewhere")), true));

    // A file where the folder should be: no entry can be there.
    dir.write(QStringLiteral("config"), "x");
    const QString blocked = dir.path(QStringLiteral("config/autostart/Vendrako.desktop"));
    // A blocked place is judged like a missing entry: it disagrees when remarks wait and agrees
    // when none do.
    EXPECT_FALSE(Autostart::entryAgrees(blocked, program, true));
    EXPECT_TRUE(Autostart::entryAgrees(blocked, program, false));
}

TEST(Autostart, AnInstalledCopysEntryCarriesItsIconAndIsPassedOverOnceTheProgramIsGone)
{
    // A copy is installed when its launcher lies in share/applications beside its bin/ folder.
    struct Case {
        // Both paths are relative to the temporary folder. The rows after the first each break one
        // condition: the launcher's name, the program's folder being bin, or the launcher lying
        // directly in applications.
        const char *program;
        const char *launcher;
        bool installed;
    } cases[] = {
        {"usr/bin/vendrako", "usr/share/applications/io.github.vendrako.Vendrako.desktop", true},
        {"usr/bin/vendrako", "usr/share/applications/Vendrako.desktop", false},
        {"build/src/vendrako", "build/share/applications/io.github.vendrako.Vendrako.desktop",
         false},
        {"bin/vendrako", "share/applications/other/io.github.vendrako.Vendrako.desktop", false},
    };
    for (const Case &c : cases) {
        TempDir dir;
        const QString program = dir.path(QString::fromLatin1(c.program));
        const QString launcher = dir.path(QString::fromLatin1(c.launcher));
        QDir().mkpath(QFileInfo(program).path());
        QDir().mkpath(QFileInfo(launcher).path());
        // Both files are empty, so the outcome can rest on their names and places but not on their
        // contents.
        dir.write(QString::fromLatin1(c.program), "");
        dir.write(QString::fromLatin1(c.launcher), "");
        const QString entryPath = dir.path(QStringLiteral("autostart/Vendrako.desktop"));

        // Both passes write to the same path, so the hidden entry also has to replace the visible
        // one completely.
        for (bool remarks : {true, false}) {
            Autostart::writeEntry(entryPath, program, remarks);
            QByteArray expected = "[Desktop Entry]\nType=Application\nName=Vendrako\nExec=\"" +
                                  program.toUtf8() + "\" /d\n";
            // The comparison is byte for byte, so the order counts: Icon and TryExec follow Exec
            // and come before Hidden. TryExec takes the bare path, without the quotes and the
            // argument that Exec has; through it a desktop ignores the entry once the program is
            // gone.
            if (c.installed)
                expected += "Icon=io.github.vendrako.Vendrako\nTryExec=" + program.toUtf8() + '\n';
            if (!remarks)
                expected += "Hidden=true\n";
            EXPECT_EQ(dir.read(QStringLiteral("autostart/Vendrako.desktop")), expected)
                << c.program << " beside " << c.launcher;
        }
    }
}
