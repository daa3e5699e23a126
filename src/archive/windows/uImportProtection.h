#pragma once

#include <QDialog>

class FlatButton;
class Prompter;
class QLabel;
class QLineEdit;
class QTimer;
class WavePanel;
struct ProgramState;

// The password of a protected exported vehicle. The caller sets ImportPending and the file in
// OpenDialogFileName; a right password clears ImportPending and leaves the file's content in
// DecipheredImport.
class TformImportProtection : public QDialog {
    Q_OBJECT
public:
    TformImportProtection(ProgramState &state, Prompter &prompter, QWidget *parent = nullptr);

    // The wait before a password is tested; tests set 0.
    int checkDelayMs = 500;

    void cmdOKpPfIPClick();
    QLineEdit *passwordEdit() const { return txtPasswordpPfIP; }
    int ImportTries = 3;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void done(int result) override;

private:
    void checkPassword();

    ProgramState &m_state;
    Prompter &m_prompter;
    QTimer *m_wait = nullptr;

    WavePanel *WavePanelfIP = nullptr;
    QLineEdit *txtPasswordpPfIP = nullptr;
    FlatButton *cmdOKpPfIP = nullptr;
};
