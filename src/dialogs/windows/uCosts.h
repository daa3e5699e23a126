#pragma once

#include "archive/ArchiveModel.h"
#include "dialogs/CostList.h"

#include <QDialog>

#include <optional>

class CostTableModel;
class FlatButton;
class MainWindowServices;
class Prompter;
class QLabel;
class QTableView;
class TformNewCosts;
struct ProgramState;

// The cost list of the current vehicle: count and sum, sort by column, and new, edit, delete,
// copy and paste of costs.
class TformCosts : public QDialog {
    Q_OBJECT
public:
    TformCosts(ProgramState &state, Prompter &prompter, MainWindowServices &main,
               TformNewCosts &newCosts, QWidget *parent = nullptr);
    // The list reads the sorted costs.
    ~TformCosts() override;

    // The vehicle's costs in the model order, the table with them.
    void zoradenie_nakladov();
    // The main window showed the current vehicle again: the model order, unsorted.
    void refreshList();
    // The program reset: nothing to paste, the table in the model order.
    void programReset();
    // Nothing copied before may be pasted; the cost box keeps what it holds.
    void disablePaste();
    void setCurrencyTitle(const QString &symbol);

    void cmdNewfCClick();
    void cmdEditfCClick();
    void cmdDeletefCClick();
    void cmdCopyfCClick();
    void cmdPastefCClick();
    void listCostsColumnClick(int column);
    void listCostsDblClick();

    QTableView *list() const { return listCosts; }
    int selectedRow() const;
    void selectRow(int row);

    // The costs as the table shows them while it is sorted by a column; empty otherwise.
    QList<all_naklady> Zoradovacie_Pole_N;
    const CostList::SortFlags &sortFlags() const { return m_sortFlags; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<all_naklady> *costs() const;
    // The cost the selected row shows, or -1.
    int selectedCost() const;
    // The table rewritten, with its count and sum.
    void showCosts();
    // The sort mark over a column; the model order puts it over the date, newest first.
    void showSortMark(int column, bool descending);
    void showModelOrder();
    // Sorts the costs into their order and selects the one just stored (a copy: the sort moves
    // the costs).
    void showSorted(all_naklady stored);
    // Shows the cost dialog for a new cost (editIndex -1) or an edited one.
    bool runDialog(const QString &title, QDate day, std::optional<double> price,
                   const QString &text, int editIndex);

    ProgramState &m_state;
    Prompter &m_prompter;
    MainWindowServices &m_main;
    TformNewCosts &m_newCosts;
    QTableView *listCosts = nullptr;
    CostTableModel *m_rows = nullptr;
    QLabel *stCarfC = nullptr;
    QLabel *lblCostsCountfC = nullptr;
    QLabel *lblSumfC = nullptr;
    FlatButton *cmdPastefC = nullptr;
    std::optional<all_naklady> CostClipboard;
    CostList::SortFlags m_sortFlags;
    int m_markColumn = CostList::Date;
    bool m_markDescending = true;
};
