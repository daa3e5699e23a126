/*
 * Decides what the archive commands may do with files and which text the user gets, leaving the
 * windows to the caller. For a save, backupPlace tells what stands at the backup name, makeBackup
 * copies the old file there, and saveArchive then writes the model over that file, so the backup
 * has to come first. The record of backups ties these steps to eraseArchive, because a file counts
 * as the program's own backup just while the record holds it.
 */
#include "archive/ArchiveCommands.h"

#include "archive/ArchiveFile.h"
#include "archive/BackupRecord.h"
#include "archive/DataFormats.h"
#include "archive/uZu_Universal_Unit.h"
#include "localisation/MessageTable.h"
#include "platform/FileSystem.h"

#include <QFile>
#include <QFileInfo>

#include <utility>

using DataFormats::CrLf;

namespace ArchiveCommands {

QString backupFilter(const QString &description)
{
    return description + QStringLiteral("|*.bak;*.vkb");
}

QString askSaveChangesText(const ArchiveModel &model, const MessageTable &messages)
{
    // Tested first because openedFromBackup fills Source_FilePath too, with the archive beside the
    // backup rather than the file that was read.
    if (model.BackUp_Opened)
        return messages.namingFile("Msg_ArchiveChangesNamed", model.BackUp_FilePath,
                                   "Msg_ArchiveChangesNamedEnd");
    // savePath is empty both for an archive without a file and for a locked one, so a locked file
    // is not named here.
    if (savePath(model).isEmpty())
        return messages["Msg_ArchiveChangesUnsaved"];
    return messages.namingFile("Msg_ArchiveChangesNamed", model.Source_FilePath,
                               "Msg_ArchiveChangesNamedEnd");
}

QString savePath(const ArchiveModel &model)
{
    return model.SourceFileLocked ? QString() : model.Source_FilePath;
}

BackupResult makeBackup(const ArchiveModel &model, const QString &archivePath,
                        const QString &backupPath, BackupRecordFile &record)
{
    // Both come from the file on disk, not from the model, which holds the changes about to be
    // saved.
    const std::optional<FileSystem::FileStamp> stamp = FileSystem::fileStamp(archivePath);
    std::optional<QByteArray> bytes = FileSystem::readFile(archivePath);
    if (!stamp || !bytes)
        return BackupResult::NotWritten;
    // The first save after the password was switched on: the old data must not lie beside the
    // protected archive unsealed.
    if (model.Zasifrovane && ArchiveFile::firstLine(*bytes) == ArchiveFile::FirstLine::Plain)
        bytes = ArchiveFile::sealPlainFile(std::move(*bytes), model.ArchivePassword);
    if (!bytes)
        return BackupResult::NotWritten;
    // Has to follow the sealing: the record gets the very bytes that go to disk, not the plain
    // ones they were made from.
    if (!record.add(backupPath, *bytes))
        return BackupResult::NotRecorded;
    return FileSystem::writeFileAtomically(backupPath, *bytes, stamp) ? BackupResult::Made
                                                                      : BackupResult::NotWritten;
}

ArchiveErase eraseArchive(const QString &archivePath, BackupRecordFile &record)
{
    ArchiveErase out;
    const BackupRecord before = record.load();
    const QString backup = ArchiveFile::backupPathFor(archivePath);
    const bool own = before.holds(backup);
    // A file the record does not hold needs no forgetting, and the short circuit counts that as
    // success without touching the record. A failed forget does not stop the erase; it is reported
    // in recordWritten.
    const bool forgotten = !own || record.forget(backup);
    out.erased = QFile::remove(archivePath);
    if (!out.erased) {
        if (own)
            record.putBack(before);
        return out;
    }
    if (own)
        out.backup = backup;
    out.recordWritten = forgotten;
    return out;
}

QString eraseFailedNotice(ErasedFile file, const QString &path, const MessageTable &messages)
{
    // Said to stay in a folder that does not allow changes only where the folder does not.
    const bool folder = !FileSystem::folderAllowsChanges(QFileInfo(path).absolutePath());
    if (file == ErasedFile::Archive)
        return messages.namingFile("Msg_ArchiveEraseFailed", path,
                                   folder ? "Msg_ArchiveEraseFailedEnd"
                                          : "Msg_ArchiveEraseFailedFileEnd");
    return messages.namingFile("Msg_BackUpEraseFailed", path,
                               folder ? "Msg_BackUpEraseFailedEnd"
                                      : "Msg_BackUpEraseFailedFileEnd");
}

ArchiveFile::SaveResult saveArchive(ArchiveModel &model, const QString &path,
                                    BackupRecordFile &record)
{
    // Any archive may come to stand under the name of one erased while the record could not be
    // written, and a start after a kill is to ask about the backup the user kept there.
    record.writeWaiting();
    return ArchiveFile::save(model, path);
}

BackupPlace backupPlace(const QString &backupPath, const BackupRecordFile &record)
{
    const QFileInfo there(backupPath);
    // Links come first because the tests below follow them: a link to nothing would pass for Free,
    // and a link to a folder for Folder.
    if (there.isSymLink())
        return BackupPlace::Link;
    if (!there.exists())
        return BackupPlace::Free;
    if (there.isDir())
        return BackupPlace::Folder;
    if (!there.isFile())
        return BackupPlace::Other;
    // Just a regular file gets this far, so a recorded name now taken by a folder is reported as
    // Folder, not Own.
    return record.load().holds(backupPath) ? BackupPlace::Own : BackupPlace::Foreign;
}

QString savedWithoutBackupNotice(BackupPlace place, const QString &backupPath,
                                 const MessageTable &messages)
{
    switch (place) {
    case BackupPlace::Folder:
        return messages.namingFile("Msg_BackUpPlaceTaken", backupPath, "Msg_BackUpPlaceFolderEnd");
    case BackupPlace::Link:
        return messages.namingFile("Msg_BackUpPlaceTaken", backupPath, "Msg_BackUpPlaceLinkEnd");
    case BackupPlace::Other:
        return messages.namingFile("Msg_BackUpPlaceTaken", backupPath, "Msg_BackUpPlaceOtherEnd");
    // Listed instead of a default, so that the compiler can warn when a new BackupPlace has no
    // case.
    case BackupPlace::Free:
    case BackupPlace::Own:
    case BackupPlace::Foreign:
        break;
    }
    return messages.namingFile("Msg_SavedWithoutBackUp", backupPath, "Msg_SavedWithoutBackUpEnd");
}

// Has to run after the load, because loadContent clears BackUp_Opened and sets both paths from the
// file it read. For "car.bak" that leaves "car.bak" and "car.bak.vkb", which become "car.vks" and
// "car.bak" here. A backup name that belongs to no archive leaves Source_FilePath empty, and
// savePath then gives none.
void openedFromBackup(ArchiveModel &model, const QString &backupPath)
{
    model.BackUp_Opened = true;
    model.Source_FilePath = ArchiveFile::archivePathForBackup(backupPath);
    model.BackUp_FilePath = backupPath;
}

// Unlike savePath this still names a locked archive, since the path serves to find a folder and
// not to write.
QString openFilePath(const ArchiveModel &model)
{
    return model.Source_FilePath.isEmpty() && model.BackUp_Opened ? model.BackUp_FilePath
                                                                  : model.Source_FilePath;
}

SaveTarget SaveDialogGuard(const QString &chosenPath, const QString &extension,
                           const MessageTable &messages)
{
    const QString name = QFileInfo(chosenPath).fileName();
    for (const char *reserved : {"VKUserSetup.zvk", "VKDiary.zvk", "VKNotepad.zvk"})
        if (SameNameAnyCase(name, QString::fromLatin1(reserved)))
            return {SaveTarget::Step::Reserved, QString(), QString()};

    SaveTarget target;
    // A folder named like the extension does not make a file name end in it.
    target.path = name.contains(extension) ? chosenPath : chosenPath + extension;
    // Asked of the completed path: "car" chosen with ".vks" is looked up as "car.vks", the file
    // that would be replaced.
    if (!QFileInfo::exists(target.path))
        return target;
    const QDateTime existing = FileSystem::modificationTime(target.path);
    target.step = SaveTarget::Step::AskOverwrite;
    target.question = messages["Msg_FileExistsOverwrite"] + CrLf + CrLf + u'(' +
                      messages["Msg_ExistingFile"] + DataFormats::formatDate(existing.date()) +
                      QStringLiteral(", ") + DataFormats::formatTime(existing.time()) + u')';
    return target;
}

QString archiveInformation(const ArchiveModel &model, const MessageTable &messages,
                           const QString &archiveNameLabel)
{
    const QFileInfo info(model.InfoFilePath);
    if (!FileSystem::isReadable(model.InfoFilePath))
        return {};
    // The size is that of the file on disk, while the counts below come from memory and include
    // unsaved changes.
    const qint64 size = info.size();
    qsizetype fuellings = 0, costs = 0, oil = 0, other = 0;
    for (int v = 0; v < model.vehicleCount(); ++v) {
        fuellings += model.Pocet_zaznamov(v);
        costs += model.Pocet_nakl(v);
        oil += model.Pocet_vymienOleja(v);
        other += model.Pocet_ostatnychVymien(v);
    }
    auto n = [](qint64 v) { return DataFormats::formatInteger(v); };
    // The size appears twice: 1536 bytes give 1.5 for the kB figure and 1536 in the brackets. The
    // last update is the time kept in the model, not asked of the file again.
    return messages["Msg_ArchiveLabel"] + model.InfoFilePath.toUpper() + CrLf + CrLf +
           archiveNameLabel + model.ArchiveName + CrLf + CrLf + messages["Msg_TotalVehicles"] +
           n(model.vehicleCount()) + CrLf + messages["Msg_TotalRecords"] + n(fuellings) + CrLf +
           messages["Msg_TotalCosts"] + n(costs) + CrLf + messages["Msg_TotalOilChanges"] + n(oil) +
           CrLf + messages["Msg_TotalOtherChanges"] + n(other) + CrLf + CrLf +
           messages["Msg_ArchiveSize"] + DataFormats::formatAmount(double(size) / 1024.0) +
           QStringLiteral(" kB  (") + DataFormats::formatGroupedInteger(size) +
           QStringLiteral(" B)") + CrLf + CrLf + messages["Msg_ArchiveLastUpdate"] +
           DataFormats::formatDate(model.SourceFileTime.date()) + messages["Msg_InTime"] +
           DataFormats::formatTime(model.SourceFileTime.time());
}

} // namespace ArchiveCommands
