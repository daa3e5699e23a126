#pragma once

#include "archive/ArchiveModel.h"
#include "statistics/PlausibilityCheck.h"

#include <QDialog>

#include <functional>

class Clock;
class FileDialogs;
class LanguageTable;
class Prompter;
class QRadioButton;
class QTableView;
class QToolButton;
class ReportTableModel;
struct ProgramState;

// The plausibility check window: choose a sensitivity, run the check, read and save its report.
class TformHeuristics : public QDialog {
    Q_OBJECT
public:
    // `sortCurrentVehicle` puts the current vehicle's fuellings and costs in their standard
    // order, in the model and in the windows that show them.
    TformHeuristics(ProgramState &state, Prompter &prompter, FileDialogs &dialogs,
                    const Clock &clock, std::function<void()> sortCurrentVehicle,
                    QWidget *parent = nullptr);

    void heuristicka_kontrola(PlausibilityCheck::Sensitivity sensitivity);

    void cmdRunfHClick();
    void imHeuristicInfoClick();
    void imHTMLSaveHClick();
    void imTextSaveHClick();

    QList<ReportList> HeuristicReport;

protected:
    void showEvent(QShowEvent *event) override;

public slots:
    void done(int result) override;

private:
    void saveReport(bool html);

    ProgramState &m_state;
    Prompter &m_prompter;
    FileDialogs &m_dialogs;
    const Clock &m_clock;
    std::function<void()> m_sortCurrentVehicle;
    QRadioButton *rbLowfH = nullptr;
    QRadioButton *rbNormalfH = nullptr;
    QRadioButton *rbHighfH = nullptr;
    QTableView *listHeuristics = nullptr;
    ReportTableModel *m_rows = nullptr;
    QToolButton *imHeuristicInfo = nullptr;
};
