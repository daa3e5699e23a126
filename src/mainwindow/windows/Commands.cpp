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

QAction *Commands::action(const char *name) const
{
    QAction *a = m_actions.value(QString::fromLatin1(name));
    Q_ASSERT_X(a, "Commands::action", name);
    return a;
}

void Commands::setEnabled(Enabling group, bool on) const
{
    for (const CommandRow &row : mainMenu())
        if (row.kind == CommandRow::Kind::Item && row.enabling == group)
            action(row.name)->setEnabled(on);
}

void Commands::disableStateCommands() const
{
    for (const CommandRow &row : mainMenu())
        if (row.kind == CommandRow::Kind::Item && row.enabling != Enabling::Always)
            action(row.name)->setEnabled(false);
}

void Commands::markMenuAccelerators() const
{
    QStringList captions;
    for (const QString &name : m_barMenus)
        captions << m_actions.value(name)->text();
    const QStringList marked = withAccelerators(captions);
    for (qsizetype i = 0; i < m_barMenus.size(); ++i)
        m_actions.value(m_barMenus[i])->setText(marked[i]);
}

QStringList withAccelerators(const QStringList &captions)
{
    QStringList marked;
    QString taken;
    for (const QString &caption : captions) {
        QString text = QString(caption).replace(u'&', QStringLiteral("&&"));
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i].toLower();
            if (c >= u'a' && c <= u'z' && !taken.contains(c)) {
                taken += c;
                text.insert(i, u'&');
                break;
            }
        }
        marked << text;
    }
    return marked;
}

void Commands::buildMenus(QMainWindow &window)
{
    QMenuBar *bar = window.menuBar();
    bar->setObjectName(QStringLiteral("mMenu"));
    QHash<QString, QMenu *> menus;
    QHash<QString, QActionGroup *> choices;

    for (const CommandRow &row : mainMenu()) {
        QMenu *parent = row.menu ? menus.value(QString::fromLatin1(row.menu)) : nullptr;
        Q_ASSERT_X(parent || !row.menu, "Commands::buildMenus", row.menu);
        if (row.kind == CommandRow::Kind::Separator) {
            parent->addSeparator();
            continue;
        }
        const QString name = QString::fromLatin1(row.name);
        QAction *a = nullptr;
        if (row.kind == CommandRow::Kind::Menu) {
            QMenu *m = parent ? parent->addMenu(QString()) : bar->addMenu(QString());
            m->setObjectName(name);
            menus.insert(name, m);
            if (!parent)
                m_barMenus << name;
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
            QActionGroup *&group = choices[QString::fromLatin1(row.menu)];
            if (!group)
                group = new QActionGroup(parent);
            group->addAction(a);
            a->setChecked(row.checked);
        }
        m_actions.insert(name, a);
    }
}

void Commands::buildToolBars(QMainWindow &window)
{
    auto addButtons = [&](QToolBar *bar, std::span<const ToolButtonRow> buttons) {
        for (const ToolButtonRow &b : buttons) {
            if (!b.name) {
                bar->addSeparator();
                continue;
            }
            QAction *target = action(b.runs);
            QAction *button = bar->addAction(target->icon(), QString());
            button->setObjectName(QString::fromLatin1(b.name));
            QObject::connect(button, &QAction::triggered, target, &QAction::trigger);
            m_actions.insert(button->objectName(), button);
        }
    };

    auto *top = window.addToolBar(QString());
    top->setObjectName(QStringLiteral("ToolBar1"));
    top->setMovable(false);
    addButtons(top, topToolBar());

    int n = 2;
    for (const ToolButtonRow &b : recordToolBars()) {
        auto *bar = new QToolBar(&window);
        bar->setObjectName(QStringLiteral("ToolBar%1").arg(n++));
        bar->setMovable(false);
        window.addToolBar(Qt::LeftToolBarArea, bar);
        addButtons(bar, std::span(&b, 1));
    }
}
