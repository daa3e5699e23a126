/*
 * Checks the tables that describe the main menu and the toolbars, and then the window built from
 * them. The plain table tests need no window: they compare rows with the language tables and feed
 * damaged copies to commandTableFaults, which has to name each fault. The fixture tests build a
 * TformMain on a temporary directory with fake prompts and file dialogs, and look at its pictures
 * under several icon themes and at which groups of commands are enabled. The tables are the common
 * source: the expected pictures and enabled commands are worked out from the same rows the window
 * is checked against.
 */
#include "mainwindow/windows/Commands.h"

#include "archive/UserSetup.h"
#include "localisation/LanguageTables.h"
#include "mainwindow/windows/uMain.h"
#include "support/FakeFileDialogs.h"
#include "support/FakePrompter.h"
#include "support/IconThemes.h"
#include "support/TempDir.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QSet>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace {

QString name(const char *n)
{
    return QString::fromLatin1(n);
}

// The optional is dereferenced unchecked, so callers must first skip rows without a command, such
// as separators and the toolbar entries without a button.
QString name(std::optional<Command> c)
{
    return QString::fromLatin1(commandName(*c));
}

class CommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The path is set before the window is built, so that the state handed to it already
        // points into the temporary directory.
        state.settingsPath = dir.path(QStringLiteral("VKUserSetup.zvk"));
        main = std::make_unique<TformMain>(state, prompter, dialogs);
    }

    TempDir dir;
    ProgramState state;
    FakePrompter prompter;
    FakeFileDialogs dialogs;
    // Declared last and so destroyed first: the window is built on the state, prompter and dialogs
    // above and must not outlive them.
    std::unique_ptr<TformMain> main;
};

} // namespace

TEST(CommandTable, EveryCommandAndButtonHasItsTextsInTheThreeLanguages)
{
    QSet<QString> names;
    QSet<QString> shortcuts;
    for (const CommandRow &row : mainMenu()) {
        // Separators carry no command, so there is neither a name nor a text to look up.
        if (row.kind == CommandRow::Kind::Separator)
            continue;
        EXPECT_FALSE(names.contains(name(row.command))) << name(row.command).toStdString();
        names.insert(name(row.command));
        if (row.shortcut) {
            EXPECT_FALSE(shortcuts.contains(name(row.shortcut))) << row.shortcut;
            shortcuts.insert(name(row.shortcut));
        }
        // The equality works both ways: an item must have a picture, and a row of another kind
        // must have none.
        EXPECT_EQ(row.kind == CommandRow::Kind::Item, row.picture != nullptr)
            << name(row.command).toStdString();
        // A fixed caption does not come from the language tables, so no entry is demanded for it.
        if (row.fixedCaption)
            continue;
        for (const QString *jazyk : {&Jazyk_anglicky, &Jazyk_slovensky, &Jazyk_cesky})
            EXPECT_FALSE(languageTable(*jazyk)
                             .text(QStringLiteral("formMain.%1.Caption").arg(name(row.command)))
                             .isEmpty())
                << name(row.command).toStdString() << " " << jazyk->toStdString();
    }
    for (auto bar : {topToolBar(), recordToolBars()})
        for (const ToolButtonRow &b : bar) {
            if (!b.button)
                continue;
            // This check relies on the loop above having gathered the names of the whole menu: a
            // button has to run a command that has a menu row.
            EXPECT_TRUE(names.contains(name(b.runs))) << name(b.button).toStdString();
            for (const QString *jazyk : {&Jazyk_anglicky, &Jazyk_slovensky, &Jazyk_cesky})
                EXPECT_FALSE(languageTable(*jazyk)
                                 .text(QStringLiteral("formMain.%1.Hint").arg(name(b.button)))
                                 .isEmpty())
                    << name(b.button).toStdString() << " " << jazyk->toStdString();
        }
}

TEST(CommandTable, TheShellCanBuildEveryRowAndEveryCommandHasOne)
{
    EXPECT_EQ(commandTableFaults(mainMenu(), {topToolBar(), recordToolBars()}), QStringList());
}

