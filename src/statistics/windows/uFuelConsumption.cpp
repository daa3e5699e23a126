/*
 * Lets the user choose the distance for the actual consumption and applies it on OK. The list is
 * filled from ActualKMDistances in order, so a position in the list is also an index into that
 * array. showEvent selects the distance in force, and OK stores a changed choice and has the
 * consumptions recalculated; closing the dialog otherwise changes nothing.
 */
#include "statistics/windows/uFuelConsumption.h"

#include "state/widgets/Fields.h"
#include "state/MainWindowServices.h"
#include "state/ProgramState.h"
#include "platform/widgets/FlatButton.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TformFuelConsumption::TformFuelConsumption(ProgramState &state, MainWindowServices &main,
                                           QWidget *parent)
    : QDialog(parent), m_state(state), m_main(main)
{
    setObjectName(QStringLiteral("formFuelConsumption"));
    auto *column = new QVBoxLayout(this);
    auto *actual = named(new QLabel(this), "lblActualfFC");
    actual->setWordWrap(true);
    column->addWidget(actual);

    auto *row = new QHBoxLayout;
    comboActualfFC = named(new QComboBox(this), "comboActualfFC");
    for (int km : ActualKMDistances)
        comboActualfFC->addItem(QString::number(km));
    row->addStretch();
    row->addWidget(comboActualfFC);
    row->addWidget(named(new QLabel(QStringLiteral("km"), this), "lblKMfFC"));
    row->addStretch();
    column->addLayout(row);

    auto *info = named(new QLabel(this), "lblInfofFC");
    info->setWordWrap(true);
    column->addWidget(info);

    auto *buttons = new QHBoxLayout;
    auto *ok = named(new FlatButton(QStringLiteral("OK"), this), "cmdOKfFC");
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();
    column->addLayout(buttons);
    setFixedWidth(420);

    stFocusfFC = new FocusHolder("stFocusfFC", this);
    // The activated signal comes only from a choice by the user, not from setCurrentIndex in
    // showEvent; the focus then leaves the list.
    connect(comboActualfFC, qOverload<int>(&QComboBox::activated), stFocusfFC,
            qOverload<>(&QWidget::setFocus));
    connect(ok, &QPushButton::clicked, this, &TformFuelConsumption::cmdOKfFCClick);
}

void TformFuelConsumption::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    comboActualfFC->setCurrentIndex(actualKmChoice(m_state.ActualKM_Spotreba));
    stFocusfFC->setFocus();
}

void TformFuelConsumption::cmdOKfFCClick()
{
    const int chosen = comboActualfFC->currentIndex();
    // currentIndex is -1 when nothing is selected, which must not reach the array below. An
    // unchanged choice skips the recalculation.
    if (chosen >= 0 && chosen != actualKmChoice(m_state.ActualKM_Spotreba)) {
        // The index in the settings and the distance in the state describe one choice and must
        // change together, before the recalculation runs.
        m_state.settings.ActualKMIndex = quint8(chosen);
        m_state.ActualKM_Spotreba = ActualKMDistances[std::size_t(chosen)];
        m_main.vypocet_spotrieb();
    }
    accept();
}
