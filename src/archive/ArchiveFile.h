#pragma once

#include "archive/ArchiveModel.h"
#include "archive/LineFile.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The archive file "*.vks" and its backup "*.bak": five archive lines, seven header lines per
// vehicle, then every vehicle's costs, oil changes, fuellings and other changes, each list a
// count line and its entries. A protected archive is sealed as a whole.
namespace ArchiveFile {

// The backup beside an archive, one of its own for every archive name in a folder: a final
// ".vks" of the file name (any case) becomes ".bak" in the same case, as the earlier program
// named it, and any other name gets ".vkb" appended.
QString backupPathFor(const QString &archivePath);

// The archive a backup belongs to, by the backup rule undone, so that a restored backup is saved
// over its own archive only. Empty when no archive name has this backup (a name that ends in
// neither ".bak" nor ".vkb", or "car.vks.vkb"): Save then asks for a name.
QString archivePathForBackup(const QString &backupPath);

// "Vendrako - " and the file name with every occurrence of its extension removed.
QString windowCaption(const QString &archivePath);

// The line content of the archive, unsealed; nothing when the file would not read back: a text
// that a line file cannot carry (a character outside the code page, or "ňő"), a date outside
// the four-digit years, a number that is not finite, or a fuelling without litres.
std::optional<QByteArray> encode(const ArchiveModel &model);

enum class SaveResult {
    Saved,
    SaveFailed, // Msg_ArchiveSaveFailed + name + Msg_ArchiveSaveFailedEnd
};

// Writes the archive to path (sealed under ArchivePassword when Zasifrovane). On success the
// archive belongs to path from now on and is saved; on failure the model and the old file stay
// as they were.
SaveResult save(ArchiveModel &model, const QString &path);

enum class LoadResult {
    Loaded,
    NoFile,    // no file at the path: forget it, no message
    Damaged,   // Msg_ArchiveFileDamaged
    Protected, // the first line is no "0": the password window takes over
};

// Opens the archive at path into an empty model. Protected leaves the model empty with
// Zasifrovane and Zaciatok set, for the password window to finish with loadContent.
LoadResult load(ArchiveModel &model, const QString &path);
// The same over the file's bytes, already read.
LoadResult loadFile(ArchiveModel &model, QByteArray fileBytes, const QString &path);

// Reads the content of the archive at path (line 1 is the password, "0" for a plain file) into
// an empty model; gives Loaded or Damaged. The content is read in place; the content of a seal
// is read with LineEnds::CrLf.
LoadResult loadContent(ArchiveModel &model, QByteArray content, const QString &path,
                       LineEnds ends = LineEnds::AsLineOne);

// What line 1 of an archive file says. It is found without converting the line, because the
// line 1 of a sealed file may be as long as the file.
enum class FirstLine {
    Damaged,   // no line 1, an empty one, or one that is neither "0" nor a seal
    Plain,     // "0"
    Protected, // the file is sealed
};
FirstLine firstLine(QByteArrayView fileBytes);

// The bytes of a plain archive file as a save under password would have written them: line 1
// names the password and the whole is sealed. Nothing when the password cannot be written.
std::optional<QByteArray> sealPlainFile(QByteArray fileBytes, const QString &password);

// A protected archive that was not unlocked: the model forgets its password; Source_FilePath
// keeps naming it, so the next start asks again, but no save goes there.
void abandonProtected(ArchiveModel &model);

} // namespace ArchiveFile
