/*
 * Builds the widgets of the main window below its toolbars and fills them from the archive model,
 * which is read here and not changed. The table model fetches its rows through callbacks into this
 * view: the column-sorted copy Zoradovacie_Pole_Z wins while it holds rows, else the current
 * vehicle's list is shown. Whoever changes either list has to call showFuellings (or showVehicle,
 * showSortedBy or clear, which end up there) before the table and its sort mark agree with the
 * data. The sorting itself is done by the caller.
 */
#include "mainwindow/windows/MainView.h"

#include "localisation/LanguageSwitch.h"
#include "localisation/MessageTable.h"
#include "mainwindow/FuelTableModel.h"
#include "platform/Pictures.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/PictureLabel.h"
#include "platform/widgets/RowList.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTableView>
#include <QTextDocument>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// A label that runs an action when clicked, for the clickable pictures of the status area.
class ClickLabel : public PictureLabel {
public:
    // The action is borrowed, not owned, so it has to outlive the label.
    ClickLabel(const char *name, QAction *target, QWidget *parent)
        : PictureLabel(parent), m_target(target)
    {
        setObjectName(QString::fromLatin1(name));
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // A press that is dragged off the label and released outside runs nothing, as with an
        // ordinary button.
        if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
            m_target->trigger();
    }

private:
    QAction *m_target;
};

// A label whose hint shows its text as it is, markup and all: the hint may be the user's text.
class PlainHintLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip || toolTip().isEmpty())
            return QLabel::event(event);
        // Converting from plain text escapes the markup, so a hint holding "<b>" shows those three
        // characters; without it the tooltip would take such a text for rich text.
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(),
                           Qt::convertFromPlainText(toolTip(), Qt::WhiteSpaceNoWrap), this);
        // Reporting the event as handled keeps the default tooltip handling from running after
        // this one.
        return true;
    }
};

// Plain text keeps a content that looks like markup literal. Labels without a field in the view,
// such as lblDnesJe and stDatum, can be found again by this object name.
QLabel *namedLabel(const char *name, QWidget *parent, const QString &text = QString())
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A new box has neither text nor hint, and translate takes the missing hint as the sign of an
// empty box.
QLabel *clipboardBox(const char *name, QWidget *parent)
{
    auto *box = new PlainHintLabel(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setTextFormat(Qt::PlainText);
    return box;
}

} // namespace

