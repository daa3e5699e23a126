#pragma once

#include <QDialog>

#include <functional>

class FlatButton;
class Prompter;
class QLabel;
class QLineEdit;
class QTimer;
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
    // The wait before a password is tested; tests set 0.
    int checkDelayMs = 500;

    void cmdOKpPfPClick();
    void cmdOKpNPfPClick();
    void cmdActivatefPClick();
    void cmdDeactivatefPClick();
    void txtPasswordpPfPChange();

    QLineEdit *passwordEdit() const { return txtPasswordpPfP; }
    QLineEdit *newPasswordEdit() const { return txtNewPasswordpNPfP; }
    int ProtectionTries = 3;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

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
    void countWrongTry();

    ProgramState &m_state;
    Prompter &m_prompter;
    QTimer *m_wait = nullptr;
    bool NewPasswordStage = false;
    QString NewPasswordFirst;

    WavePanel *m_wave = nullptr;
    QLabel *stStatusfP = nullptr;
    QWidget *panelPasswordfP = nullptr;
    QLabel *lblPasswordpPfP = nullptr;
    QLineEdit *txtPasswordpPfP = nullptr;
    FlatButton *cmdOKpPfP = nullptr;
    QLabel *imTL_GreenfP = nullptr;
    QLabel *imTL_YellowfP = nullptr;
    QLabel *imTL_RedfP = nullptr;
    QWidget *panelNewPasswordfP = nullptr;
    QLabel *lblNewPasswordpNPfP = nullptr;
    QLineEdit *txtNewPasswordpNPfP = nullptr;
    FlatButton *cmdActivatefP = nullptr;
    FlatButton *cmdDeactivatefP = nullptr;
    FlatButton *cmdClosefP = nullptr;
};
