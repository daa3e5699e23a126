/*
 * Builds the window that takes an exchange rate and either converts the whole archive or hands the
 * rate to a waiting import. Each showing runs FormShow, which fills the texts from the model and
 * picks the face by Menime_menu_autu: the archive's controls, or the rate panel laid over them.
 * Each face has its own Apply handler; both keep the window open when the entry is refused and
 * accept it otherwise. Accept, Cancel and Escape all end in done, which brings the archive's
 * controls back for the next showing.
 */
#include "dialogs/windows/uModificationCurr.h"

#include "dialogs/AmountConversion.h"
#include "dialogs/CurrencyChange.h"
#include "state/widgets/Fields.h"
#include "state/MainWindowServices.h"
#include "state/ProgramState.h"
#include "platform/widgets/ClickableImage.h"
#include "platform/widgets/FlatButton.h"
#include "platform/Pictures.h"
#include "platform/widgets/Prompter.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The gap in pixels between the window's edge and the import panel. resizeEvent and showEvent both
// count on it; with different values the panel could get less room than its texts need.
constexpr int kPanelMargin = 5;

// The minimum width keeps the sunken frame from shrinking around a short or still empty symbol.
QLabel *symbolLabel(const char *name, QWidget *parent)
{
    auto *l = plainLabel(name, parent);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setMinimumWidth(60);
    return l;
}

// What rateBox built, for the dialog to fill and connect. The widgets belong to their Qt parents,
// so the struct itself may go out of scope; the caller still has to put the box into a layout.
struct RateBox {
    QGroupBox *box;
    QLabel *from;
    EntryField *rate;
    QLabel *to;
    QLabel *help;
    QToolButton *calculator;
};

// The rate between its two labels, the help line and the calculator's picture.
RateBox rateBox(const char *box, const char *from, const char *rate, const char *to,
                const char *help, const char *calculator, QWidget *parent)
{
    RateBox r;
    r.box = named(new QGroupBox(parent), box);
    auto *column = new QVBoxLayout(r.box);
    auto *rateRow = new QHBoxLayout;
    r.from = plainLabel(from, r.box);
    rateRow->addWidget(r.from);
    r.rate = named(new EntryField(Fields::Kind::Decimal, 7, r.box), rate);
    rateRow->addWidget(r.rate);
    r.to = plainLabel(to, r.box);
    rateRow->addWidget(r.to);
    rateRow->addStretch();
    column->addLayout(rateRow);
    auto *helpRow = new QHBoxLayout;
    r.help = plainLabel(help, r.box);
    // The stretch gives the help text the spare width and keeps the picture at the right edge.
    helpRow->addWidget(r.help, 1);
    r.calculator = clickableImage(calculator, picture("calculator"), r.box);
    helpRow->addWidget(r.calculator);
    column->addLayout(helpRow);
    return r;
}

// The row has no parent until the caller adds it to a column, which then owns it.
QHBoxLayout *buttonRow(FlatButton *apply, FlatButton *cancel)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(apply);
    row->addWidget(cancel);
    return row;
}

} // namespace

