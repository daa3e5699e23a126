/*
 * Shows the program's internal variables in a panel over the main window, saves them as a text or
 * HTML report, and lists the lines of a chosen data file. Opening the panel or recalculating
 * collects values from the program's windows into VarArray, which keeps the order they were built
 * in; m_rows holds the rows on display. Zotriedenie_Active ties the two together: while the panel
 * is open, true means the built order is shown and false the order by name, and the reports follow
 * it. The file viewer lies over the variable table and is entered by cmdShowFpInfoClick, filled
 * through cmdOKpInfoClick and left by cmdXpInfoClick. The two status-bar pictures that lead here
 * are hidden until the about window signals otherwise.
 */
#include "mainwindow/windows/ProgramInfoPanel.h"

#include "accessories/windows/uCalendar.h"
#include "archive/uZu_Universal_Unit.h"
#include "dialogs/windows/uCosts.h"
#include "dialogs/windows/uInfCar.h"
#include "mainwindow/windows/ClockAndTray.h"
#include "mainwindow/windows/MainGraph.h"
#include "mainwindow/windows/MainView.h"
#include "mainwindow/windows/ProgramWindows.h"
#include "mainwindow/windows/uAbout.h"
#include "mainwindow/windows/uMain.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Pictures.h"
#include "platform/widgets/ClickableImage.h"
#include "platform/widgets/FileDialogs.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/Prompter.h"
#include "platform/widgets/RowList.h"
#include "state/widgets/Fields.h"
#include "state/widgets/TextValidator.h"
#include "statistics/ReportTableModel.h"
#include "statistics/ReportWriters.h"
#include "statistics/windows/ReportSave.h"
#include "statistics/windows/ReportView.h"
#include "statistics/windows/uCarComments.h"
#include "statistics/windows/uCarReport.h"
#include "statistics/windows/uStatistics.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The window height at which the panel has the height given in kPanel; eventFilter adds the
// difference to it.
constexpr int kMainHeight = 447;
// In coordinates of the main window, whereas kList is measured within the panel.
const QRect kPanel(8, 70, 645, 321);
// Shared by the variable table and the file table, so that the second covers the first exactly.
const QRect kList(4, 4, 341, 313);

// Text for the reader: the lines are put into a list as they stand and no file is parsed by them
// here. Indented entries are the fields of the counted group above them. They are read as Latin-1,
// so a letter outside that set would not come out right.
const char *const kSourceLines[] = {"00: Heslo archivu",      "01: Mena",
                                    "02: Nazov archivu",      "03: Index aktualneho vozidla",
                                    "04: Pocet hlaviciek",    "    - Typ vozidla /H.",
                                    "    - SPZ /H.",          "    - Kapacita nadrze /H.",
                                    "    - Kupna cena /H.",   "    - Posledna aktualizacia /H.",
                                    "    - Poznamky /H.",     "    - Index tachometru /H.",
                                    "05: Pocet nakladov",     "    - Popis /N.",
                                    "    - Datum /N.",        "    - Cena /N.",
                                    "06: Pocet vymien oleja", "    - Datum /O.",
                                    "    - Tachometer /O.",   "    - Funkcnost /O.",
                                    "    - FO rokov /O.",     "07: Pocet zaznamov",
                                    "    - Datum /Z.",        "    - Tachometer /Z.",
                                    "    - Pocet litrov /Z.", "    - Celkova cena /Z.",
                                    "08: Pocet ost. vymien",  "    - Datum /OV.",
                                    "    - Predmet /OV.",     "    - Tachometer /OV.",
                                    "    - Funkcnost /OV.",   "    - FP rokov /OV."};
