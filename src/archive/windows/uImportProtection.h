#pragma once

#include "archive/windows/PasswordGate.h"

#include <QDialog>

class Prompter;
class QLineEdit;
class WavePanel;
struct ProgramState;

// The password of a protected exported vehicle. The caller sets ImportPending and the file in
// OpenDialogFileName; a right password clears ImportPending and leaves the file's content in
// DecipheredImport.
class TformImportProtection : public QDialog {
    Q_OBJECT
public:
    TformImportProtection(ProgramState &state, Prompter &prompter, QWidget *parent = nullptr);

    // The password row, the wait and ImportTries.
    PasswordGate &gate() const { return *m_gate; }

    void cmdOKpPfIPClick();
    QLineEdit *passwordEdit() const { return m_password.edit; }

protected:
    void showEvent(QShowEvent *event) override;

public slots:
    void done(int result) override;

private:
    void checkPassword();

    ProgramState &m_state;
    PasswordGate *m_gate = nullptr;

    WavePanel *WavePanelfIP = nullptr;
    PasswordRow m_password;
};
