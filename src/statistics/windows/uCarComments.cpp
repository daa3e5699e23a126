/*
 * Edits the notes of one vehicle in a modal dialog. showNotes stores the index and runs the
 * dialog, showEvent fills the memo from the model, each text change refreshes the counter, and OK
 * turns the memo's lines back into the stored notes. Cancel leaves the model as it was. The index
 * must be valid before the dialog is shown, because showEvent and the OK handler use it unchecked.
 */
#include "statistics/windows/uCarComments.h"

#include "archive/uZu_Universal_Unit.h"
#include "platform/widgets/FlatButton.h"
#include "state/ProgramState.h"
#include "state/widgets/Fields.h"
#include "statistics/CarComments.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTextBlock>
#include <QVBoxLayout>

namespace {

QLabel *sunkenText(const char *name, QWidget *parent)
{
    auto *label = named(new QLabel(parent), name);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return label;
}

} // namespace

TformCarComments::TformCarComments(ProgramState &state, QWidget *parent)
    : QDialog(parent), m_state(state)
{
    setObjectName(QStringLiteral("formCarComments"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFixedSize(652, 428);
    auto *column = new QVBoxLayout(this);

    stCarpCfIC = sunkenText("stCarpCfIC", this);
    column->addWidget(stCarpCfIC);
    column->addWidget(named(new QLabel(this), "stCommentspCfIC"));

    memoCommentspCfIC = named(new NotesMemo(this), "memoCommentspCfIC");
    memoCommentspCfIC->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the memo, as in every other control.
    memoCommentspCfIC->setTabChangesFocus(true);
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(13);
    memoCommentspCfIC->setFont(font);
    QPalette colours = memoCommentspCfIC->palette();
    colours.setColor(QPalette::Base, QColor(0x00, 0x80, 0x80));
    colours.setColor(QPalette::Text, QColor(0x00, 0xFF, 0x00));
    memoCommentspCfIC->setPalette(colours);
    column->addWidget(memoCommentspCfIC, 1);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(named(new QLabel(this), "lblCharsCountpCfIC"));
    stCharsCountpCfIC = sunkenText("stCharsCountpCfIC", this);
    // Room for five digits plus 8 pixels, so the label keeps its width while the count grows from
    // one digit to five.
    stCharsCountpCfIC->setMinimumWidth(
        stCharsCountpCfIC->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 8);
    bottom->addWidget(stCharsCountpCfIC);
    lblMaxCharspCfIC = named(new QLabel(this), "lblMaxCharspCfIC");
    bottom->addWidget(lblMaxCharspCfIC);
    bottom->addStretch();
    auto *ok = named(new FlatButton(QStringLiteral("OK"), this), "cmdOKpCfIC");
    auto *cancel = named(new FlatButton(this), "cmdCancelpCfIC");
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    column->addLayout(bottom);

    connect(memoCommentspCfIC, &QPlainTextEdit::textChanged, this,
            &TformCarComments::memoCommentspCfICChange);
    connect(ok, &QPushButton::clicked, this, &TformCarComments::cmdOKpCfICClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TformCarComments::showNotes(int vehicle)
{
    // An index out of range opens nothing and keeps the former index: with three vehicles, 0 to 2
    // pass, while -1 and 3 return here.
    if (vehicle < 0 || vehicle >= m_state.model.vehicleCount())
        return;
    CarCommentsIndex = vehicle;
    exec();
}

void TformCarComments::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    const hlavne_udaje &h = m_state.model.Hlavicka[CarCommentsIndex];
    stCarpCfIC->setText(vehicleTitle(h));
    lblMaxCharspCfIC->setText(QStringLiteral("(max. ") + QString::number(CommentsCharsCount) +
                              u')');
    // Notes from a file are shown whole, even beyond the limit of what may be typed.
    memoCommentspCfIC->clear();
    // Notes that are empty after trimming leave the memo empty, as cleared above.
    if (!Trim(h.Comments).isEmpty())
        memoCommentspCfIC->setPlainText(CarComments::lines(h.Comments).join(u'\n'));
    // Called directly so that the counter is right even when filling the memo raised no change
    // signal.
    memoCommentspCfICChange();
    memoCommentspCfIC->setFocus();
}

QStringList TformCarComments::memoLines() const
{
    // A line break typed with Shift+Enter breaks a line as Enter does.
    QStringList lines;
    const QTextDocument *doc = memoCommentspCfIC->document();
    // Each block is one paragraph and may hold several lines: a block "a", separator, "b" followed
    // by a block "c" gives three lines. An empty memo still has one block and so gives one empty
    // line.
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        lines += b.text().split(QChar::LineSeparator);
    return lines;
}

void TformCarComments::memoCommentspCfICChange()
{
    stCharsCountpCfIC->setText(QString::number(CarComments::charsCount(memoLines())));
}

void TformCarComments::cmdOKpCfICClick()
{
    // Takes the same memoLines the counter uses, so what was counted is what gets stored.
    m_state.model.Hlavicka[CarCommentsIndex].Comments = CarComments::notes(memoLines());
    m_state.model.MarkArchiveModified();
    // Tells the caller that the notes were accepted; the report window clears this flag before
    // showNotes and reads it afterwards.
    m_state.exchange.Zaznam_OK = true;
    accept();
}
