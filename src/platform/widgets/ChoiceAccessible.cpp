#include "platform/widgets/ChoiceAccessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace {

// The chosen item is also the choice's text: a screen reader that finds no selection in the list
// (Qt's lists offer none to it) reads the value from there.
class NamedChoice : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit NamedChoice(QComboBox *combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(int start, int end) const override { return value().mid(start, end - start); }
    int characterCount() const override { return int(value().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return value();
        const QString own = QAccessibleWidget::text(t);
        return t == QAccessible::Name && own.isEmpty() ? value() : own;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = choice()->view()->isVisible();
        s.editable = choice()->isEditable();
        return s;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action == showMenuAction() || action == pressAction())
            choice()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

    // The list of items is a child, as in Qt's own combo box, so a screen reader finds the chosen
    // item in it: otherwise it has no word for the value beside the name.
    int childCount() const override { return QAccessibleWidget::childCount() + 1; }

    QAccessibleInterface *child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(choice()->view());
        return QAccessibleWidget::child(index - 1);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (child && child->object() == choice()->view())
            return 0;
        const int own = QAccessibleWidget::indexOfChild(child);
        return own < 0 ? own : own + 1;
    }

private:
    QComboBox *choice() const { return static_cast<QComboBox *>(object()); }
    QString value() const
    {
        return choice()->isEditable() ? choice()->lineEdit()->text() : choice()->currentText();
    }
};

QAccessibleInterface *namedChoice(const QString &key, QObject *object)
{
    auto *combo = qobject_cast<QComboBox *>(object);
    return key == QLatin1String("QComboBox") && combo ? new NamedChoice(combo) : nullptr;
}

} // namespace

void installChoiceAccessible()
{
    QAccessible::installFactory(namedChoice);
}
