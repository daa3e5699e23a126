#pragma once

#include <QDialog>

#include <functional>

class EntryField;
class FlatButton;
class QComboBox;
class QWidget;
struct ProgramState;

// Names the archive and, for a new one, chooses its currency.
class TformArchiveName : public QDialog {
    Q_OBJECT
public:
    explicit TformArchiveName(ProgramState &state, QWidget *parent = nullptr);

    // The main window rewrites its price captions when a new archive gets its currency.
    std::function<void()> onCurrencyChosen;

    void cmdOKfANClick();
    EntryField *nameField() const { return txtArchiveNamefAN; }
    QComboBox *currencyList() const { return comboCurrfAN; }
    QWidget *currencyPanel() const { return panelCurrfAN; }

protected:
    void showEvent(QShowEvent *event) override;

public slots:
    void done(int result) override;

private:
    ProgramState &m_state;
    EntryField *txtArchiveNamefAN = nullptr;
    QWidget *panelCurrfAN = nullptr;
    QComboBox *comboCurrfAN = nullptr;
};
