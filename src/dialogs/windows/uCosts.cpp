/*
 * Shows the costs of the current vehicle and carries out the commands on them. The costs
 * themselves live in the model, one list for each vehicle; a click on a column fills
 * Zoradovacie_Pole_N with a sorted copy, and the table shows that copy as long as it is not empty.
 * Commands therefore turn the selected row into an index of the model's list before they touch a
 * cost. Storing a cost sorts the model's list again and drops the copy, while a deletion takes the
 * cost out of both. The cost dialog reports back through the shared exchange.
 */
#include "dialogs/windows/uCosts.h"

#include "archive/DataFormats.h"
#include "dialogs/CostTableModel.h"
#include "dialogs/windows/uNewCosts.h"
#include "localisation/LanguageTables.h"
#include "platform/Clock.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/Prompter.h"
#include "platform/widgets/RowList.h"
#include "state/MainWindowServices.h"
#include "state/ProgramState.h"
#include "state/widgets/Fields.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

TformCosts::TformCosts(ProgramState &state, Prompter &prompter, MainWindowServices &main,
                       TformNewCosts &newCosts, QWidget *parent)
    : QDialog(parent), m_state(state), m_prompter(prompter), m_main(main), m_newCosts(newCosts)
{
    setObjectName(QStringLiteral("formCosts"));
    setFixedSize(640, 381);
    auto *column = new QVBoxLayout(this);

    stCarfC = plainLabel("stCarfC", this);
    column->addWidget(stCarfC);

    listCosts = named(new QTableView(this), "listCosts");
    // The rows come through a function and not a fixed pointer, so the choice between the sorted
    // copy and the model's list follows the state at each call. It gives null when there is no
    // current vehicle.
    m_rows = new CostTableModel(
        [this]() -> const QList<all_naklady> * {
            return Zoradovacie_Pole_N.isEmpty() ? costs() : &Zoradovacie_Pole_N;
        },
        [this] { return m_state.model.vehicleKey(m_state.model.Vozidlo); }, listCosts);
    listCosts->setModel(m_rows);
    makeRowList(listCosts);
    QHeaderView *header = listCosts->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    // The header's own sort indicator is the sort mark; it carries the mark's name, so the
    // mark's hint reaches it.
    header->setObjectName(QStringLiteral("imSipka_A_N"));
    header->setSortIndicatorShown(true);
    listCosts->setColumnWidth(CostList::Date, 85);
    listCosts->setColumnWidth(CostList::Price, 105);
    // The description takes the rest of the table's width, at least 400.
    header->setMinimumSectionSize(85);
    header->setSectionResizeMode(CostList::Description, QHeaderView::Stretch);
    listCosts->installEventFilter(this);
    column->addWidget(listCosts, 1);

    auto *counts = new QHBoxLayout;
    counts->addWidget(named(new QLabel(this), "lblCostsInfofC"));
    lblCostsCountfC = named(new QLabel(QStringLiteral("0"), this), "lblCostsCountfC");
    counts->addWidget(lblCostsCountfC);
    counts->addStretch();
    counts->addWidget(named(new QLabel(this), "lblSumInfofC"));
    lblSumfC = named(new QLabel(this), "lblSumfC");
    lblSumfC->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    counts->addWidget(lblSumfC);
    column->addLayout(counts);

    struct Button {
        const char *name;
        void (TformCosts::*click)();
    };
    // The entry without a method is the closing button: it is set apart by a stretch and connected
    // to accept().
    const Button buttons[] = {
        {"cmdNewfC", &TformCosts::cmdNewfCClick},       {"cmdEditfC", &TformCosts::cmdEditfCClick},
        {"cmdDeletefC", &TformCosts::cmdDeletefCClick}, {"cmdCopyfC", &TformCosts::cmdCopyfCClick},
        {"cmdPastefC", &TformCosts::cmdPastefCClick},   {"cmdClosefC", nullptr},
    };
    auto *row = new QHBoxLayout;
    for (const Button &b : buttons) {
        auto *button = named(new FlatButton(this), b.name);
        if (b.click) {
            connect(button, &QPushButton::clicked, this, b.click);
        } else {
            row->addStretch();
            connect(button, &QPushButton::clicked, this, &QDialog::accept);
        }
        row->addWidget(button);
    }
    column->addLayout(row);
    // The button was made in the loop above, so it is found again by the object name given there.
    // It stays disabled until a cost is copied.
    cmdPastefC = findChild<FlatButton *>(QStringLiteral("cmdPastefC"));
    cmdPastefC->setEnabled(false);

    connect(header, &QHeaderView::sectionClicked, this, &TformCosts::listCostsColumnClick);
    connect(listCosts, &QTableView::doubleClicked, this, [this] { listCostsDblClick(); });
    showSortMark(CostList::Date, true);
}

TformCosts::~TformCosts()
{
    // The table's model reads Zoradovacie_Pole_N through its function. Members are destroyed
    // before QWidget deletes the children, so the children have to go first.
    destroyParts(this);
}

