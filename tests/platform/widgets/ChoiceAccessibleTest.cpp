#include "platform/widgets/ChoiceAccessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

// A screen reader says a choice's name and then its value; where the list offers it no selection
// it reads the value from the choice's text, and an editable choice's from its entry child.
TEST(ChoiceAccessible, ANamedChoiceSaysItsNameAndItsChosenItemAsValueAndText)
{
    for (const bool editable : {false, true}) {
        QComboBox combo;
        combo.setEditable(editable);
        combo.addItems({QStringLiteral("km"), QStringLiteral("mi")});
        combo.setCurrentIndex(1);
        combo.setAccessibleName(QStringLiteral("Kilometre reading, unit"));

        QAccessibleInterface *choice = QAccessible::queryAccessibleInterface(&combo);
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(choice->text(QAccessible::Name), QStringLiteral("Kilometre reading, unit"))
            << editable;
        EXPECT_EQ(choice->text(QAccessible::Value), QStringLiteral("mi")) << editable;
        QAccessibleTextInterface *text = choice->textInterface();
        ASSERT_NE(text, nullptr) << editable;
        EXPECT_EQ(text->text(0, text->characterCount()), QStringLiteral("mi")) << editable;

        // The list of items is a child, and so is an editable choice's entry.
        ASSERT_GE(choice->childCount(), editable ? 2 : 1);
        EXPECT_EQ(choice->child(0)->object(), static_cast<QObject *>(combo.view())) << editable;
        EXPECT_EQ(choice->indexOfChild(choice->child(0)), 0) << editable;
        if (editable) {
            bool entryFound = false;
            for (int i = 1; i < choice->childCount(); ++i)
                entryFound |=
                    choice->child(i)->object() == static_cast<QObject *>(combo.lineEdit());
            EXPECT_TRUE(entryFound);
        }

        combo.setAccessibleName(QString());
        EXPECT_EQ(choice->text(QAccessible::Name), QStringLiteral("mi")) << editable;
    }
}
