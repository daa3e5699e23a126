#include "localisation/widgets/WindowTexts.h"

#include "localisation/LanguageTables.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QWidget>

namespace {

void setCaption(QObject *o, const QString &text)
{
    if (auto *menu = qobject_cast<QMenu *>(o))
        menu->setTitle(text);
    else if (auto *action = qobject_cast<QAction *>(o))
        action->setText(text);
    else if (auto *label = qobject_cast<QLabel *>(o))
        label->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(o))
        button->setText(text);
    else if (auto *box = qobject_cast<QGroupBox *>(o))
        box->setTitle(text);
}

void setHint(QObject *o, const QString &text)
{
    if (auto *w = qobject_cast<QWidget *>(o))
        w->setToolTip(text);
    else if (auto *action = qobject_cast<QAction *>(o))
        action->setToolTip(text);
    else if (auto *tray = qobject_cast<QSystemTrayIcon *>(o))
        tray->setToolTip(text);
}

void setItem(QObject *o, int item, const QString &text)
{
    auto *combo = qobject_cast<QComboBox *>(o);
    if (combo && item < combo->count())
        combo->setItemText(item, text);
}

void setColumn(QObject *o, int column, const QString &text)
{
    auto *view = qobject_cast<QAbstractItemView *>(o);
    if (view && view->model())
        view->model()->setHeaderData(column, Qt::Horizontal, text);
}

} // namespace

void applyWindowTexts(QWidget *window, const LanguageTable &table)
{
    static const QString column = QStringLiteral("Column");
    static const QString item = QStringLiteral("Item");
    for (const LanguageTable::WindowText &t : table.windowTexts(window->objectName())) {
        if (t.component.isEmpty()) {
            if (t.property == QStringLiteral("Title"))
                window->setWindowTitle(t.text);
            continue;
        }
        QObject *o = window->findChild<QObject *>(t.component);
        if (!o)
            continue;
        if (t.property == QStringLiteral("Caption"))
            setCaption(o, t.text);
        else if (t.property == QStringLiteral("Hint"))
            setHint(o, t.text);
        else if (t.property.startsWith(column))
            setColumn(o, t.property.mid(column.size()).toInt(), t.text);
        else if (t.property.startsWith(item))
            setItem(o, t.property.mid(item.size()).toInt(), t.text);
    }
    if (auto *composed = dynamic_cast<ComposedTexts *>(window))
        composed->translate(table);
}
