/*
 * Shows the help text in a dialog with two views in one place: a panel of check boxes that choose
 * sections, and a read-only memo with the text. showEvent() builds m_sections anew and then, as
 * StructuralInfo says, opens the panel or shows the whole text. From the panel, cmdShowfVKHClick()
 * turns the boxes into ticks, has the chosen sections assembled and passes the result to
 * showText(); cmdContentsfVKHClick() leads back. Both ways to the text read m_sections, so it has
 * to be filled before either view is used.
 */
#include "mainwindow/windows/uInformation.h"

#include "localisation/LanguageTables.h"
#include "platform/widgets/FlatButton.h"
#include "state/ProgramState.h"
#include "state/widgets/Fields.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// Entry i names the box whose tick selects section i, so the order has to follow that of the
// sections in HelpText. The compiler refuses a name too many, but a missing one becomes a null
// pointer and leaves its box without a name.
const char *const kSectionBoxes[HelpText::SectionCount] = {
    "checkIntroductionfVKH", "checkProgramUsingfVKH",   "checkStatisticsfVKH",
    "checkFunctionsfVKH",    "checkChangesfVKH",        "checkExImportfVKH",
    "checkArchiveInfofVKH",  "checkVehicleInfofVKH",    "checkVariabilityfVKH",
    "checkSearcherfVKH",     "checkDiaryNotepadfVKH",   "checkTimerCalculatorfVKH",
    "checkProgramFilesfVKH", "checkDefaultSavingsfVKH", "checkEndfVKH"};

// Buttons that go into a layout are given an empty rectangle, as the layout places them itself.
FlatButton *button(const char *name, QWidget *parent, const QRect &geometry)
{
    auto *b = named(new FlatButton(parent), name);
    b->setGeometry(geometry);
    return b;
}

} // namespace

