/*
 * Shows the report of one vehicle in a modal dialog and saves it as text or HTML. showReport
 * stores the index and runs the dialog; showEvent then has the lines built into m_lines, which
 * feed both the memo and the two save methods, so a file is made from the lines on the screen. The
 * notes icon opens the notes dialog for the same vehicle and rebuilds the lines if it was
 * accepted. The save icons go through saveReport, which runs the save dialog and then calls the
 * method of the chosen format.
 */
#include "statistics/windows/uCarReport.h"

#include "state/widgets/Fields.h"
#include "localisation/LanguageTables.h"
#include "state/ProgramState.h"
#include "platform/widgets/ClickableImage.h"
#include "platform/widgets/FlatButton.h"
#include "platform/Pictures.h"
#include "statistics/CarReport.h"
#include "statistics/windows/ReportSave.h"
#include "statistics/ReportWriters.h"
#include "statistics/windows/uCarComments.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const ReportSave::FailureSlots kFailure{"Msg_CarReportSaveFailed", "Msg_CarReportSaveFailedEnd"};

} // namespace

TformCarReport::TformCarReport(ProgramState &state, Prompter &prompter, FileDialogs &dialogs,
                               TformCarComments &comments, QWidget *parent)
    : QDialog(parent), m_state(state), m_prompter(prompter), m_dialogs(dialogs),
      m_comments(comments)
{
    setObjectName(QStringLiteral("formCarReport"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFixedSize(501, 584);
    auto *column = new QVBoxLayout(this);

    stCarfCR = named(new QLabel(this), "stCarfCR");
    stCarfCR->setAlignment(Qt::AlignCenter);
    stCarfCR->setTextFormat(Qt::PlainText);
    stCarfCR->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    column->addWidget(stCarfCR);

    memoCarReportfCR = named(new QPlainTextEdit(this), "memoCarReportfCR");
    memoCarReportfCR->setReadOnly(true);
    // A read-only memo still takes the keyboard, so its lines can be scrolled and selected.
    memoCarReportfCR->setTextInteractionFlags(Qt::TextSelectableByKeyboard |
                                              Qt::TextSelectableByMouse);
    memoCarReportfCR->setTabChangesFocus(true);
    memoCarReportfCR->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(13);
    memoCarReportfCR->setFont(font);
    QPalette colours = memoCarReportfCR->palette();
    // The colours are set for the active and the inactive window alike, so the memo looks the same
    // when another window takes the focus; the disabled group keeps its own.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Base, Qt::black);
        colours.setColor(group, QPalette::Text, QColor(0x00, 0xFF, 0x00));
    }
    memoCarReportfCR->setPalette(colours);
    column->addWidget(memoCarReportfCR, 1);

    auto *bottom = new QHBoxLayout;
    QToolButton *notes = clickableImage("imCarCommentsfCR", picture("vehicle-notes"), this);
    QToolButton *html = clickableImage("imHTMLSavefCR", picture("report-html"), this);
    QToolButton *text = clickableImage("imTextSavefCR", picture("report-text"), this);
    bottom->addWidget(notes);
    bottom->addWidget(html);
    bottom->addWidget(text);
    bottom->addStretch();
    auto *ok = named(new FlatButton(QStringLiteral("OK"), this), "cmdOKfCR");
    bottom->addWidget(ok);
    column->addLayout(bottom);

    connect(notes, &QToolButton::clicked, this, &TformCarReport::imCarCommentsfCRClick);
    connect(html, &QToolButton::clicked, this, &TformCarReport::imHTMLSavefCRClick);
    connect(text, &QToolButton::clicked, this, &TformCarReport::imTextSavefCRClick);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TformCarReport::showReport(int vehicle)
{
    // The check protects the unchecked use of the index in showEvent and in the save methods; an
    // invalid vehicle opens no dialog.
    if (vehicle < 0 || vehicle >= m_state.model.vehicleCount())
        return;
    CarReportIndex = vehicle;
    exec();
}

void TformCarReport::showEvent(QShowEvent *event)
{
    // The title and the lines are read anew at every show, since the same dialog object serves one
    // vehicle after another.
    QDialog::showEvent(event);
    const hlavne_udaje &h = m_state.model.Hlavicka[CarReportIndex];
    stCarfCR->setText(vehicleTitle(h));
    nacitanie_poznamok();
    memoCarReportfCR->setFocus();
}

void TformCarReport::nacitanie_poznamok()
{
    // m_lines is a snapshot in the language of this moment; later changes to the model reach the
    // memo and the files only through another call.
    m_lines = CarReport::lines(m_state.model, CarReportIndex, m_state.messages,
                               languageTable(m_state.settings.Jazyk));
    memoCarReportfCR->setPlainText(m_lines.join(u'\n'));
}

void TformCarReport::imCarCommentsfCRClick()
{
    // The flag is shared program state, so it is cleared first: an OK left over from elsewhere
    // would otherwise count as this one. showNotes returns only after its dialog has closed, and
    // after Cancel the flag is still false, which spares the rebuild.
    m_state.exchange.Zaznam_OK = false;
    m_comments.showNotes(CarReportIndex);
    if (m_state.exchange.Zaznam_OK)
        nacitanie_poznamok();
}

// Writes to the given path without a dialog. It needs m_lines filled, which happens when the
// window is shown; false means the user has already seen the failure message.
bool TformCarReport::saveCarReportTXT(const QString &fileName)
{
    return ReportSave::write(this, m_state, m_prompter, fileName,
                             ReportWriters::carReportText(m_lines, ReportSave::head(m_state)),
                             kFailure);
}

bool TformCarReport::saveCarReportHTML(const QString &fileName)
{
    // Unlike the report lines, the page title and the head line are looked up at the time of
    // saving.
    const QString title =
        languageTable(m_state.settings.Jazyk).text(QStringLiteral("Reports.HtmlTitle"));
    return ReportSave::write(
        this, m_state, m_prompter, fileName,
        ReportWriters::carReportHtml(m_lines, title, ReportSave::head(m_state)), kFailure);
}

void TformCarReport::saveReport(bool html)
{
    const LanguageTable &texts = languageTable(m_state.settings.Jazyk);
    // Passing a title and a writer selects the general run, not the two-column one, because this
    // report has page builders of its own. The proposed file name is made from the letter R and
    // the vehicle's header record.
    ReportSave::run(this, m_state, m_prompter, m_dialogs,
                    html ? ReportSave::Format::Html : ReportSave::Format::Text,
                    texts.text(html ? QStringLiteral("formCarReport.SaveHtmlTitle")
                                    : QStringLiteral("formCarReport.SaveTextTitle")),
                    ReportWriters::vehicleFileName(u'R', m_state.model.Hlavicka[CarReportIndex]),
                    [this, html](const QString &path) {
                        // The format is captured by value, so the method called here matches the
                        // filter and extension the dialog was opened with.
                        if (html)
                            saveCarReportHTML(path);
                        else
                            saveCarReportTXT(path);
                    });
}

void TformCarReport::imHTMLSavefCRClick()
{
    saveReport(true);
}

void TformCarReport::imTextSavefCRClick()
{
    saveReport(false);
}
