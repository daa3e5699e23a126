/*
 * Fits the common change window to oil changes. The widgets and the entry flow come from
 * ChangeWindow; this class arranges the widgets and overrides the steps that depend on the kind of
 * entry. Those overrides read entries from the register and leave the checking and wording to the
 * ChangeEntry functions.
 */
#include "dialogs/windows/uOil.h"

#include "dialogs/windows/ChangeLight.h"
#include "platform/Clock.h"
#include "platform/widgets/FlatButton.h"
#include "state/MainWindowServices.h"
#include "state/ProgramState.h"
#include "state/widgets/Fields.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

// The register is created in the call to the base constructor and comes back through changes().
// The static_cast depends on that: the type made for the base and the type of m_register must be
// changed together.
TformOil::TformOil(ProgramState &state, Prompter &prompter, MainWindowServices &main,
                   QWidget *parent)
    : ChangeWindow(
          state, prompter, main,
          {"formOil",
           "fO",
           "listVymenaOlejafO",
           {"picOilZfO", "picOilOfO", "picOilCfO"},
           4,
           nullptr,
           {0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0}},
          std::make_unique<ChangeRegister<OilChange>>(state.model, &ArchiveModel::OilArray),
          parent),
      m_register(static_cast<ChangeRegister<OilChange> &>(changes()))
{
    auto *column = new QVBoxLayout(this);
    column->addWidget(m_vehicle);

    auto *grid = new QGridLayout(m_entryBox);
    grid->addWidget(m_dateLabel, 0, 0);
    grid->addWidget(m_date, 0, 1, 1, 2);
    grid->addWidget(m_odometerLabel, 1, 0);
    grid->addWidget(m_odometer, 1, 1);
    grid->addWidget(m_odometerUnit, 1, 2);
    grid->addWidget(m_lifeLabel, 2, 0);
    grid->addWidget(m_life, 2, 1);
    grid->addWidget(m_lifeUnit, 2, 2);
    grid->addWidget(m_years, 2, 3);
    grid->addWidget(m_yearsLabel, 2, 4);
    grid->addWidget(m_light, 0, 4, Qt::AlignRight);
    auto *entryButtons = new QHBoxLayout;
    entryButtons->addWidget(m_insert, 1);
    entryButtons->addWidget(m_cancel);
    grid->addLayout(entryButtons, 3, 0, 1, 5);
    column->addWidget(m_entryBox);

    // One width for each of the list's four columns, matching the 4 passed to the base above.
    const int widths[] = {80, 145, 135, 75};
    for (int c = 0; c < 4; ++c)
        m_list->setColumnWidth(c, widths[c]);
    column->addWidget(m_list, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_edit);
    buttons->addWidget(m_delete);
    buttons->addStretch();
    buttons->addWidget(m_close);
    column->addLayout(buttons);
    tabOrder({m_date, m_odometer, m_odometerUnit, m_life, m_lifeUnit, m_years, m_insert, m_cancel,
              m_list, m_edit, m_delete, m_close});
    setFixedSize(501, 533);
}

// destroyParts() is called while this is still a TformOil. Once the destructor is over, virtual
// calls such as row() no longer reach this class.
TformOil::~TformOil()
{
    destroyParts(this);
}

// The index is used unchecked, here and in the other methods that take one, so it must name an
// existing entry.
QStringList TformOil::row(int index) const
{
    return ChangeEntry::oilRow(m_register.list()[index]);
}

// Returns -1 after showing a refusal, with nothing inserted; otherwise the result of the
// register's insert().
int TformOil::store()
{
    const ArchiveModel &m = m_state.model;
    const ChangeEntry::Outcome<OilChange> outcome =
        ChangeEntry::checkOil({m_date->date(), odometer(), life(), years()}, m, m.Vozidlo,
                              m_main.clock().today(), m_state.messages);
    if (outcome.refusal) {
        showRefusal(this, m_prompter, *outcome.refusal);
        return -1;
    }
    return m_register.insert(outcome.entry);
}

void TformOil::load(int index)
{
    const OilChange &c = m_register.list()[index];
    loadCommonFields(c.Date, c.Odometer, c.LifeKm, c.LifeYears);
}

QString TformOil::deleteQuestion(int index) const
{
    return ChangeEntry::oilDeleteQuestion(m_register.list()[index], m_state.messages);
}

QString TformOil::information(int index) const
{
    return ChangeEntry::oilInformation(m_register.list()[index], index, m_register.count(),
                                       vehicleInMiles(), m_state.messages);
}

// Only the odometer and life texts are passed on, so a changed date alone does not count as a
// pending entry.
bool TformOil::entryPending()
{
    return ChangeEntry::oilEntryPending(m_odometer->trimmedText(), m_life->trimmedText());
}

void TformOil::runIndicators()
{
    m_main.kontrola_oleja();
    m_main.kontrola_ostatnych_vymien();
}

// The odometer, although the tab order begins with the date.
QWidget *TformOil::firstField() const
{
    return m_odometer;
}