// Unlike the source layout, this one has no vehicle count or current index: the fields of one
// vehicle stand at the top level, so the groups after them carry other numbers, such as 09 instead
// of 05 for the costs.
const char *const kExportLines[] = {"00: Heslo archivu",
                                    "01: Mena",
                                    "02: Typ vozidla",
                                    "03: SPZ",
                                    "04: Kapacita nadrze",
                                    "05: Kupna cena",
                                    "06: Posledna aktualizacia",
                                    "07: Poznamky",
                                    "08: Index tachometru",
                                    "09: Pocet nakladov",
                                    "    - Popis /N.",
                                    "    - Datum /N.",
                                    "    - Cena /N.",
                                    "10: Pocet vymien oleja",
                                    "    - Datum /O.",
                                    "    - Tachometer /O.",
                                    "    - Funkcnost /O.",
                                    "    - FO rokov /O.",
                                    "11: Pocet zaznamov",
                                    "    - Datum /Z.",
                                    "    - Tachometer /Z.",
                                    "    - Pocet litrov /Z.",
                                    "    - Celkova cena /Z.",
                                    "12: Pocet ost. vymien",
                                    "    - Datum /OV.",
                                    "    - Predmet /OV.",
                                    "    - Tachometer /OV.",
                                    "    - Funkcnost /OV.",
                                    "    - FP rokov /OV."};
const char *const kDiaryLines[] = {"00: Jazyk", "01: Pocet poznamok", "02 - X: Poznamky"};
const char *const kUserSetupLines[] = {"00: Rezervovane (prazdny riadok)",
                                       "01: Jazyk (slovensky / cesky / anglicky)",
                                       "02: Styl (jednoduchy / moderny / klasicky)",
                                       "03: Zdrojovy subor (cesta / 0)",
                                       "04: GrafTypeIndex (0 - 3)",
                                       "05: GrafSubIndex (0 - 6)",
                                       "06: Graf3DIndex (0 - 1)",
                                       "07: GrafColorIndex (0 - 9)",
                                       "08: ActualKMIndex (0 - 9)",
                                       "09: DeletingFree (0 / 1)",
                                       "10: GridTable (0 / 1)",
                                       "11: ExportWithPassword (0 / 1)",
                                       "12: ShowLastDate (0 / 1)",
                                       "13: ShowActualGraph (0 / 1)",
                                       "14: UseHotkeys (0 / 1)",
                                       "15: StructuralInfo (0 / 1)",
                                       "16: CountFuelInCosts (0 / 1)"};

// Both kinds of backup under one filter, as the restore dialog offers them.
const QString kProtectableKinds =
    QStringLiteral("Vendrako File (*.vks)|*.vks|Vendrako File (*.bak *.vkb)|*.bak;*.vkb|"
                   "Vendrako File (*.vke)|*.vke");
// Used when no password is given. It adds the two .zvk files to the kinds above, which are the
// ones offered with a password.
const QString kAllKinds =
    QStringLiteral("Vendrako File (*.vks)|*.vks|Vendrako File (*.bak *.vkb)|*.bak;*.vkb|"
                   "Vendrako File (\"VKUserSetup.zvk\")|VKUserSetup.zvk|"
                   "Vendrako File (\"VKDiary.zvk\")|VKDiary.zvk|Vendrako File (*.vke)|*.vke");

// The length N is deduced from the array, so a line added to one of the lists above shows up
// without a count to adjust. The group belongs to its parent, and the list to the group.
template <std::size_t N>
QGroupBox *referenceList(const char *box, const char *list, const QString &caption,
                         const char *const (&lines)[N], QWidget *parent, const QRect &geometry)
{
    auto *group = new QGroupBox(caption, parent);
    group->setObjectName(QString::fromLatin1(box));
    group->setGeometry(geometry);
    auto *items = new QListWidget(group);
    items->setObjectName(QString::fromLatin1(list));
    for (const char *line : lines)
        items->addItem(QString::fromLatin1(line));
    (new QVBoxLayout(group))->addWidget(items);
    return group;
}

FlatButton *button(const char *name, const QString &caption, QWidget *parent, const QRect &geometry)
{
    auto *b = named(new FlatButton(caption, parent), name);
    b->setGeometry(geometry);
    return b;
}

