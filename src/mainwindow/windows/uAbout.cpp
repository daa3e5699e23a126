/*
 * Builds the About window, plays a light show on the lock lights while it is open and switches the
 * ZuMaster mode. mAboutClick() decides by style whether the logo timer runs and then blocks in
 * exec(); showEvent() fills the texts, and done() puts out the show and hides the code panel on
 * closing. Double clicks caught in eventFilter() feed m_sequence, and when it accepts the one on
 * the author label the code panel opens. A matching code sets ZuMaster in the shared program state
 * and emits zuMasterChanged; a double click on the picture it reveals takes both back.
 */
#include "mainwindow/windows/uAbout.h"

#include "localisation/MessageTable.h"
#include "platform/Clock.h"
#include "platform/Installation.h"
#include "platform/LockLights.h"
#include "platform/Pictures.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/LinkLabel.h"
#include "platform/widgets/PictureLabel.h"
#include "platform/widgets/Prompter.h"
#include "state/ProgramState.h"
#include "state/widgets/TextValidator.h"
#include "statistics/ReportWriters.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QThread>
#include <QTimer>

namespace {

// The logo timer steps the light show four times a second; the truth timer steps m_sequence once a
// second.
constexpr int kLogoMs = 250;
constexpr int kTruthMs = 1000;

const QString kProductName = QStringLiteral("Zu_Vendrako");
const QString kAuthor = QStringLiteral("Zu_Vendrako team");
const QString kMailAddress = QStringLiteral("info@vendrako.sk");

// The window's panels stay black in every style; its texts take the style's colour on them.
const QColor kPanelColour = Qt::black;
const QColor kTextColour = Qt::green; // lime

// A plain child widget does not fill its own background, so the palette colour would not show
// without autoFillBackground.
void setBackground(QWidget *w, const QColor &c)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
}

// WindowText colours ordinary labels and Link the web and mail addresses, so one helper serves
// both kinds.
void setTextColour(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Link, c);
    w->setPalette(p);
}

// Plain text keeps Qt from guessing at markup, so a text with angle brackets shows as written.
QLabel *label(const char *name, QWidget *parent, const QRect &geometry,
              const QString &text = QString())
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(geometry);
    setTextColour(l, kTextColour);
    return l;
}

QWidget *panel(const char *name, QWidget *parent, const QRect &geometry, const QColor &colour)
{
    auto *p = new QWidget(parent);
    p->setObjectName(QString::fromLatin1(name));
    p->setGeometry(geometry);
    setBackground(p, colour);
    return p;
}

} // namespace

