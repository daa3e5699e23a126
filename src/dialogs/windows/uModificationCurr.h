/*
 * Declares a dialog with two faces that share one window, one for converting the archive and one
 * for an import's rate. The model decides at each showing which face is up, so the flag and the
 * currencies must be set before the window is shown. The widgets are Qt children of the dialog,
 * and the accessors lend them out without giving up ownership.
 */
#pragma once

#include <QDialog>

class EntryField;
class FlatButton;
class MainWindowServices;
class Prompter;
class QComboBox;
class QFrame;
class QLabel;
struct ProgramState;

// The currency window: converts the whole archive into another currency by a rate; while an
// import waits for its rate (Menime_menu_autu), its rate panel asks that rate instead.
class TformModificationCurr : public QDialog {
    Q_OBJECT
public:
    TformModificationCurr(ProgramState &state, Prompter &prompter, MainWindowServices &main,
                          QWidget *parent = nullptr);

    void cmdApplyfMCClick();
    void cmdApplypCCfMCClick();

    QComboBox *currencyList() const { return comboNewCfMC; }
    EntryField *rateField() const { return txtSumfMC; }
    EntryField *importRateField() const { return txtSumpCCfMC; }
    QFrame *importRatePanel() const { return panelCarCurrfMC; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

public slots:
    // Every way of closing passes here, which makes it the place to undo what FormShow hid.
    void done(int result) override;

private:
    void FormShow();
    void comboNewCfMCChange();
    // Follows the list's present choice, not the archive's currency.
    QString chosenSymbol() const;

    ProgramState &m_state;
    Prompter &m_prompter;
    MainWindowServices &m_main;

    // Hidden as a whole while the import's panel is up.
    QWidget *m_archivePart = nullptr;
    QLabel *stActualCfMC = nullptr;
    QComboBox *comboNewCfMC = nullptr;
    QLabel *lblFromfMC = nullptr;
    EntryField *txtSumfMC = nullptr;
    QLabel *lblTofMC = nullptr;
    QLabel *lblHelpfMC = nullptr;
    QFrame *panelCarCurrfMC = nullptr;
    QLabel *stCarCurrpCCfMC = nullptr;
    QLabel *stArchiveCurrpCCfMC = nullptr;
    QLabel *lblFrompCCfMC = nullptr;
    EntryField *txtSumpCCfMC = nullptr;
    QLabel *lblTopCCfMC = nullptr;
    QLabel *lblHelppCCfMC = nullptr;
};
