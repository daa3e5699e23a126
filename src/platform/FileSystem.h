#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace FileSystem {

// The whole content of a file, or nothing when it cannot be opened or read.
std::optional<QByteArray> readFile(const QString &path);

// Writes to a temporary file beside the target and renames it over the target only when every
// byte is on the disk, so a failure leaves the old file as it was.
bool writeFileAtomically(const QString &path, const QByteArray &bytes);

bool isFile(const QString &path);

// The file's modification time as a wall-clock time (DataFormats::wallClock).
QDateTime modificationTime(const QString &path);

} // namespace FileSystem
