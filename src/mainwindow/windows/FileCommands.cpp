/*
 * Opens, restores and saves the archive file and guards unsaved changes on the way. Every opening
 * ends in showLoadedArchive and every saving in ulozit_Archiv, so the window's caption, commands
 * and status line are set in those two places. Methods that save return nothing about it; their
 * callers read model.Saved afterwards. A command that would drop the open archive has to call
 * AskSaveChanges before it resets or loads anything. The file dialogs hand the chosen path to the
 * CanClose handlers through runFileDialogHandler, which uses a flag in the shared state to tell
 * whether the choice was turned down.
 */
#include "mainwindow/windows/FileCommands.h"

#include "archive/ArchiveCommands.h"
#include "archive/ArchiveFile.h"
#include "archive/DataFormats.h"
#include "archive/windows/uProtection.h"
#include "dialogs/windows/uInfCar.h"
#include "mainwindow/ArchiveView.h"
#include "mainwindow/windows/Commands.h"
#include "mainwindow/windows/ExportImportCommands.h"
#include "mainwindow/windows/MainView.h"
#include "mainwindow/windows/ProgramWindows.h"
#include "mainwindow/windows/uMain.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/widgets/FileDialogs.h"
#include "platform/widgets/Prompter.h"
#include "state/widgets/SaveDialogGuard.h"

#include <QLabel>
#include <QTableView>

using DataFormats::CrLf;

FileCommands::FileCommands(TformMain &main) : QObject(&main), m_main(main)
{
    const Commands &c = main.commands();
    c.on(Command::mNewArchive, this, &FileCommands::mNewArchiveClick);
    c.on(Command::mOpen, this, &FileCommands::mOpenClick);
    c.on(Command::mOpenBF, this, &FileCommands::mOpenBFClick);
    c.on(Command::mSave, this, &FileCommands::mSaveClick);
    c.on(Command::mSaveArchiveAs, this, &FileCommands::mSaveArchiveAsClick);
    c.on(Command::mArchive, this, &FileCommands::mArchiveClick);
}

void FileCommands::nacitanie_archivu()
{
    ProgramState &state = m_main.state();
    ArchiveModel &model = state.model;
    // The settings are applied first and the archive is loaded last, because loadArchiveOfLastRun
    // takes its path from the model, where it is put here.
    const UserSetup setup = loadUserSetup(state.settingsPath);
    state.settings = setup;
    model.Source_FilePath = setup.Source_FilePath;
    // On a first run there is no path to derive a backup from, so the backup path is left as it
    // was.
    if (!model.Source_FilePath.isEmpty())
        model.BackUp_FilePath = ArchiveFile::backupPathFor(model.Source_FilePath);
    state.ActualKM_Spotreba = actualKmFor(setup.ActualKMIndex, state.ActualKM_Spotreba);
    m_main.zmena_grafu();
    // A language that is none of the three calls no switch and leaves the texts as they are.
    if (setup.Jazyk == Jazyk_anglicky)
        m_main.anglicky_j();
    else if (setup.Jazyk == Jazyk_slovensky)
        m_main.slovensky_j();
    else if (setup.Jazyk == Jazyk_cesky)
        m_main.cesky_j();
    m_main.view().listTabulka->setShowGrid(setup.GridTable);
    loadArchiveOfLastRun();
}

void FileCommands::reloadArchive(const QString &path)
{
    ArchiveModel &model = m_main.state().model;
    model.Source_FilePath = path;
    model.BackUp_FilePath = ArchiveFile::backupPathFor(path);
    loadArchiveOfLastRun();
}

