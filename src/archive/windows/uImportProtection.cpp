#include "archive/windows/uImportProtection.h"

#include "archive/windows/PasswordCheck.h"
#include "archive/uZu_Universal_Unit.h"
#include "state/widgets/Fields.h"
#include "state/widgets/TextValidator.h"
#include "state/ProgramState.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/Prompter.h"
#include "platform/widgets/WavePanel.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace {

constexpr int kWidth = 372;
constexpr int kHeight = 131;

} // namespace

TformImportProtection::TformImportProtection(ProgramState &state, Prompter &prompter,
                                             QWidget *parent)
    : QDialog(parent), m_state(state), m_prompter(prompter)
{
    setObjectName(QStringLiteral("formImportProtection"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFixedSize(kWidth, kHeight);

    WavePanelfIP = named(new WavePanel(this), "WavePanelfIP");
    WavePanelfIP->setGeometry(0, 0, kWidth, kHeight);
    WavePanelfIP->setTargetColor(Qt::red);

    auto *stStatusfIP = named(new QLabel(this), "stStatusfIP");
    stStatusfIP->setAlignment(Qt::AlignCenter);
    stStatusfIP->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    stStatusfIP->setAutoFillBackground(true);
    QPalette status = stStatusfIP->palette();
    status.setColor(QPalette::Window, Qt::black);
    status.setColor(QPalette::WindowText, Qt::red);
    stStatusfIP->setPalette(status);
    stStatusfIP->setGeometry(15, 8, kWidth - 30, 24);

    auto *panelPasswordfIP = named(new QWidget(this), "panelPasswordfIP");
    panelPasswordfIP->setAutoFillBackground(true);
    panelPasswordfIP->setGeometry(15, 38, kWidth - 30, 84);
    auto label = [panelPasswordfIP](const char *name, int top) {
        auto *l = named(new QLabel(panelPasswordfIP), name);
        l->setGeometry(6, top, kWidth - 42, 18);
        return l;
    };
    label("lblInfo1fIP", 2);
    label("lblInfo2fIP", 20);
    label("lblPasswordpPfIP", 38);
    txtPasswordpPfIP = named(new QLineEdit(panelPasswordfIP), "txtPasswordpPfIP");
    txtPasswordpPfIP->setEchoMode(QLineEdit::Password);
    txtPasswordpPfIP->setMaxLength(20);
    txtPasswordpPfIP->setValidator(new LineSafeValidator(txtPasswordpPfIP));
    txtPasswordpPfIP->setGeometry(6, 56, 220, 24);
    txtPasswordpPfIP->installEventFilter(this);
    cmdOKpPfIP = named(new FlatButton(QStringLiteral("OK"), panelPasswordfIP), "cmdOKpPfIP");
    cmdOKpPfIP->setGeometry(236, 56, 70, 24);

    m_wait = new QTimer(this);
    m_wait->setSingleShot(true);
    connect(m_wait, &QTimer::timeout, this, &TformImportProtection::checkPassword);
    connect(cmdOKpPfIP, &QPushButton::clicked, this, &TformImportProtection::cmdOKpPfIPClick);
    connect(txtPasswordpPfIP, &QLineEdit::returnPressed, this, [this] {
        if (Trim(txtPasswordpPfIP->text()).size() > 2) {
            cmdOKpPfIP->setFocus();
            cmdOKpPfIPClick();
        }
    });
}

bool TformImportProtection::eventFilter(QObject *watched, QEvent *event)
{
    // Passwords hold no blanks: the space key does nothing in the password edit.
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space)
        return true;
    return QDialog::eventFilter(watched, event);
}

void TformImportProtection::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    WavePanelfIP->setAnimated(true);
    txtPasswordpPfIP->clear();
    txtPasswordpPfIP->setFocus();
}

void TformImportProtection::cmdOKpPfIPClick()
{
    // A wait before every answer makes guessing slow; the window thread never sleeps for it.
    // One try at a time: a second OK or Enter while waiting is no further try.
    if (m_wait->isActive())
        return;
    cmdOKpPfIP->setEnabled(false);
    if (checkDelayMs <= 0) {
        checkPassword();
        return;
    }
    m_wait->start(checkDelayMs);
}

void TformImportProtection::checkPassword()
{
    cmdOKpPfIP->setEnabled(true);
    ArchiveModel &m = m_state.model;
    if (m.ImportPending) {
        ProtectedFileTest test = checkFilePassword(
            this, m_prompter, txtPasswordpPfIP, m_state.OpenDialogFileName,
            m_state.messages["Msg_ImportFileDamaged"], m_state.messages["Msg_WrongImportPassword"]);
        switch (test.result) {
        case ProtectedFileTest::Result::TooShort:
        case ProtectedFileTest::Result::Unreadable:
            return;
        case ProtectedFileTest::Result::Wrong:
            --ImportTries;
            break;
        case ProtectedFileTest::Result::Right:
            m.ImportPassword = test.password;
            m.DecipheredImport = std::move(test.content);
            m.ImportPending = false;
            accept();
            return;
        }
    }
    if (ImportTries <= 0)
        reject();
}

void TformImportProtection::done(int result)
{
    m_wait->stop();
    cmdOKpPfIP->setEnabled(true);
    ImportTries = 3;
    WavePanelfIP->setAnimated(false);
    QDialog::done(result);
}
