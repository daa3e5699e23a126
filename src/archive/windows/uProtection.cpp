#include "archive/windows/uProtection.h"

#include "archive/windows/PasswordCheck.h"
#include "archive/uZu_Universal_Unit.h"
#include "state/widgets/TextValidator.h"
#include "localisation/LanguageTables.h"
#include "localisation/StyleTables.h"
#include "state/ProgramState.h"
#include "platform/FileSystem.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/Prompter.h"
#include "platform/widgets/WavePanel.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

namespace {

constexpr int kWidth = 370;
constexpr int kShortHeight = 135;
constexpr int kTallHeight = 170;

QPixmap light(const QColor &colour)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colour);
    p.setPen(colour.darker(160));
    p.drawEllipse(1, 1, 14, 14);
    return pm;
}

QLabel *lightLabel(const char *name, const QColor &colour, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setPixmap(light(colour));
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

    stStatusfP = new QLabel(this);
    stStatusfP->setObjectName(QStringLiteral("stStatusfP"));
    stStatusfP->setAlignment(Qt::AlignCenter);
    stStatusfP->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The status colour is the wave's own; a dark face of its own keeps the line readable over
    // the wave in every style and state.
    stStatusfP->setAutoFillBackground(true);
    QPalette face = stStatusfP->palette();
    face.setColor(QPalette::Window, Qt::black);
    stStatusfP->setPalette(face);
    stStatusfP->setFocusPolicy(Qt::StrongFocus);
    stStatusfP->setGeometry(15, 8, kWidth - 30, 24);

    auto row = [this](const char *panel, QLabel *&label, const char *labelName, QLineEdit *&edit,
                      const char *editName, FlatButton *&ok, const char *okName) {
        auto *w = new QWidget(this);
        w->setObjectName(QString::fromLatin1(panel));
        w->setGeometry(15, 40, kWidth - 30, 50);
        // A panel of its own over the wave, so that its label reads in either state.
        w->setAutoFillBackground(true);
        label = new QLabel(w);
        label->setObjectName(QString::fromLatin1(labelName));
        label->setGeometry(0, 0, 250, 20);
        edit = new QLineEdit(w);
        edit->setObjectName(QString::fromLatin1(editName));
        edit->setEchoMode(QLineEdit::Password);
        edit->setMaxLength(20);
        edit->setValidator(new LineSafeValidator(edit));
        edit->setGeometry(0, 22, 200, 24);
        edit->installEventFilter(this);
        ok = new FlatButton(QStringLiteral("OK"), w);
        ok->setObjectName(QString::fromLatin1(okName));
        ok->setGeometry(210, 22, 70, 24);
        ok->setFocusPolicy(Qt::ClickFocus);
        return w;
    };
    panelPasswordfP = row("panelPasswordfP", lblPasswordpPfP, "lblPasswordpPfP", txtPasswordpPfP,
                          "txtPasswordpPfP", cmdOKpPfP, "cmdOKpPfP");
    imTL_GreenfP = lightLabel("imTL_GreenfP", Qt::green, panelPasswordfP);
    imTL_YellowfP = lightLabel("imTL_YellowfP", Qt::yellow, panelPasswordfP);
    imTL_RedfP = lightLabel("imTL_RedfP", Qt::red, panelPasswordfP);
    for (QLabel *l : {imTL_GreenfP, imTL_YellowfP, imTL_RedfP})
        l->move(290, 26);
    FlatButton *cmdOKpNPfP = nullptr;
    panelNewPasswordfP = row("panelNewPasswordfP", lblNewPasswordpNPfP, "lblNewPasswordpNPfP",
                             txtNewPasswordpNPfP, "txtNewPasswordpNPfP", cmdOKpNPfP, "cmdOKpNPfP");
    panelNewPasswordfP->hide();

    auto button = [this](FlatButton *&b, const char *name, int x) {
        b = new FlatButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, kShortHeight, 105, 25);
        b->setFocusPolicy(Qt::ClickFocus);
    };
    button(cmdActivatefP, "cmdActivatefP", 15);
    button(cmdDeactivatefP, "cmdDeactivatefP", 132);
    button(cmdClosefP, "cmdClosefP", 250);

    m_wait = new QTimer(this);
    m_wait->setSingleShot(true);
    connect(m_wait, &QTimer::timeout, this, &TformProtection::checkPassword);

    connect(cmdOKpPfP, &QPushButton::clicked, this, &TformProtection::cmdOKpPfPClick);
    connect(cmdOKpNPfP, &QPushButton::clicked, this, &TformProtection::cmdOKpNPfPClick);
    connect(cmdActivatefP, &QPushButton::clicked, this, &TformProtection::cmdActivatefPClick);
    connect(cmdDeactivatefP, &QPushButton::clicked, this, &TformProtection::cmdDeactivatefPClick);
    connect(cmdClosefP, &QPushButton::clicked, this, &QDialog::close);
    connect(txtPasswordpPfP, &QLineEdit::textChanged, this,
            &TformProtection::txtPasswordpPfPChange);
    connect(txtPasswordpPfP, &QLineEdit::returnPressed, this, [this] {
        if (Trim(txtPasswordpPfP->text()).size() > 2)
            cmdOKpPfPClick();
    });
    connect(txtNewPasswordpNPfP, &QLineEdit::returnPressed, this, [this] {
        if (Trim(txtNewPasswordpNPfP->text()).size() > 2)
            cmdOKpNPfPClick();
    });
}

