/*
 * Runs the fuelling dialog: a page with the fields of one fuelling, and a conversion panel in the
 * same window whose result is written back to that page. prepareNew() and prepareEdit() fill the
 * entry fields, while showEvent() leaves their contents alone and resets the mode, the unit labels
 * and the panel. OK hands the texts to FuellingEntry::check(); an outcome without a refusal is
 * stored in the model, reported through the shared exchange, and closes the dialog. The mode
 * chosen in the combo decides whether the litres field holds litres or the price of one litre.
 */
#include "dialogs/windows/uNewRecord.h"

#include "archive/DataFormats.h"
#include "dialogs/FuellingEntry.h"
#include "dialogs/windows/AmountConversionPanel.h"
#include "localisation/widgets/WindowTexts.h"
#include "platform/Clock.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/Prompter.h"
#include "state/ProgramState.h"
#include "state/widgets/EntryButtons.h"
#include "state/widgets/Fields.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The two items start blank so that there are rows for setCurrentIndex() to select. The rest of
// the dialog works with the index, compared with the FuellingEntry modes, and does not read the
// item text.
QComboBox *modeCombo(const char *name, QWidget *parent)
{
    auto *c = named(new QComboBox(parent), name);
    c->addItems({QString(), QString()});
    return c;
}

} // namespace

TformNewRecord::TformNewRecord(ProgramState &state, Prompter &prompter, const Clock &clock,
                               QWidget *parent)
    : QDialog(parent), m_state(state), m_prompter(prompter), m_clock(clock)
{
    setObjectName(QStringLiteral("formNewRecord"));
    auto *column = new QVBoxLayout(this);

    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    txtDatumfNR = named(new DateField(page), "txtDatumfNR");
    txtDatumfNR->setServices(m_prompter, m_state.messages, m_clock);
    txtDatumfNR->setDate(m_clock.today());
    txtTachomfNR = named(new EntryField(Fields::Kind::Integer, 9, page), "txtTachomfNR");
    lblKmfNR = named(new QLabel(QStringLiteral("km"), page), "lblKmfNR");
    comboLitrefNR = modeCombo("comboLitrefNR", page);
    txtLitrefNR = named(new EntryField(Fields::Kind::Decimal, 9, page), "txtLitrefNR");
    lblLfNR = named(new QLabel(QStringLiteral("l"), page), "lblLfNR");
    lblLfNR->setTextFormat(Qt::PlainText);
    txtCenafNR = named(new EntryField(Fields::Kind::Decimal, 9, page), "txtCenafNR");
    lblSkfNR = plainLabel("lblSkfNR", page);
    grid->addWidget(named(new QLabel(page), "lblDatumfNR"), 0, 0);
    grid->addWidget(txtDatumfNR, 0, 1, 1, 2);
    grid->addWidget(named(new QLabel(page), "lblTachomfNR"), 1, 0);
    grid->addWidget(txtTachomfNR, 1, 1);
    grid->addWidget(lblKmfNR, 1, 2);
    grid->addWidget(comboLitrefNR, 2, 0);
    grid->addWidget(txtLitrefNR, 2, 1);
    grid->addWidget(lblLfNR, 2, 2);
    grid->addWidget(named(new QLabel(page), "lblCenafNR"), 3, 0);
    grid->addWidget(txtCenafNR, 3, 1);
    grid->addWidget(lblSkfNR, 3, 2);
    auto *convert = named(new FlatButton(page), "cmdPrepocetfNR");
    grid->addWidget(convert, 4, 0, 1, 3);
    auto *buttons = new QHBoxLayout;
    auto *ok = named(new FlatButton(QStringLiteral("OK"), page), "cmdOKfNR");
    auto *cancel = named(new FlatButton(page), "cmdZrusitfNR");
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 5, 0, 1, 3);
    column->addWidget(page);

    // The page and the panel sit in the same column. The object names passed here are also the
    // keys for later lookups, so a renamed entry must be changed wherever findChild() or field()
    // asks for it.
    panelOCrFuellingfNR = new AmountConversionPanel(
        {"panelOCrFuellingfNR", "stInfopOCFfNR", "boxConversionfNR", "lblFromfNR", "txtSumfNR",
         "lblTofNR", "lblHelpfNR", "picCalculatorfNR", "cmdOKpOCFfNR", "cmdZrusitpOCFfNR"},
        this, page);
    auto *panelGrid = new QGridLayout(panelOCrFuellingfNR->fieldsArea());
    comboLitrepOCFfNR = modeCombo("comboLitrepOCFfNR", panelOCrFuellingfNR);
    txtLitrepOCFfNR =
        named(new EntryField(Fields::Kind::Decimal, 9, panelOCrFuellingfNR), "txtLitrepOCFfNR");
    lblLpOCFfNR = named(new QLabel(QStringLiteral("l"), panelOCrFuellingfNR), "lblLpOCFfNR");
    txtCenapOCFfNR =
        named(new EntryField(Fields::Kind::Decimal, 9, panelOCrFuellingfNR), "txtCenapOCFfNR");
    panelGrid->addWidget(comboLitrepOCFfNR, 0, 0);
    panelGrid->addWidget(txtLitrepOCFfNR, 0, 1);
    panelGrid->addWidget(lblLpOCFfNR, 0, 2);
    panelGrid->addWidget(named(new QLabel(panelOCrFuellingfNR), "lblCenapOCFfNR"), 1, 0);
    panelGrid->addWidget(txtCenapOCFfNR, 1, 1);
    panelGrid->addWidget(
        named(new QLabel(QStringLiteral("??"), panelOCrFuellingfNR), "lblSkpOCFfNR"), 1, 2);
    column->addWidget(panelOCrFuellingfNR);

    // Two separate chains: date, odometer, litres, price, OK on the page; rate, litres, price, OK
    // on the panel.
    txtDatumfNR->setNext(txtTachomfNR);
    txtTachomfNR->setNext(txtLitrefNR);
    txtLitrefNR->setNext(txtCenafNR);
    txtCenafNR->setNext(ok);
    panelOCrFuellingfNR->rateField()->setNext(txtLitrepOCFfNR);
    txtLitrepOCFfNR->setNext(txtCenapOCFfNR);
    // The panel's OK button is not kept as a member, so it is found by the object name given to
    // the panel above. If the two strings differ, findChild() returns null and the chain has no
    // end.
    txtCenapOCFfNR->setNext(
        panelOCrFuellingfNR->findChild<QWidget *>(QStringLiteral("cmdOKpOCFfNR")));

    keepOneSizeAndPlace(this);
    // activated() fires for a choice by the user and not for setCurrentIndex(), so setMode()
    // called from code neither comes back here nor moves the focus.
    connect(comboLitrefNR, qOverload<int>(&QComboBox::activated), this, [this](int mode) {
        setMode(mode);
        txtLitrefNR->setFocus();
    });
    connect(comboLitrepOCFfNR, qOverload<int>(&QComboBox::activated), this, [this](int mode) {
        lblLpOCFfNR->setText(mode == FuellingEntry::Litres ? QStringLiteral("l")
                                                           : QStringLiteral("??"));
        txtLitrepOCFfNR->setFocus();
    });
    sayChoiceInName(txtLitrefNR, comboLitrefNR);
    sayChoiceInName(txtLitrepOCFfNR, comboLitrepOCFfNR);
    goesOn(ok, {txtDatumfNR}, [this] { cmdOKfNRClick(); });
    // Cancel is connected directly, so the typed date is not read first. reject() still passes
    // through done(), which closes the panel.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The panel hides the date: what was typed is read before it opens.
    goesOn(convert, {txtDatumfNR}, [this] { cmdPrepocetfNRClick(); });
    connect(panelOCrFuellingfNR, &AmountConversionPanel::okClicked, this,
            &TformNewRecord::cmdOKpOCFfNRClick);
    connect(panelOCrFuellingfNR, &AmountConversionPanel::cancelClicked, this,
            &TformNewRecord::cmdZrusitpOCFfNRClick);
}

