/*
 * Turns the rows of the command table into the window's menus and toolbars and keeps the resulting
 * QAction of a command in m_actions, where the rest of the program finds it by command. The menus
 * come first, because a toolbar button copies the icon of its menu action and triggers that action
 * when clicked. Switching groups on and off later goes through the same table rows, so it acts on
 * menu items and leaves the button actions alone.
 */
#include "mainwindow/windows/Commands.h"

#include "platform/Pictures.h"

#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

Commands::Commands(QMainWindow &window)
{
    buildMenus(window);
    buildToolBars(window);
}

void Commands::setEnabled(Enabling group, bool on) const
{
    // Toolbar buttons stay enabled in themselves; a click on one whose menu item is disabled has
    // no effect, since QAction::trigger does nothing on a disabled action.
    for (const CommandRow &row : mainMenu())
        if (row.kind == CommandRow::Kind::Item && row.enabling == group)
            action(*row.command)->setEnabled(on);
}

void Commands::disableStateCommands() const
{
    for (const CommandRow &row : mainMenu())
        if (row.kind == CommandRow::Kind::Item && row.enabling != Enabling::Always)
            action(*row.command)->setEnabled(false);
}

void Commands::buildMenus(QMainWindow &window)
{
    QMenuBar *bar = window.menuBar();
    bar->setObjectName(QStringLiteral("mMenu"));
    std::array<QMenu *, commandCount> menus{};
    std::array<QActionGroup *, commandCount> choices{};

    // The rows are those commandTableFaults finds none in, so each has its menu above it.
    for (const CommandRow &row : mainMenu()) {
        // A row without a menu is a top-level menu and goes on the bar. Separators and items use
        // parent unchecked, so they must name a menu built by an earlier row.
        QMenu *parent = row.menu ? menus[commandIndex(*row.menu)] : nullptr;
        if (row.kind == CommandRow::Kind::Separator) {
            parent->addSeparator();
            continue;
        }
        const Command command = *row.command;
        const QString name = QString::fromLatin1(commandName(command));
        QAction *a = nullptr;
        if (row.kind == CommandRow::Kind::Menu) {
            QMenu *m = parent ? parent->addMenu(QString()) : bar->addMenu(QString());
            m->setObjectName(name);
            menus[commandIndex(command)] = m;
            a = m->menuAction();
        } else {
            a = parent->addAction(row.fixedCaption ? QString::fromLatin1(row.fixedCaption)
                                                   : QString());
            a->setObjectName(name);
        }
        if (row.picture)
            a->setIcon(picture(row.picture));
        if (row.shortcut)
            a->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
        if (row.kind == CommandRow::Kind::Choice || row.kind == CommandRow::Kind::Toggle)
            a->setCheckable(true);
        if (row.kind == CommandRow::Kind::Choice) {
            // One group per menu, held by reference so that the group made for the first choice is
            // found again by the next. A QActionGroup is exclusive by default: checking one choice
            // unchecks the others.
            QActionGroup *&group = choices[commandIndex(*row.menu)];
            if (!group)
                group = new QActionGroup(parent);
            group->addAction(a);
            a->setChecked(row.checked);
        }
        m_actions[commandIndex(command)] = a;
    }
}

void Commands::buildToolBars(QMainWindow &window)
{
    auto addButtons = [&](QToolBar *bar, std::span<const ToolButtonRow> buttons) {
        for (const ToolButtonRow &b : buttons) {
            if (!b.button) {
                bar->addSeparator();
                continue;
            }
            QAction *target = action(*b.runs);
            QAction *button = bar->addAction(target->icon(), QString());
            button->setObjectName(QString::fromLatin1(commandName(*b.button)));
            QObject::connect(button, &QAction::triggered, target, &QAction::trigger);
            m_actions[commandIndex(*b.button)] = button;
        }
    };

    auto *top = window.addToolBar(QString());
    top->setObjectName(QStringLiteral("ToolBar1"));
    top->setMovable(false);
    addButtons(top, topToolBar());

    // ToolBar1 is the top bar, so the left bars are named from ToolBar2 on, one bar to a row.
    int n = 2;
    for (const ToolButtonRow &b : recordToolBars()) {
        auto *bar = new QToolBar(&window);
        bar->setObjectName(QStringLiteral("ToolBar%1").arg(n++));
        bar->setMovable(false);
        window.addToolBar(Qt::LeftToolBarArea, bar);
        addButtons(bar, std::span(&b, 1));
    }
}