TformAbout::TformAbout(ProgramState &state, Prompter &prompter, const Clock &clock,
                       LockLights &lights, QWidget *parent)
    : QDialog(parent), m_state(state), m_prompter(prompter), m_clock(clock), m_lights(lights)
{
    setObjectName(QStringLiteral("formAbout"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFixedSize(380, 330);

    panelAbout = panel("panelAbout", this, {0, 0, 380, 282}, kPanelColour);
    QWidget *panelProduct =
        panel("panelProduct", panelAbout, {12, 12, 131, 131}, palette().color(QPalette::Button));
    auto *image = new QLabel(panelProduct);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(2, 2, 127, 127);
    image->setPixmap(QPixmap(QStringLiteral(":/pictures/about.jpg")));
    lblTitulokfA = label("lblTitulokfA", panelProduct, {2, 4, 127, 22});
    lblTitulokfA->setAlignment(Qt::AlignCenter);
    // The style sheet's white wins over the palette colour that label() has just set.
    lblTitulokfA->setStyleSheet(
        QStringLiteral("background: transparent; color: white; font-weight: bold;"));
    // Two hot spots under the picture's edges, as dark as the panel and without a text.
    lblControlL = label("lblControlL", panelAbout, {12, 145, 30, 13});
    lblControlR = label("lblControlR", panelAbout, {113, 145, 30, 13});

    lblProductName = label("lblProductName", panelAbout, {158, 18, 210, 30});
    // The size is relative to the font the label starts with: 9 points become 15.
    QFont big = lblProductName->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    lblProductName->setFont(big);
    label("lblVersion", panelAbout, {158, 56, 70, 18});
    lblNoVersion = label("lblNoVersion", panelAbout, {232, 56, 60, 18});
    const QString web = ReportWriters::ProductWebAddress;
    auto *lblWebAdresa =
        new LinkLabel("lblWebAdresa", web, QUrl(QStringLiteral("http://") + web), panelAbout);
    lblWebAdresa->setGeometry(158, 92, 210, 18);
    auto *lblProductMail = new LinkLabel(
        "lblProductMail", kMailAddress, QUrl(QStringLiteral("mailto:") + kMailAddress), panelAbout);
    lblProductMail->setGeometry(158, 114, 210, 18);
    for (QLabel *link : {lblWebAdresa, lblProductMail}) {
        setTextColour(link, kTextColour);
        // Tab reaches the addresses too, and Enter opens the one it marks.
        link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    }

    const QRect credit(12, 168, 356, 102);
    QWidget *panelNaprogramoval = panel("panelNaprogramoval", panelAbout, credit, kPanelColour);
    label("lblNaprogramoval", panelNaprogramoval, {8, 8, 340, 18});
    lblAutorProgramu = label("lblAutorProgramu", panelNaprogramoval, {8, 32, 340, 26});
    QFont credited = lblAutorProgramu->font();
    credited.setPointSize(credited.pointSize() + 3);
    credited.setBold(true);
    lblAutorProgramu->setFont(credited);
    label("lblAutorProgramuInfo", panelNaprogramoval, {8, 64, 340, 18});

    // The code panel covers the credit panel exactly.
    panelPasswordfA = panel("panelPasswordfA", panelAbout, credit, kPanelColour);
    label("lblPasswordfA", panelPasswordfA, {8, 12, 200, 18});
    txtPasswordfA = new QLineEdit(panelPasswordfA);
    txtPasswordfA->setObjectName(QStringLiteral("txtPasswordfA"));
    txtPasswordfA->setEchoMode(QLineEdit::Password);
    txtPasswordfA->setMaxLength(20);
    txtPasswordfA->setValidator(new ComposingValidator(txtPasswordfA));
    txtPasswordfA->setGeometry(8, 36, 200, 24);
    cmdPasswordfA = new FlatButton(QStringLiteral("OK"), panelPasswordfA);
    cmdPasswordfA->setObjectName(QStringLiteral("cmdPasswordfA"));
    cmdPasswordfA->setGeometry(216, 36, 70, 24);
    // Until m_sequence accepts a double click on the author label, the credit panel in the same
    // place is what shows.
    panelPasswordfA->hide();

    imZuMaster = new PictureLabel(this);
    imZuMaster->setObjectName(QStringLiteral("imZuMaster"));
    imZuMaster->setGeometry(254, 290, 32, 32);
    imZuMaster->setPicture(picture("zu-master"), QSize(32, 32));
    imZuMaster->setCursor(Qt::PointingHandCursor);
    imZuMaster->hide();

    LBOK = new FlatButton(QStringLiteral("OK"), this);
    LBOK->setObjectName(QStringLiteral("LBOK"));
    LBOK->setGeometry(293, 294, 75, 25);

    tmrLogo = new QTimer(this);
    tmrLogo->setObjectName(QStringLiteral("tmrLogo"));
    tmrLogo->setInterval(kLogoMs);
    tmrTruth = new QTimer(this);
    tmrTruth->setObjectName(QStringLiteral("tmrTruth"));
    tmrTruth->setInterval(kTruthMs);

    // QLabel has no signal for a double click, so these four are watched through eventFilter().
    for (QLabel *l :
         {lblControlL, lblControlR, lblAutorProgramu, static_cast<QLabel *>(imZuMaster)})
        l->installEventFilter(this);
    connect(tmrLogo, &QTimer::timeout, this, &TformAbout::tmrLogoTimer);
    connect(tmrTruth, &QTimer::timeout, this, &TformAbout::tmrTruthTimer);
    // close() reaches done() through the dialog's close event, and done() sets the closing lights.
    connect(LBOK, &QPushButton::clicked, this, [this] {
        tmrLogo->stop();
        close();
    });
    connect(cmdPasswordfA, &QPushButton::clicked, this, &TformAbout::cmdPasswordfAClick);
    // Keeps the code in lower case. textEdited comes from the user's typing and not from
    // setText(), so this does not call itself. setText() moves the cursor to the end, so its
    // position is put back: a "B" typed inside "ac" gives "aBc" with the cursor at 2, which
    // becomes "abc" with the cursor still at 2.
    connect(txtPasswordfA, &QLineEdit::textEdited, this, [this](const QString &text) {
        const QString lower = text.toLower();
        if (lower == text)
            return;
        const int cursor = txtPasswordfA->cursorPosition();
        txtPasswordfA->setText(lower);
        txtPasswordfA->setCursorPosition(cursor);
    });
    // Enter on a blank field is ignored and costs no try; a click on the button checks whatever
    // the field holds.
    connect(txtPasswordfA, &QLineEdit::returnPressed, this, [this] {
        if (txtPasswordfA->text().trimmed().isEmpty())
            return;
        cmdPasswordfA->setFocus();
        cmdPasswordfAClick();
    });
}

QWidget *TformAbout::codePanel() const
{
    return panelPasswordfA;
}

// The timer has to be set before exec(), which returns only when the window has closed.
void TformAbout::mAboutClick()
{
    if (m_state.settings.Styl == Styl_jednoduchy)
        tmrLogo->stop();
    else
        tmrLogo->start();
    exec();
}

// These values are set at every show, not once in the constructor, so the window follows the
// current mode, style and panel colour.
void TformAbout::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    lblProductName->setText(kProductName);
    lblTitulokfA->setText(kProductName);
    lblNoVersion->setText(Installation::version());
    lblAutorProgramu->setText(kAuthor);
    // The colour is read from the panel itself, so the spots stay unseen even if the panel's
    // palette has changed.
    for (QLabel *spot : {lblControlL, lblControlR})
        setBackground(spot, panelAbout->palette().color(QPalette::Window));
    if (m_state.ZuMaster)
        setAuthorColour(true);
    // OK closes the window by Enter or the space bar, and shows the focus where it can be seen.
    LBOK->setFocus();
}

// Acts on double clicks but does not swallow them: every event goes on to the base class. A new
// watched label needs both installEventFilter() in the constructor and a branch here.
bool TformAbout::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == lblControlL)
            lblControlLDblClick();
        else if (watched == lblControlR)
            lblControlRDblClick();
        else if (watched == lblAutorProgramu)
            lblAutorProgramuDblClick();
        else if (watched == imZuMaster)
            imZuMasterDblClick();
    }
    return QDialog::eventFilter(watched, event);
}

