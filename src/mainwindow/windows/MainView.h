#pragma once

#include "archive/ArchiveModel.h"

#include <QList>

class FlatButton;
class FuelTableModel;
class QHBoxLayout;
class MessageTable;
class PictureLabel;
class QAction;
class QComboBox;
class QLabel;
class QMainWindow;
class QTableView;
class QWidget;

// The components of the main window below its toolbars: the vehicle chooser, the fuelling
// table, the counts, the place of the graph, the consumption and clipboard boxes, the protection
// icons, the scale buttons, the status line and the intro panel; and what they show of the archive.
class MainView {
public:
    // Builds them into the window; a click on a protection icon runs `protection`.
    MainView(QMainWindow &window, const ArchiveModel &model, QAction *protection);
    // The components go with the view: the table's rows are read from the view.
    ~MainView();
    MainView(const MainView &) = delete;
    MainView &operator=(const MainView &) = delete;

    // The current vehicle: its fuellings in their standard order, their count, the chooser and
    // the consumption labels of its odometer unit.
    void showVehicle();
    // The table shows the column-sorted copy while there is one, else the current vehicle's
    // fuellings; call after either changed its length or order.
    void showFuellings();
    // The column-sorted copy, sorted by the column in the direction; its title carries the mark.
    void showSortedBy(int column, bool descending);
    // The header's mark as the table stands: on the sorted column, none in the standard order.
    void showSortMark();
    // Selects the row and scrolls it into view.
    void showRow(int row);
    void showCount(int fuellings);
    // No archive: empty table, chooser and clipboard marks, and the figures inaccessible.
    void clear(const MessageTable &messages);
    // A clipboard box filled: its mark, and the hint of what it holds.
    void showClipboardMark(QLabel *box, const QString &mark, const QString &hint);
    // Both clipboard boxes empty.
    void clearClipboardMarks();
    // The texts of the view that hold a word of the language in force: the clipboard marks of
    // filled boxes, the status word and the inaccessible figures.
    void translate(const QString &jazyk, const MessageTable &messages);
    void showProtectionIcons(bool visible);
    // A box of the status area, placed after the boxes there, below the graph.
    void addStatusBox(QWidget *box);
    // The row of the table that is selected, or -1.
    int selectedRow() const;

    // The fuellings as the table shows them while it is sorted by a column; empty otherwise.
    QList<FuelRecord> Zoradovacie_Pole_Z;

    QComboBox *comboCars = nullptr;
    QTableView *listTabulka = nullptr;
    FuelTableModel *fuelTable = nullptr;
    QLabel *lblZaznamyPocet = nullptr;
    QLabel *stInfo = nullptr;
    QLabel *stSpotreba = nullptr;
    QLabel *stKolisanie = nullptr;
    QLabel *lblKolisanie = nullptr;
    QLabel *stMPG = nullptr;
    QLabel *lblMPG = nullptr;
    QLabel *stZaznamyM = nullptr;
    QLabel *stNakladyM = nullptr;
    PictureLabel *imProtectionA = nullptr;
    PictureLabel *imProtectionP = nullptr;
    QWidget *panelUvod = nullptr;
    // The place of the main graph at its normal height, and the boxes a taller graph covers.
    QWidget *graphPlace = nullptr;
    QWidget *boxSpotreba = nullptr;
    QWidget *boxMemory = nullptr;
    FlatButton *cmdLogDown = nullptr;
    FlatButton *cmdLogUp = nullptr;

private:
    const ArchiveModel &m_model;
    QWidget *m_central = nullptr;
    QHBoxLayout *m_status = nullptr; // the boxes below the graph
    QWidget *m_protectionIcons = nullptr;
    int m_sortColumn = 0;
    Qt::SortOrder m_sortOrder = Qt::DescendingOrder;
};
