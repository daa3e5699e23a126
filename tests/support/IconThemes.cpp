#include "support/IconThemes.h"

#include "platform/Pictures.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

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
