#pragma once

#include "archive/ArchiveModel.h"
#include "statistics/DetailedExtract.h"

#include <QDialog>

#include <functional>

class CostGraphPanel;
class Clock;
class FileDialogs;
class LanguageTable;
class Prompter;
class QComboBox;
class QLabel;
class QStackedLayout;
class QTableView;
class FlatButton;
class ReportTableModel;
class TformCarReport;
class TformTimeStatistics;
struct ProgramState;

// The statistics window: the figures of one vehicle and the cost summary of the archive, with
// the extract panel and the graph panel laid over them.
class TformStatistics : public QDialog {
    Q_OBJECT
public:
    // `vypocet_spotrieb` recomputes the current vehicle's figures in the main window.
    TformStatistics(ProgramState &state, Prompter &prompter, FileDialogs &dialogs,
                    const Clock &clock, TformTimeStatistics &timeStatistics,
                    TformCarReport &carReport, std::function<void()> vypocet_spotrieb,
                    QWidget *parent = nullptr);

    // The Statistics command: fresh figures of the current vehicle, then the window.
    void showStatistics();

    void zobrazenie_statistiky();
    void zobrazenie_stromu(int vehicle);

    void cmdLeftfSClick();
    void cmdRightfSClick();
    void comboCarsfSChange(int index);
    void cmdOKfSClick();
    void imStromIconClick();
    void cmdOKpSfSClick();
    void comboTreefSChange(int index);
    void cmdAllpSfSClick();
    void imCarReportfSClick();
    void imTimeStatisticsfSClick();
    void imHTMLSaveClick();
    void imTextSaveClick();
    void imGrafClick();
    void cmdOKpGfSClick();

    // The graph panel with the cost graph's own operations.
    CostGraphPanel *costGraph() const { return panelGraffS; }

    // The three views; each panel covers the whole window.
    enum class View { Statistics, Extracts, Graph };
    View view() const;

    // The vehicle whose extract the panel shows; -1 for the complete extract or summary.
    int LastTreeIndex = -1;
    // The last answer of the All button: every vehicle's extract in front of the summary.
    bool CompleteExtract = false;
    int TmpVozidlo = -1;
    QList<ReportList> StatisticReport;

protected:
    void showEvent(QShowEvent *event) override;

public slots:
    void done(int result) override;

private:
    void FormShow();
    void FormClose();
    void showView(View view);
    void moveVehicle(int step);
    void saveReport(bool html);
    void colourLists();
    // The extract list empty, with nothing of a report behind it.
    void emptyExtract();
    // The vehicle chooser of the extract panel wears the list's colour while one vehicle's
    // extract is shown, the panel's while the extract of all vehicles is.
    void colourTreeCombo(bool oneVehicle);
    void markIntervalColumns();
    void intervalSwitched(bool rebuild);
    DetailedExtract::Options extractOptions() const;

    ProgramState &m_state;
    Prompter &m_prompter;
    FileDialogs &m_dialogs;
    const Clock &m_clock;
    TformTimeStatistics &m_timeStatistics;
    TformCarReport &m_carReport;
    std::function<void()> m_vypocet_spotrieb;
    QString SavedCaption;

    QStackedLayout *m_views = nullptr;
    QLabel *stStatistics1fS = nullptr;
    QLabel *stPomerfS = nullptr;
    QLabel *stStatistics2fS = nullptr;
    QComboBox *comboCarsfS = nullptr;
    QTableView *listStatistics = nullptr;
    QTableView *listStatistics2 = nullptr;
    ReportTableModel *m_vehicleRows = nullptr;
    ReportTableModel *m_summaryRows = nullptr;
    FlatButton *cmdLeftfS = nullptr;
    FlatButton *cmdRightfS = nullptr;
    QWidget *panelStromfS = nullptr;
    CostGraphPanel *panelGraffS = nullptr;
    QComboBox *comboTreefS = nullptr;
    QTableView *listP2Info = nullptr;
    ReportTableModel *m_extractRows = nullptr;
};
