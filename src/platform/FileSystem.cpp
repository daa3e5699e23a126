#include "platform/FileSystem.h"

#include "archive/DataFormats.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace FileSystem {

std::optional<QByteArray> readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

bool writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool isFile(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QDateTime modificationTime(const QString &path)
{
    const QDateTime local = QFileInfo(path).lastModified();
    return DataFormats::wallClock(local.date(), local.time());
}

} // namespace FileSystem