TEST(CommandTable, ARowTheShellCannotBuildIsNamed)
{
    using Rows = std::vector<CommandRow>;
    using Buttons = std::vector<ToolButtonRow>;
    // The result of the search is dereferenced without a test for the end, so the command must
    // still have its row when a case asks for it. It returns a reference, so that a case changes
    // the copied table itself.
    auto rowOf = [](Rows &rows, Command c) -> CommandRow & {
        return *std::find_if(rows.begin(), rows.end(),
                             [c](const CommandRow &r) { return r.command == c; });
    };
    // Each case pairs the expected message with the single change that brings it about in
    // otherwise sound tables.
    const struct {
        const char *fault;
        std::function<void(Rows &, Buttons &)> change;
    } cases[] = {
        {"mNew stands in no menu", [&](Rows &r, Buttons &) { rowOf(r, Command::mNew).menu = {}; }},
        {"mNew stands in mSave, which is no menu above it",
         [&](Rows &r, Buttons &) { rowOf(r, Command::mNew).menu = Command::mSave; }},
        {"mNew stands in mEdits, which is no menu above it",
         [&](Rows &r, Buttons &) {
             auto menu = std::find_if(r.begin(), r.end(), [](const CommandRow &row) {
                 return row.command == Command::mEdits;
             });
             // Rotating by one moves the mEdits row to the very end and keeps the order of the
             // rest. The rows that belong to it, mNew among them, then come before their menu,
             // which has to stand above them.
             std::rotate(menu, menu + 1, r.end());
         }},
        {"a separator stands in no menu",
         [](Rows &r, Buttons &) {
             // The row is value-initialised, so its menu stays empty; only the kind is set.
             CommandRow separator{};
             separator.kind = CommandRow::Kind::Separator;
             r.push_back(separator);
         }},
        {"mSave has more than one row",
         [&](Rows &r, Buttons &) { r.push_back(rowOf(r, Command::mSave)); }},
        {"mAbout has no row",
         [](Rows &r, Buttons &) {
             std::erase_if(r, [](const CommandRow &row) { return row.command == Command::mAbout; });
         }},
        {"tOpen runs no menu item", [](Rows &, Buttons &b) { b.front().runs = Command::mFile; }},
        {"tSave has more than one row", [](Rows &, Buttons &b) { b.push_back(b[1]); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fault);
        // Fresh copies for each case keep one change from leaking into the next, and leave the
        // real tables alone.
        Rows rows(mainMenu().begin(), mainMenu().end());
        Buttons top(topToolBar().begin(), topToolBar().end());
        c.change(rows, top);
        const QStringList faults = commandTableFaults(rows, {top, recordToolBars()});
        // Only containment is asked for, because one change can cause further faults: moving
        // mEdits affects any other row of that menu as well.
        EXPECT_TRUE(faults.contains(QString::fromLatin1(c.fault)))
            << faults.join(u'\n').toStdString();
    }
}

TEST_F(CommandsTest, EveryPictureIsDrawnAtToolbarSize)
{
    // The list is gathered once from the menu rows and the buttons, and then tried on a new window
    // under each theme.
    std::vector<Command> pictured;
    for (const CommandRow &row : mainMenu())
        if (row.picture)
            pictured.push_back(*row.command);
    for (auto bar : {topToolBar(), recordToolBars()})
        for (const ToolButtonRow &b : bar)
            if (b.button)
                pictured.push_back(*b.button);
    underEveryIconTheme([&] {
        // A window takes its pictures as it is built.
        TformMain shown(state, prompter, dialogs);
        for (Command n : pictured) {
            const QPixmap pixmap = shown.action(n)->icon().pixmap(24, 24);
            EXPECT_FALSE(pixmap.isNull()) << commandName(n);
            EXPECT_TRUE(drawsSomething(pixmap)) << commandName(n);
        }
        // The other pictures of the main window and the windows it owns, each at the size it
        // is shown: the buttons that show a picture alone, and the protected archive's lock.
        for (const QToolButton *image : shown.findChildren<QToolButton *>())
            if (!image->defaultAction() && image->text().isEmpty()) {
                // Buttons with a default action were covered by the command list, and those with a
                // text do not depend on a picture, so only the remaining ones are looked at.
                EXPECT_TRUE(drawsSomething(image->icon().pixmap(image->iconSize())))
                    << image->objectName().toStdString();
            }
        for (const char *label : {"imProtectionA", "imProtectionP"})
            EXPECT_TRUE(
                drawsSomething(shown.findChild<QLabel *>(QString::fromLatin1(label))->pixmap()))
                << label;
        EXPECT_TRUE(drawsSomething(
            shown.findChild<QAction *>(QStringLiteral("pWhatIsIt"))->icon().pixmap(16, 16)));
    });
}

// The buttons of a window shown follow the icon theme changed while the program runs: each
// shows the new theme's picture where it has the name and ours where it lacks it, never the old
// theme's nor a blank one.
TEST_F(CommandsTest, TheButtonsFollowTheThemeChangedWhileTheProgramRuns)
{
    // Each theme has just one of the two pictures, so in either theme one button must show the
    // theme's picture and the other must fall back.
    writeIconTheme(dir, QStringLiteral("Fixture"), {QStringLiteral("document-open")});
    writeIconTheme(dir, QStringLiteral("Other"), {QStringLiteral("edit-copy")});
    std::optional<IconTheme> theme;
    theme.emplace(QStringLiteral("Fixture"), dir.path(QStringLiteral("icons")));
    TformMain shown(state, prompter, dialogs);
    shown.show();
    auto button = [&shown](Command c) {
        for (QToolButton *b : shown.findChildren<QToolButton *>())
            if (b->defaultAction() == shown.action(c))
                return b;
        // The cast gives both returns of the lambda the same type, QToolButton *, which the
        // deduced return type requires.
        return static_cast<QToolButton *>(nullptr);
    };
    QToolButton *open = button(Command::tOpen);
    QToolButton *copy = button(Command::tCopy);
    ASSERT_TRUE(open && copy);
    // The order makes each button both gain and lose its themed picture. With the theme that does
    // not exist neither button may show one, and the last step comes back from there.
    for (const QString &name : {QStringLiteral("Other"), QStringLiteral("Fixture"),
                                QStringLiteral("no-such-icon-theme"), QStringLiteral("Other")}) {
        SCOPED_TRACE(name.toStdString());
        theme.reset();
        theme.emplace(name, dir.path(QStringLiteral("icons")));
        QEvent changed(QEvent::ThemeChange);
        // sendEvent delivers the event before it returns, so the buttons can be examined at once.
        QApplication::sendEvent(&shown, &changed);
        for (const auto &[b, hasIt] : {std::pair{open, name == QStringLiteral("Fixture")},
                                       std::pair{copy, name == QStringLiteral("Other")}}) {
            EXPECT_TRUE(drawsSomething(b->icon().pixmap(b->iconSize())))
                << b->objectName().toStdString();
            // The first check takes the icon, this one the button as painted. A button still
            // drawing the old theme's picture would fail here even if its icon were already
            // replaced.
            EXPECT_EQ(drawnByFixtureTheme(b->grab()), hasIt) << b->objectName().toStdString();
        }
    }
}

TEST_F(CommandsTest, EachStateEnablesItsGroupOnly)
{
    // Goes through the menu rows only and returns names instead of a number, so that a failure
    // tells which commands were enabled wrongly.
    auto enabled = [this](Enabling group) {
        QStringList on;
        for (const CommandRow &row : mainMenu())
            if (row.kind == CommandRow::Kind::Item && row.enabling == group &&
                main->action(*row.command)->isEnabled())
                on << name(row.command);
        return on;
    };
    auto count = [](Enabling group) {
        return std::count_if(mainMenu().begin(), mainMenu().end(), [group](const CommandRow &r) {
            return r.kind == CommandRow::Kind::Item && r.enabling == group;
        });
    };
    // The fixed number keeps the emptiness checks below from passing merely because the group has
    // no rows. It has to be changed when a vehicle command is added or removed.
    ASSERT_EQ(count(Enabling::Vehicle), 13);
    for (Enabling group :
         {Enabling::Vehicle, Enabling::Archive, Enabling::Modified, Enabling::Clipboard})
        EXPECT_TRUE(enabled(group).isEmpty()) << enabled(group).join(u' ').toStdString();
    EXPECT_EQ(enabled(Enabling::Always).size(), count(Enabling::Always));

    main->setVehicleCommandsEnabled(true);
    EXPECT_EQ(enabled(Enabling::Vehicle).size(), 13);
    for (Enabling group : {Enabling::Archive, Enabling::Modified, Enabling::Clipboard})
        EXPECT_TRUE(enabled(group).isEmpty());

    // A button whose command is disabled does nothing.
    main->action(Command::tSave)->trigger();
    // trigger() on a disabled action emits nothing, so neither a question nor a file dialog may
    // have been recorded.
    main->action(Command::tArchive)->trigger();
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_TRUE(dialogs.setups.isEmpty());

    // Resetting the program has to withdraw the vehicle commands enabled above by hand.
    main->reset_programu();
    EXPECT_TRUE(enabled(Enabling::Vehicle).isEmpty());
}
