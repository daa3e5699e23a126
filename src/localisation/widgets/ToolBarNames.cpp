/*
 * Gives a QToolBar an interface that works out its name at each question, so a window title
 * written later is the one read next. An accessible name, where set, goes before the title.
 */
#include "localisation/widgets/ToolBarNames.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QToolBar>

namespace {

// Qt's own toolbar, named by its accessible name, else by its title as it stands.
class NamedToolBar : public QAccessibleWidget {
public:
    // No name is passed to the base class, which would keep it as a fixed one.
    explicit NamedToolBar(QToolBar *bar) : QAccessibleWidget(bar, QAccessible::ToolBar) {}

    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        return t == QAccessible::Name && own.isEmpty() ? widget()->windowTitle() : own;
    }
};

QAccessibleInterface *namedToolBar(const QString &className, QObject *object)
{
    auto *bar = qobject_cast<QToolBar *>(object);
    return className == QLatin1String("QToolBar") && bar ? new NamedToolBar(bar) : nullptr;
}

} // namespace

void readToolBarsByTheirNames()
{
    static const bool installed = [] {
        QAccessible::installFactory(namedToolBar);
        return true;
    }();
    (void)installed;
}
