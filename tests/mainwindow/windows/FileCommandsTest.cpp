#include "mainwindow/windows/FileCommands.h"

#include "archive/ArchiveFile.h"
#include "archive/DataFormats.h"
#include "mainwindow/windows/uMain.h"
#include "support/FakeFileDialogs.h"
#include "support/FakePrompter.h"
#include "support/TempDir.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using Answer = Prompter::Answer;

ArchiveModel oneVehicle(const QString &name)
{
    ArchiveModel m;
    m.Mena = Curr_EUR_EU;
    m.ArchiveName = name;
    hlavne_udaje h;
    h.Name = QStringLiteral("Fabia");
    h.LastUpdate = DataFormats::wallClock(QDate(2024, 1, 1), QTime(10, 0));
    m.addVehicle(h);
    m.TabArray[0] = {FuelRecord{QDate(2024, 2, 1), 1500, 40, 60, 0}};
    m.Vozidlo = 0;
    return m;
}

class FileCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        state.settingsPath = dir.path(QStringLiteral("VKUserSetup.zvk"));
        main = std::make_unique<TformMain>(state, prompter, dialogs);
        main->FormShow();
    }

    QString path(const QString &name) const { return dir.path(name); }

    void write(const QString &name, const QString &archiveName, int minutesAgo)
    {
        ArchiveModel m = oneVehicle(archiveName);
        ASSERT_EQ(ArchiveFile::save(m, path(name)), ArchiveFile::SaveResult::Saved);
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-60 * minutesAgo),
                                  QFileDevice::FileModificationTime));
    }

    QString archiveNameIn(const QString &name) const
    {
        ArchiveModel m;
        return ArchiveFile::load(m, path(name)) == ArchiveFile::LoadResult::Loaded ? m.ArchiveName
                                                                                   : QString();
    }

    // Opens the archive and changes its name, as the user would before a save.
    void openAndChange(const QString &name)
    {
        dialogs.paths = {path(name)};
        main->action(Command::mOpen)->trigger();
        ASSERT_EQ(state.model.Source_FilePath, path(name));
        state.model.ArchiveName = QStringLiteral("changed");
        state.model.MarkArchiveModified();
    }

    TempDir dir;
    ProgramState state;
    FakePrompter prompter;
    FakeFileDialogs dialogs;
    std::unique_ptr<TformMain> main;
};

} // namespace

TEST_F(FileCommandsTest, ASaveAsksBeforeItsBackupReplacesAFileThatIsNotTheArchivesOwn)
{
    enum There { SeparateNewerArchive, OtherProgramsFile, OwnOlderBackup, Folder };
    const struct {
        const char *archive;
        const char *backup;
        There there;
        QList<Answer> answers;
        bool asked;
        bool replaced;
    } cases[] = {
        {"car", "car.vkb", SeparateNewerArchive, {Answer::No}, true, false},
        {"car", "car.vkb", SeparateNewerArchive, {Answer::Yes}, true, true},
        // Closing the box keeps the file.
        {"car", "car.vkb", SeparateNewerArchive, {}, true, false},
        {"auto.vks", "auto.bak", SeparateNewerArchive, {Answer::No}, true, false},
        {"car", "car.vkb", OtherProgramsFile, {Answer::No}, true, false},
        {"car", "car.vkb", OtherProgramsFile, {Answer::Yes}, true, true},
        {"car", "car.vkb", OwnOlderBackup, {}, false, true},
        {"auto.vks", "auto.bak", OwnOlderBackup, {}, false, true},
        {"car", "car.vkb", Folder, {}, false, false},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.backup << " " << c.there << " " << c.answers.size());
        // Every case in a folder of its own.
        const QString sub = QString::number(++n) + u'/';
        ASSERT_TRUE(QDir().mkpath(path(sub)));
        const QString archive = sub + QString::fromLatin1(c.archive);
        const QString backup = sub + QString::fromLatin1(c.backup);
        write(archive, QStringLiteral("archive"), 10);
        switch (c.there) {
        case SeparateNewerArchive:
            write(backup, QStringLiteral("separate"), 1);
            break;
        case OtherProgramsFile:
            dir.write(backup, "another program's notes");
            break;
        case OwnOlderBackup:
            write(backup, QStringLiteral("former"), 20);
            break;
        case Folder:
            ASSERT_TRUE(QDir().mkdir(path(backup)));
            break;
        }
        const QByteArray oldArchive = dir.read(archive);
        const QByteArray oldBackup = dir.read(backup);
        openAndChange(archive);
        prompter.shown.clear();
        prompter.answers = c.answers;
        main->action(Command::mSave)->trigger();

        // The archive is saved whatever the answer.
        EXPECT_TRUE(state.model.Saved);
        EXPECT_EQ(archiveNameIn(archive), QStringLiteral("changed"));
        const QString name = QString::fromLatin1(c.backup);
        QStringList texts;
        if (c.asked)
            texts << state.messages.namingFile("Msg_BackUpNotOwn", name, "Msg_BackUpNotOwnEnd");
        if (c.asked && !c.replaced)
            texts << state.messages.namingFile("Msg_SavedWithoutBackUp", name,
                                               "Msg_SavedWithoutBackUpEnd");
        if (c.there == Folder)
            texts << state.messages.namingFile("Msg_BackUpFailed", name, "Msg_BackUpFailedEnd");
        EXPECT_EQ(prompter.texts(), texts);
        if (c.there == Folder)
            EXPECT_TRUE(QFileInfo(path(backup)).isDir());
        else
            EXPECT_EQ(dir.read(backup), c.replaced ? oldArchive : oldBackup);
    }
}