MainView::MainView(QMainWindow &window, const ArchiveModel &model, QAction *protection)
    : m_model(model)
{
    auto *central = m_central = new QWidget(&window);
    auto *column = new QVBoxLayout(central);

    comboCars = new QComboBox(central);
    comboCars->setObjectName(QStringLiteral("comboCars"));
    column->addWidget(comboCars);

    listTabulka = new QTableView(central);
    listTabulka->setObjectName(QStringLiteral("listTabulka"));
    // Both callbacks hold `this` and read the view and the model at the time of the call, so a
    // change of vehicle needs no new table model, just a refresh.
    fuelTable = new FuelTableModel(
        [this]() -> const QList<FuelRecord> * {
            if (!Zoradovacie_Pole_Z.isEmpty())
                return &Zoradovacie_Pole_Z;
            const int v = m_model.Vozidlo;
            // With three vehicles the indices 0 to 2 give a list; -1 or 3 gives null, which stands
            // for no fuellings to show.
            return v >= 0 && v < m_model.vehicleCount() ? &m_model.TabArray[v] : nullptr;
        },
        [this] { return m_model.vehicleKey(m_model.Vozidlo); }, listTabulka);
    listTabulka->setModel(fuelTable);
    makeRowList(listTabulka);
    listTabulka->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The header's own sort indicator is the sort mark, and carries its hint and help.
    listTabulka->horizontalHeader()->setObjectName(QStringLiteral("imSipka_A"));
    // One width for each column by position; a column added to FuelTableModel needs its entry
    // here, since the loop runs to ColumnCount.
    const int widths[] = {85, 175, 105, 105, 105};
    for (int c = 0; c < FuelTableModel::ColumnCount; ++c)
        listTabulka->setColumnWidth(c, widths[c]);
    column->addWidget(listTabulka, 1);

    auto *counts = new QHBoxLayout;
    counts->addWidget(namedLabel("lblZaznamyInfo", central));
    lblZaznamyPocet = namedLabel("lblZaznamyPocet", central, QStringLiteral("0"));
    counts->addWidget(lblZaznamyPocet);
    counts->addStretch();
    counts->addWidget(namedLabel("lblDnesJe", central));
    counts->addWidget(namedLabel("stDatum", central));
    column->addLayout(counts);

    // The main graph lies over graphPlace and, while it is taller, over the boxes below.
    auto *status = new QHBoxLayout;
    auto *graphAndBoxes = new QVBoxLayout;
    graphPlace = new QWidget(central);
    graphPlace->setFixedHeight(81);
    graphAndBoxes->addWidget(graphPlace);
    // The row is kept in m_status as well, because addStatusBox appends later boxes to it.
    auto *boxes = m_status = new QHBoxLayout;
    graphAndBoxes->addLayout(boxes);
    status->addLayout(graphAndBoxes, 1);
    boxSpotreba = new QGroupBox(central);
    boxSpotreba->setObjectName(QStringLiteral("boxSpotreba"));
    auto *consumption = new QGridLayout(boxSpotreba);
    consumption->addWidget(namedLabel("lblPriemSpotreba", boxSpotreba), 0, 0);
    stSpotreba = namedLabel("stSpotreba", boxSpotreba);
    consumption->addWidget(stSpotreba, 0, 1);
    lblKolisanie = namedLabel("lblKolisanie", boxSpotreba);
    stKolisanie = namedLabel("stKolisanie", boxSpotreba);
    lblMPG = namedLabel("lblMPG", boxSpotreba, QStringLiteral("MPG:"));
    stMPG = namedLabel("stMPG", boxSpotreba);
    consumption->addWidget(lblKolisanie, 1, 0);
    consumption->addWidget(stKolisanie, 1, 1);
    // A grid cell may hold several widgets: this pair goes into the same two cells as the
    // fluctuation, and the visibility set in showVehicle decides which pair is seen.
    consumption->addWidget(lblMPG, 1, 0);
    consumption->addWidget(stMPG, 1, 1);
    // The fluctuation and the miles per gallon share one place, which fits either.
    for (QLabel *l : {lblKolisanie, stKolisanie, lblMPG, stMPG}) {
        QSizePolicy keep = l->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        l->setSizePolicy(keep);
    }
    boxes->addWidget(boxSpotreba, 1);

    boxMemory = new QGroupBox(QStringLiteral(" VK: "), central);
    boxMemory->setObjectName(QStringLiteral("boxMemory"));
    auto *memory = new QHBoxLayout(boxMemory);
    stZaznamyM = clipboardBox("stZaznamyM", boxMemory);
    stNakladyM = clipboardBox("stNakladyM", boxMemory);
    memory->addWidget(stZaznamyM);
    memory->addWidget(stNakladyM);
    boxes->addWidget(boxMemory);

    // Both icons are shown while the archive is protected; the style hides the one that does
    // not suit it.
    m_protectionIcons = new QWidget(central);
    auto *icons = new QHBoxLayout(m_protectionIcons);
    icons->setContentsMargins(0, 0, 0, 0);
    imProtectionA = new ClickLabel("imProtectionA", protection, m_protectionIcons);
    imProtectionP = new ClickLabel("imProtectionP", protection, m_protectionIcons);
    const QIcon lock = picture("lock");
    imProtectionA->setPicture(lock, QSize(24, 24));
    imProtectionP->setPicture(lock, QSize(24, 24));
    // Hides one icon within the container, whereas showProtectionIcons hides the container with
    // both; an icon is seen when neither it nor the container is hidden.
    imProtectionA->hide();
    icons->addWidget(imProtectionA);
    icons->addWidget(imProtectionP);
    // The icons keep their place while hidden, so that the boxes beside them stand still.
    QSizePolicy keep = m_protectionIcons->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_protectionIcons->setSizePolicy(keep);
    status->addWidget(m_protectionIcons, 0, Qt::AlignBottom);

    // "Scale down" lies over "Scale up" while the window is enlarged.
    auto *scale = new QWidget(central);
    // The two buttons fill the same square without a layout, so one of them has to be hidden at a
    // time; "Scale up" starts hidden.
    scale->setFixedSize(24, 24);
    cmdLogDown = new FlatButton(QStringLiteral("+"), scale);
    cmdLogDown->setObjectName(QStringLiteral("cmdLogDown"));
    cmdLogUp = new FlatButton(QStringLiteral("-"), scale);
    cmdLogUp->setObjectName(QStringLiteral("cmdLogUp"));
    for (FlatButton *b : {cmdLogDown, cmdLogUp})
        b->setGeometry(0, 0, 24, 24);
    cmdLogUp->hide();
    status->addWidget(scale, 0, Qt::AlignBottom);
    column->addLayout(status);
    window.setCentralWidget(central);

    stInfo = namedLabel("stInfo", &window, QStringLiteral("INFO"));
    window.statusBar()->addWidget(stInfo, 1);

    // Covers the window while the intro shows.
    panelUvod = new QWidget(central);
    panelUvod->setObjectName(QStringLiteral("panelUvod"));
    panelUvod->setAutoFillBackground(true);
    panelUvod->setGeometry(0, 0, 667, 394);
    // The panel is in no layout and covers the siblings made before it; a child added to the
    // central widget later would lie above it.
    panelUvod->raise();

    showProtectionIcons(false);
    lblMPG->hide();
    stMPG->hide();
}

MainView::~MainView()
{
    // stInfo sits in the status bar, outside m_central, and so is deleted on its own. Both
    // deletions run while the members still exist, so the table can call back into the view until
    // it is gone. The view has to go before the window, which would otherwise have deleted these
    // children already.
    delete stInfo;
    delete m_central;
}

