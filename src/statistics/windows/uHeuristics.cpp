/*
 * Runs a plausibility check over the archive's model at a chosen sensitivity and lists the
 * findings in a two-column table that can be saved as HTML or text. A run sorts the current
 * vehicle, refills HeuristicReport and hands that list to the table model. Saving tests the
 * table's rows but writes HeuristicReport, so the two must be changed together. Each opening
 * starts with an empty table, and each way of closing clears the report.
 */
#include "statistics/windows/uHeuristics.h"

#include "archive/DataFormats.h"
#include "localisation/LanguageTables.h"
#include "localisation/widgets/WindowTexts.h"
#include "state/ProgramState.h"
#include "platform/widgets/ClickableImage.h"
#include "platform/Clock.h"
#include "platform/widgets/FlatButton.h"
#include "platform/Pictures.h"
#include "platform/widgets/Prompter.h"
#include "statistics/windows/ReportSave.h"
#include "statistics/ReportTableModel.h"
#include "statistics/windows/ReportView.h"
#include "statistics/ReportWriters.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The columns' widths and the range the user may drag each of them within.
struct ColumnWidth {
    int width;
    int min;
    int max;
};
// Each entry is width, minimum, maximum, in the order of the table's columns. The first column
// starts at its minimum of 230, so it can only be widened, up to 260.
constexpr ColumnWidth kColumns[] = {{230, 230, 260}, {340, 340, 440}};

} // namespace

