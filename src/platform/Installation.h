#pragma once

#include <QIcon>
#include <QString>

// How the program appears on a desktop: the id that names its launcher, icon and metadata, and
// whether the running copy is one installed with them rather than one in a build folder.
namespace Installation {

QString desktopId();

// project()'s version, the one the package and its metadata carry.
QString version();

// The drawing the launcher shows, for the windows too.
QIcon programIcon();
QString programIconFile();

// True for <prefix>/bin/vendrako with <prefix>/share/applications/<id>.desktop beside it.
bool isInstalled(const QString &programPath);

} // namespace Installation