TformInformation::TformInformation(ProgramState &state, QWidget *parent)
    : QDialog(parent), m_state(state)
{
    setObjectName(QStringLiteral("formInformation"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFixedSize(502, 584);

    memoInfofVKH = new QPlainTextEdit(this);
    memoInfofVKH->setObjectName(QStringLiteral("memoInfofVKH"));
    memoInfofVKH->setReadOnly(true);
    memoInfofVKH->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memoInfofVKH->setGeometry(6, 11, 482, 500);
    FlatButton *contents = button("cmdContentsfVKH", this, {6, 516, 150, 26});
    FlatButton *close = button("cmdClosefVKH", this, {338, 516, 150, 26});
    m_textButtons = {contents, close};

    panelOptionsfVKH = new QWidget(this);
    panelOptionsfVKH->setObjectName(QStringLiteral("panelOptionsfVKH"));
    panelOptionsfVKH->setGeometry(4, 4, 486, 539);
    // A plain child widget is transparent; the fill keeps what lies under the panel from showing
    // through.
    panelOptionsfVKH->setAutoFillBackground(true);
    auto *column = new QVBoxLayout(panelOptionsfVKH);
    auto *lblOptionsfVKH = new QLabel(panelOptionsfVKH);
    lblOptionsfVKH->setObjectName(QStringLiteral("lblOptionsfVKH"));
    lblOptionsfVKH->setWordWrap(true);
    column->addWidget(lblOptionsfVKH);
    auto *boxOptionsfVKH = new QGroupBox(panelOptionsfVKH);
    boxOptionsfVKH->setObjectName(QStringLiteral("boxOptionsfVKH"));
    auto *boxes = new QVBoxLayout(boxOptionsfVKH);
    stFocusfVKH = new FocusHolder("stFocusfVKH", this);
    for (std::size_t i = 0; i < HelpText::SectionCount; ++i) {
        auto *check = new QCheckBox(boxOptionsfVKH);
        check->setObjectName(QString::fromLatin1(kSectionBoxes[i]));
        boxes->addWidget(check);
        m_checks[i] = check;
        // With 15 sections these are indexes 0 and 14.
        const bool always = i == 0 || i + 1 == HelpText::SectionCount;
        check->setChecked(always);
        // A click leaves the focus where it was; Tab still reaches every box.
        check->setFocusPolicy(Qt::TabFocus);
        // clicked comes from the user and not from setChecked(), so putting the tick back does not
        // run this again.
        connect(check, &QCheckBox::clicked, this, [this, check, always] {
            // The introduction and the end always belong to the text.
            if (always)
                check->setChecked(true);
            // A box clicked with the mouse gives the focus back to the holder; one the keyboard
            // reached keeps it.
            if (!check->hasFocus())
                stFocusfVKH->setFocus();
        });
    }
    column->addWidget(boxOptionsfVKH, 1);
    auto *selection = new QHBoxLayout;
    FlatButton *all = button("cmdSelectAllfVKH", panelOptionsfVKH, {});
    FlatButton *none = button("cmdSelectNonefVKH", panelOptionsfVKH, {});
    selection->addWidget(all);
    selection->addWidget(none);
    column->addLayout(selection);
    auto *actions = new QHBoxLayout;
    FlatButton *show = button("cmdShowfVKH", panelOptionsfVKH, {});
    FlatButton *cancel = button("cmdCancelfVKH", panelOptionsfVKH, {});
    actions->addWidget(show);
    actions->addWidget(cancel);
    column->addLayout(actions);

    connect(contents, &QPushButton::clicked, this, &TformInformation::cmdContentsfVKHClick);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(all, &QPushButton::clicked, this, &TformInformation::cmdSelectAllfVKHClick);
    connect(none, &QPushButton::clicked, this, &TformInformation::cmdSelectNonefVKHClick);
    connect(show, &QPushButton::clicked, this, &TformInformation::cmdShowfVKHClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The sections are rebuilt at each show, since the language, Mena or the mode may have changed
// while the window was hidden.
void TformInformation::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_sections = HelpText::sections(languageTable(m_state.settings.Jazyk), m_state.model.Mena,
                                    m_state.ZuMaster);
    if (m_state.settings.StructuralInfo) {
        cmdContentsfVKHClick();
        return;
    }
    // The full set of ticks is made here and the check boxes are left alone, so the panel still
    // holds its own choice when the contents button opens it.
    HelpText::Ticks all;
    all.fill(true);
    showText(HelpText::assemble(m_sections, all));
}

void TformInformation::cmdSelectAllfVKHClick()
{
    for (QCheckBox *check : m_checks)
        check->setChecked(true);
    stFocusfVKH->setFocus();
}

// Leaves the first and the last section ticked, by the same rule as in the constructor.
// setChecked() does not emit clicked, so the handler there cannot restore them and the rule has to
// be repeated here.
void TformInformation::cmdSelectNonefVKHClick()
{
    for (std::size_t i = 0; i < HelpText::SectionCount; ++i)
        m_checks[i]->setChecked(i == 0 || i + 1 == HelpText::SectionCount);
    stFocusfVKH->setFocus();
}

// The ticks are gathered by index, the same index that orders m_checks and m_sections.
void TformInformation::cmdShowfVKHClick()
{
    HelpText::Ticks ticked;
    for (std::size_t i = 0; i < HelpText::SectionCount; ++i)
        ticked[i] = m_checks[i]->isChecked();
    showText(HelpText::assemble(m_sections, ticked));
}

// Switches to the panel. The boxes are not reset, so the last choice is still there when the
// reader comes back from the text.
void TformInformation::cmdContentsfVKHClick()
{
    memoInfofVKH->hide();
    // Tab reaches only what the panel shows.
    for (QWidget *b : m_textButtons)
        b->hide();
    panelOptionsfVKH->show();
    panelOptionsfVKH->raise();
    stFocusfVKH->setFocus();
}

// Switches to the text. The line ends are replaced in a copy, as replace() changes the string it
// is called on.
void TformInformation::showText(const QString &text)
{
    panelOptionsfVKH->hide();
    for (QWidget *b : m_textButtons)
        b->show();
    // The memo breaks lines at LF alone; the text keeps its CR LF.
    memoInfofVKH->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    memoInfofVKH->show();
    // With the focus in the memo, the arrow and page keys scroll the text at once.
    memoInfofVKH->setFocus();
}