QString TformProtection::text(const char *key) const
{
    return languageTable(m_state.settings.Jazyk)
        .text(QStringLiteral("formProtection.") + QLatin1String(key));
}

bool TformProtection::eventFilter(QObject *watched, QEvent *event)
{
    // Passwords hold no blanks: the space key does nothing in the password edits.
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space)
        return true;
    return QDialog::eventFilter(watched, event);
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
    QPalette label = lblPasswordpPfP->palette();
    label.setColor(QPalette::WindowText, colours.label);
    lblPasswordpPfP->setPalette(label);
    QPalette edit = txtPasswordpPfP->palette();
    edit.setColor(QPalette::Base, colours.edit);
    edit.setColor(QPalette::Text, colours.editText);
    txtPasswordpPfP->setPalette(edit);
    QPalette button = cmdOKpPfP->palette();
    button.setColor(QPalette::Button, colours.button);
    cmdOKpPfP->setPalette(button);
    cmdOKpPfP->setHotTrackColor(colours.hot);
}

void TformProtection::showButtonRow(bool visible)
{
    setFixedSize(kWidth, visible ? kTallHeight : kShortHeight);
}

void TformProtection::FormShow()
{
    showButtonRow(false);
    const ArchiveModel &m = m_state.model;
    setWaveColours(m.Zasifrovane);
    m_wave->setAnimated(true);
    txtPasswordpPfP->clear();
    txtNewPasswordpNPfP->clear();
    colourPasswordRow(m.Zaciatok);
    if (m.Zaciatok) {
        setLights(false, false, false);
        panelNewPasswordfP->hide();
        panelPasswordfP->show();
        txtPasswordpPfP->setFocus();
        setStatus(true);
        return;
    }
    if (m.Zasifrovane) {
        panelPasswordfP->show();
        panelNewPasswordfP->hide();
        cmdActivatefP->setEnabled(false);
        cmdDeactivatefP->setEnabled(true);
        setStatus(true);
        txtPasswordpPfP->setFocus();
    } else {
        panelPasswordfP->hide();
        panelNewPasswordfP->hide();
        cmdActivatefP->setEnabled(true);
        cmdDeactivatefP->setEnabled(false);
        showButtonRow(true);
        setStatus(false);
        stStatusfP->setFocus();
    }
    setLights(false, false, true);
}

