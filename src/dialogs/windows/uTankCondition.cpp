#include "dialogs/windows/uTankCondition.h"

#include "dialogs/TankBalance.h"
#include "localisation/widgets/WindowTexts.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/Prompter.h"
#include "state/ProgramState.h"
#include "state/widgets/Fields.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel *resultText(const char *name, QWidget *parent)
{
    auto *label = plainLabel(name, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(190);
    return label;
}

// A group of two labelled results, one a row.
QGroupBox *resultBox(const char *name,
                     std::initializer_list<std::pair<const char *, QLabel *>> rows, QWidget *parent)
{
    auto *box = named(new QGroupBox(parent), name);
    auto *grid = new QGridLayout(box);
    int row = 0;
    for (const auto &[label, value] : rows) {
        grid->addWidget(named(new QLabel(box), label), row, 0);
        value->setParent(box);
        grid->addWidget(value, row++, 1);
    }
    grid->setColumnStretch(0, 1);
    return box;
}

} // namespace

TformTankCondition::TformTankCondition(ProgramState &state, Prompter &prompter, QWidget *parent)
    : QDialog(parent), m_state(state), m_prompter(prompter)
{
    setObjectName(QStringLiteral("formTankCondition"));
    auto *column = new QVBoxLayout(this);

    stCarfTC = plainLabel("stCarfTC", this);
    stCarfTC->setAlignment(Qt::AlignCenter);
    stCarfTC->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    column->addWidget(stCarfTC);

    auto *calculation = named(new QGroupBox(this), "boxVypocetfTC");
    auto *entry = new QHBoxLayout(calculation);
    entry->addWidget(named(new QLabel(calculation), "lblTachomfTC"));
    txtTachomfTC = named(new EntryField(Fields::Kind::Integer, 9, calculation), "txtTachomfTC");
    entry->addWidget(txtTachomfTC);
    comboKmfTC = named(new QComboBox(calculation), "comboKmfTC");
    comboKmfTC->addItems({QStringLiteral("km"), QStringLiteral("mi")});
    entry->addWidget(comboKmfTC);
    auto *show = named(new FlatButton(calculation), "cmdShowfTC");
    entry->addWidget(show);
    column->addWidget(calculation);

    auto *outcome = named(new QGroupBox(this), "boxVysledokfTC");
    auto *outcomeColumn = new QVBoxLayout(outcome);
    stZostatokASfTC = resultText("stZostatokASfTC", outcome);
    stDojazdASfTC = resultText("stDojazdASfTC", outcome);
    stZostatokPSfTC = resultText("stZostatokPSfTC", outcome);
    stDojazdPSfTC = resultText("stDojazdPSfTC", outcome);
    outcomeColumn->addWidget(resultBox(
        "boxAktSpotrebafTC",
        {{"lblZostatokASfTC", stZostatokASfTC}, {"lblDojazdASfTC", stDojazdASfTC}}, outcome));
    outcomeColumn->addWidget(resultBox(
        "boxPriemSpotrebafTC",
        {{"lblZostatokPSfTC", stZostatokPSfTC}, {"lblDojazdPSfTC", stDojazdPSfTC}}, outcome));
    column->addWidget(outcome);

    stTankovaniefTC = resultText("stTankovaniefTC", this);
    stPosledneTfTC = resultText("stPosledneTfTC", this);
    column->addWidget(resultBox(
        "boxTankovaniefTC",
        {{"lblTankovaniefTC", stTankovaniefTC}, {"lblPosledneTfTC", stPosledneTfTC}}, this));

    auto *buttons = new QHBoxLayout;
    auto *ok = named(new FlatButton(QStringLiteral("OK"), this), "cmdOKfTC");
    buttons->addStretch();
    buttons->addWidget(ok);
    column->addLayout(buttons);

    txtTachomfTC->setNext(show);
    connect(comboKmfTC, qOverload<int>(&QComboBox::activated), txtTachomfTC,
            qOverload<>(&QWidget::setFocus));
    sayChoiceInName(txtTachomfTC, comboKmfTC);
    connect(show, &QPushButton::clicked, this, &TformTankCondition::cmdShowfTCClick);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TformTankCondition::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    const ArchiveModel &m = m_state.model;
    const hlavne_udaje &vehicle = m.Hlavicka[m.Vozidlo];
    stCarfTC->setText(vehicleTitle(vehicle));
    txtTachomfTC->clear();
    for (QLabel *l : {stZostatokASfTC, stDojazdASfTC, stZostatokPSfTC, stDojazdPSfTC,
                      stTankovaniefTC, stPosledneTfTC})
        l->clear();
    comboKmfTC->setCurrentIndex(0);
    const TankBalance::NextFuelling next = TankBalance::nextFuellingTexts(
        m.TabArray[m.Vozidlo], vehicle.TankVolume, m_state.ActualKM_Spotreba,
        m_state.messages["Status_Inaccessible"]);
    stTankovaniefTC->setText(next.reading);
    stPosledneTfTC->setText(next.fromLast);
    txtTachomfTC->setFocus();
}

void TformTankCondition::cmdShowfTCClick()
{
    const QString reading = txtTachomfTC->trimmedText();
    if (!reading.isEmpty()) {
        const ArchiveModel &m = m_state.model;
        const TankBalance::Shown shown = TankBalance::show(
            reading, comboKmfTC->currentIndex() == 1, m.TabArray[m.Vozidlo],
            m.Hlavicka[m.Vozidlo].TankVolume, m_state.ActualKM_Spotreba, m_state.messages);
        if (shown.refusal) {
            showRefusal(this, m_prompter, *shown.refusal);
            return;
        }
        stZostatokASfTC->setText(shown.leftActual);
        stDojazdASfTC->setText(shown.rangeActual);
        stZostatokPSfTC->setText(shown.leftAverage);
        stDojazdPSfTC->setText(shown.rangeAverage);
    }
    txtTachomfTC->setFocus();
}
