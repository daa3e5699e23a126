#pragma once

#include "mainwindow/DiagnosticMode.h"

#include <QDialog>

class Clock;
class FlatButton;
class LockLights;
class PictureLabel;
class Prompter;
class QLabel;
class QLineEdit;
class QTimer;
class QWidget;
struct ProgramState;

// The About window: the product's name, version and credit, a light show on the keyboard's lock
// lights, and the hidden way into the diagnostic mode and out of it.
class TformAbout : public QDialog {
    Q_OBJECT
public:
    TformAbout(ProgramState &state, Prompter &prompter, const Clock &clock, LockLights &lights,
               QWidget *parent = nullptr);

    // The Help menu's About command: the light show runs in the modern and classic styles.
    void mAboutClick();

    void tmrLogoTimer();
    void tmrTruthTimer();
    void lblControlLDblClick();
    void lblControlRDblClick();
    void lblAutorProgramuDblClick();
    void cmdPasswordfAClick();
    void imZuMasterDblClick();

    QTimer *logoTimer() const { return tmrLogo; }
    QTimer *truthTimer() const { return tmrTruth; }
    QWidget *codePanel() const;
    QLineEdit *codeEdit() const { return txtPasswordfA; }

    // How long a typed code waits before it is checked; tests need not wait.
    int codeWaitMs = 500;

signals:
    // The diagnostic mode went on or off: the main window shows or hides what belongs to it.
    void zuMasterChanged(bool on);

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setAuthorColour(bool master);
    void closeCodePanel();

    ProgramState &m_state;
    Prompter &m_prompter;
    const Clock &m_clock;
    LockLights &m_lights;
    DiagnosticMode::LightShow m_lightShow;
    DiagnosticMode::MasterSequence m_sequence;
    int MasterCodeTries = 0;

    QWidget *panelAbout = nullptr;
    QLabel *lblTitulokfA = nullptr;
    QLabel *lblProductName = nullptr;
    QLabel *lblNoVersion = nullptr;
    QLabel *lblControlL = nullptr;
    QLabel *lblControlR = nullptr;
    QLabel *lblAutorProgramu = nullptr;
    QWidget *panelPasswordfA = nullptr;
    QLineEdit *txtPasswordfA = nullptr;
    FlatButton *cmdPasswordfA = nullptr;
    PictureLabel *imZuMaster = nullptr;
    FlatButton *LBOK = nullptr;
    QTimer *tmrLogo = nullptr;
    QTimer *tmrTruth = nullptr;
};