void FileCommands::loadArchiveOfLastRun()
{
    const MessageTable &messages = m_main.state().messages;
    ArchiveModel &model = m_main.state().model;
    // A copy, not a reference: loading and resetting work on the model, and the message below must
    // still name the file that was tried.
    const QString path = model.Source_FilePath;
    switch (ArchiveFile::load(model, path)) {
    // A missing file is no error here; the program just starts without an archive and says
    // nothing.
    case ArchiveFile::LoadResult::NoFile:
        return;
    case ArchiveFile::LoadResult::Damaged:
        m_main.reset_programu();
        m_main.prompter().warning(&m_main, messages["Msg_ArchiveFileDamaged"]);
        return;
    case ArchiveFile::LoadResult::Protected:
        if (!unlockArchive(QStringLiteral("nacitavanie"))) {
            // unlockArchive fails in two ways, and Zaciatok tells them apart. Still set, the
            // password window ended without opening the archive, which is then abandoned with a
            // message naming it. Cleared, the content was deciphered but could not be loaded,
            // which counts as damage.
            if (model.Zaciatok) {
                ArchiveFile::abandonProtected(model);
                m_main.prompter().warning(&m_main, messages.namingFile("Msg_ArchiveFileQuote", path,
                                                                       "Msg_ArchiveNotLoadedEnd"));
            } else {
                m_main.reset_programu();
                m_main.prompter().warning(&m_main, messages["Msg_ArchiveFileDamaged"]);
            }
            return;
        }
        break;
    case ArchiveFile::LoadResult::Loaded:
        break;
    }
    showLoadedArchive();
}

bool FileCommands::unlockArchive(const QString &protectionMode)
{
    ProgramState &state = m_main.state();
    ArchiveModel &model = state.model;
    model.ProtectionMode = protectionMode;
    m_main.windows().protection->exec();
    if (model.Zaciatok)
        return false;
    // The content is moved out, so the model keeps no second copy of the deciphered archive.
    QByteArray content = std::exchange(model.DecipheredArchive, QByteArray());
    // The mode also chooses the path, so OpenDialogFileName must be set before this is called with
    // "OpenDialog"; any other mode uses the archive path in the model.
    const QString path = protectionMode == QStringLiteral("OpenDialog") ? state.OpenDialogFileName
                                                                        : model.Source_FilePath;
    return ArchiveFile::loadContent(model, std::move(content), path, LineEnds::CrLf) ==
           ArchiveFile::LoadResult::Loaded;
}

void FileCommands::showLoadedArchive()
{
    ArchiveModel &model = m_main.state().model;
    const Commands &c = m_main.commands();
    // The model now matches the file, so there is nothing to save. Together with Saved, set below,
    // this keeps AskSaveChanges quiet until something changes.
    c.setEnabled(Command::mSave, false);
    c.setEnabled(Command::mSaveArchiveAs, true);
    c.setEnabled(Command::mArchive, true);
    m_main.setVehicleCommandsEnabled(model.Mame_auticko);
    model.Saved = true;
    m_main.view().stInfo->setText(m_main.state().messages["Status_Opened"]);
    // An archive can be loaded without a vehicle. There is then no table to show, so just the
    // caption is set and the vehicle commands stay off.
    if (model.Mame_auticko)
        m_main.zobrazenie_archivu();
    else
        m_main.setWindowTitle(ArchiveView::windowCaption(
            model, m_main.windowText(QStringLiteral("formMain.BackUpSuffix"))));
}

void FileCommands::ulozit_Archiv(const QString &path, bool existed)
{
    ProgramState &state = m_main.state();
    const MessageTable &messages = state.messages;
    // After a failure the caption, the commands and the status line stay as they were, so the
    // window does not claim a save that did not happen.
    if (ArchiveCommands::saveArchive(state.model, path, state.backupRecord) ==
        ArchiveFile::SaveResult::SaveFailed) {
        m_main.prompter().warning(&m_main, messages.namingFile("Msg_ArchiveSaveFailed", path,
                                                               "Msg_ArchiveSaveFailedEnd"));
        return;
    }
    m_main.setWindowTitle(ArchiveFile::windowCaption(path));
    m_main.commands().setEnabled(Command::mSave, false);
    m_main.view().stInfo->setText(messages["Status_Saved"]);
    m_main.commands().setEnabled(Command::mArchive, true);
    // Only a file that was not there before is announced, so ordinary saves are not interrupted by
    // a box.
    if (!existed)
        m_main.prompter().information(&m_main, messages["Msg_SourceFileCreated"] + CrLf + CrLf +
                                                   path.toUpper());
}

