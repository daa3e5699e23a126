/*
 * Asks for the password of a protected file being imported and hands its deciphered content to the
 * model. OK or Enter starts the gate's wait, after which checkPassword has the gate test the file
 * named in OpenDialogFileName. A right password fills ImportPassword and DecipheredImport and
 * accepts; any other result leaves them alone. The wave runs from showEvent until done.
 */
#include "archive/windows/uImportProtection.h"

#include "platform/widgets/WavePanel.h"
#include "state/ProgramState.h"
#include "state/widgets/Fields.h"

#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int kWidth = 372;
constexpr int kHeight = 131;

} // namespace

TformImportProtection::TformImportProtection(ProgramState &state, Prompter &prompter,
                                             QWidget *parent)
    : QDialog(parent), m_state(state), m_gate(new PasswordGate(*this, prompter))
{
    setObjectName(QStringLiteral("formImportProtection"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFixedSize(kWidth, kHeight);

    WavePanelfIP = named(new WavePanel(this), "WavePanelfIP");
    // The wave fills the window and is created first, so the status line and the panel lie on top
    // of it.
    WavePanelfIP->setGeometry(0, 0, kWidth, kHeight);
    WavePanelfIP->setTargetColor(Qt::red);
    m_gate->addStatusLine("stStatusfIP", Qt::red);

    auto *panelPasswordfIP = named(new QWidget(this), "panelPasswordfIP");
    panelPasswordfIP->setAutoFillBackground(true);
    panelPasswordfIP->setGeometry(15, 38, kWidth - 30, 84);
    auto label = [panelPasswordfIP](const char *name, int top) {
        auto *l = named(new QLabel(panelPasswordfIP), name);
        // The lines stack without gaps: tops 2 and 20 here, then the row's label at 38 and its
        // edit at 56, ending at 80 of the panel's 84.
        l->setGeometry(6, top, kWidth - 42, 18);
    };
    label("lblInfo1fIP", 2);
    label("lblInfo2fIP", 20);
    m_password = m_gate->addRow(panelPasswordfIP, "Password", "pPfIP",
                                QRect(6, 38, kWidth - 42, 18), QRect(6, 56, 220, 24),
                                PasswordGate::Enter::FocusesOkFirst, [this] { cmdOKpPfIPClick(); });
}

void TformImportProtection::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    WavePanelfIP->setAnimated(true);
    m_password.edit->clear();
    m_password.edit->setFocus();
}

void TformImportProtection::cmdOKpPfIPClick()
{
    // The entry is read when the wait ends, not when OK is pressed, so a change typed meanwhile is
    // what gets tested.
    m_gate->afterWait(m_password, [this] { checkPassword(); });
}

void TformImportProtection::checkPassword()
{
    ArchiveModel &m = m_state.model;
    if (!m.ImportPending)
        return;
    ProtectedFileTest test = m_gate->testFile(m_password, m_state.OpenDialogFileName,
                                              m_state.messages["Msg_ImportFileDamaged"],
                                              m_state.messages["Msg_WrongImportPassword"]);
    // The gate has already shown the message and, on the last try, closed the window.
    if (test.result != ProtectedFileTest::Result::Right)
        return;
    m.ImportPassword = test.password;
    m.DecipheredImport = std::move(test.content);
    m.ImportPending = false;
    accept();
}

void TformImportProtection::done(int result)
{
    WavePanelfIP->setAnimated(false);
    QDialog::done(result);
}