// Needs a valid current vehicle, as Hlavicka[v] is read without a check; clear() is the
// counterpart for no archive.
void MainView::showVehicle()
{
    const int v = m_model.Vozidlo;
    // Has to come before showFuellings, or the table would go on showing the sorted copy made for
    // the earlier vehicle.
    Zoradovacie_Pole_Z.clear();
    showFuellings();
    // A vehicle shown anew starts at its newest fuelling; a fuelling the user picked, still
    // there, stays in sight.
    if (selectedRow() < 0)
        listTabulka->scrollToTop();
    showCount(m_model.Pocet_zaznamov(v));

    // Refilling the chooser makes it signal index changes on the way: for vehicle 2 a filled
    // chooser passes through -1 and 0 before it reaches 2. A slot connected to it has to expect
    // these.
    comboCars->clear();
    for (const hlavne_udaje &h : m_model.Hlavicka)
        comboCars->addItem(vehicleTitle(h));
    comboCars->setCurrentIndex(v);

    const quint8 unit = m_model.Hlavicka[v].OdometerUnit;
    // Another unit value leaves the labels as they were.
    if (unit == 0 || unit == 1) {
        lblKolisanie->setVisible(unit == 0);
        stKolisanie->setVisible(unit == 0);
        lblMPG->setVisible(unit == 1);
        stMPG->setVisible(unit == 1);
    }
}

void MainView::showFuellings()
{
    fuelTable->refresh();
    showSortMark();
}

// Sorts nothing: the caller puts the ordered rows into Zoradovacie_Pole_Z first. The column and
// direction are remembered for the header mark alone.
void MainView::showSortedBy(int column, bool descending)
{
    m_sortColumn = column;
    m_sortOrder = descending ? Qt::DescendingOrder : Qt::AscendingOrder;
    showFuellings();
}

void MainView::showSortMark()
{
    QHeaderView *header = listTabulka->horizontalHeader();
    header->setSortIndicator(m_sortColumn, m_sortOrder);
    // The sorted copy decides whether the mark shows, so clearing the copy is enough to hide it;
    // the remembered column stays behind unseen.
    header->setSortIndicatorShown(!Zoradovacie_Pole_Z.isEmpty());
}

void MainView::showRow(int row)
{
    // With ten rows 0 to 9 are taken; -1 or 10 leaves selection and scroll position alone.
    if (row < 0 || row >= fuelTable->rowCount())
        return;
    listTabulka->selectRow(row);
    listTabulka->scrollTo(fuelTable->index(row, 0));
}

void MainView::showCount(int fuellings)
{
    lblZaznamyPocet->setText(QString::number(fuellings));
}

// The model must be without a current vehicle by now: once the sorted copy is gone, the table
// falls back to the model's list.
void MainView::clear(const MessageTable &messages)
{
    showCount(0);
    Zoradovacie_Pole_Z.clear();
    showFuellings();
    comboCars->clear();
    clearClipboardMarks();
    stInfo->setText(QStringLiteral("INFO"));
    for (QLabel *figure : {stKolisanie, stMPG, stSpotreba})
        figure->setText(messages["Status_Inaccessible"]);
}

void MainView::showClipboardMark(QLabel *box, const QString &mark, const QString &hint)
{
    box->setText(mark);
    // The hint doubles as the sign that the box is filled, so a mark needs a non-empty one to be
    // translated later.
    box->setToolTip(hint);
}

void MainView::clearClipboardMarks()
{
    for (QLabel *box : {stZaznamyM, stNakladyM}) {
        box->clear();
        // The hint has to go with the text, or translate would write a mark into the emptied box.
        box->setToolTip(QString());
    }
}

void MainView::translate(const QString &jazyk, const MessageTable &messages)
{
    if (!stZaznamyM->toolTip().isEmpty())
        stZaznamyM->setText(messages["Clip_RecordMark"]);
    if (!stNakladyM->toolTip().isEmpty())
        stNakladyM->setText(messages["Clip_CostMark"]);
    // The text on show is itself the input, so the status in force is carried over instead of
    // being reset to "INFO".
    stInfo->setText(
        LanguageSwitch::translatedStatus(stInfo->text(), jazyk, LanguageSwitch::StatusWords));
    // These labels may hold figures instead of the word, hence the pass over the current text and
    // not a plain overwrite with the message.
    for (QLabel *figure : {stSpotreba, stKolisanie, stMPG})
        figure->setText(
            LanguageSwitch::translatedStatus(figure->text(), jazyk, LanguageSwitch::Inaccessible));
}

void MainView::showProtectionIcons(bool visible)
{
    m_protectionIcons->setVisible(visible);
}

void MainView::addStatusBox(QWidget *box)
{
    m_status->addWidget(box);
}

// The row is counted in the order the table has now, so it should be used before the table is
// sorted anew or refilled.
int MainView::selectedRow() const
{
    const QModelIndexList rows = listTabulka->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}