// The user may drag a column within its range only.
void keepColumnWidths(QTableView *view, std::vector<std::array<int, 3>> columns)
{
    // Each entry holds the starting width, the least and the greatest. The starting widths are set
    // before the handler is connected, so they are not clamped.
    for (std::size_t c = 0; c < columns.size(); ++c)
        view->setColumnWidth(int(c), columns[c][0]);
    QHeaderView *header = view->horizontalHeader();
    // The ranges are captured by value because the parameter is gone when the user drags. With the
    // view as context, the connection ends together with it.
    QObject::connect(header, &QHeaderView::sectionResized, view,
                     [header, columns](int c, int, int size) {
                         // Columns beyond the list given stay free.
                         if (c < 0 || std::size_t(c) >= columns.size())
                             return;
                         const auto &range = columns[std::size_t(c)];
                         const int kept = std::clamp(size, range[1], range[2]);
                         // Resizing from within the handler signals again, but the second call
                         // finds the width in range and stops. In the variable table a drag to 350
                         // is set back to 300, and the call that follows for 300 changes nothing.
                         if (kept != size)
                             header->resizeSection(c, kept);
                     });
}

} // namespace

ProgramInfoPanel::ProgramInfoPanel(TformMain &main) : QObject(&main), m_main(main)
{
    picSumarum = clickableImage("picSumarum", picture("dialog-information"), &main);
    picSumarum->setToolTip(QStringLiteral("Program Info"));
    picReset = clickableImage("picReset", picture("view-refresh"), &main);
    picReset->setToolTip(QStringLiteral("Reset"));
    main.statusBar()->addPermanentWidget(picSumarum);
    main.statusBar()->addPermanentWidget(picReset);

    displayPInfo = new QWidget(&main);
    displayPInfo->setObjectName(QStringLiteral("displayPInfo"));
    displayPInfo->setAutoFillBackground(true);
    displayPInfo->setGeometry(kPanel);

    m_rows = new ReportTableModel(true, displayPInfo);
    listPInfo = reportView("listPInfo", m_rows, displayPInfo);
    listPInfo->setGeometry(kList);
    keepColumnWidths(listPInfo, {{180, 180, 300}, {120, 120, 300}});
    // The last width the program itself set; fill compares with it to tell a width dragged by the
    // user from its own.
    m_fittedNameWidth = listPInfo->columnWidth(0);

    // One column and no rows yet; showFileLines puts in the lines and the file's name as the
    // title.
    m_fileLines = new QStandardItemModel(0, 1, displayPInfo);
    m_fileLines->setHeaderData(0, Qt::Horizontal, QStringLiteral("Vendrako File"));
    listOpenFpInfo = new QTableView(displayPInfo);
    listOpenFpInfo->setObjectName(QStringLiteral("listOpenFpInfo"));
    listOpenFpInfo->setModel(m_fileLines);
    makeRowList(listOpenFpInfo);
    listOpenFpInfo->setGeometry(kList);
    // File lines can be long, hence the wider range; the column starts at its least width.
    keepColumnWidths(listOpenFpInfo, {{300, 300, 1000}});

    referenceList("boxSourcePInfo", "listSourcePInfo", QStringLiteral(" VKSource / BackUp: "),
                  kSourceLines, displayPInfo, {351, 0, 290, 266});
    // This and the next two lists start at 325, below the panel's normal height of 321, and so
    // come into view when the window is taller. They end at 457, which takes a window height of
    // 583: 321 + 583 - 447 = 457.
    referenceList("boxExportPInfo", "listExportPInfo", QStringLiteral(" Export: "), kExportLines,
                  displayPInfo, {4, 325, 210, 132});
    referenceList("boxDiaryPInfo", "listDiaryPInfo", QStringLiteral(" VKDiary: "), kDiaryLines,
                  displayPInfo, {218, 325, 150, 132});
    referenceList("boxUserSetupPInfo", "listUserSetupPInfo", QStringLiteral(" VKUserSetup: "),
                  kUserSetupLines, displayPInfo, {372, 325, 269, 132});

    FlatButton *cmdPInfo = button("cmdPInfo", QString(), displayPInfo, {351, 271, 90, 23});
    FlatButton *cmdPrepocitatpInfo =
        button("cmdPrepocitatpInfo", QString(), displayPInfo, {445, 271, 90, 23});
    FlatButton *cmdShowFpInfo =
        button("cmdShowFpInfo", QString(), displayPInfo, {539, 271, 102, 23});
    // Takes the strip below the three buttons. The password panel covers this strip and the
    // buttons too, so the two panels are shown in turn.
    panelSavepInfo = new QWidget(displayPInfo);
    panelSavepInfo->setObjectName(QStringLiteral("panelSavepInfo"));
    panelSavepInfo->setGeometry(351, 295, 290, 24);
    QToolButton *imHTMLSavepInfo =
        clickableImage("imHTMLSavepInfo", picture("report-html"), panelSavepInfo);
    QToolButton *imTextSavepInfo =
        clickableImage("imTextSavepInfo", picture("report-text"), panelSavepInfo);
    for (QToolButton *b : {imHTMLSavepInfo, imTextSavepInfo})
        b->setIconSize(QSize(18, 18));
    imHTMLSavepInfo->setGeometry(0, 0, 24, 24);
    imTextSavepInfo->setGeometry(28, 0, 24, 24);

    panelPasswordpInfo = new QWidget(displayPInfo);
    panelPasswordpInfo->setObjectName(QStringLiteral("panelPasswordpInfo"));
    // Without a filled background the buttons beneath would show through.
    panelPasswordpInfo->setAutoFillBackground(true);
    panelPasswordpInfo->setGeometry(351, 270, 290, 50);
    checkPasswordpInfo = new QCheckBox(panelPasswordpInfo);
    checkPasswordpInfo->setObjectName(QStringLiteral("checkPasswordpInfo"));
    checkPasswordpInfo->setGeometry(0, 0, 290, 22);
    txtPasswordpInfo = new QLineEdit(panelPasswordpInfo);
    txtPasswordpInfo->setObjectName(QStringLiteral("txtPasswordpInfo"));
    txtPasswordpInfo->setEchoMode(QLineEdit::Password);
    txtPasswordpInfo->setMaxLength(20);
    txtPasswordpInfo->setValidator(new ComposingValidator(txtPasswordpInfo));
    txtPasswordpInfo->setGeometry(0, 25, 170, 24);
    // Lets eventFilter see the keys before the field does, to keep blanks out.
    txtPasswordpInfo->installEventFilter(this);
    FlatButton *cmdOKpInfo =
        button("cmdOKpInfo", QStringLiteral("OK"), panelPasswordpInfo, {176, 25, 60, 24});
    FlatButton *cmdXpInfo =
        button("cmdXpInfo", QStringLiteral("x"), panelPasswordpInfo, {242, 25, 40, 24});

    // Brings the panel into its starting state, with the variable table and the save pictures in
    // front. It touches widgets of both views and so has to wait until they exist.
    cmdXpInfoClick();
    displayPInfo->hide();
    showMasterPictures(false);

    connect(picSumarum, &QToolButton::clicked, this, &ProgramInfoPanel::picSumarumClick);
    connect(picReset, &QToolButton::clicked, this, &ProgramInfoPanel::picResetClick);
    connect(cmdPInfo, &QPushButton::clicked, this, &ProgramInfoPanel::cmdPInfoClick);
    connect(cmdPrepocitatpInfo, &QPushButton::clicked, this,
            &ProgramInfoPanel::cmdPrepocitatpInfoClick);
    connect(cmdShowFpInfo, &QPushButton::clicked, this, &ProgramInfoPanel::cmdShowFpInfoClick);
    connect(cmdXpInfo, &QPushButton::clicked, this, &ProgramInfoPanel::cmdXpInfoClick);
    connect(cmdOKpInfo, &QPushButton::clicked, this, &ProgramInfoPanel::cmdOKpInfoClick);
    // The box itself switches the field; the code that unticks it also disables the field, because
    // an already unticked box sends no signal.
    connect(checkPasswordpInfo, &QCheckBox::toggled, txtPasswordpInfo, &QWidget::setEnabled);
    connect(txtPasswordpInfo, &QLineEdit::returnPressed, this, [this, cmdOKpInfo] {
        // Return does nothing for up to two characters; from three on it acts like the OK button,
        // which has the same limit.
        if (Trim(txtPasswordpInfo->text()).size() <= 2)
            return;
        cmdOKpInfo->setFocus();
        cmdOKpInfoClick();
    });
    connect(listOpenFpInfo->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &ProgramInfoPanel::listOpenFpInfoColumnClick);
    connect(imHTMLSavepInfo, &QToolButton::clicked, this, &ProgramInfoPanel::imHTMLSavepInfoClick);
    connect(imTextSavepInfo, &QToolButton::clicked, this, &ProgramInfoPanel::imTextSavepInfoClick);
    connect(m_main.windows().about, &TformAbout::zuMasterChanged, this,
            &ProgramInfoPanel::showMasterPictures);
    // The panel is in no layout, so the window's resize events are the one way it learns of a new
    // height.
    main.installEventFilter(this);
}

