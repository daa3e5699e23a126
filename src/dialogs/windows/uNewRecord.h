#pragma once

#include <QDialog>

class AmountConversionPanel;
class Clock;
class DateField;
class EntryField;
class Prompter;
class QComboBox;
class QLabel;
struct ProgramState;
struct FuelRecord;

// The fuelling dialog: a new fuelling of the current vehicle, or the one `Edit_index` names.
class TformNewRecord : public QDialog {
    Q_OBJECT
public:
    TformNewRecord(ProgramState &state, Prompter &prompter, const Clock &clock,
                   QWidget *parent = nullptr);

    void setCurrencyLabel(const QString &symbol);
    // Empty fields on the given day for a new fuelling, or those of the record for an edit.
    void prepareNew(QDate day);
    void prepareEdit(const FuelRecord &record, bool inMiles);

    void cmdOKfNRClick();
    void cmdPrepocetfNRClick();
    void cmdOKpOCFfNRClick();
    void cmdZrusitpOCFfNRClick();

    DateField *dateField() const { return txtDatumfNR; }
    EntryField *field(const char *name) const;
    QComboBox *modeList() const { return comboLitrefNR; }
    QComboBox *panelModeList() const { return comboLitrepOCFfNR; }

protected:
    void showEvent(QShowEvent *event) override;

public slots:
    void done(int result) override;

private:
    void setMode(int mode);
    void closePanel(const char *focus);

    ProgramState &m_state;
    Prompter &m_prompter;
    const Clock &m_clock;
    DateField *txtDatumfNR = nullptr;
    EntryField *txtTachomfNR = nullptr;
    QLabel *lblKmfNR = nullptr;
    QComboBox *comboLitrefNR = nullptr;
    EntryField *txtLitrefNR = nullptr;
    QLabel *lblLfNR = nullptr;
    EntryField *txtCenafNR = nullptr;
    QLabel *lblSkfNR = nullptr;
    AmountConversionPanel *panelOCrFuellingfNR = nullptr;
    QComboBox *comboLitrepOCFfNR = nullptr;
    EntryField *txtLitrepOCFfNR = nullptr;
    QLabel *lblLpOCFfNR = nullptr;
    EntryField *txtCenapOCFfNR = nullptr;
};
