#pragma once

#include "archive/ArchiveFile.h"
#include "archive/ArchiveModel.h"
#include "archive/BackupRecord.h"

#include <QString>

class MessageTable;

// The rules behind the File menu's archive commands, apart from their windows.
namespace ArchiveCommands {

inline const QString ArchiveFilter = QStringLiteral("Vendrako File (*.vks)|*.vks");
// Both kinds of backup: ".bak" beside an archive ".vks", ".vkb" after any other archive name.
QString backupFilter(const QString &description);
inline const QString ExportFilter = QStringLiteral("Vendrako File (*.vke)|*.vke");

// The question before a command replaces an archive with unsaved changes.
QString askSaveChangesText(const ArchiveModel &model, const MessageTable &messages);

// The path Save writes to: none while the file named there is a protected archive that was
// never unlocked, so a later save cannot overwrite it.
QString savePath(const ArchiveModel &model);

// Copies the archive file over its backup before a save; the old backup is replaced only by a
// whole new one. The backup takes the archive file's permissions and times, as a moved file
// would. The backup of a protected archive is always sealed: a file on disk that is still plain
// is sealed under the archive's password. The record of backups learns the new one before it is
// written; when the record cannot be written, no backup is, since it would be taken for a
// stranger's file at the next save.
enum class BackupResult {
    Made,
    NotRecorded, // the record could not be written (Msg_BackUpFailed naming it); the old one stays
    NotWritten,  // the backup could not be written (Msg_BackUpFailed); the old one stays
};
BackupResult makeBackup(const ArchiveModel &model, const QString &archivePath,
                        const QString &backupPath, BackupRecordFile &record);

// Erases the archive file the user chose to erase. Its backup, the file of the archive's backup
// name when the record says the program left it there whatever its times, leaves the record
// first: whatever comes after, a failure, a kill or the user keeping the backup, its bytes are
// then the user's, asked about before a save replaces them. A file the user keeps under that
// name is not the archive's backup at all. An archive that will not go keeps its backup the
// program's own: the record is put back as it was, whatever of the erase the file took.
struct ArchiveErase {
    bool erased = false;       // the archive file is gone
    QString backup;            // its own backup, to ask about; empty when there is none
    bool recordWritten = true; // false: Msg_BackUpForgetFailed; the backup forgotten till a write
};
ArchiveErase eraseArchive(const QString &archivePath, BackupRecordFile &record);
// The box of a file the user chose to erase that stayed, the archive or its backup.
enum class ErasedFile { Archive, Backup };
QString eraseFailedNotice(ErasedFile file, const QString &path, const MessageTable &messages);

// Saves the archive; what waits in the record goes into the file first.
ArchiveFile::SaveResult saveArchive(ArchiveModel &model, const QString &path,
                                    BackupRecordFile &record);

// What a save would replace at the archive's backup name, told by the same rule.
enum class BackupPlace {
    Free,    // nothing is there
    Own,     // the program's own backup, as recorded
    Foreign, // a file the program did not leave there: replaced only when the user says so
    // Never replaced: the program never put one there, and replacing it would throw away a
    // folder or a link of the user's, or what the link points to.
    Folder,
    Link,
    Other, // neither a file nor a folder: a pipe, a device
};
BackupPlace backupPlace(const QString &backupPath, const BackupRecordFile &record);
// The notice after the archive was saved without its backup, since at the backup name stood
// what the user kept (Foreign) or what is never replaced.
QString savedWithoutBackupNotice(BackupPlace place, const QString &backupPath,
                                 const MessageTable &messages);

// The archive that the open dialog read from a backup now belongs to the archive file beside it.
void openedFromBackup(ArchiveModel &model, const QString &backupPath);

// The file the archive in memory came from: its archive file, or the backup it was restored
// from while it has no archive file of its own. File dialogs open in its folder.
QString openFilePath(const ArchiveModel &model);

// The accept rule of every save dialog, without its windows.
struct SaveTarget {
    enum class Step {
        Reserved,     // Msg_ReservedFileName; the dialog comes back
        AskOverwrite, // a file is there: `question` asks before it is replaced
        Write,        // a new file
    };
    Step step = Step::Write;
    QString path;     // with the extension appended where the name lacks it
    QString question; // for AskOverwrite
};
SaveTarget SaveDialogGuard(const QString &chosenPath, const QString &extension,
                           const MessageTable &messages);

// The text of the archive information box; empty when the file cannot be read.
QString archiveInformation(const ArchiveModel &model, const MessageTable &messages,
                           const QString &archiveNameLabel);

} // namespace ArchiveCommands
