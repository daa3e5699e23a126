#pragma once

#include <QDialog>

class MainWindowServices;
class QComboBox;
class FocusHolder;
struct ProgramState;

// Chooses the distance, counted back from the newest fuelling, of the actual consumption. It is
// a setting of the program, not of the archive.
class TformFuelConsumption : public QDialog {
    Q_OBJECT
public:
    TformFuelConsumption(ProgramState &state, MainWindowServices &main, QWidget *parent = nullptr);

    void cmdOKfFCClick();

    QComboBox *distanceList() const { return comboActualfFC; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    ProgramState &m_state;
    MainWindowServices &m_main;
    QComboBox *comboActualfFC = nullptr;
    FocusHolder *stFocusfFC = nullptr;
};