// Watches two objects: the main window for its height and the password field for the space key. A
// window 547 high gives the panel 321 + 547 - 447 = 421. The resize is passed on after use, while
// a space in the password field is swallowed.
bool ProgramInfoPanel::eventFilter(QObject *watched, QEvent *event)
{
    // The panel grows and shrinks with the main window's taller layout.
    if (watched == &m_main && event->type() == QEvent::Resize)
        displayPInfo->setFixedHeight(kPanel.height() + m_main.height() - kMainHeight);
    // Passwords hold no blanks.
    if (watched == txtPasswordpInfo && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space)
        return true;
    return QObject::eventFilter(watched, event);
}

// The key is completed with the form's name: "ResetQuestion" is looked up as
// "formMain.ResetQuestion".
QString ProgramInfoPanel::text(const char *key) const
{
    return m_main.windowText(QStringLiteral("formMain.") + QLatin1String(key));
}

// Switching off closes the panel as well, since picSumarum, the picture that opens and closes it,
// disappears too.
void ProgramInfoPanel::showMasterPictures(bool on)
{
    picSumarum->setVisible(on);
    picReset->setVisible(on);
    if (!on)
        displayPInfo->hide();
}

// Collects a snapshot by value from the windows that hold these variables; later changes in them
// do not reach it. The windows asked here have to exist, as their pointers are used without a
// check.
ProgramInfo::Sources ProgramInfoPanel::sources() const
{
    const ProgramWindows &w = m_main.windows();
    ProgramInfo::Sources s;
    s.Uz_mame_hlavny_formular = m_main.shownOnce();
    s.Sme_mimo_programu = m_main.clockAndTray().Sme_mimo_programu;
    s.Zotriedenie_Active = Zotriedenie_Active;
    s.Posledne_bolo_zmazane = w.infCar->Posledne_bolo_zmazane;
    s.Prepiname_kalendar = w.calendar->Prepiname_kalendar;
    s.Tmp_O = m_main.fuellingSortFlags().descending;
    s.Tmp_N = w.costs->sortFlags().descending;
    // For the two sorted copies just the number of rows is passed on; 0 for the fuellings means
    // that the table is not sorted by a column.
    s.Zoradovacie_Pole_Z = m_main.view().Zoradovacie_Pole_Z.size();
    s.Zoradovacie_Pole_N = w.costs->Zoradovacie_Pole_N.size();
    s.GrafShowIndex = m_main.graph().GrafShowIndex;
    s.CarCommentsIndex = w.carComments->CarCommentsIndex;
    s.CarReportIndex = w.carReport->CarReportIndex;
    s.TmpVozidlo = w.statistics->TmpVozidlo;
    s.LastTreeIndex = w.statistics->LastTreeIndex;
    const ExtractInterval &interval = m_main.state().interval;
    s.TimeStatistics = interval.TimeStatistics;
    s.Keep_Time_Statistics = interval.Keep_Time_Statistics;
    s.Time_Statistics_From = interval.Time_Statistics_From;
    s.Time_Statistics_To = interval.Time_Statistics_To;
    s.TimeStatistics_Refresh = interval.TimeStatistics_Refresh;
    return s;
}