// Points into the model, or is null when Vozidlo is no index of a vehicle; callers test for null
// or rely on a test made before.
QList<all_naklady> *TformCosts::costs() const
{
    ArchiveModel &m = m_state.model;
    return m.Vozidlo >= 0 && m.Vozidlo < m.vehicleCount() ? &m.Naklady[m.Vozidlo] : nullptr;
}

int TformCosts::selectedRow() const
{
    const QModelIndexList rows = listCosts->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void TformCosts::selectRow(int row)
{
    listCosts->selectRow(row);
}

// While the table is sorted by a column, its row is not the cost's place in the model: row 0 by
// price may be cost 3 of the list. Edit, delete, copy and the information box need the latter.
int TformCosts::selectedCost() const
{
    const int row = selectedRow();
    const QList<all_naklady> *list = costs();
    if (row < 0 || !list)
        return -1;
    return CostList::modelIndex(*list, Zoradovacie_Pole_N, row);
}

void TformCosts::showSortMark(int column, bool descending)
{
    // Kept so that a click that sorts nothing can put the mark back.
    m_markColumn = column;
    m_markDescending = descending;
    listCosts->horizontalHeader()->setSortIndicator(column, descending ? Qt::DescendingOrder
                                                                       : Qt::AscendingOrder);
}

void TformCosts::showModelOrder()
{
    showSortMark(CostList::Date, true);
    // Emptied before the table is refreshed, since a copy that still held costs would be shown
    // instead of the model's list.
    Zoradovacie_Pole_N.clear();
    showCosts();
}

void TformCosts::showCosts()
{
    m_rows->refresh();
    lblCostsCountfC->setText(QString::number(m_rows->rowCount()));
    // The sum comes from the model's list even when the table shows the sorted copy, as the order
    // does not matter to it. Without a vehicle an empty list is summed.
    const QList<all_naklady> *list = costs();
    lblSumfC->setText(CostList::sumText(list ? *list : QList<all_naklady>()));
}

void TformCosts::zoradenie_nakladov()
{
    // Sorts the model's own list in place, so an index taken before this call may point to another
    // cost afterwards.
    if (QList<all_naklady> *list = costs())
        CostList::sortByDay(*list);
    showModelOrder();
}

// Needs a current vehicle. The sorted copy is empty after the sort, so the index found in the
// model's list is also the row in the table.
void TformCosts::showSorted(all_naklady stored)
{
    zoradenie_nakladov();
    // A new cost stands after the costs equal to it, as the sort keeps the order of a day.
    selectListRow(listCosts, int(costs()->lastIndexOf(stored)));
}

void TformCosts::refreshList()
{
    showModelOrder();
}

void TformCosts::programReset()
{
    disablePaste();
    showModelOrder();
}

void TformCosts::disablePaste()
{
    cmdPastefC->setEnabled(false);
}

void TformCosts::setCurrencyTitle(const QString &symbol)
{
    m_rows->setHeaderData(2, Qt::Horizontal, m_state.messages.priceCaption(symbol));
}

void TformCosts::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    listCosts->setShowGrid(m_state.settings.GridTable);
    const ArchiveModel &m = m_state.model;
    stCarfC->setText(m.Vozidlo >= 0 ? vehicleTitle(m.Hlavicka[m.Vozidlo]) : QString());
    showCosts();
    listCosts->setFocus();
}

// Needs a current vehicle, as costs() is used without a test. The exchange is filled before
// exec(), and Zaznam_OK is cleared first so that a cancelled dialog gives false.
bool TformCosts::runDialog(const QString &title, QDate day, std::optional<double> price,
                           const QString &text, int editIndex)
{
    const QList<all_naklady> &list = *costs();
    m_newCosts.prepare(day, price, CostList::descriptionItems(list), text);
    m_newCosts.setWindowTitle(languageTable(m_state.settings.Jazyk).text(title));
    DialogExchange &ex = m_state.exchange;
    ex.Zaznam_OK = false;
    ex.Editovanie = editIndex >= 0;
    ex.Edit_index = editIndex;
    m_newCosts.exec();
    return ex.Zaznam_OK;
}

void TformCosts::cmdNewfCClick()
{
    const QList<all_naklady> *list = costs();
    if (!list) {
        listCosts->setFocus();
        return;
    }
    // The first cost is the newest in the model order; an empty list hands over an invalid date
    // instead.
    const QDate day = Fields::newEntryDate(list->isEmpty() ? QDate() : list->first().Date,
                                           m_state.settings.ShowLastDate, m_main.clock().today());
    if (runDialog(QStringLiteral("formCosts.NewCostTitle"), day, std::nullopt, QString(), -1)) {
        m_state.model.MarkArchiveModified();
        // The new cost is expected at the end of the list, so it is read there before the sort
        // moves it.
        showSorted(costs()->last());
    }
    listCosts->setFocus();
}

