/*
 * Runs the vehicle dialog: the entry page, the check of its fields and a panel that converts a
 * purchase price from another currency. The caller sets the fields with fill and the label with
 * setCurrencyLabel before showing, as showEvent leaves the entries alone. OK passes the texts
 * through VehicleEntry and stores them in the model, guided by Editovanie and Edit_index in the
 * shared exchange. Zaznam_OK there tells that a vehicle was stored. The conversion panel writes
 * only into the price field, so its result still needs the dialog's OK.
 */
#include "dialogs/windows/uNewCar.h"

#include "dialogs/AmountConversion.h"
#include "dialogs/windows/AmountConversionPanel.h"
#include "state/widgets/Fields.h"
#include "dialogs/VehicleEntry.h"
#include "state/ProgramState.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/Prompter.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The name given here is the one field() searches for.
EntryField *entry(const char *name, Fields::Kind kind, int max, QWidget *parent)
{
    return named(new EntryField(kind, max, parent), name);
}

} // namespace

TformNewCar::TformNewCar(ProgramState &state, Prompter &prompter, QWidget *parent)
    : QDialog(parent), m_state(state), m_prompter(prompter)
{
    setObjectName(QStringLiteral("formNewCar"));
    auto *column = new QVBoxLayout(this);

    // The main fields sit on a page of their own, which is handed to the conversion panel below as
    // a whole.
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    txtVozidlofNC = entry("txtVozidlofNC", Fields::Kind::Text, 30, page);
    txtSPZfNC = entry("txtSPZfNC", Fields::Kind::Plate, 15, page);
    txtNadrzfNC = entry("txtNadrzfNC", Fields::Kind::Integer, 9, page);
    txtCenafNC = entry("txtCenafNC", Fields::Kind::Integer, 9, page);
    comboTachIndexfNC = new QComboBox(page);
    comboTachIndexfNC->setObjectName(QStringLiteral("comboTachIndexfNC"));
    // Two rows, for the indexes 0 and 1; their texts are left empty here. The row's index is the
    // vehicle's OdometerUnit, so the order of the rows must not change.
    comboTachIndexfNC->addItems({QString(), QString()});
    lblSkfNC = plainLabel("lblSkfNC", page);
    grid->addWidget(named(new QLabel(page), "lblVozidlofNC"), 0, 0);
    grid->addWidget(txtVozidlofNC, 0, 1, 1, 2);
    grid->addWidget(named(new QLabel(page), "lblSPZfNC"), 1, 0);
    grid->addWidget(txtSPZfNC, 1, 1, 1, 2);
    grid->addWidget(named(new QLabel(page), "lblNadrzfNC"), 2, 0);
    grid->addWidget(txtNadrzfNC, 2, 1);
    grid->addWidget(named(new QLabel(page), "lblLitrovfNC"), 2, 2);
    grid->addWidget(named(new QLabel(page), "lblCenafNC"), 3, 0);
    grid->addWidget(txtCenafNC, 3, 1);
    grid->addWidget(lblSkfNC, 3, 2);
    grid->addWidget(named(new QLabel(page), "lblTachIndexfNC"), 4, 0);
    grid->addWidget(comboTachIndexfNC, 4, 1, 1, 2);
    auto *convert = new FlatButton(page);
    convert->setObjectName(QStringLiteral("cmdPrepocetfNC"));
    grid->addWidget(convert, 5, 0, 1, 3);
    auto *buttons = new QHBoxLayout;
    auto *ok = new FlatButton(QStringLiteral("OK"), page);
    ok->setObjectName(QStringLiteral("cmdOKfNC"));
    auto *cancel = new FlatButton(page);
    cancel->setObjectName(QStringLiteral("cmdZrusitfNC"));
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 6, 0, 1, 3);
    column->addWidget(page);

    panelOCrCarfNC = new AmountConversionPanel(
        {"panelOCrCarfNC", "stInfopOCFfNC", "boxConversionfNC", "lblFromfNC", "txtSumfNC",
         "lblTofNC", "lblHelpfNC", "picCalculatorfNC", "cmdOKpOCCfNC", "cmdCancelpOCCfNC"},
        this, page);
    auto *priceRow = new QHBoxLayout(panelOCrCarfNC->fieldsArea());
    priceRow->addWidget(named(new QLabel(panelOCrCarfNC), "lblCenapOCCfNC"));
    txtCenapOCCfNC = entry("txtCenapOCCfNC", Fields::Kind::Integer, 9, panelOCrCarfNC);
    priceRow->addWidget(txtCenapOCCfNC);
    priceRow->addWidget(named(new QLabel(QStringLiteral("??"), panelOCrCarfNC), "lblSkpOCCfNC"));
    column->addWidget(panelOCrCarfNC);

    keepOneSizeAndPlace(this);
    // Takes the focus once a unit is chosen, so that arrow keys pressed afterwards do not change
    // the unit.
    auto *focus = new FocusHolder("stFocusfNC", this);
    txtVozidlofNC->setNext(txtSPZfNC);
    txtSPZfNC->setNext(txtNadrzfNC);
    txtNadrzfNC->setNext(txtCenafNC);
    txtCenafNC->setNext(ok);
    panelOCrCarfNC->rateField()->setNext(txtCenapOCCfNC);
    // The button is made inside the panel and is reached by its object name, which must match the
    // one in the list of names above; otherwise the search gives null.
    txtCenapOCCfNC->setNext(panelOCrCarfNC->findChild<QWidget *>(QStringLiteral("cmdOKpOCCfNC")));

    connect(comboTachIndexfNC, qOverload<int>(&QComboBox::activated), focus,
            qOverload<>(&QWidget::setFocus));
    connect(ok, &QPushButton::clicked, this, &TformNewCar::cmdOKfNCClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(convert, &QPushButton::clicked, this, &TformNewCar::cmdPrepocetfNCClick);
    connect(panelOCrCarfNC, &AmountConversionPanel::okClicked, this,
            &TformNewCar::cmdOKpOCCfNCClick);
    connect(panelOCrCarfNC, &AmountConversionPanel::cancelClicked, this,
            &TformNewCar::cmdCancelpOCCfNCClick);
}