// Renews VarArray alone. The table keeps its old rows until the caller hands the new ones to fill.
void ProgramInfoPanel::nacitanie_pola_premmennych()
{
    VarArray = ProgramInfo::rows(m_main.state(), sources());
}

void ProgramInfoPanel::fill(const QList<Vypisova_tabulka> &rows)
{
    // Comes first because the widths below are measured on the rows now in the model.
    m_rows->setRows(rows);
    // A width the user dragged stays his.
    if (listPInfo->columnWidth(0) != m_fittedNameWidth)
        return;
    // The names are wider in our font than in the one the column's width was first chosen for:
    // the column takes the widest, within the range the user may drag it in.
    QStyleOptionViewItem option;
    // Takes over the table's own font, so that the measured width fits what is drawn.
    option.initFrom(listPInfo);
    int widest = 0;
    for (int r = 0; r < m_rows->rowCount(); ++r)
        widest = std::max(widest,
                          listPInfo->itemDelegate()->sizeHint(option, m_rows->index(r, 0)).width());
    // The limits repeat the range given to keepColumnWidths in the constructor and have to match
    // it: if the header handler corrected the width, the next fill would take it for one the user
    // dragged. A widest name of 340 gives 300, one of 90 gives 180.
    m_fittedNameWidth = std::clamp(widest, 180, 300);
    listPInfo->setColumnWidth(0, m_fittedNameWidth);
}

