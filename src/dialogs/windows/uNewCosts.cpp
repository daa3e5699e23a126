/*
 * Runs the dialog for one cost of the current vehicle: description, date and price, with a panel
 * that converts a price from another currency. The caller fills it through prepare before showing
 * it; showEvent resets only the conversion panel. OK settles the date and trims the description,
 * then CostEntry checks the entry and stores it under the vehicle in Vozidlo, as a new or an
 * edited cost by the shared exchange. Zaznam_OK there reports the success.
 */
#include "dialogs/windows/uNewCosts.h"

#include "archive/DataFormats.h"
#include "archive/uZu_Universal_Unit.h"
#include "dialogs/AmountConversion.h"
#include "dialogs/CostEntry.h"
#include "dialogs/windows/AmountConversionPanel.h"
#include "platform/Clock.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/Prompter.h"
#include "state/ProgramState.h"
#include "state/widgets/EntryButtons.h"
#include "state/widgets/Fields.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

TformNewCosts::TformNewCosts(ProgramState &state, Prompter &prompter, const Clock &clock,
                             QWidget *parent)
    : QDialog(parent), m_state(state), m_prompter(prompter), m_clock(clock)
{
    setObjectName(QStringLiteral("formNewCosts"));
    auto *column = new QVBoxLayout(this);

    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    comboPopisfNN = named(new QComboBox(page), "comboPopisfNN");
    comboPopisfNN->setEditable(true);
    // The typed description is the entry; it never joins the choices on its own.
    comboPopisfNN->setInsertPolicy(QComboBox::NoInsert);
    // Replaces the list's own editor, so that the description follows the same entry rules as the
    // other fields, with a limit of 40. The list owns it from here on.
    comboPopisfNN->setLineEdit(new EntryField(Fields::Kind::Text, 40, comboPopisfNN));
    comboPopisfNN->setMinimumWidth(290);
    comboPopisfNN->installEventFilter(this);
    // Must follow setLineEdit, which discards the earlier editor along with any filter on it. Both
    // the list and its editor are watched, as a key press can arrive at either.
    comboPopisfNN->lineEdit()->installEventFilter(this);
    txtDatumfNN = named(new DateField(page), "txtDatumfNN");
    txtDatumfNN->setServices(m_prompter, m_state.messages, m_clock);
    // The day comes from the given clock, the same one cmdOKfNNClick checks against.
    txtDatumfNN->setDate(m_clock.today());
    txtCenafNN = named(new EntryField(Fields::Kind::Decimal, 9, page), "txtCenafNN");
    lblSkfNN = plainLabel("lblSkfNN", page);
    grid->addWidget(named(new QLabel(page), "lblPopisfNN"), 0, 0);
    grid->addWidget(comboPopisfNN, 0, 1, 1, 2);
    grid->addWidget(named(new QLabel(page), "lblDatumfNN"), 1, 0);
    grid->addWidget(txtDatumfNN, 1, 1);
    grid->addWidget(named(new QLabel(page), "lblCenafNN"), 2, 0);
    grid->addWidget(txtCenafNN, 2, 1);
    grid->addWidget(lblSkfNN, 2, 2);
    auto *convert = named(new FlatButton(page), "cmdPrepocetfNN");
    grid->addWidget(convert, 3, 0, 1, 3);
    auto *buttons = new QHBoxLayout;
    auto *ok = named(new FlatButton(QStringLiteral("OK"), page), "cmdOKfNN");
    auto *cancel = named(new FlatButton(page), "cmdCancelfNN");
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 4, 0, 1, 3);
    column->addWidget(page);

    panelOCrCostfNN = new AmountConversionPanel(
        {"panelOCrCostfNN", "stInfopOCFfNN", "boxConversionfNN", "lblFromfNN", "txtSumfNN",
         "lblTofNN", "lblHelpfNN", "picCalculatorfNN", "cmdOKpOCCfNN", "cmdCancelpOCCfNN"},
        this, page);
    auto *priceRow = new QHBoxLayout(panelOCrCostfNN->fieldsArea());
    priceRow->addWidget(named(new QLabel(panelOCrCostfNN), "lblCenapOCCfNN"));
    txtCenapOCCfNN =
        named(new EntryField(Fields::Kind::Decimal, 9, panelOCrCostfNN), "txtCenapOCCfNN");
    priceRow->addWidget(txtCenapOCCfNN);
    priceRow->addWidget(named(new QLabel(QStringLiteral("??"), panelOCrCostfNN), "lblSkpOCCfNN"));
    column->addWidget(panelOCrCostfNN);

    // The step from the description to the date is missing here because eventFilter makes it.
    txtDatumfNN->setNext(txtCenafNN);
    txtCenafNN->setNext(ok);
    panelOCrCostfNN->rateField()->setNext(txtCenapOCCfNN);
    // Found by the object name passed to the panel above; the two spellings must agree.
    auto *panelOk = panelOCrCostfNN->findChild<QWidget *>(QStringLiteral("cmdOKpOCCfNN"));
    txtCenapOCCfNN->setNext(panelOk);
    // Tab follows the Enter order; the amount was added after the panel's buttons.
    setTabOrder(panelOCrCostfNN->rateField(), txtCenapOCCfNN);
    setTabOrder(txtCenapOCCfNN, panelOk);
    keepOneSizeAndPlace(this);

    goesOn(ok, {txtDatumfNN}, [this] { cmdOKfNNClick(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The panel hides the date: what was typed is read before it opens.
    goesOn(convert, {txtDatumfNN}, [this] { cmdPrepocetfNNClick(); });
    connect(panelOCrCostfNN, &AmountConversionPanel::okClicked, this,
            &TformNewCosts::cmdOKpOCCfNNClick);
    connect(panelOCrCostfNN, &AmountConversionPanel::cancelClicked, this,
            &TformNewCosts::cmdCancelpOCCfNNClick);
}

// Null when no entry field has that name.
EntryField *TformNewCosts::field(const char *name) const
{
    return findChild<EntryField *>(QString::fromLatin1(name));
}

void TformNewCosts::setCurrencyLabel(const QString &symbol)
{
    lblSkfNN->setText(symbol);
}

// Sets all three entries, for a new cost as well as an edited one. Without a price the field is
// left empty, not zero.
void TformNewCosts::prepare(QDate day, std::optional<double> price, const QStringList &descriptions,
                            const QString &description)
{
    txtDatumfNN->setDate(day);
    // The price is shown whole, as a change of the archive currency may have left it.
    if (price)
        txtCenafNN->setStoredValue({DataFormats::formatNumber(*price), *price});
    else
        txtCenafNN->clear();
    comboPopisfNN->clear();
    comboPopisfNN->addItems(descriptions);
    // Must come last: adding items to an emptied list selects the first one and puts its text into
    // the editor. Without this line a new cost would start with the first description.
    setProgramEditText(comboPopisfNN, description);
}

// The conversion's entries are cleared here, once per showing, and not when the panel opens. The
// archive's currency is read anew each time.
void TformNewCosts::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    panelOCrCostfNN->close();
    panelOCrCostfNN->rateField()->clear();
    txtCenapOCCfNN->clear();
    panelOCrCostfNN->setCurrency(m_state.model.Mena);
    comboPopisfNN->setFocus();
}

bool TformNewCosts::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the description moves on only once it holds more than blanks.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (!Trim(comboPopisfNN->currentText()).isEmpty())
                txtDatumfNN->setFocus();
            // Enter is used up even when the description is blank; passed on, it could press the
            // dialog's default button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Reads the entries, has them checked and stores the cost. Each return before the store leaves the
// dialog open and the model's costs as they were.
void TformNewCosts::cmdOKfNNClick()
{
    // The date goes first, since date() below is to give the day just typed and not an earlier
    // one.
    if (!txtDatumfNN->acceptTyped())
        return;
    const QString description = Trim(comboPopisfNN->currentText());
    // Puts the trimmed text back, so that the field shows what is checked and stored: "  Oil
    // change " becomes "Oil change".
    if (description != comboPopisfNN->currentText())
        comboPopisfNN->setEditText(description);
    const CostEntry::Outcome outcome = CostEntry::check(
        {description, txtDatumfNN->date(), txtCenafNN->trimmedText(), txtCenafNN->shown()},
        m_clock.today(), m_state.messages);
    if (outcome.refusal) {
        showRefusal(this, m_prompter, *outcome.refusal);
        return;
    }
    ArchiveModel &m = m_state.model;
    DialogExchange &ex = m_state.exchange;
    // Editovanie and Edit_index must still be those the caller set for this showing.
    CostEntry::store(m, m.Vozidlo, outcome.cost, ex.Editovanie, ex.Edit_index);
    // Tells the caller that a cost was stored; no other path in this dialog touches it.
    ex.Zaznam_OK = true;
    accept();
}

// Leaves the amount and the rate alone, so a conversion that was cancelled can be taken up again
// within the same showing.
void TformNewCosts::cmdPrepocetfNNClick()
{
    panelOCrCostfNN->open(m_state.settings.Jazyk);
}

// The price field can take the focus only once the panel no longer hides it.
void TformNewCosts::closePanel()
{
    panelOCrCostfNN->close();
    txtCenafNN->setFocus();
}

// The rate and the foreign price are checked together. A refusal keeps the panel open; a good
// result overwrites the price, but the cost itself is stored only by the dialog's OK.
void TformNewCosts::cmdOKpOCCfNNClick()
{
    const AmountConversion::Result r = AmountConversion::convertCost(
        txtCenapOCCfNN->trimmedText(), panelOCrCostfNN->rateField()->trimmedText(),
        m_state.messages);
    if (r.refusal) {
        showRefusal(this, m_prompter, *r.refusal);
        return;
    }
    txtCenafNN->setProgramText(r.text);
    closePanel();
}

void TformNewCosts::cmdCancelpOCCfNNClick()
{
    closePanel();
}

// Closes the panel on every way out, Escape included.
void TformNewCosts::done(int result)
{
    panelOCrCostfNN->close();
    QDialog::done(result);
}