void TformProtection::cmdOKpPfPClick()
{
    // A wait before every answer makes guessing slow; the window thread never sleeps for it.
    // One try at a time: a second OK or Enter while waiting is no further try.
    if (m_wait->isActive())
        return;
    cmdOKpPfP->setEnabled(false);
    if (checkDelayMs <= 0) {
        checkPassword();
        return;
    }
    m_wait->start(checkDelayMs);
}

void TformProtection::countWrongTry()
{
    if (--ProtectionTries <= 0)
        reject();
}

void TformProtection::checkPassword()
{
    cmdOKpPfP->setEnabled(true);
    ArchiveModel &m = m_state.model;
    if (m.Zaciatok) {
        const QString path = m.ProtectionMode == QStringLiteral("OpenDialog")
                                 ? m_state.OpenDialogFileName
                                 : m.Source_FilePath;
        // A backup is chosen in the open dialog by its own extension.
        const bool backup = path.endsWith(QLatin1String(".bak"), Qt::CaseInsensitive);
        ProtectedFileTest test = checkFilePassword(
            this, m_prompter, txtPasswordpPfP, path,
            m_state.messages[backup ? "Msg_BackUpFileDamaged" : "Msg_ArchiveFileDamaged"],
            m_state.messages["Msg_WrongArchivePassword"]);
        if (test.result == ProtectedFileTest::Result::Wrong)
            countWrongTry();
        if (test.result != ProtectedFileTest::Result::Right)
            return;
        m.ArchivePassword = test.password;
        m.DecipheredArchive = std::move(test.content);
        m.Zaciatok = false;
        accept();
        return;
    }
    const QString candidate = Trim(txtPasswordpPfP->text());
    if (candidate == m.ArchivePassword) {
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
    txtPasswordpPfP->setFocus();
    countWrongTry();
}

void TformProtection::txtPasswordpPfPChange()
{
    const ArchiveModel &m = m_state.model;
    if (m.Zaciatok)
        return;
    const bool right = Trim(txtPasswordpPfP->text()) == m.ArchivePassword;
    setLights(right, !right, false);
    if (txtPasswordpPfP->text().isEmpty())
        setLights(false, false, true);
}

void TformProtection::cmdActivatefPClick()
{
    panelPasswordfP->hide();
    panelNewPasswordfP->show();
    txtNewPasswordpNPfP->clear();
    txtNewPasswordpNPfP->setFocus();
    NewPasswordFirst.clear();
    NewPasswordStage = false;
    ProtectionTries = 3;
    cmdActivatefP->setEnabled(false);
}

void TformProtection::cmdOKpNPfPClick()
{
    const QString entry = Trim(txtNewPasswordpNPfP->text());
    if (!NewPasswordStage) {
        if (entry.size() < 3) {
            txtNewPasswordpNPfP->setFocus();
            return;
        }
        lblNewPasswordpNPfP->setText(text("LabelConfirm"));
        NewPasswordFirst = entry;
        txtNewPasswordpNPfP->clear();
        txtNewPasswordpNPfP->setFocus();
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
        lblNewPasswordpNPfP->setText(text("LabelRestored"));
        setWaveColours(true);
        if (onProtectionChanged)
            onProtectionChanged(true);
        NewPasswordStage = false;
        stStatusfP->setFocus();
        return;
    }
    m_prompter.warning(this, m_state.messages["Msg_PasswordsDiffer"]);
    txtNewPasswordpNPfP->setFocus();
    if (--ProtectionTries <= 0) {
        lblNewPasswordpNPfP->setText(text("LabelRestored"));
        NewPasswordStage = false;
        panelNewPasswordfP->hide();
        cmdActivatefP->setEnabled(true);
    }
}

void TformProtection::cmdDeactivatefPClick()
{
    ArchiveModel &m = m_state.model;
    m.Zasifrovane = false;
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
    m_wait->stop();
    cmdOKpPfP->setEnabled(true);
    ProtectionTries = 3;
    NewPasswordStage = false;
    m_wave->setAnimated(false);
    lblNewPasswordpNPfP->setText(text("LabelRestored"));
    QDialog::done(result);
}
