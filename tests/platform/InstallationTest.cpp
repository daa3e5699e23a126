#include "platform/Installation.h"

#include "support/TempDir.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

TEST(Installation, TheWindowsIconIsTheDrawingTheLauncherShows)
{
    QSvgRenderer drawing(Installation::programIconFile());
    ASSERT_TRUE(drawing.isValid());
    QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter);
    painter.end();
    // Opaque in the middle, where a task bar shows it, not an empty square.
    EXPECT_EQ(qAlpha(image.pixel(24, 24)), 255);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
}

TEST(Installation, AnInstalledCopyHasItsLauncherBesideItsBinFolder)
{
    const QString launcher = QStringLiteral("share/applications/") + Installation::desktopId() +
                             QStringLiteral(".desktop");
    struct Case {
        QString program;
        QString launcher;
        bool installed;
    } cases[] = {
        {QStringLiteral("usr/bin/vendrako"), QStringLiteral("usr/") + launcher, true},
        {QStringLiteral("home/me/.local/bin/vendrako"),
         QStringLiteral("home/me/.local/") + launcher, true},
        {QStringLiteral("usr/bin/vendrako"), QStringLiteral("usr/local/") + launcher, false},
        {QStringLiteral("build/src/vendrako"), QStringLiteral("build/") + launcher, false},
        {QStringLiteral("bin/vendrako"), QStringLiteral("bin/") + launcher, false},
    };
    for (const Case &c : cases) {
        TempDir dir;
        QDir().mkpath(QFileInfo(dir.path(c.launcher)).path());
        dir.write(c.launcher, "");
        EXPECT_EQ(Installation::isInstalled(dir.path(c.program)), c.installed)
            << c.program.toStdString() << " beside " << c.launcher.toStdString();
    }
}
