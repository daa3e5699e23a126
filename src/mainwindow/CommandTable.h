#pragma once

#include "state/Command.h"

#include <QStringList>

#include <initializer_list>
#include <optional>
#include <span>

// The main window's commands. Its menus, toolbars, shortcuts, pictures and the enabling of its
// commands are built from these rows, one row for each Command (state/Command.h); a command's
// texts come from lang/formMain.json under its name ("mCosts.Caption", "tCosts.Hint").
// A window's opener is one block in ProgramWindows.cpp; a subsystem with commands of its own
// (graph, change indicators, clock and tray) is one class in mainwindow/ that connects its
// handlers with Commands::on(). Other windows reach the main window through MainWindowServices
// only, and open a window the menu opens (the calculator) with runCommand(Command::mCalculator).

// The state that enables a command. Every command but the Always ones is disabled when the
// main window is created and by every reset of the program.
enum class Enabling {
    Always,
    Vehicle,   // a current vehicle is chosen
    Archive,   // an archive is open or was saved
    Modified,  // the archive holds unsaved changes
    Clipboard, // the records box holds a fuelling
};

struct CommandRow {
    enum class Kind {
        Menu,      // a menu of the menu bar, or a sub-menu
        Item,      // a command
        Choice,    // a radio item; the choices of one menu exclude one another
        Toggle,    // an item with a check mark of its own
        Separator, // a line between the items of a menu
    };
    Kind kind;
    // The command the row builds; none for a separator.
    std::optional<Command> command;
    // The menu that holds the row; none for the menus of the menu bar.
    std::optional<Command> menu;
    // A command's picture, by the name platform/Pictures.h takes.
    const char *picture;
    // The shortcut in its portable text form ("Ctrl+N", "F7").
    const char *shortcut;
    Enabling enabling;
    // A choice checked before any setting is applied.
    bool checked;
    // The caption of an item whose text reads the same in every language.
    const char *fixedCaption;
};

// The main menu, top to bottom.
std::span<const CommandRow> mainMenu();

// A toolbar button: it shows the picture of the command it runs and only runs that command, so
// it does nothing while the command is disabled. A row without a button is a separator.
struct ToolButtonRow {
    std::optional<Command> button;
    std::optional<Command> runs;
};
// The toolbar across the top.
std::span<const ToolButtonRow> topToolBar();
// The record commands beside the fuelling table, one button a bar, top to bottom.
std::span<const ToolButtonRow> recordToolBars();

// What keeps the shell from building these rows, one line a fault: a command with no row or
// with more than one, a row outside a menu declared above it, a button that runs no menu item.
// Empty when every row can be built.
QStringList commandTableFaults(std::span<const CommandRow> menu,
                               std::initializer_list<std::span<const ToolButtonRow>> toolBars);
