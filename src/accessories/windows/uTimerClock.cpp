/*
 * Turns two typed numbers into an alarm in the shared TimerClockState. The On button and Enter in
 * the minutes both lead to cmdZapnutfTCClick, which checks the fields, then either shows the
 * refusal or arms the state and labels it. Stopujeme in that state tells whether an alarm is set,
 * and showEvent relies on it to leave the label of a set alarm alone. The remaining time is not
 * worked out here but comes in through showRemainingTime.
 */
#include "accessories/windows/uTimerClock.h"

#include "accessories/TimerClock.h"
#include "state/widgets/Fields.h"
#include "localisation/widgets/WindowTexts.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/Prompter.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

TformTimerClock::TformTimerClock(TimerClockState &clock, const MessageTable &messages,
                                 Prompter &prompter, QWidget *parent)
    : QDialog(parent), m_clock(clock), m_messages(messages), m_prompter(prompter)
{
    setObjectName(QStringLiteral("formTimerClock"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    auto *column = new QVBoxLayout(this);
    // The window follows its layout's size, so the enlarged clock font and labels of another
    // length still fit.
    column->setSizeConstraint(QLayout::SetFixedSize);

    auto *entry = new QHBoxLayout;
    entry->addWidget(named(new QLabel(this), "lblNastaveniefTC"));
    txtHodinyfTC = named(new EntryField(Fields::Kind::Integer, 2, this), "txtHodinyfTC");
    txtMinutyfTC = named(new EntryField(Fields::Kind::Integer, 2, this), "txtMinutyfTC");
    for (EntryField *f : {txtHodinyfTC, txtMinutyfTC}) {
        f->setAlignment(Qt::AlignCenter);
        // Room for three digits although two are allowed: at 8 pixels a digit this makes 36.
        f->setFixedWidth(f->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 12);
        // Enter moves on only from a full edit, which the field kit does not know.
        f->installEventFilter(this);
    }
    entry->addWidget(txtHodinyfTC);
    entry->addWidget(named(new QLabel(QStringLiteral(":"), this), "lblDvojbodkafTC"));
    entry->addWidget(txtMinutyfTC);
    entry->addStretch();
    column->addLayout(entry);

    lblTimefTC = named(new QLabel(TimerClock::IdleLabel, this), "lblTimefTC");
    lblTimefTC->setAlignment(Qt::AlignCenter);
    column->addWidget(lblTimefTC);
    stTimefTC = named(new QLabel(TimerClock::IdleRemaining, this), "stTimefTC");
    stTimefTC->setAlignment(Qt::AlignCenter);
    QFont clockFont = stTimefTC->font();
    clockFont.setPointSizeF(clockFont.pointSizeF() * 2);
    clockFont.setBold(true);
    stTimefTC->setFont(clockFont);
    column->addWidget(stTimefTC);

    auto *buttons = new QHBoxLayout;
    auto *on = named(new FlatButton(this), "cmdZapnutfTC");
    auto *off = named(new FlatButton(this), "cmdVypnutfTC");
    auto *close = named(new FlatButton(this), "cmdZavrietfTC");
    for (FlatButton *b : {on, off, close})
        buttons->addWidget(b);
    column->addLayout(buttons);

    connect(on, &QPushButton::clicked, this, &TformTimerClock::cmdZapnutfTCClick);
    connect(off, &QPushButton::clicked, this, &TformTimerClock::cmdVypnutfTCClick);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
}

void TformTimerClock::showRemainingTime(const QString &text)
{
    stTimefTC->setText(text);
}

// The entry fields start at 00:00 on every show, even with an alarm set; the label goes back to
// idle only when none is.
void TformTimerClock::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    txtHodinyfTC->setText(QStringLiteral("00"));
    txtMinutyfTC->setText(QStringLiteral("00"));
    if (!m_clock.Stopujeme)
        lblTimefTC->setText(TimerClock::IdleLabel);
    txtHodinyfTC->setFocus();
}

// Enter is swallowed whether or not it moves on, so it cannot reach the dialog and press a button.
// With "7" in the hours nothing happens, "07" leads to the minutes, and "30" there arms the alarm.
bool TformTimerClock::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return QDialog::eventFilter(watched, event);
    // The cast holds because the filter is installed on the two entry fields only.
    auto *field = static_cast<EntryField *>(watched);
    if (field->text().size() == 2) {
        if (field == txtHodinyfTC)
            txtMinutyfTC->setFocus();
        else
            cmdZapnutfTCClick();
    }
    return true;
}

// A refusal returns before arm(), so an alarm set earlier stays as it was.
void TformTimerClock::cmdZapnutfTCClick()
{
    const auto outcome =
        TimerClock::check(txtHodinyfTC->trimmedText(), txtMinutyfTC->trimmedText(), m_messages);
    if (const auto *refusal = std::get_if<Fields::Refusal>(&outcome)) {
        showRefusal(this, m_prompter, *refusal);
        return;
    }
    TimerClock::arm(m_clock, std::get<TimerClock::TimeOfDay>(outcome));
    // Built from the state, so it has to come after arm().
    lblTimefTC->setText(TimerClock::armedLabel(m_clock));
    txtHodinyfTC->setFocus();
}

// Also harmless with no alarm set, as it writes the same idle state again. The typed time stays in
// the fields and can be armed once more.
void TformTimerClock::cmdVypnutfTCClick()
{
    m_clock.Stopujeme = false;
    stTimefTC->setText(TimerClock::IdleRemaining);
    lblTimefTC->setText(TimerClock::IdleLabel);
    txtHodinyfTC->setFocus();
}
