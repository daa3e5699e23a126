#pragma once

#include <QDialog>

class EntryField;
class Prompter;
class QComboBox;
class QLabel;
struct ProgramState;

// The tank condition of the current vehicle: where the next fuelling is due, and what is left
// in the tank at a reading the user enters. It changes nothing in the archive.
class TformTankCondition : public QDialog {
    Q_OBJECT
public:
    TformTankCondition(ProgramState &state, Prompter &prompter, QWidget *parent = nullptr);

    void cmdShowfTCClick();

    EntryField *readingField() const { return txtTachomfTC; }
    QComboBox *unitList() const { return comboKmfTC; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    ProgramState &m_state;
    Prompter &m_prompter;
    QLabel *stCarfTC = nullptr;
    EntryField *txtTachomfTC = nullptr;
    QComboBox *comboKmfTC = nullptr;
    QLabel *stZostatokASfTC = nullptr;
    QLabel *stDojazdASfTC = nullptr;
    QLabel *stZostatokPSfTC = nullptr;
    QLabel *stDojazdPSfTC = nullptr;
    QLabel *stTankovaniefTC = nullptr;
    QLabel *stPosledneTfTC = nullptr;
};
