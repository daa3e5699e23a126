#pragma once

#include "state/DateText.h"

#include <QAbstractSpinBox>
#include <QDate>
#include <QPointer>

#include <optional>
#include <vector>

class Clock;
class MessageTable;
class Prompter;
class QCalendarWidget;
class QStyleOptionComboBox;

// A day shown as "dd.month.yyyy", its month named as the language writes it in a date, whatever
// the system's locale ("17.decembra.2026"). The field is one stop of the focus chain: Left and
// Right choose the day, the month or the year, and Up and Down, PageUp and PageDown and, while
// the field has the focus, the wheel step the part chosen. What is typed is read whole
// (DateText) when the field is left, Enter is pressed or the window's OK asks for the date: a
// text that reads as one date stands, any other is refused with a message and the field keeps
// it to be mended. Digits alone fill the part chosen; a whole date replaces the date, whichever
// part was chosen. Backspace takes back the last character typed, Escape the whole text typed;
// Ctrl+A begins a date anew at the day. A whole date pasted before anything is typed is taken at
// once; any other paste goes in as typed. A text that reads as no date is said before a step or
// the calendar acts. Enter, or its drop-down calendar closing however it closes, moves the focus
// on.
class DateField : public QAbstractSpinBox {
    Q_OBJECT
public:
    using Part = DateText::Part;

    explicit DateField(QWidget *parent = nullptr);

    // The date held: what was typed counts once it has been read.
    QDate date() const { return m_date; }
    void setDate(QDate date);
    void setNext(QWidget *next) { m_next = next; }
    // The month words, and those of the drop-down calendar, of the language word `jazyk`.
    void setLanguage(const QString &jazyk);
    // Where a refusal is shown and what today is, for two-digit years.
    void setServices(Prompter &prompter, const MessageTable &messages, const Clock &clock);
    Part currentPart() const { return m_part; }
    // What was typed and is not read yet, or was refused.
    const QString &typedText() const { return m_typed; }
    // The window's OK: what was typed is read; when it reads as no date, the refusal is shown
    // with the focus on the field, and the date is not to be taken.
    bool acceptTyped();

    QCalendarWidget *calendarWidget() const;
    void showCalendar();

    void stepBy(int steps) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    StepEnabled stepEnabled() const override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void initComboOption(QStyleOptionComboBox *option) const;
    void placeEdit();
    void moveOn();
    void calendarClosed();
    void choosePart(Part part);
    void sayChosen();
    void beginAnew();
    void paste(const QString &text);
    void typeCharacter(QChar c);
    // What was typed is chosen whole (Ctrl+A): what comes in takes its place.
    bool replacesTyped() const;
    // Whether what was typed, if anything, stands: read, it is the date; else it stays typed.
    bool takeTyped();
    void dropTyped();
    void refuse();
    // A paste or an input method's text that would make what was typed `text`, longer than any
    // date is written: refused whole, with the field's message.
    void refuseLonger(const QString &text);
    // The refusal of a text left behind, once the click that left it is over.
    void sayRefused();
    // Undo and redo of the typing, as in a line edit: a run of keys typed, or of keys that take
    // back, is one step, each paste and input method's text one of its own. The history belongs
    // to the typing it was kept of: once that is read, dropped or given a date anew, it is gone.
    struct TypingState {
        QString typed;
        QDate date;
        int wantedDay = 1;
        Part part = Part::Day;
        bool allChosen = false;
        bool operator==(const TypingState &) const = default;
    };
    enum class Edit { None, Typing, Deleting, Inserting };
    TypingState typingState() const;
    void restore(const TypingState &state);
    void beginEdit(Edit edit);
    void endEdit();
    bool undo();
    bool redo();
    // The date with the day wanted kept within its month and the date within the field's range.
    void setDateKeepingDay(QDate date);
    void render();
    void showText(const QString &text);

    QDate m_date;
    // The day typed or chosen last: a month stepped to with fewer days shows its last one, a
    // longer month gets the day back.
    int m_wantedDay = 1;
    Part m_part = Part::Day;
    // Ctrl+A chose the whole date.
    bool m_allChosen = false;
    QString m_typed;
    std::vector<TypingState> m_undo;
    std::vector<TypingState> m_redo;
    // Where the last edit, undo or redo left the field.
    std::optional<TypingState> m_edited;
    Edit m_lastEdit = Edit::None;
    bool m_refusalPending = false;
    // The window a click opened over the field's, which a refusal waits to see closed.
    QPointer<QWidget> m_waitingFor;
    bool m_waitingForRelease = false;
    QString m_jazyk;
    Prompter *m_prompter = nullptr;
    const MessageTable *m_messages = nullptr;
    const Clock *m_clock = nullptr;
    QPointer<QWidget> m_next;
    QWidget *m_popup = nullptr;
    QCalendarWidget *m_calendar = nullptr;
};
