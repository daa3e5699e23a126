/*
 * Asks how an export is to be protected and leaves the answer in the model as ExportAccepted,
 * ExportProtected and ExportPassword. The window has two faces: the radio choices with their OK,
 * and a password panel that takes their place when a new password is wanted. The panel runs in two
 * rounds told apart by ExportPasswordStage, the first storing the entry and the second comparing
 * with it. FormShow resets the choices and the rounds at a showing, while the gate refills the
 * tries and done brings the choices back.
 */
#include "archive/windows/uExportProtection.h"

#include "localisation/LanguageTables.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/Prompter.h"
#include "state/ProgramState.h"
#include "state/widgets/Fields.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

constexpr int kWidth = 398;
constexpr int kHeight = 115;

} // namespace

TformExportProtection::TformExportProtection(ProgramState &state, Prompter &prompter,
                                             QWidget *parent)
    : QDialog(parent), m_state(state), m_prompter(prompter),
      m_gate(new PasswordGate(*this, prompter))
{
    setObjectName(QStringLiteral("formExportProtection"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFixedSize(kWidth, kHeight);

    GroupBox1 = named(new QGroupBox(this), "GroupBox1");
    GroupBox1->setGeometry(10, 4, 280, 104);
    auto choice = [this](const char *name, int top) {
        auto *rb = named(new QRadioButton(GroupBox1), name);
        rb->setGeometry(12, top, 262, 24);
        // Queued: an arrow key checks the next choice and only then gives it the focus.
        connect(
            rb, &QRadioButton::clicked, this, [this] { StaticText1->setFocus(); },
            Qt::QueuedConnection);
        return rb;
    };
    rbPasswordNonefEP = choice("rbPasswordNonefEP", 12);
    rbPasswordfEP = choice("rbPasswordfEP", 42);
    rbPasswordArchivefEP = choice("rbPasswordArchivefEP", 72);
    cmdOKfEP = named(new FlatButton(QStringLiteral("OK"), this), "cmdOKfEP");
    cmdOKfEP->setGeometry(303, 44, 85, 25);

    // It lies over the choices, so it hides what it covers.
    panelPasswordfEP = named(new QWidget(this), "panelPasswordfEP");
    panelPasswordfEP->setAutoFillBackground(true);
    panelPasswordfEP->setGeometry(10, 8, kWidth - 20, kHeight - 16);
    m_password = m_gate->addRow(panelPasswordfEP, "Password", "pPfEP", QRect(0, 0, 300, 20),
                                QRect(0, 22, 220, 24), PasswordGate::Enter::FocusesOkFirst,
                                [this] { cmdOKpPfEPClick(); });
    auto *lblInfopPfEP = named(new QLabel(panelPasswordfEP), "lblInfopPfEP");
    lblInfopPfEP->setGeometry(0, 58, kWidth - 20, 20);
    panelPasswordfEP->hide();

    StaticText1 = new FocusHolder("StaticText1", this);

    connect(cmdOKfEP, &QPushButton::clicked, this, &TformExportProtection::cmdOKfEPClick);
}

QString TformExportProtection::text(const char *key) const
{
    return languageTable(m_state.settings.Jazyk)
        .text(QStringLiteral("formExportProtection.") + QLatin1String(key));
}

void TformExportProtection::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TformExportProtection::FormShow()
{
    rbPasswordArchivefEP->setVisible(m_state.model.Zasifrovane);
    // Checking this one unchecks the others, so the archive's password cannot stay chosen from an
    // earlier showing while its button is hidden. setChecked sends no clicked signal, so the
    // queued focus change is not triggered.
    rbPasswordNonefEP->setChecked(true);
    m_password.edit->clear();
    panelPasswordfEP->hide();
    ExportPasswordFirst.clear();
    ExportPasswordStage = false;
    m_password.label->setText(text("LabelNew"));
    StaticText1->setFocus();
}

void TformExportProtection::cmdOKfEPClick()
{
    ArchiveModel &m = m_state.model;
    if (rbPasswordfEP->isChecked()) {
        // The panel spans y 8 to 107 but the group box y 4 to 108, so its edges would show around
        // the panel. Hiding both parts also keeps Tab from reaching covered controls.
        GroupBox1->hide();
        cmdOKfEP->hide();
        panelPasswordfEP->show();
        m_password.edit->setFocus();
        return;
    }
    m.ExportAccepted = true;
    m.ExportProtected = rbPasswordArchivefEP->isChecked();
    // Without protection ExportPassword keeps its old value, so it counts only together with
    // ExportProtected.
    if (m.ExportProtected)
        m.ExportPassword = m.ArchivePassword;
    accept();
}

void TformExportProtection::cmdOKpPfEPClick()
{
    const QString entry = m_password.entry();
    if (!ExportPasswordStage) {
        if (entry.size() < 3) {
            m_password.edit->setFocus();
            return;
        }
        m_password.label->setText(text("LabelConfirm"));
        ExportPasswordFirst = entry;
        m_password.edit->clear();
        m_password.edit->setFocus();
        ExportPasswordStage = true;
        return;
    }
    // No length test is needed in this round: an equal entry is as long as the first, which had at
    // least 3 characters.
    if (entry == ExportPasswordFirst) {
        ArchiveModel &m = m_state.model;
        m.ExportAccepted = true;
        m.ExportProtected = true;
        m.ExportPassword = entry;
        accept();
        return;
    }
    // The first entry and the stage stay, so only the confirmation is repeated: after abcd, typing
    // abce warns and leaves two tries. The third mismatch closes the window with ExportAccepted
    // untouched.
    m_prompter.warning(this, m_state.messages["Msg_PasswordsDiffer"]);
    m_password.edit->setFocus();
    if (m_gate->countWrongTry())
        reject();
}

// Both accept and reject end here, so the parts hidden by cmdOKfEPClick are back for the next
// showing; FormShow does not show them itself.
void TformExportProtection::done(int result)
{
    GroupBox1->show();
    cmdOKfEP->show();
    QDialog::done(result);
}
