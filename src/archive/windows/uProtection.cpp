/*
 * Runs one window in two modes, chosen by Zaciatok in the model. In access mode the password is
 * tested against the file on disk through the gate, and a right one stores the deciphered archive,
 * clears Zaciatok and accepts. In manage mode it is compared with ArchivePassword in memory, and a
 * right one uncovers the buttons that switch protection on or off while the window stays open.
 * Switching on takes two equal entries, tracked by NewPasswordStage and NewPasswordFirst. A change
 * of protection goes to the model first, then to the status and colours, then to
 * onProtectionChanged.
 */
#include "archive/windows/uProtection.h"

#include "archive/ArchiveFile.h"
#include "archive/uZu_Universal_Unit.h"
#include "localisation/LanguageTables.h"
#include "localisation/StyleTables.h"
#include "platform/Pictures.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/PictureLabel.h"
#include "platform/widgets/Prompter.h"
#include "platform/widgets/WavePanel.h"
#include "state/ProgramState.h"
#include "state/widgets/Fields.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace {

constexpr int kWidth = 370;
// This is also the top of the button row: the buttons are 25 high and span y 135 to 160, so the
// short window cuts them off exactly and the tall one shows them with 10 to spare.
constexpr int kShortHeight = 135;
constexpr int kTallHeight = 170;

QIcon light(const QColor &colour)
{
    return drawnPicture(
        [colour](QPainter &p) {
            p.setBrush(colour);
            p.setPen(colour.darker(160));
            p.drawEllipse(1, 1, 14, 14);
        },
        16);
}

QLabel *lightLabel(const char *name, const QColor &colour, QWidget *parent)
{
    auto *l = new PictureLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setPicture(light(colour), QSize(16, 16));
    l->setGeometry(300, 4, 16, 16);
    l->hide();
    return l;
}

} // namespace