// m_lightShow decides which locks change at this step; the window only passes the changes on.
void TformAbout::tmrLogoTimer()
{
    for (const DiagnosticMode::LightChange &change : m_lightShow.tick())
        m_lights.set(change.lock, change.on);
}

// OK, Esc and the title bar's close button all end here, so the clean-up is done in one place. The
// timer stops first, so that no later tick changes the lights once the closing ones are set.
void TformAbout::done(int result)
{
    tmrLogo->stop();
    m_lightShow.reset();
    for (const DiagnosticMode::LightChange &change : DiagnosticMode::closingLights())
        m_lights.set(change.lock, change.on);
    panelPasswordfA->hide();
    QDialog::done(result);
}

// The sequence tells when it needs no more ticks; the timer then rests until a double click on the
// left spot starts it again.
void TformAbout::tmrTruthTimer()
{
    if (m_sequence.tick())
        tmrTruth->stop();
}

// QTimer::start() on a running timer begins its interval anew, so a click 900 ms into the 1000 ms
// would put the next tick off by a full second. Hence the isActive() test.
void TformAbout::lblControlLDblClick()
{
    // A timer already running keeps its rhythm.
    if (m_sequence.leftDoubleClick(m_state.ZuMaster) && !tmrTruth->isActive())
        tmrTruth->start();
}

// The right spot only feeds the sequence; it starts no timer and shows nothing.
void TformAbout::lblControlRDblClick()
{
    m_sequence.rightDoubleClick();
}

// Opens the code panel if the sequence accepts the click. Each opening grants three tries: wrong
// codes count 3, 2, 1, 0, and at 0 the panel closes, so the sequence has to be accepted again
// before more can be typed.
void TformAbout::lblAutorProgramuDblClick()
{
    if (!m_sequence.authorDoubleClick())
        return;
    MasterCodeTries = 3;
    panelPasswordfA->show();
    panelPasswordfA->raise();
    txtPasswordfA->clear();
    txtPasswordfA->setFocus();
}

// Waits codeWaitMs on the GUI thread, then checks the typed code against the clock's current time.
// A match switches the mode on and closes the panel without using up a try.
void TformAbout::cmdPasswordfAClick()
{
    // Nothing else is handled meanwhile, so codes cannot be tried faster than this.
    QThread::msleep(static_cast<unsigned long>(codeWaitMs));
    if (DiagnosticMode::accessCodeMatches(txtPasswordfA->text(), m_clock.now())) {
        imZuMaster->show();
        setAuthorColour(true);
        // The state changes before the signal goes out, so a slot that reads ZuMaster finds the
        // new value.
        m_state.ZuMaster = true;
        emit zuMasterChanged(true);
        closeCodePanel();
        return;
    }
    --MasterCodeTries;
    // The error is shown for the last try too, before the panel closes and the focus moves on to
    // OK.
    m_prompter.error(this, m_state.messages["Msg_IncorrectPassword"]);
    txtPasswordfA->setFocus();
    if (MasterCodeTries <= 0)
        closeCodePanel();
}

// Undoes what a matching code did, with the state again set before the signal.
void TformAbout::imZuMasterDblClick()
{
    imZuMaster->hide();
    setAuthorColour(false);
    m_state.ZuMaster = false;
    emit zuMasterChanged(false);
}

// The hidden field can no longer take keys, so OK gets the focus.
void TformAbout::closeCodePanel()
{
    panelPasswordfA->hide();
    LBOK->setFocus();
}

// The simple style uses white for the mode on and light grey for off; the other styles use yellow
// and kTextColour.
void TformAbout::setAuthorColour(bool master)
{
    const bool simple = m_state.settings.Styl == Styl_jednoduchy;
    const QColor colour = master ? (simple ? QColor(Qt::white) : QColor(Qt::yellow))
                                 : (simple ? QColor(Qt::lightGray) : kTextColour);
    setTextColour(lblAutorProgramu, colour);
}
