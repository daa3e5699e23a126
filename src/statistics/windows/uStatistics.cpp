/*
 * Shows the figures of one vehicle with a summary of the archive, and stacks an extract panel and
 * a cost graph in the same window. Browsing changes the current vehicle in the shared model
 * itself, recomputes through m_vypocet_spotrieb and refills the lists; FormShow notes the vehicle
 * and FormClose puts it back. The extract panel builds StatisticReport for both the table and the
 * saved file, while LastTreeIndex and CompleteExtract tell which extract it holds. The date
 * interval is shared through m_state.interval, and intervalSwitched rebuilds the extract when it
 * changes.
 */
#include "statistics/windows/uStatistics.h"

#include "archive/DataFormats.h"
#include "archive/UserSetup.h"
#include "state/widgets/Fields.h"
#include "localisation/LanguageTables.h"
#include "localisation/widgets/WindowStyles.h"
#include "localisation/widgets/WindowTexts.h"
#include "state/ProgramState.h"
#include "platform/widgets/ClickableImage.h"
#include "platform/Clock.h"
#include "platform/widgets/FlatButton.h"
#include "platform/Pictures.h"
#include "platform/widgets/Prompter.h"
#include "statistics/AllVehiclesExtract.h"
#include "statistics/windows/CostGraphPanel.h"
#include "statistics/DetailedExtract.h"
#include "statistics/windows/ReportSave.h"
#include "statistics/ReportTableModel.h"
#include "statistics/windows/ReportView.h"
#include "statistics/ReportWriters.h"
#include "statistics/StatisticsList.h"
#include "statistics/windows/uCarReport.h"
#include "statistics/windows/uTimeStatistics.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QStackedLayout>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QLabel *centredText(const char *name, QWidget *parent)
{
    QLabel *label = plainLabel(name, parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The two lists show every row at once in the window's size, as the small print of a table.
QTableView *statisticsView(const char *name, ReportTableModel *rows, QWidget *parent)
{
    QFont font = parent->font();
    // The print is 85 per cent of the parent's, so 10 points become 8.5.
    font.setPointSizeF(font.pointSizeF() * 0.85);
    QTableView *view = reportView(name, rows, parent);
    view->setFont(font);
    // The row height is measured from the reduced font plus 2 pixels. The constructor multiplies
    // this same value to size the summary list, so it has to be set here, before that sum.
    view->verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 2);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The widths add up to 460 pixels, which must fit the 501-pixel window because the horizontal
    // scroll bar is off and the user cannot drag the columns.
    view->setColumnWidth(0, 285);
    view->setColumnWidth(1, 175);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return view;
}

// A panel's picture in a small frame of its own.
QFrame *imagePanel(const char *name, QWidget *image, QWidget *parent)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameShape(QFrame::StyledPanel);
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(2, 2, 2, 2);
    row->addWidget(image);
    // The picture arrives as a child of the page and ends as a child of the frame, which owns it
    // from then on.
    image->setParent(panel);
    return panel;
}

} // namespace