void FileCommands::ulozit_UserSetup()
{
    ProgramState &state = m_main.state();
    // Works on a copy: the path of the open archive goes into the file, while the settings in use
    // are not touched.
    UserSetup setup = state.settings;
    setup.Source_FilePath = state.model.Source_FilePath;
    if (!saveUserSetup(state.settingsPath, setup))
        m_main.prompter().warning(&m_main, state.messages["Msg_UserSetupSaveFailed"]);
}

bool FileCommands::AskSaveChanges()
{
    // Cancelled and NotSaved both become false here, since either way the caller must stop.
    // askSaveBeforeExit passes the difference on.
    const ProgramState &state = m_main.state();
    return askSave(ArchiveCommands::askSaveChangesText(state.model, state.messages)) ==
           SaveAnswer::GoOn;
}

FileCommands::SaveAnswer FileCommands::askSaveBeforeExit()
{
    return askSave(m_main.state().messages["Msg_SaveChangesBeforeExit"]);
}

FileCommands::SaveAnswer FileCommands::askSave(const QString &question)
{
    const ArchiveModel &model = m_main.state().model;
    if (model.Saved)
        return SaveAnswer::GoOn;
    switch (m_main.prompter().ask(&m_main, Prompter::Kind::Confirmation,
                                  Prompter::Buttons::YesNoCancel, question)) {
    case Prompter::Answer::Yes:
        // Triggering the command runs mSaveClick before the next line. Success is read from Saved
        // and not assumed: an archive without a path goes on to the Save As dialog, and cancelling
        // that gives NotSaved, as does a failed write.
        m_main.commands().action(Command::mSave)->trigger();
        return model.Saved ? SaveAnswer::GoOn : SaveAnswer::NotSaved;
    case Prompter::Answer::No:
        return SaveAnswer::GoOn;
    case Prompter::Answer::Cancel:
        return SaveAnswer::Cancelled;
    }
    // Reached by no listed answer; any other value counts as a cancel, which keeps the unsaved
    // data.
    return SaveAnswer::Cancelled;
}

void FileCommands::mNewArchiveClick()
{
    if (!AskSaveChanges())
        return;
    // Must follow the question above, because the reset gives up the open archive.
    if (m_main.state().model.Mame_auticko)
        m_main.reset_programu();
    m_main.windows().infCar->exec();
}

bool FileCommands::runFileDialogHandler(bool (FileCommands::*handler)(const QString &),
                                        const QString &path)
{
    // Cleared before each run, so that a refusal of an earlier path does not reject this one. The
    // handler's own return value is ignored; the flag alone decides.
    m_main.state().exchange.ReExecuteDialog = false;
    (this->*handler)(path);
    return !m_main.state().exchange.ReExecuteDialog;
}

void FileCommands::runOpenDialog(OpenUse use)
{
    // Remembered in a member because the same handler serves all three uses and the dialog gives
    // it nothing but the path.
    m_opDlgUse = use;
    QString filter = ArchiveCommands::ArchiveFilter;
    QString title = QStringLiteral("formMain.OpDlgArchive.TitleOpen");
    if (use == OpenUse::Backup) {
        filter = ArchiveCommands::backupFilter(
            m_main.windowText(QStringLiteral("formMain.OpDlgArchive.FilterRestore")));
        title = QStringLiteral("formMain.OpDlgArchive.TitleRestore");
    } else if (use == OpenUse::Import) {
        filter = ArchiveCommands::ExportFilter;
        title = QStringLiteral("formMain.OpDlgArchive.TitleImport");
    }
    m_main.fileDialogs().open(
        &m_main,
        {m_main.windowText(title), Paths::dialogFolder(m_main.state().model.Source_FilePath),
         filter, QString()},
        [this](const QString &path) {
            return runFileDialogHandler(&FileCommands::OpDlgArchiveCanClose, path);
        });
}

