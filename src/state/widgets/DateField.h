#pragma once

#include <QAbstractSpinBox>
#include <QDate>
#include <QPointer>

class QCalendarWidget;
class QStyleOptionComboBox;

// A day shown as "dd.Month.yyyy", the month named by the program's own words of the interface
// language, whatever the system's locale. The field is one stop of the focus chain: Left, Right
// and the full stop go between the day, the month and the year; digits fill them, the month
// also takes the beginning of its name; Up and Down step the part chosen. Enter, or its
// drop-down calendar closing however it closes, moves the focus on. The date held is always the
// date shown: a part typed only in part stands once it can be read, and shows its date again
// when it is left unread.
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
    void typeDigit(QChar c);
    void typeMonthLetter(QChar c);
    // What was typed into the part stands when it can be read; the part then shows its value.
    void leavePart();
    // The date with the day wanted kept within its month and the date within the field's range.
    void setDateKeepingDay(QDate date);
    void render();
    QString partText(Part part) const;

    QDate m_date;
    // The day typed or chosen last: a month with fewer days shows its last one, a longer month
    // gets the day back.
    int m_wantedDay = 1;
    Part m_part = Part::Day;
    // What was typed into the part since it was entered.
    QString m_typed;
    QString m_jazyk;
    QPointer<QWidget> m_next;
    QWidget *m_popup = nullptr;
    QCalendarWidget *m_calendar = nullptr;
};
