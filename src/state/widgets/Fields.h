#pragma once

#include "dialogs/FieldChecks.h"
#include "state/widgets/DateField.h"

#include <QLineEdit>
#include <QPointer>

#include <optional>

class QComboBox;

// The entry fields of every data-entry window: each kind filters its keys, and Enter in a field
// that holds text moves the focus on to the next field of its window. A field the focus is moved
// to, by Tab or by the program, is typed over.
class EntryField : public QLineEdit {
    Q_OBJECT
public:
    EntryField(Fields::Kind kind, int maxLength, QWidget *parent = nullptr);

    Fields::Kind kind() const { return m_kind; }
    void setNext(QWidget *next) { m_next = next; }
    // Trims the text, writes it back and gives it.
    QString trimmedText();
    // A text the program computed (a converted amount) may be longer than the typing limit.
    void setProgramText(const QString &text);
    // The text an edit shows of a stored value; the field remembers the value until it is
    // cleared or given another text of the program's (Fields::keptValue).
    void setStoredValue(const Fields::ShownValue &shown);
    const std::optional<Fields::ShownValue> &shown() const { return m_shown; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    Fields::Kind m_kind;
    int m_limit;
    QPointer<QWidget> m_next;
    std::optional<Fields::ShownValue> m_shown;
};

// The program's text in an editable combo box whose edit is an entry field, as long as it is.
void setProgramEditText(QComboBox *combo, const QString &text);

class Prompter;
class QDialog;
class QLabel;

// A component with its name, as the windows' texts and tests find it.
template <typename T> T *named(T *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A named label whose text shows as it is written, never as markup: it may show user data.
QLabel *plainLabel(const char *name, QWidget *parent);

// The window opens at one size and place every time: it keeps to the size its contents ask for
// (a conversion panel may grow it while shown and gives the space back) and stands centred
// over the window it is shown from, wherever it was moved to before.
void keepOneSizeAndPlace(QDialog *window);

// Hides the window and destroys its parts while the whole window still stands. ~QDialog does both
// only once the derived class's members are gone, and a list hidden or destroyed then still asks
// its model (Qt 6.8's header asks at the hide): a window whose parts read its members calls this
// first in its destructor.
void destroyParts(QWidget *window);

// Shows a refused entry and puts the focus on its field; the window stays open.
void showRefusal(QWidget *window, Prompter &prompter, const Fields::Refusal &refusal);

// Takes the focus where no control should show a focus mark; it is never seen, and Tab never
// lands on it.
class FocusHolder : public QWidget {
    Q_OBJECT
public:
    FocusHolder(const char *name, QWidget *parent);
};