// The state, prompter, dialogs and clock are kept as references and must outlive the window.
// `sortCurrentVehicle` must hold a function, as a run calls it without testing it.
TformHeuristics::TformHeuristics(ProgramState &state, Prompter &prompter, FileDialogs &dialogs,
                                 const Clock &clock, std::function<void()> sortCurrentVehicle,
                                 QWidget *parent)
    : QDialog(parent), m_state(state), m_prompter(prompter), m_dialogs(dialogs), m_clock(clock),
      m_sortCurrentVehicle(std::move(sortCurrentVehicle))
{
    setObjectName(QStringLiteral("formHeuristics"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFixedSize(501, 584);
    auto *column = new QVBoxLayout(this);

    auto *box = new QGroupBox(this);
    box->setObjectName(QStringLiteral("boxSensitivityfH"));
    auto *choices = new QHBoxLayout(box);
    rbLowfH = new QRadioButton(box);
    rbNormalfH = new QRadioButton(box);
    rbHighfH = new QRadioButton(box);
    rbLowfH->setObjectName(QStringLiteral("rbLowfH"));
    rbNormalfH->setObjectName(QStringLiteral("rbNormalfH"));
    rbHighfH->setObjectName(QStringLiteral("rbHighfH"));
    for (QRadioButton *rb : {rbLowfH, rbNormalfH, rbHighfH}) {
        choices->addWidget(rb);
        // The list is created further down; the handler reads the member only when a button is
        // clicked. Being tied to `clicked`, it does not answer the setChecked() in showEvent.
        connect(rb, &QRadioButton::clicked, this, [this] { listHeuristics->setFocus(); });
    }
    column->addWidget(box);

    m_rows = new ReportTableModel(false, this);
    listHeuristics = reportView("listHeuristics", m_rows, this);
    // Its two columns have no titles.
    listHeuristics->horizontalHeader()->hide();
    QHeaderView *header = listHeuristics->horizontalHeader();
    for (int c = 0; c < 2; ++c)
        listHeuristics->setColumnWidth(c, kColumns[c].width);
    connect(header, &QHeaderView::sectionResized, this, [header](int c, int, int size) {
        // Keeps the index inside kColumns, which has entries for columns 0 and 1 only.
        if (c < 0 || c > 1)
            return;
        // Dragging the first column to 300 gives 260, and resizeSection() then sends
        // sectionResized again with 260. That second call finds the size already in range and ends
        // the recursion.
        const int kept = std::clamp(size, kColumns[c].min, kColumns[c].max);
        if (kept != size)
            header->resizeSection(c, kept);
    });
    column->addWidget(listHeuristics, 1);

    auto *bottom = new QHBoxLayout;
    QToolButton *imHTMLSaveH = clickableImage("imHTMLSaveH", picture("report-html"), this);
    QToolButton *imTextSaveH = clickableImage("imTextSaveH", picture("report-text"), this);
    imHeuristicInfo = clickableImage("imHeuristicInfo", picture("dialog-information"), this);
    bottom->addWidget(imHTMLSaveH);
    bottom->addWidget(imTextSaveH);
    bottom->addWidget(imHeuristicInfo);
    bottom->addStretch();
    auto *run = new FlatButton(this);
    run->setObjectName(QStringLiteral("cmdRunfH"));
    auto *close = new FlatButton(this);
    close->setObjectName(QStringLiteral("cmdClosefH"));
    bottom->addWidget(run);
    bottom->addWidget(close);
    column->addLayout(bottom);

    connect(run, &QPushButton::clicked, this, &TformHeuristics::cmdRunfHClick);
    // reject() ends in done(), so this button also clears the report.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(imHTMLSaveH, &QToolButton::clicked, this, &TformHeuristics::imHTMLSaveHClick);
    connect(imTextSaveH, &QToolButton::clicked, this, &TformHeuristics::imTextSaveHClick);
    connect(imHeuristicInfo, &QToolButton::clicked, this, &TformHeuristics::imHeuristicInfoClick);
}

// The settings are read at each showing, not in the constructor, so a changed grid or language
// setting takes effect the next time the window opens.
void TformHeuristics::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    listHeuristics->setShowGrid(m_state.settings.GridTable);
    imHeuristicInfo->setVisible(m_state.ZuMaster);
    rbNormalfH->setChecked(true);
    m_rows->setRows({});
    listHeuristics->setFocus();
}

void TformHeuristics::cmdRunfHClick()
{
    using PlausibilityCheck::Sensitivity;
    // Normal is the fallback: it is taken whenever neither Low nor High is checked.
    const Sensitivity sensitivity = rbLowfH->isChecked()    ? Sensitivity::Low
                                    : rbHighfH->isChecked() ? Sensitivity::High
                                                            : Sensitivity::Normal;
    // Sorting comes before the check, so that the check reads the current vehicle's records in
    // their standard order.
    m_sortCurrentVehicle();
    heuristicka_kontrola(sensitivity);
    listHeuristics->setFocus();
}

void TformHeuristics::heuristicka_kontrola(PlausibilityCheck::Sensitivity sensitivity)
{
    // append() adds to the list it is given; without this the findings of the previous run would
    // stay in front of the new ones.
    HeuristicReport.clear();
    const int found = PlausibilityCheck::append(HeuristicReport, m_state.model, sensitivity,
                                                DataFormats::wallClockNow(),
                                                languageTable(m_state.settings.Jazyk));
    m_rows->setRows(HeuristicReport);
    // The rows are set before the message, so the list is already filled when the box appears. The
    // number follows the message text directly, so any space between them must be part of that
    // text.
    m_prompter.information(this, m_state.messages["Msg_HeuristicDone"] +
                                     DataFormats::formatInteger(found));
}

void TformHeuristics::imHeuristicInfoClick()
{
    m_prompter.information(
        this,
        languageTable(m_state.settings.Jazyk).text(QStringLiteral("formHeuristics.InfoText")));
    listHeuristics->setFocus();
}

void TformHeuristics::saveReport(bool html)
{
    // With no rows there is nothing to save, and the click only returns the focus to the list.
    if (m_rows->rowCount() == 0) {
        listHeuristics->setFocus();
        return;
    }
    ReportSave::run(
        this, m_state, m_prompter, m_dialogs,
        html ? ReportSave::Format::Html : ReportSave::Format::Text,
        ReportWriters::archiveFileName(u'H', QStringLiteral("Archive"), m_clock.today()),
        HeuristicReport, {"Msg_HeuristicSaveFailed", "Msg_HeuristicSaveFailedEnd"});
}

void TformHeuristics::imHTMLSaveHClick()
{
    saveReport(true);
}

void TformHeuristics::imTextSaveHClick()
{
    saveReport(false);
}

// accept() and reject() both come through here. Only the report is cleared; the table keeps its
// rows until the next showEvent.
void TformHeuristics::done(int result)
{
    HeuristicReport.clear();
    QDialog::done(result);
}
