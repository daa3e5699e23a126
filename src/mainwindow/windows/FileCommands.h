#pragma once

#include <QObject>
#include <QString>

class TformMain;

// The archive commands: new, open, restore, save, save as and the archive information, the
// questions about unsaved changes, and the loading of the settings and the archive of the last
// run.
class FileCommands : public QObject {
public:
    explicit FileCommands(TformMain &main);

    void mNewArchiveClick();
    void mOpenClick();
    void mOpenBFClick();
    void mSaveClick();
    void mSaveArchiveAsClick();
    void mArchiveClick();
    bool OpDlgArchiveCanClose(const QString &path);
    bool SvDlgSaveArchiveAsCanClose(const QString &path);

    // The settings file, then the archive it names.
    void nacitanie_archivu();
    // Opens the archive at path again, without touching the settings in force.
    void reloadArchive(const QString &path);
    void ulozit_Archiv(const QString &path, bool existed);
    void ulozit_UserSetup();

    // GoOn: nothing to save, saved, or the changes given up. NotSaved: the user chose to save,
    // but nothing was saved. Cancelled: the user stopped.
    enum class SaveAnswer { GoOn, NotSaved, Cancelled };

    // The unsaved-changes question before a command replaces the archive; false stops it.
    bool AskSaveChanges();
    // The unsaved-changes question before the program ends.
    SaveAnswer askSaveBeforeExit();
    // The open dialog of the open, restore and import commands, each with its filter and title.
    enum class OpenUse { Archive, Backup, Import };
    void runOpenDialog(OpenUse use);

private:
    SaveAnswer askSave(const QString &question);
    // The archive part of the loader, after the settings part has named the file.
    void loadArchiveOfLastRun();
    // The menus, status and view of an archive just read from a file.
    void showLoadedArchive();
    // Asks for the password of a protected archive; true when it was unlocked and read.
    bool unlockArchive(const QString &protectionMode);
    bool runFileDialogHandler(bool (FileCommands::*handler)(const QString &), const QString &path);

    TformMain &m_main;
    OpenUse m_opDlgUse = OpenUse::Archive;
};
