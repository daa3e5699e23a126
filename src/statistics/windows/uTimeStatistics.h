#pragma once

#include <QDialog>

class Clock;
class DateField;
class Prompter;
class QCheckBox;
class QFrame;
class QLabel;
struct ProgramState;

// The time interval that limits the extracts: a first and a last day, switched on and off.
class TformTimeStatistics : public QDialog {
    Q_OBJECT
public:
    TformTimeStatistics(ProgramState &state, Prompter &prompter, const Clock &clock,
                        QWidget *parent = nullptr);

    void cmdONfTSClick();
    void cmdOFFfTSClick();

    DateField *fromField() const { return txtFromfTS; }
    DateField *toField() const { return txtTofTS; }
    QCheckBox *keepBox() const { return checkKeepfTS; }

signals:
    // The interval was switched; the extract shown is built again when `rebuild` is set.
    void intervalSwitched(bool rebuild);

protected:
    void showEvent(QShowEvent *event) override;

private:
    ProgramState &m_state;
    Prompter &m_prompter;
    const Clock &m_clock;
    QFrame *Panel1 = nullptr;
    QLabel *stInfofTS = nullptr;
    DateField *txtFromfTS = nullptr;
    DateField *txtTofTS = nullptr;
    QCheckBox *checkKeepfTS = nullptr;
};