// The services and the two other windows are kept as references and must outlive this one.
// `vypocet_spotrieb` must hold a function, since it is called untested on opening, browsing and
// closing.
TformStatistics::TformStatistics(ProgramState &state, Prompter &prompter, FileDialogs &dialogs,
                                 const Clock &clock, TformTimeStatistics &timeStatistics,
                                 TformCarReport &carReport, std::function<void()> vypocet_spotrieb,
                                 QWidget *parent)
    : QDialog(parent), m_state(state), m_prompter(prompter), m_dialogs(dialogs), m_clock(clock),
      m_timeStatistics(timeStatistics), m_carReport(carReport),
      m_vypocet_spotrieb(std::move(vypocet_spotrieb))
{
    setObjectName(QStringLiteral("formStatistics"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFixedSize(501, 584);
    // Pages are added in the order of the View enum: statistics 0, extracts 1, graph 2. view() and
    // showView() cast between the page index and the enum, so a new page needs the same place in
    // both.
    m_views = new QStackedLayout(this);

    // The statistics view.
    auto *page = new QWidget(this);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(4);
    stStatistics1fS = centredText("stStatistics1fS", page);
    stStatistics1fS->setFrameShape(QFrame::StyledPanel);
    column->addWidget(stStatistics1fS);
    auto *browse = new QHBoxLayout;
    cmdLeftfS = named(new FlatButton(QStringLiteral("<-"), page), "cmdLeftfS");
    cmdRightfS = named(new FlatButton(QStringLiteral("->"), page), "cmdRightfS");
    stPomerfS = centredText("stPomerfS", page);
    comboCarsfS = new QComboBox(page);
    comboCarsfS->setObjectName(QStringLiteral("comboCarsfS"));
    browse->addWidget(cmdLeftfS);
    browse->addWidget(comboCarsfS, 1);
    browse->addWidget(stPomerfS);
    browse->addWidget(cmdRightfS);
    column->addLayout(browse);
    m_vehicleRows = new ReportTableModel(true, this);
    listStatistics = statisticsView("listStatistics", m_vehicleRows, page);
    column->addWidget(listStatistics, 1);
    stStatistics2fS = centredText("stStatistics2fS", page);
    column->addWidget(stStatistics2fS);
    m_summaryRows = new ReportTableModel(true, this);
    listStatistics2 = statisticsView("listStatistics2", m_summaryRows, page);
    listStatistics2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The summary has no scroll bar, so its height must hold the header, SummaryRows rows and both
    // frame edges. With a header of 20, rows of 16 and a frame of 1, n rows need 20 + 16n + 2
    // pixels. More rows than SummaryRows would be cut off.
    listStatistics2->setFixedHeight(listStatistics2->horizontalHeader()->sizeHint().height() +
                                    StatisticsList::SummaryRows *
                                        listStatistics2->verticalHeader()->defaultSectionSize() +
                                    2 * listStatistics2->frameWidth());
    column->addWidget(listStatistics2);
    auto *bottom = new QHBoxLayout;
    QToolButton *imStromIcon = clickableImage("imStromIcon", picture("extract-tree"), page);
    QToolButton *imGraf = clickableImage("imGraf", picture("cost-graph"), page);
    bottom->addWidget(imagePanel("panelStromIcon", imStromIcon, page));
    bottom->addWidget(imagePanel("panelGrafIcon", imGraf, page));
    bottom->addStretch();
    auto *ok = named(new FlatButton(QStringLiteral("OK"), page), "cmdOKfS");
    bottom->addWidget(ok);
    column->addLayout(bottom);
    m_views->addWidget(page);
    const QList<QWidget *> order = {cmdLeftfS,       comboCarsfS, cmdRightfS, listStatistics,
                                    listStatistics2, imStromIcon, imGraf,     ok};
    // Links each widget to the one before it, so the loop starts at 1. The chain puts the vehicle
    // box between the arrows, although it is created after both.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    // The extract panel.
    panelStromfS = new QWidget(this);
    panelStromfS->setObjectName(QStringLiteral("panelStromfS"));
    auto *extract = new QVBoxLayout(panelStromfS);
    comboTreefS = new QComboBox(panelStromfS);
    comboTreefS->setObjectName(QStringLiteral("comboTreefS"));
    extract->addWidget(comboTreefS);
    m_extractRows = new ReportTableModel(false, this);
    listP2Info = reportView("listP2Info", m_extractRows, panelStromfS);
    listP2Info->horizontalHeader()->setStretchLastSection(true);
    listP2Info->setColumnWidth(0, 250);
    extract->addWidget(listP2Info, 1);
    auto *tools = new QHBoxLayout;
    auto *all = named(new FlatButton(QString(), panelStromfS), "cmdAllpSfS");
    tools->addWidget(all);
    QToolButton *imCarReportfS =
        clickableImage("imCarReportfS", picture("vehicle-report"), panelStromfS);
    QToolButton *imTimeStatisticsfS =
        clickableImage("imTimeStatisticsfS", picture("time-interval"), panelStromfS);
    QToolButton *imHTMLSave = clickableImage("imHTMLSave", picture("report-html"), panelStromfS);
    QToolButton *imTextSave = clickableImage("imTextSave", picture("report-text"), panelStromfS);
    for (QWidget *w :
         {static_cast<QWidget *>(imCarReportfS), static_cast<QWidget *>(imTimeStatisticsfS),
          static_cast<QWidget *>(imHTMLSave), static_cast<QWidget *>(imTextSave)})
        tools->addWidget(w);
    tools->addStretch();
    auto *okExtract = named(new FlatButton(QStringLiteral("OK"), panelStromfS), "cmdOKpSfS");
    tools->addWidget(okExtract);
    extract->addLayout(tools);
    m_views->addWidget(panelStromfS);

    // The graph panel.
    panelGraffS = new CostGraphPanel(state, prompter, dialogs, clock, this);
    m_views->addWidget(panelGraffS);

    connect(cmdLeftfS, &QPushButton::clicked, this, &TformStatistics::cmdLeftfSClick);
    connect(cmdRightfS, &QPushButton::clicked, this, &TformStatistics::cmdRightfSClick);
    // `activated` comes only from the user's choice. The setCurrentIndex() calls in FormShow and
    // moveVehicle therefore do not recompute the vehicle a second time.
    connect(comboCarsfS, &QComboBox::activated, this, &TformStatistics::comboCarsfSChange);
    connect(ok, &QPushButton::clicked, this, &TformStatistics::cmdOKfSClick);
    connect(imStromIcon, &QToolButton::clicked, this, &TformStatistics::imStromIconClick);
    connect(imGraf, &QToolButton::clicked, this, &TformStatistics::imGrafClick);
    // The OK button belongs to the graph panel, but the way back to the statistics view is this
    // window's work.
    connect(panelGraffS->okButton(), &QPushButton::clicked, this, &TformStatistics::cmdOKpGfSClick);
    connect(okExtract, &QPushButton::clicked, this, &TformStatistics::cmdOKpSfSClick);
    connect(comboTreefS, &QComboBox::activated, this, &TformStatistics::comboTreefSChange);
    connect(all, &QPushButton::clicked, this, &TformStatistics::cmdAllpSfSClick);
    connect(imCarReportfS, &QToolButton::clicked, this, &TformStatistics::imCarReportfSClick);
    connect(imTimeStatisticsfS, &QToolButton::clicked, this,
            &TformStatistics::imTimeStatisticsfSClick);
    // The interval window sends this signal before it closes, so the extract is rebuilt while that
    // window is still open.
    connect(&m_timeStatistics, &TformTimeStatistics::intervalSwitched, this,
            &TformStatistics::intervalSwitched);
    connect(imHTMLSave, &QToolButton::clicked, this, &TformStatistics::imHTMLSaveClick);
    connect(imTextSave, &QToolButton::clicked, this, &TformStatistics::imTextSaveClick);

    // FormCreate.
    ExtractInterval &interval = m_state.interval;
    // This writes to the shared state: both ends of the interval get the same moment, whatever
    // they held before.
    interval.Time_Statistics_From = interval.Time_Statistics_To = DataFormats::wallClockNow();
}

// The figures are recomputed before exec(), because showing the window runs FormShow, which draws
// them straight from the model.
void TformStatistics::showStatistics()
{
    m_vypocet_spotrieb();
    exec();
}

TformStatistics::View TformStatistics::view() const
{
    return View(m_views->currentIndex());
}

void TformStatistics::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TformStatistics::FormShow()
{
    const ArchiveModel &m = m_state.model;
    for (QTableView *list : {listStatistics, listStatistics2, listP2Info})
        list->setShowGrid(m_state.settings.GridTable);
    // Both boxes are refilled in the order of Hlavicka, so an index in either of them is also the
    // vehicle's number in the model.
    comboCarsfS->clear();
    comboTreefS->clear();
    for (const hlavne_udaje &h : m.Hlavicka) {
        const QString item = vehicleTitle(h);
        comboCarsfS->addItem(item);
        comboTreefS->addItem(item);
    }
    comboCarsfS->setCurrentIndex(m.Vozidlo);
    panelGraffS->setGraphTitle(m_state.settings.Jazyk);
    if (QScreen *s = screen()) {
        const QRect area = s->geometry();
        // The window is centred, but a screen lower than 601 pixels gets it at the top edge. At
        // 600 pixels the centred window would start 8 pixels down, (600 - 584) / 2, and its title
        // bar still adds to the 584.
        move(area.center() - rect().center());
        if (area.height() < 601)
            move(x(), area.top());
    }
    stStatistics2fS->setText(languageTable(m_state.settings.Jazyk)
                                 .text(QStringLiteral("formStatistics.SummaryHeading")));
    listP2Info->scrollToTop();
    m_extractRows->setRows({});
    colourLists();
    // Browsing overwrites m.Vozidlo, so the number is noted here for FormClose to restore.
    TmpVozidlo = m.Vozidlo;
    // Both arrows start enabled, even at the first or last vehicle; moveVehicle greys one out
    // after a click that leads nowhere.
    cmdLeftfS->setEnabled(true);
    cmdRightfS->setEnabled(true);
    zobrazenie_statistiky();
    // Taken at opening, so that FormClose has a title to restore even if no panel was ever shown.
    SavedCaption = windowTitle();
    listStatistics->setFocus();
}

void TformStatistics::colourLists()
{
    const std::optional<Styles::Style> style = Styles::styleOf(m_state.settings.Styl);
    // Without a style for the setting, the widgets keep the colours they have.
    if (!style)
        return;
    for (QWidget *w :
         {static_cast<QWidget *>(listStatistics), static_cast<QWidget *>(listStatistics2),
          static_cast<QWidget *>(listP2Info), static_cast<QWidget *>(comboTreefS)})
        for (Styles::Role role : {Styles::Role::FieldColor, Styles::Role::FieldFontColor})
            applyStyleRole(w, role, *style);
}

// Draws what the model holds and computes nothing. After a change of vehicle, m_vypocet_spotrieb
// has to run first, or the lists would show figures that do not belong to the new vehicle.
void TformStatistics::zobrazenie_statistiky()
{
    const ArchiveModel &m = m_state.model;
    const LanguageTable &texts = languageTable(m_state.settings.Jazyk);
    const QString inaccessible = m_state.messages["Status_Inaccessible"];
    stStatistics1fS->setText(StatisticsList::title(m, texts));
    stPomerfS->setText(StatisticsList::counter(m));
    m_vehicleRows->setRows(StatisticsList::vehicleRows(m, texts, inaccessible));
    m_summaryRows->setRows(StatisticsList::summaryRows(m, texts, inaccessible));
}

void TformStatistics::moveVehicle(int step)
{
    ArchiveModel &m = m_state.model;
    FlatButton *other = step < 0 ? cmdRightfS : cmdLeftfS;
    FlatButton *self = step < 0 ? cmdLeftfS : cmdRightfS;
    // The opposite arrow is enabled before the range is tested. With three vehicles and the last
    // one (2) shown, a right click gives 3 and greys the right arrow; the next left click enables
    // it again and moves to 1.
    other->setEnabled(true);
    const int next = m.Vozidlo + step;
    if (next < 0 || next >= m.vehicleCount()) {
        // Only a click that cannot move greys its arrow out.
        self->setEnabled(false);
    } else {
        // The order matters: the number first, then the figures computed for it, then the lists
        // that read them.
        m.Vozidlo = next;
        m_vypocet_spotrieb();
        zobrazenie_statistiky();
        comboCarsfS->setCurrentIndex(m.Vozidlo);
    }
    listStatistics->setFocus();
}

void TformStatistics::cmdLeftfSClick()
{
    moveVehicle(-1);
}

void TformStatistics::cmdRightfSClick()
{
    moveVehicle(+1);
}

void TformStatistics::comboCarsfSChange(int index)
{
    ArchiveModel &m = m_state.model;
    // Choosing the vehicle already shown needs no new computation, and a negative index means that
    // no item is chosen.
    if (index == m.Vozidlo || index < 0)
        return;
    m.Vozidlo = index;
    m_vypocet_spotrieb();
    zobrazenie_statistiky();
}

void TformStatistics::cmdOKfSClick()
{
    accept();
}

void TformStatistics::showView(View view)
{
    if (view == View::Statistics) {
        setWindowTitle(SavedCaption);
    } else {
        // The title is taken as it stands, so a panel has to be entered from the statistics view.
        // Going straight from one panel to the other would put the second suffix behind the first.
        SavedCaption = windowTitle();
        const LanguageTable &texts = languageTable(m_state.settings.Jazyk);
        setWindowTitle(SavedCaption +
                       texts.text(view == View::Extracts
                                      ? QStringLiteral("formStatistics.ExtractsSuffix")
                                      : QStringLiteral("formStatistics.GraphSuffix")));
    }
    m_views->setCurrentIndex(int(view));
}

// Adds one vehicle's extract to StatisticReport without clearing it, so callers run emptyExtract()
// first. In an archive with no vehicles it returns early and leaves LastTreeIndex alone.
void TformStatistics::zobrazenie_stromu(int vehicle)
{
    const ArchiveModel &m = m_state.model;
    if (m.vehicleCount() == 0)
        return;
    DetailedExtract::Options options = extractOptions();
    options.completeExtract = CompleteExtract;
    DetailedExtract::append(StatisticReport, m, vehicle, options,
                            languageTable(m_state.settings.Jazyk));
    m_extractRows->setRows(StatisticReport);
    // The number is taken from the box and not from `vehicle`, so the box must already stand on
    // that vehicle when this is called.
    LastTreeIndex = comboTreefS->currentIndex();
}

// Reads the shared state anew at each call, so a rebuilt extract follows the interval just set.
// The completeExtract option is left for the caller to fill in.
DetailedExtract::Options TformStatistics::extractOptions() const
{
    DetailedExtract::Options options;
    options.interval = m_state.interval.days();
    options.actualKm = m_state.ActualKM_Spotreba;
    options.inaccessible = m_state.messages["Status_Inaccessible"];
    return options;
}

// The rows and the report are emptied together because saveReport tests the rows but writes the
// report.
void TformStatistics::emptyExtract()
{
    listP2Info->scrollToTop();
    m_extractRows->setRows({});
    StatisticReport.clear();
}

void TformStatistics::colourTreeCombo(bool oneVehicle)
{
    const QColor colour = oneVehicle ? listP2Info->palette().color(QPalette::Base)
                                     : panelStromfS->palette().color(QPalette::Window);
    QPalette p = comboTreefS->palette();
    // Both roles are set because the Qt style decides which of them a combo box is painted with.
    // The disabled colours stay as they were.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Base, colour);
        p.setColor(group, QPalette::Button, colour);
    }
    comboTreefS->setPalette(p);
}

void TformStatistics::markIntervalColumns()
{
    const QString title = m_state.interval.TimeStatistics ? QStringLiteral("( T )") : QString();
    m_extractRows->setHeaderData(0, Qt::Horizontal, title);
    m_extractRows->setHeaderData(1, Qt::Horizontal, title);
}

void TformStatistics::imStromIconClick()
{
    comboTreefS->setCurrentIndex(comboCarsfS->currentIndex());
    // The mark of the last extract is dropped first, so with no vehicles it stays at -1. Otherwise
    // zobrazenie_stromu sets it to the vehicle shown.
    LastTreeIndex = -1;
    markIntervalColumns();
    emptyExtract();
    CompleteExtract = false;
    zobrazenie_stromu(comboTreefS->currentIndex());
    colourTreeCombo(true);
    showView(View::Extracts);
    listP2Info->setFocus();
}

void TformStatistics::comboTreefSChange(int index)
{
    // Choosing the vehicle already shown only moves the focus. After the All button LastTreeIndex
    // is -1, so each vehicle, even the one the box still names, gets its extract built again.
    if (index != LastTreeIndex && index >= 0) {
        emptyExtract();
        CompleteExtract = false;
        zobrazenie_stromu(index);
        colourTreeCombo(true);
    }
    listP2Info->setFocus();
}

void TformStatistics::cmdAllpSfSClick()
{
    const ArchiveModel &m = m_state.model;
    ExtractInterval &interval = m_state.interval;
    if (m.vehicleCount() < 2) {
        m_prompter.information(this, m_state.messages["Msg_NeedTwoVehicles"]);
        listP2Info->setFocus();
        return;
    }
    // A rebuild after a change of interval sets TimeStatistics_Refresh, which skips the question
    // and keeps the previous answer in CompleteExtract.
    if (!interval.TimeStatistics_Refresh) {
        // The former answer is kept to spot a choice that changes nothing. With the summary shown,
        // No gives false again and LastTreeIndex is -1, so the list stays. With vehicle 2 shown,
        // the same No builds the summary, because LastTreeIndex is 2.
        const bool old = CompleteExtract;
        switch (m_prompter.ask(this, Prompter::Kind::Confirmation, Prompter::Buttons::YesNoCancel,
                               m_state.messages["Msg_CompleteExtractAsk"])) {
        case Prompter::Answer::Yes:
            CompleteExtract = true;
            break;
        case Prompter::Answer::No:
            CompleteExtract = false;
            break;
        case Prompter::Answer::Cancel:
            listP2Info->setFocus();
            return;
        }
        // The same kind of list is shown already.
        if (CompleteExtract == old && LastTreeIndex == -1) {
            listP2Info->setFocus();
            return;
        }
    }
    // Cleared only after the question is settled, so Cancel leaves the shown extract and its
    // report as they were.
    StatisticReport.clear();
    AllVehiclesExtract::append(StatisticReport, m, CompleteExtract, extractOptions(),
                               languageTable(m_state.settings.Jazyk));
    listP2Info->scrollToTop();
    m_extractRows->setRows(StatisticReport);
    LastTreeIndex = -1;
    colourTreeCombo(false);
    listP2Info->setFocus();
}

void TformStatistics::imCarReportfSClick()
{
    // The report is about one vehicle, so the click does nothing while the extract of all vehicles
    // is shown.
    if (LastTreeIndex == -1)
        return;
    m_carReport.showReport(comboTreefS->currentIndex());
}

void TformStatistics::imTimeStatisticsfSClick()
{
    // The result of exec() is not needed: a change of interval arrives through intervalSwitched
    // while the window is open.
    m_timeStatistics.exec();
}

void TformStatistics::intervalSwitched(bool rebuild)
{
    if (rebuild) {
        if (LastTreeIndex < 0) {
            // The flag is raised for this one call only; left on, it would keep the All button
            // from asking its question.
            m_state.interval.TimeStatistics_Refresh = true;
            cmdAllpSfSClick();
            m_state.interval.TimeStatistics_Refresh = false;
        } else {
            emptyExtract();
            zobrazenie_stromu(LastTreeIndex);
        }
    }
    // The headings are marked even without a rebuild, and after it, so they match the interval's
    // present state.
    markIntervalColumns();
}

void TformStatistics::cmdOKpSfSClick()
{
    showView(View::Statistics);
    // An interval not marked to be kept ends with the extract panel. FormClose repeats this for a
    // window closed while the panel is still open.
    if (!m_state.interval.Keep_Time_Statistics)
        m_state.interval.TimeStatistics = false;
    listStatistics->setFocus();
}

void TformStatistics::saveReport(bool html)
{
    if (m_extractRows->rowCount() == 0) {
        listP2Info->setFocus();
        return;
    }
    // The letter tells a report limited to an interval (T) from an ordinary one (S). With the
    // interval on, LastTreeIndex at -1 and CompleteExtract false, the name is made from T and
    // "Summary".
    const QChar kind = m_state.interval.TimeStatistics ? u'T' : u'S';
    const QString name =
        LastTreeIndex < 0
            ? ReportWriters::archiveFileName(
                  kind, CompleteExtract ? QStringLiteral("Archive") : QStringLiteral("Summary"),
                  m_clock.today())
            : ReportWriters::vehicleFileName(kind, m_state.model.Hlavicka[LastTreeIndex]);
    ReportSave::run(this, m_state, m_prompter, m_dialogs,
                    html ? ReportSave::Format::Html : ReportSave::Format::Text, name,
                    StatisticReport, {"Msg_StatisticsSaveFailed", "Msg_StatisticsSaveFailedEnd"});
}

void TformStatistics::imHTMLSaveClick()
{
    saveReport(true);
}

void TformStatistics::imTextSaveClick()
{
    saveReport(false);
}

void TformStatistics::imGrafClick()
{
    // The graph page is brought to the front before open() runs. The way back is the reverse:
    // leave() first, then the change of view.
    showView(View::Graph);
    panelGraffS->open();
}

void TformStatistics::cmdOKpGfSClick()
{
    panelGraffS->leave();
    showView(View::Statistics);
    listStatistics->setFocus();
}

void TformStatistics::done(int result)
{
    // accept(), reject() and the title bar's close button all end in done(), so the cleaning up
    // cannot be passed by. It runs before QDialog::done(), which sends finished(), so receivers
    // find the former vehicle restored.
    FormClose();
    QDialog::done(result);
}

void TformStatistics::FormClose()
{
    m_views->setCurrentIndex(int(View::Statistics));
    // This runs even if the graph was never opened or was already left by its OK button, so
    // leave() has to bear such extra calls.
    panelGraffS->leave();
    StatisticReport.clear();
    // The vehicle noted by FormShow must be back before the last line recomputes, or the main
    // window would be left with the figures of the vehicle browsed last.
    m_state.model.Vozidlo = TmpVozidlo;
    if (!m_state.interval.Keep_Time_Statistics)
        m_state.interval.TimeStatistics = false;
    setWindowTitle(SavedCaption);
    m_vypocet_spotrieb();
}
