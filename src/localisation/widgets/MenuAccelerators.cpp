#include "localisation/widgets/MenuAccelerators.h"

#include "localisation/Accelerators.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

void markAccelerators(QWidget *menu)
{
    QList<QAction *> items;
    QStringList captions;
    for (QAction *a : menu->actions()) {
        if (a->isSeparator())
            continue;
        items << a;
        captions << withoutAccelerator(a->text());
    }
    const QStringList marked = withAccelerators(captions);
    for (qsizetype i = 0; i < items.size(); ++i)
        items[i]->setText(marked[i]);
}

void markMenuAccelerators(QWidget *window)
{
    for (QMenuBar *bar : window->findChildren<QMenuBar *>())
        markAccelerators(bar);
    // A menu of Qt's own, as a calendar's months, has no name and writes its texts itself.
    for (QMenu *menu : window->findChildren<QMenu *>())
        if (!menu->objectName().isEmpty())
            markAccelerators(menu);
}