TformProtection::TformProtection(ProgramState &state, Prompter &prompter, QWidget *parent)
    : QDialog(parent), m_state(state), m_prompter(prompter)
{
    setObjectName(QStringLiteral("formProtection"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFixedSize(kWidth, kTallHeight);

    m_wave = new WavePanel(this);
    m_wave->setGeometry(0, 0, kWidth, kTallHeight);

    m_gate = new PasswordGate(*this, prompter);
    // Black is only a starting colour on the line's black face; setWaveColours gives the text a
    // readable one at each FormShow.
    stStatusfP = m_gate->addStatusLine("stStatusfP", Qt::black);
    stStatusfP->setFocusPolicy(Qt::StrongFocus);

    auto panel = [this](const char *name) {
        auto *w = named(new QWidget(this), name);
        w->setGeometry(15, 40, kWidth - 30, 50);
        // A panel of its own over the wave, so that its label reads in either state.
        w->setAutoFillBackground(true);
        return w;
    };
    auto row = [this](QWidget *panel, const char *stem, const char *suffix,
                      std::function<void()> ok) {
        const PasswordRow r =
            m_gate->addRow(panel, stem, suffix, QRect(0, 0, 250, 20), QRect(0, 22, 200, 24),
                           PasswordGate::Enter::PressesOk, std::move(ok));
        // Enter presses OK with the focus still in the edit, so Tab need not stop at the button;
        // only a click gives it the focus.
        r.ok->setFocusPolicy(Qt::ClickFocus);
        return r;
    };
    panelPasswordfP = panel("panelPasswordfP");
    m_password = row(panelPasswordfP, "Password", "pPfP", [this] { cmdOKpPfPClick(); });
    imTL_GreenfP = lightLabel("imTL_GreenfP", Qt::green, panelPasswordfP);
    imTL_YellowfP = lightLabel("imTL_YellowfP", Qt::yellow, panelPasswordfP);
    imTL_RedfP = lightLabel("imTL_RedfP", Qt::red, panelPasswordfP);
    // All three lights share one spot, 10 to the right of OK, which ends at 280. They would cover
    // each other, so setLights is called with at most one of them on.
    for (QLabel *l : {imTL_GreenfP, imTL_YellowfP, imTL_RedfP})
        l->move(290, 26);
    panelNewPasswordfP = panel("panelNewPasswordfP");
    m_newPassword = row(panelNewPasswordfP, "NewPassword", "pNPfP", [this] { cmdOKpNPfPClick(); });
    // Both panels have the same geometry, so whoever shows one has to hide the other.
    panelNewPasswordfP->hide();

    auto button = [this](FlatButton *&b, const char *name, int x) {
        b = new FlatButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, kShortHeight, 105, 25);
        // Click focus keeps Tab from reaching buttons that lie below the edge of the short window.
        b->setFocusPolicy(Qt::ClickFocus);
    };
    button(cmdActivatefP, "cmdActivatefP", 15);
    button(cmdDeactivatefP, "cmdDeactivatefP", 132);
    button(cmdClosefP, "cmdClosefP", 250);

    connect(cmdActivatefP, &QPushButton::clicked, this, &TformProtection::cmdActivatefPClick);
    connect(cmdDeactivatefP, &QPushButton::clicked, this, &TformProtection::cmdDeactivatefPClick);
    connect(cmdClosefP, &QPushButton::clicked, this, &QDialog::close);
    connect(m_password.edit, &QLineEdit::textChanged, this,
            &TformProtection::txtPasswordpPfPChange);
}

QString TformProtection::text(const char *key) const
{
    return languageTable(m_state.settings.Jazyk)
        .text(QStringLiteral("formProtection.") + QLatin1String(key));
}

void TformProtection::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TformProtection::setLights(bool green, bool yellow, bool red)
{
    imTL_GreenfP->setVisible(green);
    imTL_YellowfP->setVisible(yellow);
    imTL_RedfP->setVisible(red);
}

void TformProtection::setStatus(bool protectedNow)
{
    stStatusfP->setText(text(protectedNow ? "StatusProtected" : "StatusNotProtected"));
}

// The simple style is silver whether the archive is protected or not; the other styles show red
// for protected and lime for unprotected. The wave, the status text and the button shadows change
// together, except that the simple style has grey shadows.
void TformProtection::setWaveColours(bool protectedNow)
{
    using Styles::namedColor;
    const bool simple = m_state.settings.Styl == Styl_jednoduchy;
    const QColor colour = namedColor(simple         ? QStringLiteral("clSilver")
                                     : protectedNow ? QStringLiteral("clRed")
                                                    : QStringLiteral("clLime"));
    m_wave->setTargetColor(colour);
    QPalette p = stStatusfP->palette();
    p.setColor(QPalette::WindowText, colour);
    stStatusfP->setPalette(p);
    for (FlatButton *b : {cmdActivatefP, cmdDeactivatefP, cmdClosefP})
        b->setShadowColor(simple ? namedColor(QStringLiteral("clGray")) : colour);
}

// Manage mode and the classic style share the plain colours of the window's palette, the modern
// style has its own set, and any other style falls to the grey one. The plain case is written out
// too, because the same window may have been coloured for access mode before. Each palette is
// copied and changed in part, so its other roles stay.
void TformProtection::colourPasswordRow(bool accessMode)
{
    struct RowColours {
        QColor window, label, edit, editText, button, hot;
    };
    const QColor face = palette().color(QPalette::Button);
    const QString &styl = m_state.settings.Styl;
    // The archive being opened shows its password row in the colours of the style.
    const RowColours colours =
        !accessMode || styl == Styl_klasicky
            ? RowColours{face,      Qt::black, palette().color(QPalette::Base),
                         Qt::black, face,      QColor(0, 128, 0)}
        : styl == Styl_moderny
            ? RowColours{Qt::black, Qt::green,           QColor(0, 128, 128),
                         Qt::green, QColor(0, 128, 128), QColor(0, 128, 0)}
            : RowColours{Qt::black, Qt::lightGray, Qt::gray, Qt::lightGray, Qt::gray, QColor()};
    QPalette row = panelPasswordfP->palette();
    row.setColor(QPalette::Window, colours.window);
    panelPasswordfP->setPalette(row);
    QPalette label = m_password.label->palette();
    label.setColor(QPalette::WindowText, colours.label);
    m_password.label->setPalette(label);
    QPalette edit = m_password.edit->palette();
    edit.setColor(QPalette::Base, colours.edit);
    edit.setColor(QPalette::Text, colours.editText);
    m_password.edit->setPalette(edit);
    QPalette button = m_password.ok->palette();
    button.setColor(QPalette::Button, colours.button);
    m_password.ok->setPalette(button);
    m_password.ok->setHotTrackColor(colours.hot);
}

void TformProtection::showButtonRow(bool visible)
{
    // The buttons are not hidden themselves; the fixed height alone decides whether they can be
    // seen and clicked.
    setFixedSize(kWidth, visible ? kTallHeight : kShortHeight);
}

void TformProtection::FormShow()
{
    showButtonRow(false);
    const ArchiveModel &m = m_state.model;
    setWaveColours(m.Zasifrovane);
    m_wave->setAnimated(true);
    // Clearing a filled edit sends textChanged, and txtPasswordpPfPChange then sets the lights.
    // FormShow therefore sets its own lights after this, in both modes.
    m_password.edit->clear();
    m_newPassword.edit->clear();
    colourPasswordRow(m.Zaciatok);
    // Access mode has no lights, since there is no known password to compare with while typing,
    // and it leaves the button row out of sight.
    if (m.Zaciatok) {
        setLights(false, false, false);
        panelNewPasswordfP->hide();
        panelPasswordfP->show();
        m_password.edit->setFocus();
        setStatus(true);
        return;
    }
    if (m.Zasifrovane) {
        panelPasswordfP->show();
        panelNewPasswordfP->hide();
        // The buttons get their state now but stay below the edge until checkPassword accepts the
        // password.
        cmdActivatefP->setEnabled(false);
        cmdDeactivatefP->setEnabled(true);
        setStatus(true);
        m_password.edit->setFocus();
    } else {
        panelPasswordfP->hide();
        panelNewPasswordfP->hide();
        cmdActivatefP->setEnabled(true);
        cmdDeactivatefP->setEnabled(false);
        // An unprotected archive has no password to ask for, so the buttons show at once.
        showButtonRow(true);
        setStatus(false);
        stStatusfP->setFocus();
    }
    setLights(false, false, true);
}

void TformProtection::cmdOKpPfPClick()
{
    m_gate->afterWait(m_password, [this] { checkPassword(); });
}

void TformProtection::checkPassword()
{
    ArchiveModel &m = m_state.model;
    if (m.Zaciatok) {
        const QString path = m.ProtectionMode == QStringLiteral("OpenDialog")
                                 ? m_state.OpenDialogFileName
                                 : m.Source_FilePath;
        // A backup is chosen in the open dialog by a name the backup rule gives.
        const bool backup = !ArchiveFile::archivePathForBackup(path).isEmpty();
        ProtectedFileTest test = m_gate->testFile(
            m_password, path,
            m_state.messages[backup ? "Msg_BackUpFileDamaged" : "Msg_ArchiveFileDamaged"],
            m_state.messages["Msg_WrongArchivePassword"]);
        // On a wrong password the gate has already shown its message, counted the try and, on the
        // last, closed the window.
        if (test.result != ProtectedFileTest::Result::Right)
            return;
        m.ArchivePassword = test.password;
        m.DecipheredArchive = std::move(test.content);
        // Clearing this marks the access as granted, and it puts the next showing in manage mode
        // unless it is set again.
        m.Zaciatok = false;
        accept();
        return;
    }
    // This compares with the password in memory and reads no file, so the gate's testFile is not
    // used and the wrong try is counted below.
    if (m_password.entry() == m.ArchivePassword) {
        showButtonRow(true);
        panelPasswordfP->hide();
        panelNewPasswordfP->hide();
        cmdActivatefP->setEnabled(!m.Zasifrovane);
        cmdDeactivatefP->setEnabled(m.Zasifrovane);
        stStatusfP->setFocus();
        return;
    }
    setLights(false, false, true);
    m_prompter.error(this, m_state.messages["Msg_WrongProtectionPassword"]);
    m_password.edit->setFocus();
    if (m_gate->countWrongTry())
        reject();
}

// Lights the row while the user types in manage mode: with the password abcd, abc gives yellow,
// abcd green and an empty edit red. The empty case comes last because the comparison before it has
// already lit yellow or green. Access mode returns early, as the password is not known yet.
void TformProtection::txtPasswordpPfPChange()
{
    const ArchiveModel &m = m_state.model;
    if (m.Zaciatok)
        return;
    const bool right = m_password.entry() == m.ArchivePassword;
    setLights(right, !right, false);
    if (m_password.edit->text().isEmpty())
        setLights(false, false, true);
}

void TformProtection::cmdActivatefPClick()
{
    panelPasswordfP->hide();
    panelNewPasswordfP->show();
    m_newPassword.edit->clear();
    m_newPassword.edit->setFocus();
    NewPasswordFirst.clear();
    NewPasswordStage = false;
    // Tries spent on unlocking the window do not count against the new password: the confirmation
    // gets three of its own.
    m_gate->restoreTries();
    cmdActivatefP->setEnabled(false);
}

void TformProtection::cmdOKpNPfPClick()
{
    const QString entry = m_newPassword.entry();
    // The first round stores an entry of at least 3 characters and asks for it again; a shorter
    // one only gets the focus back and uses no try.
    if (!NewPasswordStage) {
        if (entry.size() < 3) {
            m_newPassword.edit->setFocus();
            return;
        }
        m_newPassword.label->setText(text("LabelConfirm"));
        NewPasswordFirst = entry;
        m_newPassword.edit->clear();
        m_newPassword.edit->setFocus();
        NewPasswordStage = true;
        return;
    }
    if (entry == NewPasswordFirst) {
        ArchiveModel &m = m_state.model;
        m.Zasifrovane = true;
        m.ArchivePassword = entry;
        cmdActivatefP->setEnabled(false);
        cmdDeactivatefP->setEnabled(true);
        panelNewPasswordfP->hide();
        m.MarkArchiveModified();
        setStatus(true);
        m_newPassword.label->setText(text("LabelRestored"));
        setWaveColours(true);
        // The callback runs after the model, the status and the colours have changed, so it finds
        // the new state. It is optional, and calling an empty std::function would throw.
        if (onProtectionChanged)
            onProtectionChanged(true);
        NewPasswordStage = false;
        stStatusfP->setFocus();
        return;
    }
    m_prompter.warning(this, m_state.messages["Msg_PasswordsDiffer"]);
    m_newPassword.edit->setFocus();
    // Unlike a wrong password in checkPassword, the third mismatch does not close the window: it
    // drops the new password and offers activation again. The tries stand at 0 then, which is why
    // cmdActivatefPClick refills them. Before that, the first entry is kept and only the
    // confirmation is repeated.
    if (m_gate->countWrongTry()) {
        m_newPassword.label->setText(text("LabelRestored"));
        NewPasswordStage = false;
        panelNewPasswordfP->hide();
        cmdActivatefP->setEnabled(true);
    }
}

// Switches the protection off without asking again, since the button comes into sight only after
// the password was accepted or when the archive was unprotected at the showing.
void TformProtection::cmdDeactivatefPClick()
{
    ArchiveModel &m = m_state.model;
    m.Zasifrovane = false;
    // One character is less than cmdOKpNPfPClick accepts, so no password set there can equal this
    // value.
    m.ArchivePassword = QStringLiteral("0");
    cmdActivatefP->setEnabled(true);
    cmdDeactivatefP->setEnabled(false);
    m.MarkArchiveModified();
    setStatus(false);
    setWaveColours(false);
    if (onProtectionChanged)
        onProtectionChanged(false);
    stStatusfP->setFocus();
}

void TformProtection::done(int result)
{
    // The window can be closed between the two rounds. cmdActivatefPClick does not set the row's
    // label, so each way out of the confirmation has to put its text back.
    NewPasswordStage = false;
    m_wave->setAnimated(false);
    m_newPassword.label->setText(text("LabelRestored"));
    QDialog::done(result);
}
