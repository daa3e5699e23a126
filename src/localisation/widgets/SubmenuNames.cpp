/*
 * Answers accessibility queries for actions that open a submenu. submenuItem, once installed as a
 * factory, makes one SubmenuItem for such an action and ties it to the menu or menu bar that lists
 * it; for other objects it returns null and Qt's own interfaces serve. The item stores no texts or
 * states: it reads them from the owner, the action and the submenu at the moment of the question,
 * so a new caption or accessible name counts at once.
 */
#include "localisation/widgets/SubmenuNames.h"

#include "localisation/Accelerators.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QWindow>

namespace {

// Qt's own menu item, but for its name: the item of a submenu, in the menu or menu bar that
// holds it.
class SubmenuItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    SubmenuItem(QWidget *owner, QAction *action) : m_owner(owner), m_action(action) {}

    // Both pointers are guarded and turn null when their object is destroyed, since Qt may still
    // hold this interface then. The methods below check them for the same reason.
    bool isValid() const override { return m_owner && m_action; }
    QObject *object() const override { return m_action; }
    QWindow *window() const override
    {
        if (!m_owner)
            return nullptr;
        // A widget without a native window of its own has no handle, so the nearest native
        // ancestor's window answers.
        if (QWindow *w = m_owner->windowHandle())
            return w;
        const QWidget *native = m_owner->nativeParentWidget();
        return native ? native->windowHandle() : nullptr;
    }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_owner.data());
    }
    QAccessibleInterface *child(int index) const override
    {
        // The submenu is the item's single child, at index 0.
        return index == 0 ? QAccessible::queryAccessibleInterface(menu()) : nullptr;
    }
    int childCount() const override { return menu() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child->object() == menu() ? 0 : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        QAccessibleInterface *c = child(0);
        return c && c->rect().contains(x, y) ? c : nullptr;
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QString text(QAccessible::Text t) const override
    {
        if (!m_action)
            return {};
        if (t == QAccessible::Name) {
            // The submenu's own accessible name goes before the caption; with none set, the item
            // reads as its caption without the accelerator mark.
            const QString own = menu() ? menu()->accessibleName() : QString();
            return own.isEmpty() ? withoutAccelerator(m_action->text()) : own;
        }
        if (t == QAccessible::Accelerator) {
            // The mnemonic comes from the marked caption: "&Costs" gives Alt+C, and a caption
            // without a mark gives an empty sequence.
            const QKeySequence letter = QKeySequence::mnemonic(m_action->text());
            return letter.isEmpty() ? QString() : letter.toString(QKeySequence::NativeText);
        }
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        // actionGeometry counts from the owner's corner, but rect must be in screen coordinates:
        // an item at (40, 0) in a bar whose corner is at (100, 50) lies at (140, 50).
        if (auto *bar = qobject_cast<QMenuBar *>(m_owner.data()))
            return bar->actionGeometry(m_action).translated(bar->mapToGlobal(QPoint()));
        if (auto *menu = qobject_cast<QMenu *>(m_owner.data()))
            return menu->actionGeometry(m_action).translated(menu->mapToGlobal(QPoint()));
        return {};
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!m_owner || !m_action)
            return s;
        s.invisible = !m_owner->isVisible() || !m_action->isVisible();
        s.disabled = !m_action->isEnabled();
        s.focusable = true;
        s.hasPopup = true;
        QAction *active = nullptr;
        if (auto *bar = qobject_cast<QMenuBar *>(m_owner.data()))
            active = bar->activeAction();
        else if (auto *menu = qobject_cast<QMenu *>(m_owner.data()))
            active = menu->activeAction();
        // The highlighted item counts as the focused one. The action is not null here, so an owner
        // without an active item gives false.
        s.focused = active == m_action;
        s.hotTracked = m_owner->style()->styleHint(QStyle::SH_Menu_MouseTracking);
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // The cast must come before the conversion to void *: the action interface is the second
        // base, and its address differs from that of the first.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                                 : nullptr;
    }

    QStringList actionNames() const override { return {showMenuAction()}; }
    void doAction(const QString &name) override
    {
        if (name != showMenuAction() || !m_action || !m_action->isEnabled())
            return;
        // Works as a toggle: a submenu on the screen is closed, otherwise the item becomes the
        // active one of its owner.
        if (menu() && menu()->isVisible())
            menu()->hide();
        else if (auto *bar = qobject_cast<QMenuBar *>(m_owner.data()))
            bar->setActiveAction(m_action);
        else if (auto *owner = qobject_cast<QMenu *>(m_owner.data()))
            owner->setActiveAction(m_action);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QMenu *menu() const { return m_action ? m_action->menu<QMenu *>() : nullptr; }

    QPointer<QWidget> m_owner;
    QPointer<QAction> m_action;
};

QAccessibleInterface *submenuItem(const QString &className, QObject *object)
{
    auto *action = qobject_cast<QAction *>(object);
    // Qt asks for a derived class under its own name first, then under its base classes' names, so
    // subclasses of QAction arrive here too.
    if (className != QLatin1String("QAction") || !action || !action->menu<QMenu *>())
        return nullptr;
    for (QObject *o : action->associatedObjects()) {
        auto *owner = qobject_cast<QWidget *>(o);
        // Toolbars and other widgets that hold the action do not count. The first menu or menu bar
        // that fits becomes the owner for the life of the interface.
        if ((qobject_cast<QMenu *>(owner) || qobject_cast<QMenuBar *>(owner)) &&
            owner->actions().contains(action))
            return new SubmenuItem(owner, action);
    }
    return nullptr;
}

} // namespace

void readSubmenuItemsByTheirNames()
{
    static const bool installed = [] {
        QAccessible::installFactory(submenuItem);
        return true;
    }();
    (void)installed;
}