// Searches the whole dialog, the panel's fields included. The result is null when no entry field
// bears the name.
EntryField *TformNewCar::field(const char *name) const
{
    return findChild<EntryField *>(QString::fromLatin1(name));
}

void TformNewCar::setCurrencyLabel(const QString &symbol)
{
    lblSkfNC->setText(symbol);
}

// Null means a new vehicle: four empty texts and the first unit. The vehicle is only read here;
// changes reach the model through cmdOKfNCClick.
void TformNewCar::fill(const hlavne_udaje *vehicle)
{
    txtVozidlofNC->setProgramText(vehicle ? vehicle->Name : QString());
    txtSPZfNC->setProgramText(vehicle ? vehicle->Plate : QString());
    txtNadrzfNC->setProgramText(vehicle ? QString::number(vehicle->TankVolume) : QString());
    txtCenafNC->setProgramText(vehicle ? QString::number(vehicle->PurchasePrice) : QString());
    comboTachIndexfNC->setCurrentIndex(vehicle ? vehicle->OdometerUnit : 0);
}

// Starts each showing on the entry page, whatever state the panel was in.
void TformNewCar::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    panelOCrCarfNC->close();
    txtVozidlofNC->setFocus();
}

// Checks in steps and stores only when all of them pass: first the refusals, then the duplicates,
// then the tank. Each early return leaves the dialog open with the typed texts in place.
void TformNewCar::cmdOKfNCClick()
{
    const VehicleEntry::Texts texts{txtVozidlofNC->trimmedText(), txtSPZfNC->trimmedText(),
                                    txtNadrzfNC->trimmedText(), txtCenafNC->trimmedText(),
                                    comboTachIndexfNC->currentIndex()};
    DialogExchange &ex = m_state.exchange;
    ArchiveModel &model = m_state.model;
    const VehicleEntry::Check check =
        VehicleEntry::check(texts, model, m_state.messages, ex.Editovanie, ex.Edit_index);
    if (check.refusal) {
        showRefusal(this, m_prompter, *check.refusal);
        return;
    }
    // An existing vehicle ends the attempt at once, while a matching plate may be confirmed. With
    // two plates to confirm, Yes to the first brings the second question, and No there still
    // stores nothing.
    for (const VehicleEntry::Check::Duplicate &d : check.duplicates) {
        if (d.exists) {
            m_prompter.information(this, m_state.messages["Msg_VehicleExists"]);
            txtVozidlofNC->setFocus();
            return;
        }
        // Anything but a clear Yes counts as a refusal, closing the question included.
        if (m_prompter.ask(
                this, Prompter::Kind::Confirmation, Prompter::Buttons::YesNo,
                VehicleEntry::plateQuestion(model.Hlavicka[d.vehicle], m_state.messages)) !=
            Prompter::Answer::Yes) {
            txtSPZfNC->setFocus();
            return;
        }
    }
    // Comes last, so the user meets it only after the questions about duplicates are settled.
    if (check.tankTooSmall) {
        showRefusal(this, m_prompter, *check.tankTooSmall);
        return;
    }
    // Gets the same Editovanie and Edit_index as the check, so neither may change in between.
    VehicleEntry::store(model, check.values, ex.Editovanie, ex.Edit_index);
    // Set only after the store. Cancel does not reset it, so a value left from before would
    // remain.
    ex.Zaznam_OK = true;
    accept();
}

// Each opening starts with an empty price and rate; the currency is read anew, as the archive's
// may have changed since the dialog was built.
void TformNewCar::cmdPrepocetfNCClick()
{
    txtCenapOCCfNC->clear();
    panelOCrCarfNC->rateField()->clear();
    panelOCrCarfNC->setCurrency(m_state.model.Mena);
    panelOCrCarfNC->open(m_state.settings.Jazyk);
}

// The panel is closed first, because a field that is still hidden could not take the focus at
// once. An unknown name just leaves the focus where it is.
void TformNewCar::closePanel(const char *focus)
{
    panelOCrCarfNC->close();
    if (EntryField *f = field(focus))
        f->setFocus();
}

// On a refusal the panel stays open with both entries, ready to be corrected. On success the
// converted text replaces whatever the price field held.
void TformNewCar::cmdOKpOCCfNCClick()
{
    const AmountConversion::Result result = AmountConversion::convertPurchasePrice(
        txtCenapOCCfNC->trimmedText(), panelOCrCarfNC->rateField()->trimmedText(),
        m_state.messages);
    if (result.refusal) {
        showRefusal(this, m_prompter, *result.refusal);
        return;
    }
    txtCenafNC->setProgramText(result.text);
    closePanel("txtCenafNC");
}

void TformNewCar::cmdCancelpOCCfNCClick()
{
    closePanel("txtCenafNC");
}

// Reached by OK, Cancel and Escape alike, so the panel never stays open behind a closed dialog.
void TformNewCar::done(int result)
{
    panelOCrCarfNC->close();
    QDialog::done(result);
}