// Searches the whole dialog by object name, so the panel's fields are found as well. Returns null
// when no EntryField has that name.
EntryField *TformNewRecord::field(const char *name) const
{
    return findChild<EntryField *>(QString::fromLatin1(name));
}

// The label beside the litres field shows the currency only in the price-per-litre mode; in litres
// mode it has to keep "l".
void TformNewRecord::setCurrencyLabel(const QString &symbol)
{
    lblSkfNR->setText(symbol);
    if (comboLitrefNR->currentIndex() == FuellingEntry::PricePerLitre)
        lblLfNR->setText(symbol);
}

// Keeps the combo and the unit label in step. The currency is read from the model at the time of
// the call, so a later change of currency needs setCurrencyLabel() as well.
void TformNewRecord::setMode(int mode)
{
    comboLitrefNR->setCurrentIndex(mode);
    lblLfNR->setText(mode == FuellingEntry::Litres ? QStringLiteral("l") : m_state.model.Mena);
}

void TformNewRecord::prepareNew(QDate day)
{
    txtDatumfNR->setDate(day);
    for (EntryField *f : {txtTachomfNR, txtLitrefNR, txtCenafNR})
        f->clear();
}

// Each number field receives a pair: the text to show and the record's own number. With inMiles
// only the odometer text is converted; the number beside it stays r.Odometer. In the same way the
// formatted litres and price travel with their unformatted values, so formatting does not replace
// what the record holds.
void TformNewRecord::prepareEdit(const FuelRecord &r, bool inMiles)
{
    txtDatumfNR->setDate(r.Date);
    txtTachomfNR->setStoredValue(
        {QString::number(inMiles ? DataFormats::kmToMiles(r.Odometer) : r.Odometer),
         double(r.Odometer)});
    txtLitrefNR->setStoredValue({DataFormats::formatFixed2(r.Litres), r.Litres});
    txtCenafNR->setStoredValue({DataFormats::formatFixed2(r.Price), r.Price});
}

