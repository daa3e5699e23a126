#include "platform/Pictures.h"

#include "support/IconThemes.h"
#include "support/TempDir.h"

#include <QPixmap>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// A theme that has a name keeps its look; where it lacks the name, or names it by a file that
// draws nothing, as Qt 6.8 reports Adwaita 48's names, or has only a shorter name that Qt would
// draw in its place ("edit" for "edit-copy"), our own drawing of the name stands in.
TEST(Pictures, TheThemesPictureWhereItDrawsOneElseOurOwn)
{
    TempDir dir;
    writeIconTheme(dir, u"Parent"_s, {u"list-add"_s});
    writeIconTheme(dir, u"Fixture"_s, {u"document-open"_s, u"edit"_s}, u"Parent"_s);
    dir.write(u"icons/Fixture/24x24/actions/edit-paste.png"_s, "no picture");
    const IconTheme fixture(u"Fixture"_s, dir.path(u"icons"_s));

    const struct {
        const char *name;
        bool theThemes;
    } cases[] = {
        {"document-open", true}, // the theme has it
        {"list-add", true},      // the theme it inherits from has it
        {"edit-paste", false},   // named by a file that draws nothing
        {"view-refresh", false}, // not in the theme at all
        {"edit-copy", false},    // only "edit", a shorter name
        {"edit-delete", false},  // the same
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (int size : {16, 24, 32}) {
            const QPixmap shown = picture(c.name).pixmap(size, size);
            EXPECT_TRUE(drawsSomething(shown)) << size;
            EXPECT_EQ(drawnByFixtureTheme(shown), c.theThemes) << size;
        }
    }
}

// A picture taken while one theme is in force follows a change of theme: the new theme's
// where it has the name, ours where it lacks it, never the old theme's nor a blank one.
TEST(Pictures, FollowTheThemeChangedWhileTheProgramRuns)
{
    TempDir dir;
    writeIconTheme(dir, u"Fixture"_s, {u"document-open"_s});
    writeIconTheme(dir, u"Other"_s, {u"edit-copy"_s});
    const QIcon open = [&] {
        const IconTheme fixture(u"Fixture"_s, dir.path(u"icons"_s));
        return picture("document-open");
    }();
    const QIcon copy = picture("edit-copy");
    for (const QString &theme : {u"Other"_s, u"Fixture"_s, u"no-such-icon-theme"_s, u"Other"_s}) {
        SCOPED_TRACE(theme.toStdString());
        const IconTheme inForce(theme, dir.path(u"icons"_s));
        for (const auto &[icon, hasIt] :
             {std::pair{open, theme == u"Fixture"_s}, std::pair{copy, theme == u"Other"_s}}) {
            const QPixmap shown = icon.pixmap(24, 24);
            EXPECT_TRUE(drawsSomething(shown));
            EXPECT_EQ(drawnByFixtureTheme(shown), hasIt);
        }
    }
}
