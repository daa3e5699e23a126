#include "support/TextFields.h"

#include "state/widgets/DateField.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

QLineEdit *lineOf(QWidget *field)
{
    if (auto *choice = qobject_cast<QComboBox *>(field))
        return choice->lineEdit();
    if (auto *date = qobject_cast<DateField *>(field))
        return date->findChild<QLineEdit *>();
    return qobject_cast<QLineEdit *>(field);
}

QWidget *surfaceOf(QWidget *field)
{
    if (QLineEdit *edit = lineOf(field))
        return edit;
    return static_cast<QAbstractScrollArea *>(field)->viewport();
}

QPoint caretOf(QWidget *field)
{
    const QRect caret = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return surfaceOf(field)->mapFrom(field, caret.center());
}

QString textOf(QWidget *field)
{
    if (QLineEdit *edit = lineOf(field))
        return edit->text();
    if (auto *memo = qobject_cast<QPlainTextEdit *>(field))
        return memo->toPlainText();
    return static_cast<QTextEdit *>(field)->toPlainText();
}

void press(QWidget *field, QKeyCombination key)
{
    QTest::keyClick(field, key.key(), key.keyboardModifiers());
}

void chooseFromTheMenu(QWidget *field, const QString &item)
{
    bool shown = false;
    bool chosen = false;
    const auto choose = [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        shown = true;
        for (QAction *action : menu->actions()) {
            if (action->text().startsWith(item)) {
                chosen = true;
                action->trigger();
                break;
            }
        }
        menu->close();
    };
    QTimer inItsLoop;
    inItsLoop.setSingleShot(true);
    QObject::connect(&inItsLoop, &QTimer::timeout, choose);
    inItsLoop.start(0);
    QWidget *surface = surfaceOf(field);
    QContextMenuEvent event(QContextMenuEvent::Keyboard, caretOf(field),
                            surface->mapToGlobal(caretOf(field)));
    QApplication::sendEvent(surface, &event);
    if (!shown)
        choose();
    EXPECT_TRUE(shown) << "a menu";
    // A date field reads the keys itself: its edit is read only, and its menu edits nothing.
    const QLineEdit *edit = lineOf(field);
    EXPECT_TRUE(chosen || (edit && edit->isReadOnly())) << item.toStdString();
}

std::unique_ptr<QWidget> lineWith(std::function<QValidator *(QLineEdit *)> validator)
{
    auto edit = std::make_unique<QLineEdit>();
    edit->setMaxLength(40);
    edit->setValidator(validator(edit.get()));
    return edit;
}

std::unique_ptr<QComboBox> editableChoice()
{
    auto choice = std::make_unique<QComboBox>();
    choice->setEditable(true);
    choice->setInsertPolicy(QComboBox::NoInsert);
    return choice;
}

std::unique_ptr<QComboBox> choiceOfEntryField(Fields::Kind kind, int limit)
{
    auto choice = editableChoice();
    choice->setLineEdit(new EntryField(kind, limit, choice.get()));
    return choice;
}

const std::vector<PasteWay> &pasteWays()
{
    static const std::vector<PasteWay> ways = {
        {"Ctrl+V", QClipboard::Clipboard, [](QWidget *f) { press(f, Qt::CTRL | Qt::Key_V); }},
        {"Shift+Insert", QClipboard::Clipboard,
         [](QWidget *f) { press(f, Qt::SHIFT | Qt::Key_Insert); }},
        {"the menu's Paste", QClipboard::Clipboard,
         [](QWidget *f) { chooseFromTheMenu(f, QStringLiteral("&Paste")); }},
        {"Shift+Ctrl+Insert", QClipboard::Selection,
         [](QWidget *f) { press(f, Qt::SHIFT | Qt::CTRL | Qt::Key_Insert); }},
        {"the middle button", QClipboard::Selection,
         [](QWidget *f) { QTest::mouseClick(surfaceOf(f), Qt::MiddleButton, {}, caretOf(f)); },
         true},
    };
    return ways;
}