TformModificationCurr::TformModificationCurr(ProgramState &state, Prompter &prompter,
                                             MainWindowServices &main, QWidget *parent)
    : QDialog(parent), m_state(state), m_prompter(prompter), m_main(main)
{
    setObjectName(QStringLiteral("formModificationCurr"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    auto *window = new QVBoxLayout(this);
    // Behind the import's rate panel the archive's controls are hidden, so that none of them
    // takes the focus there; the window keeps their room.
    m_archivePart = new QWidget(this);
    QSizePolicy keepRoom = m_archivePart->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    m_archivePart->setSizePolicy(keepRoom);
    window->addWidget(m_archivePart);
    auto *column = new QVBoxLayout(m_archivePart);
    column->setContentsMargins(0, 0, 0, 0);
    auto *grid = new QGridLayout;
    grid->addWidget(named(new QLabel(m_archivePart), "lblActualCfMC"), 0, 0);
    stActualCfMC = symbolLabel("stActualCfMC", m_archivePart);
    grid->addWidget(stActualCfMC, 0, 1, Qt::AlignLeft);
    grid->addWidget(named(new QLabel(m_archivePart), "lblNewCfMC"), 1, 0);
    comboNewCfMC = named(new QComboBox(m_archivePart), "comboNewCfMC");
    // The items follow the order of archiveCurrencies(), because chosenSymbol looks the symbol up
    // in that table by the list's index. Sorting or filtering the list alone would pair items with
    // wrong symbols.
    for (const ArchiveCurrency &c : archiveCurrencies())
        comboNewCfMC->addItem(QString::fromUtf8(c.item));
    comboNewCfMC->setCurrentIndex(0);
    grid->addWidget(comboNewCfMC, 1, 1, Qt::AlignLeft);
    grid->setColumnStretch(2, 1);
    column->addLayout(grid);
    const RateBox archive = rateBox("boxConversionfMC", "lblFromfMC", "txtSumfMC", "lblTofMC",
                                    "lblHelpfMC", "picCalculatorfMC", m_archivePart);
    lblFromfMC = archive.from;
    txtSumfMC = archive.rate;
    lblTofMC = archive.to;
    lblHelpfMC = archive.help;
    column->addWidget(archive.box);
    auto *apply = named(new FlatButton(m_archivePart), "cmdApplyfMC");
    auto *cancel = named(new FlatButton(m_archivePart), "cmdCancelfMC");
    column->addLayout(buttonRow(apply, cancel));
    txtSumfMC->setNext(apply);

    // The import's rate panel lies over the whole window.
    panelCarCurrfMC = named(new QFrame(this), "panelCarCurrfMC");
    panelCarCurrfMC->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panelCarCurrfMC->setAutoFillBackground(true);
    auto *panelColumn = new QVBoxLayout(panelCarCurrfMC);
    auto *panelGrid = new QGridLayout;
    panelGrid->addWidget(named(new QLabel(panelCarCurrfMC), "lblCarCurrpCCfMC"), 0, 0);
    stCarCurrpCCfMC = symbolLabel("stCarCurrpCCfMC", panelCarCurrfMC);
    panelGrid->addWidget(stCarCurrpCCfMC, 0, 1, Qt::AlignLeft);
    panelGrid->addWidget(named(new QLabel(panelCarCurrfMC), "lblArchiveCurrpCCfMC"), 1, 0);
    stArchiveCurrpCCfMC = symbolLabel("stArchiveCurrpCCfMC", panelCarCurrfMC);
    panelGrid->addWidget(stArchiveCurrpCCfMC, 1, 1, Qt::AlignLeft);
    panelGrid->setColumnStretch(2, 1);
    panelColumn->addLayout(panelGrid);
    const RateBox import = rateBox("boxRatepCCfMC", "lblFrompCCfMC", "txtSumpCCfMC", "lblTopCCfMC",
                                   "lblHelppCCfMC", "picCalculatorpCCfMC", panelCarCurrfMC);
    lblFrompCCfMC = import.from;
    txtSumpCCfMC = import.rate;
    lblTopCCfMC = import.to;
    lblHelppCCfMC = import.help;
    panelColumn->addWidget(import.box);
    auto *applyImport = named(new FlatButton(panelCarCurrfMC), "cmdApplypCCfMC");
    auto *cancelImport = named(new FlatButton(panelCarCurrfMC), "cmdCancelpCCfMC");
    panelColumn->addLayout(buttonRow(applyImport, cancelImport));
    txtSumpCCfMC->setNext(applyImport);
    // Without an explicit hide the panel would appear together with the window.
    panelCarCurrfMC->hide();

    // Fires on changes by the program too, but the constructor's own choice of index 0 came before
    // this connection. FormShow therefore writes the same two texts itself.
    connect(comboNewCfMC, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        lblFromfMC->setText(QStringLiteral("1 ") + chosenSymbol() + QStringLiteral(" ="));
        lblHelpfMC->setText(AmountConversion::helpText(m_state.model.Mena, chosenSymbol()));
    });
    // Unlike currentIndexChanged, this comes only from the user's choice, so a change by the
    // program does not move the focus.
    connect(comboNewCfMC, qOverload<int>(&QComboBox::activated), this,
            &TformModificationCurr::comboNewCfMCChange);
    connect(apply, &QPushButton::clicked, this, &TformModificationCurr::cmdApplyfMCClick);
    connect(applyImport, &QPushButton::clicked, this, &TformModificationCurr::cmdApplypCCfMCClick);
    // Cancelling the import panel changes neither ImportRate nor Menime_menu_autu, so the flag is
    // still set afterwards.
    for (FlatButton *b : {cancel, cancelImport})
        connect(b, &QPushButton::clicked, this, &QDialog::reject);
    for (QToolButton *picture : {archive.calculator, import.calculator})
        connect(picture, &QToolButton::clicked, this,
                [this] { m_main.runCommand(Command::mCalculator); });
}

// An empty choice has index -1; it is raised to 0 and gives the first currency, since -1 cast to
// size_t would index far outside the table. The table must hold at least one currency.
QString TformModificationCurr::chosenSymbol() const
{
    return *archiveCurrencies()[std::size_t(std::max(0, comboNewCfMC->currentIndex()))].symbol;
}

void TformModificationCurr::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The panel is in no layout, so it has to be placed by hand at each resize. A window of 400 by
    // 300 gives it 390 by 290 at (5, 5).
    panelCarCurrfMC->setGeometry(
        rect().adjusted(kPanelMargin, kPanelMargin, -kPanelMargin, -kPanelMargin));
}

