#pragma once

#include <QDialog>

class AmountConversionPanel;
class EntryField;
class Prompter;
class QComboBox;
class QLabel;
struct ProgramState;
struct hlavne_udaje;

// The vehicle dialog: creates a vehicle or edits the header of the one `Edit_index` names.
class TformNewCar : public QDialog {
    Q_OBJECT
public:
    TformNewCar(ProgramState &state, Prompter &prompter, QWidget *parent = nullptr);

    void setCurrencyLabel(const QString &symbol);
    // Empty fields for a new vehicle, or those of an existing one.
    void fill(const hlavne_udaje *vehicle);

    void cmdOKfNCClick();
    void cmdPrepocetfNCClick();
    void cmdOKpOCCfNCClick();
    void cmdCancelpOCCfNCClick();

    EntryField *field(const char *name) const;
    QComboBox *unitList() const { return comboTachIndexfNC; }

protected:
    void showEvent(QShowEvent *event) override;

public slots:
    void done(int result) override;

private:
    void closePanel(const char *focus);

    ProgramState &m_state;
    Prompter &m_prompter;
    EntryField *txtVozidlofNC = nullptr;
    EntryField *txtSPZfNC = nullptr;
    EntryField *txtNadrzfNC = nullptr;
    EntryField *txtCenafNC = nullptr;
    QComboBox *comboTachIndexfNC = nullptr;
    QLabel *lblSkfNC = nullptr;
    AmountConversionPanel *panelOCrCarfNC = nullptr;
    EntryField *txtCenapOCCfNC = nullptr;
};