// VarArray and the rows on show are separate copies, so both are relabelled. The values are not
// collected again: a change of language alters the names and keeps the figures as they were last
// taken.
void ProgramInfoPanel::translate(const QString &jazyk)
{
    ProgramInfo::relabel(VarArray, jazyk);
    QList<Vypisova_tabulka> shown = m_rows->rows();
    ProgramInfo::relabel(shown, jazyk);
    // The renamed language and style rows move to where their new names sort.
    if (!Zotriedenie_Active) {
        // Noted before the sort, because the closing row without a name is appended afresh after
        // it.
        const bool closingBlank = !shown.isEmpty() && shown.last().Left.isEmpty();
        shown = ProgramInfo::nameOrder(shown);
        if (closingBlank)
            shown.append(Vypisova_tabulka{});
    }
    fill(shown);
}

// Opens the panel or, if it is visible, closes it. An opened panel starts with freshly collected
// values in the built order, whatever order was shown before.
void ProgramInfoPanel::picSumarumClick()
{
    Zotriedenie_Active = true;
    if (displayPInfo->isVisible()) {
        // An empty VarArray makes both save methods return false while the panel is closed.
        VarArray.clear();
        Zotriedenie_Active = false;
        displayPInfo->hide();
        return;
    }
    nacitanie_pola_premmennych();
    fill(VarArray);
    // A file view left open earlier would still cover the variable table; this puts it away.
    cmdXpInfoClick();
    displayPInfo->show();
    displayPInfo->raise();
}

// Switches between the two orders without collecting new values. The flag describes the order on
// show until it is flipped at the end: after opening it is true, so the first press shows the rows
// by name and sets it to false, and the second brings the built order back.
void ProgramInfoPanel::cmdPInfoClick()
{
    if (Zotriedenie_Active)
        fill(ProgramInfo::reportRows(VarArray, false));
    else
        fill(VarArray);
    Zotriedenie_Active = !Zotriedenie_Active;
    listPInfo->setFocus();
}

// Collects the values anew and keeps the order on show; the flag is read and not changed.
void ProgramInfoPanel::cmdPrepocitatpInfoClick()
{
    nacitanie_pola_premmennych();
    fill(Zotriedenie_Active ? VarArray : ProgramInfo::nameOrder(VarArray));
    listPInfo->setFocus();
}