void TformCosts::cmdEditfCClick()
{
    const int m = selectedCost();
    if (m < 0) {
        listCosts->setFocus();
        return;
    }
    const all_naklady cost = (*costs())[m];
    if (runDialog(QStringLiteral("formCosts.EditCostTitle"), cost.Date, cost.Price,
                  cost.Description, m)) {
        m_state.model.MarkArchiveModified();
        // Read again at the same index, because the copy taken above holds the values from before
        // the edit. When the dialog is cancelled, a sort by column stays in force.
        showSorted((*costs())[m]);
    }
    m_state.exchange.Editovanie = false;
    showCosts();
    listCosts->setFocus();
}

void TformCosts::cmdDeletefCClick()
{
    // Both numbers are needed: m removes the cost from the model's list and r its twin from the
    // sorted copy. With row 0 showing cost 3, index 3 leaves the first and index 0 the second, and
    // the table keeps its sort.
    const int r = selectedRow();
    const int m = selectedCost();
    if (m < 0) {
        listCosts->setFocus();
        return;
    }
    ArchiveModel &model = m_state.model;
    QList<all_naklady> &list = *costs();
    if (!m_state.settings.DeletingFree &&
        m_prompter.ask(this, Prompter::Kind::Confirmation, Prompter::Buttons::YesNo,
                       CostList::deleteQuestion(list[m], model.Mena, m_state.messages)) !=
            Prompter::Answer::Yes) {
        listCosts->setFocus();
        return;
    }
    if (list.size() == 1) {
        list.clear();
        Zoradovacie_Pole_N.clear();
    } else {
        list.removeAt(m);
        if (!Zoradovacie_Pole_N.isEmpty())
            Zoradovacie_Pole_N.removeAt(r);
    }
    model.MarkArchiveModified();
    model.Hlavicka[model.Vozidlo].LastUpdate = DataFormats::wallClockNow();
    // Fewer than two costs have no order to show, and a click on a column would not sort them
    // either, so the mark returns to the date.
    if (list.size() < 2)
        showSortMark(CostList::Date, true);
    showCosts();
    selectListRow(listCosts, r);
    listCosts->setFocus();
}

void TformCosts::cmdCopyfCClick()
{
    const int m = selectedCost();
    if (m >= 0) {
        // A copy by value: editing or deleting the source later does not change what is pasted.
        CostClipboard = (*costs())[m];
        cmdPastefC->setEnabled(true);
        m_main.markCostClipboard(CostList::summary(*CostClipboard, m_state.model.Mena));
    }
    listCosts->setFocus();
}

void TformCosts::cmdPastefCClick()
{
    QList<all_naklady> *list = costs();
    if (CostClipboard && list) {
        ArchiveModel &model = m_state.model;
        // The cost goes to the vehicle current now, which need not be the one it was copied from.
        // The clipboard stays filled, so the same cost can be pasted again.
        list->append(*CostClipboard);
        model.Hlavicka[model.Vozidlo].LastUpdate = DataFormats::wallClockNow();
        model.MarkArchiveModified();
        showSorted(*CostClipboard);
    }
    listCosts->setFocus();
}

void TformCosts::listCostsColumnClick(int column)
{
    const QList<all_naklady> *list = costs();
    if (!list || list->size() < 2) {
        // The header moves its indicator on every click; a click that sorts nothing leaves
        // the mark where it was.
        showSortMark(m_markColumn, m_markDescending);
        return;
    }
    // Only the copy is sorted; the model's list keeps its order. The direction of the mark is read
    // from the flags after the sort.
    Zoradovacie_Pole_N = CostList::sortedByColumn(*list, column, m_sortFlags);
    showSortMark(column, m_sortFlags.descending[std::size_t(column)]);
    showCosts();
}

void TformCosts::listCostsDblClick()
{
    const int m = selectedCost();
    if (m < 0)
        return;
    m_prompter.information(
        this, CostList::costInfo(*costs(), m, m_state.model.Mena,
                                 m_rows->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
                                 m_state.messages));
}

// Returning true keeps a handled key from the table. Other keys, and all keys while UseHotkeys is
// off, go on to the base class.
bool TformCosts::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == listCosts && event->type() == QEvent::KeyPress && m_state.settings.UseHotkeys) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Insert:
        case Qt::Key_F7:
            cmdNewfCClick();
            return true;
        case Qt::Key_Delete:
        case Qt::Key_F8:
            cmdDeletefCClick();
            return true;
        case Qt::Key_F4:
            cmdEditfCClick();
            return true;
        case Qt::Key_F5:
            cmdCopyfCClick();
            return true;
        case Qt::Key_F6:
            // The key does not pass through the button, so its state has to be asked here:
            // disablePaste() disables the button but leaves the clipboard filled.
            if (cmdPastefC->isEnabled())
                cmdPastefCClick();
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}
