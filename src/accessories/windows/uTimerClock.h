#pragma once

#include <QDialog>

class EntryField;
class LanguageTable;
class MessageTable;
class Prompter;
class QLabel;
struct TimerClockState;

// The timer clock: arms and clears the alarm that the main window's clock counts down. The
// window only sets the alarm; closing it leaves an armed alarm armed.
class TformTimerClock : public QDialog {
    Q_OBJECT
public:
    TformTimerClock(TimerClockState &clock, const MessageTable &messages, Prompter &prompter,
                    QWidget *parent = nullptr);

    // The main window's clock writes the time still to go here once a second.
    void showRemainingTime(const QString &text);

    void cmdZapnutfTCClick();
    void cmdVypnutfTCClick();

    EntryField *hoursField() const { return txtHodinyfTC; }
    EntryField *minutesField() const { return txtMinutyfTC; }
    QLabel *armedTime() const { return lblTimefTC; }
    QLabel *remainingTime() const { return stTimefTC; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TimerClockState &m_clock;
    const MessageTable &m_messages;
    Prompter &m_prompter;
    EntryField *txtHodinyfTC = nullptr;
    EntryField *txtMinutyfTC = nullptr;
    QLabel *lblTimefTC = nullptr;
    QLabel *stTimefTC = nullptr;
};