void ProgramInfoPanel::picResetClick()
{
    if (m_main.prompter().ask(&m_main, Prompter::Kind::Warning, Prompter::Buttons::YesNo,
                              text("ResetQuestion")) != Prompter::Answer::Yes)
        return;
    // The reset drops the archive: unsaved changes are offered for saving first.
    if (!m_main.AskSaveChanges())
        return;
    // Reached after two consents: the reset was confirmed and the offer to save did not stop it.
    // The language and style are set after the reset, so that the program ends up in English and
    // the classic style.
    m_main.reset_programu();
    m_main.anglicky_j();
    // Has to be stored before the next call, which takes no argument and so cannot be told the
    // style.
    m_main.state().settings.Styl = Styl_klasicky;
    m_main.zobrazenie_stylu();
}

// Read from the table's header, so a report has the same titles as the table on the screen.
ReportList ProgramInfoPanel::columnTitles() const
{
    return {m_rows->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
            m_rows->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString()};
}

// Shared by both formats; the two keys name the messages that belong to a failed save of this
// report.
bool ProgramInfoPanel::writeReport(const QString &path, const QString &page)
{
    return ReportSave::write(&m_main, m_main.state(), m_main.prompter(), path, page,
                             {"Msg_VarReportSaveFailed", "Msg_VarReportSaveFailedEnd"});
}

// Builds the report from VarArray and the order flag, not from the table's rows. With no values
// collected it writes nothing and returns false.
bool ProgramInfoPanel::saveOpenInfoTXT(const QString &path)
{
    if (VarArray.isEmpty())
        return false;
    return writeReport(
        path, ProgramInfo::textReport(ProgramInfo::reportRows(VarArray, Zotriedenie_Active),
                                      columnTitles()));
}

// Works as the text variant does, but passes the language in force to the page as well.
bool ProgramInfoPanel::saveOpenInfoHTML(const QString &path)
{
    if (VarArray.isEmpty())
        return false;
    return writeReport(
        path, ProgramInfo::htmlReport(ProgramInfo::reportRows(VarArray, Zotriedenie_Active),
                                      columnTitles(), m_main.state().settings.Jazyk));
}

// Both save pictures come here. An empty table opens no dialog and just gets the focus.
void ProgramInfoPanel::saveReport(bool html)
{
    if (m_rows->rowCount() == 0) {
        listPInfo->setFocus();
        return;
    }
    ReportSave::run(
        &m_main, m_main.state(), m_main.prompter(), m_main.fileDialogs(),
        html ? ReportSave::Format::Html : ReportSave::Format::Text,
        text(html ? "SvDlgOpenInfo.TitleHtml" : "SvDlgOpenInfo.TitleText"),
        ReportWriters::archiveFileName(u'I', QStringLiteral("Archive"), m_main.clock().today()),
        [this, html](const QString &path) {
            // The format is captured by value, so the choice made at the click still holds when
            // the path arrives.
            if (html)
                saveOpenInfoHTML(path);
            else
                saveOpenInfoTXT(path);
        });
}

void ProgramInfoPanel::imHTMLSavepInfoClick()
{
    saveReport(true);
}

void ProgramInfoPanel::imTextSavepInfoClick()
{
    saveReport(false);
}

// Opens the file view empty. Nothing is read yet: the user first decides about a password and then
// presses OK.
void ProgramInfoPanel::cmdShowFpInfoClick()
{
    panelPasswordpInfo->show();
    panelPasswordpInfo->raise();
    m_fileLines->setRowCount(0);
    m_fileLines->setHeaderData(0, Qt::Horizontal, QString());
    listOpenFpInfo->show();
    listOpenFpInfo->raise();
    txtPasswordpInfo->clear();
    // The password panel takes over its place, and saving concerns the variables and not the file.
    panelSavepInfo->hide();
    checkPasswordpInfo->setChecked(false);
    // Needed besides the line that unticks the box: if the box was not ticked, no signal is sent
    // that would disable the field.
    txtPasswordpInfo->setEnabled(false);
    // With no path kept, a click on the column title does nothing until a file has been shown.
    OpenInfoFilePath.clear();
    checkPasswordpInfo->setFocus();
}

