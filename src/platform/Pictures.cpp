#include "platform/Pictures.h"

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QStandardPaths>
#include <QStringList>

namespace {

// Without a desktop (a bare X server, or the offscreen platform of the tests) Qt looks for
// themes nowhere or only in "hicolor", which holds none of the pictures we use.
void useInstalledIconTheme()
{
    static const bool done = [] {
        QStringList paths = QIcon::themeSearchPaths();
        for (const QString &dir :
             QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                       QStandardPaths::LocateDirectory))
            if (!paths.contains(dir))
                paths.append(dir);
        QIcon::setThemeSearchPaths(paths);
        const QString theme = QIcon::themeName();
        if (theme.isEmpty() || theme == QStringLiteral("hicolor"))
            QIcon::setThemeName(QStringLiteral("Adwaita"));
        return true;
    }();
    Q_UNUSED(done);
}

// The theme's picture counts only where it is drawn, at every size the windows show pictures
// (from a menu's to the legend's): a theme may name a picture it cannot draw, a scalable one
// without Qt's SVG plugins or a file Qt cannot read, and Adwaita 48 has most of our names only
// as "-symbolic" drawings, which are not the name's.
bool drawsAtEverySize(const QIcon &icon)
{
    for (int size : {16, 24, 32}) {
        const QImage image =
            icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
        bool drawn = false;
        for (int y = 0; y < image.height() && !drawn; ++y)
            for (int x = 0; x < image.width() && !drawn; ++x)
                drawn = qAlpha(image.pixel(x, y)) > 0;
        if (!drawn)
            return false;
    }
    return true;
}

} // namespace

QIcon picture(const char *name)
{
    const QString file = QLatin1String(name) + QStringLiteral(".svg");
    const QString own = QStringLiteral(":/pictures/") + file;
    if (QFile::exists(own))
        return QIcon(own);
    useInstalledIconTheme();
    const QIcon themed = QIcon::fromTheme(QString::fromLatin1(name));
    if (drawsAtEverySize(themed))
        return themed;
    return QIcon(QStringLiteral(":/pictures/theme/") + file);
}
