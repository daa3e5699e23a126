#include "platform/Pictures.h"

#include "support/IconThemes.h"
#include "support/TempDir.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// A theme that has a name keeps its look; where it lacks the name, or names it by a file that
// draws nothing, as Qt 6.8 reports Adwaita 48's names, our own drawing of the name stands in.
TEST(Pictures, TheThemesPictureWhereItDrawsOneElseOurOwn)
{
    TempDir dir;
    const QString theme = dir.path(u"icons/Fixture"_s);
    QDir().mkpath(theme + u"/24x24/actions"_s);
    dir.write(u"icons/Fixture/index.theme"_s,
              "[Icon Theme]\nName=Fixture\nDirectories=24x24/actions\n\n"
              "[24x24/actions]\nSize=24\nContext=Actions\nType=Fixed\n");
    const QColor themes(0x12, 0x34, 0x56);
    QImage drawn(24, 24, QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    for (int y = 4; y < 20; ++y)
        for (int x = 4; x < 20; ++x)
            drawn.setPixelColor(x, y, themes);
    ASSERT_TRUE(drawn.save(theme + u"/24x24/actions/document-open.png"_s));
    dir.write(u"icons/Fixture/24x24/actions/edit-paste.png"_s, "no picture");
    const IconTheme fixture(u"Fixture"_s, dir.path(u"icons"_s));

    const struct {
        const char *name;
        bool theThemes;
    } cases[] = {
        {"document-open", true}, // the theme has it
        {"edit-paste", false},   // named by a file that draws nothing
        {"edit-copy", false},    // not in the theme at all
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (int size : {16, 24, 32}) {
            const QPixmap shown = picture(c.name).pixmap(size, size);
            EXPECT_TRUE(drawsSomething(shown)) << size;
            EXPECT_EQ(shown.toImage().pixelColor(size / 2, size / 2) == themes, c.theThemes)
                << size;
        }
    }
}