// Leads back to the variable table; the constructor and picSumarumClick use it too. The file's
// lines stay in their model and are dropped when the view is opened the next time.
void ProgramInfoPanel::cmdXpInfoClick()
{
    panelPasswordpInfo->hide();
    listOpenFpInfo->hide();
    checkPasswordpInfo->setChecked(false);
    txtPasswordpInfo->setEnabled(false);
    panelSavepInfo->show();
    listPInfo->setFocus();
}

void ProgramInfoPanel::cmdOKpInfoClick()
{
    QString filter = kAllKinds;
    // Emptied before the box is looked at, so a password from an earlier file is not applied to
    // one opened without it.
    OpenInfoPassword.clear();
    if (checkPasswordpInfo->isChecked()) {
        const QString password = Trim(txtPasswordpInfo->text());
        // Counted after trimming: "ab" is refused and "abc" accepted. A refusal returns the focus
        // to the field and opens no dialog.
        if (password.size() < 3) {
            txtPasswordpInfo->setFocus();
            return;
        }
        // Kept in a field because OpDlgOpenFCanClose receives just the path and takes the password
        // from here.
        OpenInfoPassword = password;
        filter = kProtectableKinds;
    }
    ProgramState &state = m_main.state();
    const FileDialogs::Setup setup{text("OpDlgOpenF.Title"), Paths::dataFolder(), filter,
                                   QString()};
    // Cleared before the dialog and set again for each path tried: a refused path leaves it true,
    // an accepted one false. A dialog that tries no path leaves it false.
    state.exchange.ReExecuteDialog = false;
    m_main.fileDialogs().open(&m_main, setup, [this, &state](const QString &path) {
        const bool accepted = OpDlgOpenFCanClose(path);
        state.exchange.ReExecuteDialog = !accepted;
        return accepted;
    });
}

// Returns false just for a path that is not a file. A file that cannot be read or viewed gets a
// warning, yet counts as accepted, and the lines shown before stay as they are.
bool ProgramInfoPanel::OpDlgOpenFCanClose(const QString &path)
{
    const MessageTable &messages = m_main.state().messages;
    if (!FileSystem::isFile(path)) {
        m_main.prompter().error(&m_main,
                                messages["Msg_FileQuote"] + path + messages["Msg_DoesNotExist"]);
        return false;
    }
    // A protected file is deciphered in memory only; nothing of it reaches the disk.
    const std::optional<QByteArray> bytes = FileSystem::readFile(path);
    // A failed read and a content that gives no lines both end up without a value, so one check
    // below covers the two.
    const std::optional<QStringList> lines =
        bytes ? ProgramInfo::viewedLines(*bytes, OpenInfoPassword) : std::nullopt;
    if (!lines)
        m_main.prompter().warning(&m_main, messages["Msg_FileDamaged"]);
    else
        showFileLines(*lines, path);
    listOpenFpInfo->setFocus();
    return true;
}

void ProgramInfoPanel::showFileLines(const QStringList &lines, const QString &path)
{
    // Drops the rows of the file shown before; otherwise the new lines would be added below them.
    m_fileLines->setRowCount(0);
    for (const QString &line : lines)
        m_fileLines->appendRow(new QStandardItem(line));
    // The full path is kept apart because the title shows the name alone: a file "a.vks" in a
    // folder "data" is titled "a.vks", and a click on the title brings up the whole path.
    OpenInfoFilePath = QFileInfo(path).absoluteFilePath();
    m_fileLines->setHeaderData(0, Qt::Horizontal, QFileInfo(path).fileName());
}

void ProgramInfoPanel::listOpenFpInfoColumnClick()
{
    // Empty from the opening of the file view until a file has been read successfully.
    if (OpenInfoFilePath.isEmpty())
        return;
    m_fileLines->setHeaderData(0, Qt::Horizontal, QFileInfo(OpenInfoFilePath).fileName());
    m_main.prompter().information(&m_main, OpenInfoFilePath);
}
