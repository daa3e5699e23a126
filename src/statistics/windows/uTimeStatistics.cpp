/*
 * Asks for the first and last date of the interval that limits the extracts, and switches that
 * interval on or off. Opening fills the fields from m_state.interval, and only ON and OFF change
 * it, through ExtractIntervalSwitch. After a successful switch intervalSwitched goes out first and
 * the window closes second; the signal's value tells whether the extract has to be rebuilt.
 */
#include "statistics/windows/uTimeStatistics.h"

#include "localisation/LanguageTables.h"
#include "platform/Clock.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/Prompter.h"
#include "state/ProgramState.h"
#include "state/widgets/EntryButtons.h"
#include "state/widgets/Fields.h"
#include "statistics/ExtractInterval.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TformTimeStatistics::TformTimeStatistics(ProgramState &state, Prompter &prompter,
                                         const Clock &clock, QWidget *parent)
    : QDialog(parent), m_state(state), m_prompter(prompter), m_clock(clock)
{
    setObjectName(QStringLiteral("formTimeStatistics"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    auto *column = new QVBoxLayout(this);
    // The layout holds the window at its size hint, so it fits the length of the texts in the
    // chosen language without a size set by hand.
    column->setSizeConstraint(QLayout::SetFixedSize);

    Panel1 = named(new QFrame(this), "Panel1");
    Panel1->setFrameStyle(QFrame::StyledPanel);
    auto *grid = new QGridLayout(Panel1);
    stInfofTS = named(new QLabel(Panel1), "stInfofTS");
    stInfofTS->setAlignment(Qt::AlignCenter);
    stInfofTS->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    grid->addWidget(stInfofTS, 0, 0, 1, 2);
    txtFromfTS = named(new DateField(Panel1), "txtFromfTS");
    txtTofTS = named(new DateField(Panel1), "txtTofTS");
    for (DateField *field : {txtFromfTS, txtTofTS})
        field->setServices(m_prompter, m_state.messages, m_clock);
    auto *from = named(new QLabel(Panel1), "lblFromfTS");
    auto *to = named(new QLabel(Panel1), "lblTofTS");
    // As buddies, the labels pass the focus to their date fields when their shortcut keys are
    // pressed.
    from->setBuddy(txtFromfTS);
    to->setBuddy(txtTofTS);
    grid->addWidget(from, 1, 0);
    grid->addWidget(txtFromfTS, 1, 1);
    grid->addWidget(to, 2, 0);
    grid->addWidget(txtTofTS, 2, 1);
    checkKeepfTS = named(new QCheckBox(Panel1), "checkKeepfTS");
    grid->addWidget(checkKeepfTS, 3, 0, 1, 2);
    column->addWidget(Panel1);

    auto *buttons = new QHBoxLayout;
    auto *on = named(new FlatButton(this), "cmdONfTS");
    auto *off = named(new FlatButton(this), "cmdOFFfTS");
    auto *cancel = named(new FlatButton(this), "cmdCancelfTS");
    for (FlatButton *b : {on, off, cancel})
        buttons->addWidget(b);
    column->addLayout(buttons);
    txtFromfTS->setNext(txtTofTS);
    txtTofTS->setNext(on);

    goesOn(on, {txtFromfTS, txtTofTS}, [this] { cmdONfTSClick(); });
    goesOn(off, {txtFromfTS, txtTofTS}, [this] { cmdOFFfTSClick(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The box takes effect only through ON.
    connect(checkKeepfTS, &QCheckBox::clicked, Panel1, [this] { Panel1->setFocus(); });
}

void TformTimeStatistics::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    const ExtractInterval &interval = m_state.interval;
    const LanguageTable &texts = languageTable(m_state.settings.Jazyk);
    // Stored dates appear only while the interval is on; otherwise both fields offer today. The
    // fields take dates alone, so the stored time of day is not shown.
    if (interval.TimeStatistics) {
        txtFromfTS->setDate(interval.Time_Statistics_From.date());
        txtTofTS->setDate(interval.Time_Statistics_To.date());
        stInfofTS->setText(texts.text(QStringLiteral("formTimeStatistics.Enabled")));
    } else {
        txtFromfTS->setDate(m_clock.today());
        txtTofTS->setDate(m_clock.today());
        stInfofTS->setText(texts.text(QStringLiteral("formTimeStatistics.Disabled")));
    }
    checkKeepfTS->setChecked(interval.Keep_Time_Statistics);
    txtFromfTS->setFocus();
}

void TformTimeStatistics::cmdONfTSClick()
{
    using ExtractIntervalSwitch::Outcome;
    // Typed text has to be accepted before date() is read below. If the first field refuses, the
    // second is not tried, and the window stays open.
    if (!txtFromfTS->acceptTyped() || !txtTofTS->acceptTyped())
        return;
    const Outcome outcome =
        ExtractIntervalSwitch::switchOn(m_state.interval, txtFromfTS->date(), txtTofTS->date(),
                                        checkKeepfTS->isChecked(), m_clock.today());
    // Refused dates keep the window open with the entries in place, so the user can correct them.
    if (outcome == Outcome::Refused) {
        m_prompter.information(this, m_state.messages["Msg_InsertDatesCorrectly"]);
        txtFromfTS->setFocus();
        return;
    }
    // Only Changed asks for a rebuild. Other accepted outcomes send false, which just renews the
    // column headings. The interval is already switched at this point, so the receiver can read it
    // at once.
    emit intervalSwitched(outcome == Outcome::Changed);
    accept();
}

void TformTimeStatistics::cmdOFFfTSClick()
{
    // If switchOff() returns false, no signal is sent and the window stays open.
    if (!ExtractIntervalSwitch::switchOff(m_state.interval)) {
        Panel1->setFocus();
        return;
    }
    checkKeepfTS->setChecked(false);
    // An extract on show was built within the old interval, so switching off always asks for a
    // rebuild.
    emit intervalSwitched(true);
    accept();
}
