#include "state/widgets/EntryButtons.h"

#include "state/widgets/DateField.h"

#include <QAbstractButton>
#include <QList>

void goesOn(QAbstractButton *button, std::initializer_list<DateField *> fields,
            std::function<void()> action)
{
    // On the click itself, which every way of pressing ends in, so that no way passes by.
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [read = QList<DateField *>(fields), act = std::move(action)] {
                         for (DateField *field : read)
                             if (!field->acceptTyped())
                                 return;
                         act();
                     });
}
