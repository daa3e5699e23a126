#include "archive/windows/uExportProtection.h"

#include "archive/uZu_Universal_Unit.h"
#include "state/widgets/Fields.h"
#include "state/widgets/TextValidator.h"
#include "localisation/LanguageTables.h"
#include "state/ProgramState.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/Prompter.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

constexpr int kWidth = 398;
constexpr int kHeight = 115;

} // namespace

TformExportProtection::TformExportProtection(ProgramState &state, Prompter &prompter,
                                             QWidget *parent)
    : QDialog(parent), m_state(state), m_prompter(prompter)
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
    lblPasswordpPfEP = named(new QLabel(panelPasswordfEP), "lblPasswordpPfEP");
    lblPasswordpPfEP->setGeometry(0, 0, 300, 20);
    txtPasswordpPfEP = named(new QLineEdit(panelPasswordfEP), "txtPasswordpPfEP");
    txtPasswordpPfEP->setEchoMode(QLineEdit::Password);
    txtPasswordpPfEP->setMaxLength(20);
    txtPasswordpPfEP->setValidator(new LineSafeValidator(txtPasswordpPfEP));
    txtPasswordpPfEP->setGeometry(0, 22, 220, 24);
    txtPasswordpPfEP->installEventFilter(this);
    auto *cmdOKpPfEP = named(new FlatButton(QStringLiteral("OK"), panelPasswordfEP), "cmdOKpPfEP");
    cmdOKpPfEP->setGeometry(230, 22, 70, 24);
    auto *lblInfopPfEP = named(new QLabel(panelPasswordfEP), "lblInfopPfEP");
    lblInfopPfEP->setGeometry(0, 58, kWidth - 20, 20);
    panelPasswordfEP->hide();

    StaticText1 = new FocusHolder("StaticText1", this);

    connect(cmdOKfEP, &QPushButton::clicked, this, &TformExportProtection::cmdOKfEPClick);
    connect(cmdOKpPfEP, &QPushButton::clicked, this, &TformExportProtection::cmdOKpPfEPClick);
    connect(txtPasswordpPfEP, &QLineEdit::returnPressed, this, [this, cmdOKpPfEP] {
        if (Trim(txtPasswordpPfEP->text()).size() > 2) {
            cmdOKpPfEP->setFocus();
            cmdOKpPfEPClick();
        }
    });
}

QString TformExportProtection::text(const char *key) const
{
    return languageTable(m_state.settings.Jazyk)
        .text(QStringLiteral("formExportProtection.") + QLatin1String(key));
}

bool TformExportProtection::eventFilter(QObject *watched, QEvent *event)
{
    // Passwords hold no blanks: the space key does nothing in the password edit.
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space)
        return true;
    return QDialog::eventFilter(watched, event);
}

void TformExportProtection::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TformExportProtection::FormShow()
{
    rbPasswordArchivefEP->setVisible(m_state.model.Zasifrovane);
    rbPasswordNonefEP->setChecked(true);
    txtPasswordpPfEP->clear();
    panelPasswordfEP->hide();
    ExportPasswordFirst.clear();
    ExportPasswordStage = false;
    ExportTries = 3;
    lblPasswordpPfEP->setText(text("LabelNew"));
    StaticText1->setFocus();
}

void TformExportProtection::cmdOKfEPClick()
{
    ArchiveModel &m = m_state.model;
    if (rbPasswordfEP->isChecked()) {
        GroupBox1->hide();
        cmdOKfEP->hide();
        panelPasswordfEP->show();
        txtPasswordpPfEP->setFocus();
        return;
    }
    m.ExportAccepted = true;
    m.ExportProtected = rbPasswordArchivefEP->isChecked();
    if (m.ExportProtected)
        m.ExportPassword = m.ArchivePassword;
    accept();
}

void TformExportProtection::cmdOKpPfEPClick()
{
    const QString entry = Trim(txtPasswordpPfEP->text());
    if (!ExportPasswordStage) {
        if (entry.size() < 3) {
            txtPasswordpPfEP->setFocus();
            return;
        }
        lblPasswordpPfEP->setText(text("LabelConfirm"));
        ExportPasswordFirst = entry;
        txtPasswordpPfEP->clear();
        txtPasswordpPfEP->setFocus();
        ExportPasswordStage = true;
        return;
    }
    if (entry == ExportPasswordFirst) {
        ArchiveModel &m = m_state.model;
        m.ExportAccepted = true;
        m.ExportProtected = true;
        m.ExportPassword = entry;
        accept();
        return;
    }
    m_prompter.warning(this, m_state.messages["Msg_PasswordsDiffer"]);
    txtPasswordpPfEP->setFocus();
    if (--ExportTries <= 0)
        reject();
}

void TformExportProtection::done(int result)
{
    GroupBox1->show();
    cmdOKfEP->show();
    QDialog::done(result);
}
