#include "support/IconThemes.h"

#include "platform/Pictures.h"
#include "support/TempDir.h"

#include <QColor>
#include <QDir>

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

const QColor kFixtureThemes(0x12, 0x34, 0x56);

// The program takes its theme at its first picture of a theme's name; taken before a test sets
// one, it is the theme set back after.
QString programsTheme()
{
    picture("list-add");
    return QIcon::themeName();
}

} // namespace

IconTheme::IconTheme(const QString &name, const QString &folder)
    : m_before(programsTheme()), m_folder(folder)
{
    if (!m_folder.isEmpty())
        QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << m_folder);
    QIcon::setThemeName(name);
}

IconTheme::~IconTheme()
{
    if (!m_folder.isEmpty()) {
        QStringList paths = QIcon::themeSearchPaths();
        paths.removeAll(m_folder);
        QIcon::setThemeSearchPaths(paths);
    }
    QIcon::setThemeName(m_before);
}

void underEveryIconTheme(const std::function<void()> &body)
{
    const QString installed = programsTheme();
    ASSERT_FALSE(installed.isEmpty());
    for (const QString &name : {installed, QStringLiteral("no-such-icon-theme")}) {
        SCOPED_TRACE("icon theme " + name.toStdString());
        const IconTheme theme(name);
        body();
    }
}

bool drawsSomething(const QPixmap &pixmap)
{
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, 0))
                return true;
    return false;
}

void writeIconTheme(TempDir &dir, const QString &theme, const QStringList &drawn,
                    const QString &inherits)
{
    const QString folder = dir.path(QStringLiteral("icons/") + theme);
    QDir().mkpath(folder + QStringLiteral("/24x24/actions"));
    QByteArray index = "[Icon Theme]\nName=" + theme.toUtf8() + "\n";
    if (!inherits.isEmpty())
        index += "Inherits=" + inherits.toUtf8() + "\n";
    index += "Directories=24x24/actions\n\n[24x24/actions]\nSize=24\nContext=Actions\nType=Fixed\n";
    dir.write(QStringLiteral("icons/") + theme + QStringLiteral("/index.theme"), index);
    QImage square(24, 24, QImage::Format_ARGB32);
    square.fill(Qt::transparent);
    for (int y = 4; y < 20; ++y)
        for (int x = 4; x < 20; ++x)
            square.setPixelColor(x, y, kFixtureThemes);
    for (const QString &name : drawn)
        ASSERT_TRUE(square.save(folder + QStringLiteral("/24x24/actions/") + name +
                                QStringLiteral(".png")));
}

bool drawnByFixtureTheme(const QPixmap &shown)
{
    const QImage image = shown.toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2) == kFixtureThemes;
}
