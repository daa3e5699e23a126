#pragma once

#include "state/widgets/Fields.h"

#include <QClipboard>
#include <QKeyCombination>
#include <QPoint>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QLineEdit;
class QValidator;
class QWidget;

// The fields a user types text into, as a test reaches them: a line edit, an editable choice, a
// date field, a memo or the notepad's editor.

// The edit of a field a line edit stands in, if one does.
QLineEdit *lineOf(QWidget *field);
// The widget a mouse, a drop or a context menu reaches.
QWidget *surfaceOf(QWidget *field);
// Where the cursor stands, in the surface's pixels.
QPoint caretOf(QWidget *field);
QString textOf(QWidget *field);

void press(QWidget *field, QKeyCombination key);

// Opens the field's context menu by the keyboard, at the cursor, and chooses the item whose text
// begins with `item`, as the menu stands, enabled or not; a field whose edit is not read only
// has it. A spin box runs its menu in a loop of its own, other fields only show theirs.
void chooseFromTheMenu(QWidget *field, const QString &item);

// A line edit of 40 letters, given the validator `validator` makes for it.
std::unique_ptr<QWidget> lineWith(std::function<QValidator *(QLineEdit *)> validator);
// An editable choice as the windows make one: what is typed adds no item.
std::unique_ptr<QComboBox> editableChoice();
// An editable choice whose edit is an entry field.
std::unique_ptr<QComboBox> choiceOfEntryField(Fields::Kind kind, int limit);

// Each way a paste comes, from the clipboard or from the system's selection. The middle button
// places the cursor where it is pressed, as in any field.
struct PasteWay {
    const char *name;
    QClipboard::Mode mode;
    std::function<void(QWidget *)> paste;
    bool placesCursor = false;
};
const std::vector<PasteWay> &pasteWays();