// FormShow has to run before the measuring, as the size hints depend on the texts it sets.
void TformModificationCurr::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
    // The panel covers the window, whichever of the two needs the more room for its texts.
    const QSize margins(2 * kPanelMargin, 2 * kPanelMargin);
    // The larger width and the larger height are taken separately. With a layout hint of 300 by
    // 200 and a panel hint of 320 by 150, the panel needs 330 by 160 and the window becomes 330 by
    // 200.
    setFixedSize(layout()->sizeHint().expandedTo(panelCarCurrfMC->sizeHint() + margins));
}

// Prepares both faces from the model. Old rates are cleared, but the currency list keeps its last
// choice, which is why the texts are built from chosenSymbol and not from the first item.
void TformModificationCurr::FormShow()
{
    const ArchiveModel &m = m_state.model;
    stActualCfMC->setText(m.Mena);
    txtSumfMC->clear();
    txtSumpCCfMC->clear();
    // The rate is the price of one unit of the new currency in the present one: with an archive in
    // A and B chosen, the row reads "1 B = [rate] A".
    lblFromfMC->setText(QStringLiteral("1 ") + chosenSymbol() + QStringLiteral(" ="));
    lblTofMC->setText(m.Mena);
    lblHelpfMC->setText(AmountConversion::helpText(m.Mena, chosenSymbol()));
    txtSumfMC->setFocus();
    if (!m.Menime_menu_autu) {
        panelCarCurrfMC->hide();
        return;
    }
    stCarCurrpCCfMC->setText(m.Mena_importu);
    stArchiveCurrpCCfMC->setText(m.Mena);
    // Here the archive's currency is the single unit: with an archive in A and an import in B, the
    // row reads "1 A = [rate] B". As above, helpText gets the currency on the right first.
    lblFrompCCfMC->setText(QStringLiteral("1 ") + m.Mena + QStringLiteral(" ="));
    lblTopCCfMC->setText(m.Mena_importu);
    lblHelppCCfMC->setText(AmountConversion::helpText(m.Mena_importu, m.Mena));
    panelCarCurrfMC->show();
    panelCarCurrfMC->raise();
    m_archivePart->hide();
    // Takes over the focus given to the archive's rate field above.
    txtSumpCCfMC->setFocus();
}

void TformModificationCurr::comboNewCfMCChange()
{
    txtSumfMC->setFocus();
}

// Converts the archive by the typed rate. The redraw, the modified mark and the message come only
// after the change went through, and the message quotes Mena as it stands then.
void TformModificationCurr::cmdApplyfMCClick()
{
    ArchiveModel &m = m_state.model;
    if (const std::optional<Fields::Refusal> refusal = CurrencyChange::changeArchiveCurrency(
            m, txtSumfMC->trimmedText(), chosenSymbol(), m_state.messages)) {
        showRefusal(this, m_prompter, *refusal);
        return;
    }
    m_main.zobrazenie_archivu();
    m.MarkArchiveModified();
    m_prompter.information(this, m_state.messages["Msg_CurrencyChanged"] + u'"' + m.Mena + u'"');
    m_main.disablePaste();
    accept();
}

// Only checks and hands over the rate; the archive's amounts are not touched here. A refusal
// leaves the flag set and the panel open for another try.
void TformModificationCurr::cmdApplypCCfMCClick()
{
    const CurrencyChange::Rate rate = CurrencyChange::rate(
        txtSumpCCfMC->trimmedText(), QStringLiteral("txtSumpCCfMC"), m_state.messages);
    if (rate.refusal) {
        showRefusal(this, m_prompter, *rate.refusal);
        return;
    }
    m_state.model.ImportRate = rate.value;
    // With the flag cleared, the next showing offers the archive's conversion again.
    m_state.model.Menime_menu_autu = false;
    accept();
}

// FormShow hides the archive's controls for an import but never shows them, so without this they
// would stay hidden at the next ordinary showing.
void TformModificationCurr::done(int result)
{
    m_archivePart->show();
    QDialog::done(result);
}
