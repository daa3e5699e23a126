#pragma once

#include "archive/windows/PasswordGate.h"

#include <QDialog>

#include <functional>

class FlatButton;
class Prompter;
class QLabel;
class QLineEdit;
class WavePanel;
struct ProgramState;

// The archive password window. Access mode (Zaciatok set): the password of a protected archive
// being opened; manage mode: switching the protection of the open archive on and off.
class TformProtection : public QDialog {
    Q_OBJECT
public:
    TformProtection(ProgramState &state, Prompter &prompter, QWidget *parent = nullptr);

    // The main window shows or hides its protection icons.
    std::function<void(bool protectedNow)> onProtectionChanged;
    // The password rows, the wait and ProtectionTries.
    PasswordGate &gate() const { return *m_gate; }

    void cmdOKpPfPClick();
    void cmdOKpNPfPClick();
    void cmdActivatefPClick();
    void cmdDeactivatefPClick();
    void txtPasswordpPfPChange();

    QLineEdit *passwordEdit() const { return m_password.edit; }
    QLineEdit *newPasswordEdit() const { return m_newPassword.edit; }

protected:
    void showEvent(QShowEvent *event) override;

public slots:
    void done(int result) override;

private:
    void FormShow();
    void checkPassword();
    void setLights(bool green, bool yellow, bool red);
    void setStatus(bool protectedNow);
    void setWaveColours(bool protectedNow);
    void colourPasswordRow(bool accessMode);
    void showButtonRow(bool visible);
    QString text(const char *key) const;

    ProgramState &m_state;
    Prompter &m_prompter;
    PasswordGate *m_gate = nullptr;
    bool NewPasswordStage = false;
    QString NewPasswordFirst;

    WavePanel *m_wave = nullptr;
    QLabel *stStatusfP = nullptr;
    QWidget *panelPasswordfP = nullptr;
    PasswordRow m_password;
    QLabel *imTL_GreenfP = nullptr;
    QLabel *imTL_YellowfP = nullptr;
    QLabel *imTL_RedfP = nullptr;
    QWidget *panelNewPasswordfP = nullptr;
    PasswordRow m_newPassword;
    FlatButton *cmdActivatefP = nullptr;
    FlatButton *cmdDeactivatefP = nullptr;
    FlatButton *cmdClosefP = nullptr;
};
