#pragma once

#include <QAbstractSpinBox>
#include <QDate>
#include <QPointer>

class QCalendarWidget;
class QStyleOptionComboBox;

// A day shown as "dd.Month.yyyy", the month named by the program's own words of the interface
// language, whatever the system's locale. The field is one stop of the focus chain: Left, Right
// and a separator (". / - ," or a space) go between the day, the month and the year; digits
// fill them, the month also takes the beginning of its name; Up and Down step the part chosen.
// A date is typed as people write it: "5.11.2026", "05112026", "5. 11. 2026", "05lis2026";
// a part that is whole moves on by itself, and the separator that follows only ends it. Ctrl+A
// begins a date anew at the day; a date pasted is taken whole or not at all; Escape drops a
// part typed in half. Enter, or its drop-down calendar closing however it closes, moves the
// focus on. The date held is always the date shown: a part typed only in part stands once it
// can be read, and shows its date again when it is left unread.
class DateField : public QAbstractSpinBox {
    Q_OBJECT
public:
    enum class Part { Day, Month, Year };

    explicit DateField(QWidget *parent = nullptr);

    QDate date() const { return m_date; }
    void setDate(QDate date);
    void setNext(QWidget *next) { m_next = next; }
    // The month words, and those of the drop-down calendar, of the language word `jazyk`.
    void setLanguage(const QString &jazyk);
    Part currentPart() const { return m_part; }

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
    // The part is whole: the next one is chosen, and a separator typed next only ends this one.
    void endPart(Part next);
    void beginAnew();
    void paste(const QString &text);
    // Whether the character was taken.
    bool typeCharacter(QChar c);
    void separate(QChar c);
    bool typeDigit(QChar c);
    bool typeMonthLetter(QChar c);
    // The date as it was before the part was typed into, for Escape.
    void rememberUntyped();
    void dropTyped();
    // What was typed into the part stands when it can be read; the part then shows its value.
    void leavePart();
    // The date of the month with the day wanted kept within it.
    QDate keepingDay(int year, int month) const;
    // The date with the day wanted kept within its month and the date within the field's range.
    void setDateKeepingDay(QDate date);
    void render();
    QString partText(Part part) const;

    QDate m_date;
    // The day typed or chosen last: a month with fewer days shows its last one, a longer month
    // gets the day back.
    int m_wantedDay = 1;
    Part m_part = Part::Day;
    // What was typed into the part since it was entered, and the date before it was.
    QString m_typed;
    QDate m_untypedDate;
    int m_untypedWantedDay = 1;
    // How the part before the one chosen ended, while nothing has been typed since: the
    // separator after a part that ended by itself, and a space beside a separator, only end it.
    enum class Ended { No, ByItself, BySeparator, BySpace };
    Ended m_ended = Ended::No;
    // A day may have 31 until the month has been typed since the date was begun.
    bool m_monthKnown = false;
    QString m_jazyk;
    QPointer<QWidget> m_next;
    QWidget *m_popup = nullptr;
    QCalendarWidget *m_calendar = nullptr;
};
