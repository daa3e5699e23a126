#pragma once

#include "mainwindow/CommandTable.h"

#include <QAction>

#include <array>

class QMainWindow;

// The main window's menu bar and toolbars, built from the command table, and its commands.
class Commands {
public:
    explicit Commands(QMainWindow &window);

    // A menu, menu item or toolbar button.
    QAction *action(Command command) const { return m_actions[commandIndex(command)]; }

    // Runs the handler whenever the command is chosen: from its menu item, its shortcut or a
    // toolbar button, and never while it is disabled.
    template <typename Context, typename Handler>
    void on(Command command, const Context *context, Handler handler) const
    {
        QObject::connect(action(command), &QAction::triggered, context, std::move(handler));
    }

    void setEnabled(Command command, bool on) const { action(command)->setEnabled(on); }
    // Every command of the group.
    void setEnabled(Enabling group, bool on) const;
    // Every command but the always enabled ones: the state of a window without an archive.
    void disableStateCommands() const;

private:
    void buildMenus(QMainWindow &window);
    void buildToolBars(QMainWindow &window);

    std::array<QAction *, commandCount> m_actions{};
};
