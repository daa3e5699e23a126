#pragma once

#include "archive/windows/PasswordGate.h"

#include <QDialog>

class FlatButton;
class Prompter;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;
struct ProgramState;

// The export password window: export without a password, with a new one typed twice, or with
// the archive's own. The caller clears ExportAccepted and goes on only when it is set after.
class TformExportProtection : public QDialog {
    Q_OBJECT
public:
    TformExportProtection(ProgramState &state, Prompter &prompter, QWidget *parent = nullptr);

    // The password row and ExportTries.
    PasswordGate &gate() const { return *m_gate; }

    void cmdOKfEPClick();
    void cmdOKpPfEPClick();

    QRadioButton *noneChoice() const { return rbPasswordNonefEP; }
    QRadioButton *passwordChoice() const { return rbPasswordfEP; }
    QRadioButton *archiveChoice() const { return rbPasswordArchivefEP; }
    QLineEdit *passwordEdit() const { return m_password.edit; }
    QLabel *passwordLabel() const { return m_password.label; }
    QWidget *passwordPanel() const { return panelPasswordfEP; }

protected:
    void showEvent(QShowEvent *event) override;

public slots:
    void done(int result) override;

private:
    void FormShow();
    QString text(const char *key) const;

    ProgramState &m_state;
    Prompter &m_prompter;
    PasswordGate *m_gate = nullptr;
    bool ExportPasswordStage = false;
    QString ExportPasswordFirst;

    QGroupBox *GroupBox1 = nullptr;
    QRadioButton *rbPasswordNonefEP = nullptr;
    QRadioButton *rbPasswordfEP = nullptr;
    QRadioButton *rbPasswordArchivefEP = nullptr;
    FlatButton *cmdOKfEP = nullptr;
    QWidget *panelPasswordfEP = nullptr;
    PasswordRow m_password;
    QWidget *StaticText1 = nullptr;
};