void FileCommands::mOpenClick()
{
    if (!AskSaveChanges())
        return;
    runOpenDialog(OpenUse::Archive);
}

void FileCommands::mOpenBFClick()
{
    if (!AskSaveChanges())
        return;
    runOpenDialog(OpenUse::Backup);
}

bool FileCommands::OpDlgArchiveCanClose(const QString &path)
{
    ProgramState &state = m_main.state();
    ArchiveModel &model = state.model;
    if (!FileSystem::isFile(path)) {
        m_main.prompter().error(&m_main, state.messages["Msg_FileQuote"] + path +
                                             state.messages["Msg_DoesNotExist"]);
        // Makes runFileDialogHandler return false for this path. The open archive has not been
        // touched yet.
        state.exchange.ReExecuteDialog = true;
        return false;
    }
    // Import leaves before the reset below, because it adds to the open archive instead of
    // replacing it. The choice is accepted even when the import fails, as importVehicle has
    // already told the user why.
    if (m_opDlgUse == OpenUse::Import) {
        m_main.exportImport().importVehicle(path);
        return true;
    }
    const bool backup = m_opDlgUse == OpenUse::Backup;
    const char *damaged = backup ? "Msg_BackUpFileDamaged" : "Msg_ArchiveFileDamaged";

    m_main.reset_programu();
    // Set before loading, since unlockArchive reads the path from here in "OpenDialog" mode.
    state.OpenDialogFileName = path;
    ArchiveFile::LoadResult result = ArchiveFile::load(model, path);
    if (result == ArchiveFile::LoadResult::Protected) {
        if (unlockArchive(QStringLiteral("OpenDialog"))) {
            result = ArchiveFile::LoadResult::Loaded;
        } else if (model.Zaciatok) {
            // No password, no archive, and no message.
            ArchiveFile::abandonProtected(model);
            m_main.reset_programu();
            return true;
        } else {
            result = ArchiveFile::LoadResult::Damaged;
        }
    }
    // The second reset removes whatever the failed load left in the model. The archive open before
    // is already gone, so the window ends up empty.
    if (result != ArchiveFile::LoadResult::Loaded) {
        m_main.reset_programu();
        m_main.prompter().warning(&m_main, state.messages[damaged]);
        return true;
    }
    // Done before the archive is shown, because the caption is made from the model and has to know
    // that a backup was opened.
    if (backup)
        ArchiveCommands::openedFromBackup(model, path);
    showLoadedArchive();
    return true;
}

