#include "platform/widgets/ChoiceAccessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace {

class NamedChoice : public QAccessibleWidget {
public:
    explicit NamedChoice(QComboBox *combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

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
