#pragma once

#include <QDialog>

#include <optional>

class AmountConversionPanel;
class Clock;
class DateField;
class EntryField;
class Prompter;
class QComboBox;
class QLabel;
struct ProgramState;

// The cost dialog: a new cost of the current vehicle, or the one `Edit_index` names. The cost
// list prepares it before each show and reads `Zaznam_OK` afterwards.
class TformNewCosts : public QDialog {
    Q_OBJECT
public:
    TformNewCosts(ProgramState &state, Prompter &prompter, const Clock &clock,
                  QWidget *parent = nullptr);

    void setCurrencyLabel(const QString &symbol);
    // The day, the price of the cost edited (none for a new cost), the description choices and
    // the description shown.
    void prepare(QDate day, std::optional<double> price, const QStringList &descriptions,
                 const QString &description);

    void cmdOKfNNClick();
    void cmdPrepocetfNNClick();
    void cmdOKpOCCfNNClick();
    void cmdCancelpOCCfNNClick();

    QComboBox *descriptionField() const { return comboPopisfNN; }
    DateField *dateField() const { return txtDatumfNN; }
    EntryField *field(const char *name) const;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void done(int result) override;

private:
    void closePanel();

    ProgramState &m_state;
    Prompter &m_prompter;
    const Clock &m_clock;
    QComboBox *comboPopisfNN = nullptr;
    DateField *txtDatumfNN = nullptr;
    EntryField *txtCenafNN = nullptr;
    QLabel *lblSkfNN = nullptr;
    AmountConversionPanel *panelOCrCostfNN = nullptr;
    EntryField *txtCenapOCCfNN = nullptr;
};