void FileCommands::mSaveClick()
{
    ProgramState &state = m_main.state();
    const ArchiveModel &model = state.model;
    if (model.vehicleCount() == 0 || model.Saved)
        return;
    const QString path = ArchiveCommands::savePath(model);
    // An archive without a file yet goes through Save As, which asks for the path and then saves
    // through ulozit_Archiv.
    if (path.isEmpty()) {
        m_main.commands().action(Command::mSaveArchiveAs)->trigger();
        return;
    }
    // With no file at the path there is no earlier state to back up, so the archive is written
    // directly and announced as new.
    if (!FileSystem::isFile(path)) {
        ulozit_Archiv(path, false);
        return;
    }
    // An archive opened from its backup may replace the existing source file only after a Yes.
    // This branch returns before makeBackup, so the backup it was opened from is not overwritten.
    // After a No nothing is written.
    if (model.BackUp_Opened) {
        const QString question =
            state.messages.namingFile("Msg_SourceFileQuote", path, "Msg_SourceFileExistsEnd");
        if (m_main.prompter().ask(&m_main, Prompter::Kind::Confirmation, Prompter::Buttons::YesNo,
                                  question) == Prompter::Answer::Yes)
            ulozit_Archiv(path, true);
        return;
    }
    const QString backup = model.BackUp_FilePath;
    using ArchiveCommands::BackupPlace;
    const BackupPlace place = ArchiveCommands::backupPlace(backup, state.backupRecord);
    // The order of the conditions matters: Free and Own need no question, and the user is asked
    // for Foreign alone. Any other place gives false without asking. For Foreign answered with No,
    // the archive is saved and the old backup stays.
    const bool replace =
        place == BackupPlace::Free || place == BackupPlace::Own ||
        (place == BackupPlace::Foreign &&
         m_main.prompter().ask(
             &m_main, Prompter::Kind::Warning, Prompter::Buttons::YesNo,
             state.messages.namingFile("Msg_BackUpNotOwn", backup, "Msg_BackUpNotOwnEnd")) ==
             Prompter::Answer::Yes);
    if (!replace) {
        ulozit_Archiv(path, true);
        // The notice says that the archive was saved without a backup, so it must wait for a save
        // that worked; a failed one has already shown its own warning.
        if (model.Saved)
            m_main.prompter().information(
                &m_main, ArchiveCommands::savedWithoutBackupNotice(place, backup, state.messages));
        return;
    }
    // The backup comes before the save, while the file at path still holds the state of the last
    // save.
    switch (ArchiveCommands::makeBackup(model, path, backup, state.backupRecord)) {
    case ArchiveCommands::BackupResult::Made:
        break;
    case ArchiveCommands::BackupResult::NotRecorded:
        // Said once the archive is saved, and by its whole path: the record lies in a folder the
        // user does not see.
        ulozit_Archiv(path, true);
        if (model.Saved)
            m_main.prompter().warning(&m_main, state.messages["Msg_BackUpRecordFailed"] +
                                                   state.backupRecord.path() +
                                                   state.messages["Msg_BackUpRecordFailedEnd"]);
        return;
    // A backup that can't be written does not stop the save: after the warning the switch ends and
    // the archive is written below, just as after Made.
    case ArchiveCommands::BackupResult::NotWritten:
        m_main.prompter().warning(
            &m_main, state.messages.namingFile("Msg_BackUpFailed", backup, "Msg_BackUpFailedEnd"));
        break;
    }
    ulozit_Archiv(path, true);
}

void FileCommands::mSaveArchiveAsClick()
{
    m_main.fileDialogs().save(
        &m_main,
        {m_main.windowText(QStringLiteral("formMain.SvDlgSaveArchiveAs.Title")),
         Paths::dialogFolder(ArchiveCommands::openFilePath(m_main.state().model)),
         ArchiveCommands::ArchiveFilter, QString()},
        [this](const QString &path) {
            return runFileDialogHandler(&FileCommands::SvDlgSaveArchiveAsCanClose, path);
        });
}

bool FileCommands::SvDlgSaveArchiveAsCanClose(const QString &path)
{
    ProgramState &state = m_main.state();
    // Saves to the target passed in, which need not be the path as typed, and passes on whether it
    // existed, so that ulozit_Archiv announces new files only.
    return acceptSaveChoice(
        &m_main, m_main.prompter(), state.messages, state.exchange, path, Source_ExtensionName,
        [this](const QString &target, bool existed) { ulozit_Archiv(target, existed); });
}

void FileCommands::mArchiveClick()
{
    const ProgramState &state = m_main.state();
    const QString text = ArchiveCommands::archiveInformation(
        state.model, state.messages,
        m_main.windowText(QStringLiteral("formMain.ArchiveNameLabel")));
    // An empty text means that no information could be put together, and the damage message takes
    // its place.
    m_main.prompter().information(&m_main,
                                  text.isEmpty() ? state.messages["Msg_ArchiveFileDamaged"] : text);
}
