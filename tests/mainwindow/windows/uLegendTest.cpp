#include "mainwindow/windows/uLegend.h"

#include "mainwindow/windows/ProgramWindows.h"
#include "mainwindow/windows/uMain.h"
#include "support/IconThemes.h"
#include "support/ShownPictures.h"
#include "support/TestProgram.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

QImage imageOf(const QPixmap &p)
{
    return p.toImage().convertToFormat(QImage::Format_ARGB32);
}

void showsThePicturesOfTheComponentsItExplains()
{
    TestProgram program;
    TformMain &main = program.build();
    main.FormShow();
    QWidget *legend = main.windows().window(QStringLiteral("formLegend"));
    ASSERT_TRUE(legend);
    auto picture = [legend](const char *name) {
        return legend->findChild<QLabel *>(QString::fromLatin1(name));
    };

    for (Command style : {Command::mClassic, Command::mModern}) {
        main.action(style)->trigger();
        legend->show();
        const bool classic = style == Command::mClassic;
        EXPECT_EQ(picture("picKeyAfL")->isVisible(), classic);
        EXPECT_EQ(picture("picKeyBfL")->isVisible(), !classic);
        legend->close();
    }
    // The very drawing of the graph tools, at the legend's size.
    const std::pair<const char *, const char *> tools[] = {{"picToolAfL", "imGrafShow"},
                                                           {"picToolBfL", "imGrafPopup"},
                                                           {"picToolCfL", "imGragResize"}};
    for (const auto &[name, component] : tools) {
        const QPixmap shown = picture(name)->pixmap();
        ASSERT_FALSE(shown.isNull()) << name;
        EXPECT_EQ(imageOf(shown),
                  imageOf(main.findChild<QToolButton *>(QString::fromLatin1(component))
                              ->icon()
                              .pixmap(QSize(32, 32))))
            << name;
    }
    // Every other picture is drawn; the all-vehicles rows show swatches.
    const QStringList swatches = {QStringLiteral("picAOilZfL"), QStringLiteral("picAOilCfL"),
                                  QStringLiteral("picAOVZfL"), QStringLiteral("picAOVCfL")};
    int drawn = 0;
    for (const QLabel *shown : legend->findChildren<QLabel *>())
        if (shown->objectName().startsWith(QLatin1String("pic")) &&
            !swatches.contains(shown->objectName())) {
            EXPECT_TRUE(drawsSomething(shown->pixmap())) << shown->objectName().toStdString();
            ++drawn;
        }
    EXPECT_EQ(drawn, 19);
    // The swatches of the all-vehicles rows keep their colours.
    EXPECT_EQ(picture("picAOilCfL")->palette().color(QPalette::Window), QColor(Qt::red));
    EXPECT_EQ(picture("picAOVZfL")->palette().color(QPalette::Window), QColor(Qt::green));
}

} // namespace

TEST(Legend, ShowsThePicturesOfTheComponentsItExplains)
{
    underEveryIconTheme(showsThePicturesOfTheComponentsItExplains);
}

// Every picture at the legend's size, beside its text, on a scaled screen too (the test runs
// again at scales 2 and 1.5): a picture taken from another window is drawn anew at the legend's
// size, not a pixmap of the other window's size scaled down to device pixels.
TEST(Legend, ShowsEveryPictureAtItsSize)
{
    TestProgram program;
    TformMain &main = program.build();
    main.FormShow();
    QWidget *legend = main.windows().window(QStringLiteral("formLegend"));
    ASSERT_TRUE(legend);
    legend->show();
    const QStringList swatches = {QStringLiteral("picAOilZfL"), QStringLiteral("picAOilCfL"),
                                  QStringLiteral("picAOVZfL"), QStringLiteral("picAOVCfL")};
    int shown = 0;
    for (QLabel *picture : legend->findChildren<QLabel *>())
        if (picture->objectName().startsWith(QLatin1String("pic")) &&
            !swatches.contains(picture->objectName())) {
            expectPictureShownAt(picture, QSize(32, 32));
            ++shown;
        }
    EXPECT_EQ(shown, 19);
    legend->close();
}
