#include "platform/Installation.h"

#include <QDir>
#include <QFileInfo>

namespace Installation {

QString desktopId()
{
    return QStringLiteral(VENDRAKO_DESKTOP_ID);
}

QString version()
{
    return QStringLiteral(VENDRAKO_VERSION);
}

QIcon programIcon()
{
    return QIcon(programIconFile());
}

QString programIconFile()
{
    return QStringLiteral(":/program/icon.svg");
}

bool isInstalled(const QString &programPath)
{
    QDir bin = QFileInfo(programPath).absoluteDir();
    if (bin.dirName() != QStringLiteral("bin") || !bin.cdUp())
        return false;
    return QFileInfo::exists(bin.filePath(QStringLiteral("share/applications/") + desktopId() +
                                          QStringLiteral(".desktop")));
}

} // namespace Installation