void TformNewRecord::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Each show starts in litres mode, whatever was chosen the last time the dialog was open.
    setMode(FuellingEntry::Litres);
    const ArchiveModel &m = m_state.model;
    // Unit 1 means miles; any other value is shown as km.
    lblKmfNR->setText(m.Hlavicka[m.Vozidlo].OdometerUnit == 1 ? QStringLiteral("mi")
                                                              : QStringLiteral("km"));
    panelOCrFuellingfNR->close();
    comboLitrepOCFfNR->setCurrentIndex(FuellingEntry::Litres);
    lblLpOCFfNR->setText(QStringLiteral("l"));
    // Only the panel's fields are emptied here. Clearing the page's fields too would wipe what
    // prepareNew() or prepareEdit() put there.
    for (EntryField *f : {panelOCrFuellingfNR->rateField(), txtLitrepOCFfNR, txtCenapOCFfNR})
        f->clear();
    panelOCrFuellingfNR->setCurrency(m.Mena);
    txtTachomfNR->setFocus();
}

void TformNewRecord::cmdOKfNRClick()
{
    // A date that is not accepted stops the entry before anything is checked or stored.
    if (!txtDatumfNR->acceptTyped())
        return;
    ArchiveModel &m = m_state.model;
    DialogExchange &ex = m_state.exchange;
    // The three numbers go in twice, as trimmed text and as what shown() reports, together with
    // the index of the mode.
    const FuellingEntry::Texts texts{txtDatumfNR->date(),           txtTachomfNR->trimmedText(),
                                     txtLitrefNR->trimmedText(),    txtCenafNR->trimmedText(),
                                     comboLitrefNR->currentIndex(), txtTachomfNR->shown(),
                                     txtLitrefNR->shown(),          txtCenafNR->shown()};
    const FuellingEntry::Outcome outcome = FuellingEntry::check(
        texts, m, m.Vozidlo, ex.Editovanie, ex.Edit_index, m_clock.today(), m_state.messages);
    // Only litres computed from the price of one litre are new; litres left alone stay as shown.
    if (outcome.litresText != texts.litres)
        txtLitrefNR->setProgramText(outcome.litresText);
    // The mode is applied before the refusal is tested, so that the label and the combo match the
    // litres text the check has returned, even when the user has to correct something.
    setMode(outcome.mode);
    if (outcome.refusal) {
        showRefusal(this, m_prompter, *outcome.refusal);
        return;
    }
    // The order matters: the record is stored first, then flagged, then the dialog closes. A
    // refused or cancelled entry leaves Zaznam_OK as it was, and this class does not reset it, so
    // the caller must do so before the show.
    FuellingEntry::store(m, m.Vozidlo, outcome.record, ex.Editovanie, ex.Edit_index);
    ex.Zaznam_OK = true;
    accept();
}

void TformNewRecord::cmdPrepocetfNRClick()
{
    panelOCrFuellingfNR->open(m_state.settings.Jazyk);
}

// Closes the panel before moving the focus to a field of the page. A name that matches no field
// leaves the focus alone.
void TformNewRecord::closePanel(const char *focus)
{
    panelOCrFuellingfNR->close();
    if (EntryField *f = field(focus))
        f->setFocus();
}

// A refusal leaves the panel open with its texts, ready for correction. Otherwise the litres text,
// the mode and the price go to the page together, since the litres text can be read correctly only
// with the mode it was converted for.
void TformNewRecord::cmdOKpOCFfNRClick()
{
    const FuellingEntry::Conversion c =
        FuellingEntry::convert(txtLitrepOCFfNR->trimmedText(), txtCenapOCFfNR->trimmedText(),
                               panelOCrFuellingfNR->rateField()->trimmedText(),
                               comboLitrepOCFfNR->currentIndex(), m_state.messages);
    if (c.refusal) {
        showRefusal(this, m_prompter, *c.refusal);
        return;
    }
    txtLitrefNR->setProgramText(c.litresText);
    setMode(c.mode);
    txtCenafNR->setProgramText(c.priceText);
    closePanel("txtCenafNR");
}

// Leaves the page's values untouched and returns to the litres field, whereas the panel's OK goes
// on to the price.
void TformNewRecord::cmdZrusitpOCFfNRClick()
{
    closePanel("txtLitrefNR");
}

// accept() and reject() both end here, so the panel is closed whichever way the dialog finishes.
void TformNewRecord::done(int result)
{
    panelOCrFuellingfNR->close();
    QDialog::done(result);
}