TEST_F(FileCommandsTest, TheQuestionAndTheNoticeNameTheFileInEachLanguage)
{
    write(QStringLiteral("car"), QStringLiteral("archive"), 10);
    write(QStringLiteral("car.vkb"), QStringLiteral("separate"), 1);
    const QByteArray separate = dir.read(QStringLiteral("car.vkb"));
    const struct {
        Command language;
        const char *question;
        const char *notice;
    } languages[] = {
        {Command::mEnglish,
         "File \"car.vkb\" is not a backup of this archive: it was changed later than the "
         "archive, or it is no archive file.\r\nDo you want to replace it with the backup of the "
         "archive?\r\n   \"Yes\" replaces the file.\r\n   \"No\" keeps the file and saves the "
         "archive without a backup.",
         "The archive has been saved without a backup.\r\nFile \"car.vkb\" has been left "
         "unchanged."},
        {Command::mSlovak,
         "Súbor \"car.vkb\" nie je zálohou tohto archívu: bol zmenený neskôr ako archív, alebo "
         "to nie je súbor archívu.\r\nChcete ho nahradiť zálohou archívu?\r\n   \"Áno\" súbor "
         "nahradí.\r\n   \"Nie\" súbor ponechá a uloží archív bez zálohy.",
         "Archív bol uložený bez zálohy.\r\nSúbor \"car.vkb\" zostal nezmenený."},
        {Command::mCzech,
         "Soubor \"car.vkb\" není zálohou tohoto archívu: byl změněn později než archív, nebo to "
         "není soubor archívu.\r\nChcete jej nahradit zálohou archívu?\r\n   \"Ano\" soubor "
         "nahradí.\r\n   \"Ne\" soubor ponechá a uloží archív bez zálohy.",
         "Archív byl uložen bez zálohy.\r\nSoubor \"car.vkb\" zůstal beze změny."},
    };
    for (const auto &l : languages) {
        main->action(l.language)->trigger();
        openAndChange(QStringLiteral("car"));
        prompter.shown.clear();
        // The close question's Yes saves as Save does, and asks as Save does.
        prompter.answers = {Answer::Yes, Answer::No};
        EXPECT_TRUE(main->close());
        ASSERT_EQ(prompter.shown.size(), 3);
        EXPECT_EQ(prompter.shown[1].text, QString::fromUtf8(l.question));
        EXPECT_EQ(prompter.shown[1].kind, Prompter::Kind::Warning);
        EXPECT_EQ(prompter.shown[2].text, QString::fromUtf8(l.notice));
        EXPECT_EQ(dir.read(QStringLiteral("car.vkb")), separate);
        EXPECT_EQ(archiveNameIn(QStringLiteral("car")), QStringLiteral("changed"));
        // The archive saved now is newer than the separate one, which stays separate.
        write(QStringLiteral("car"), QStringLiteral("archive"), 10);
    }
}
