#pragma once

#include <QDialog>
#include <QStringList>

class FileDialogs;
class Prompter;
class QLabel;
class QPlainTextEdit;
class TformCarComments;
struct ProgramState;

// The short report of one vehicle: read it, save it as text or HTML, open its notes.
class TformCarReport : public QDialog {
    Q_OBJECT
public:
    TformCarReport(ProgramState &state, Prompter &prompter, FileDialogs &dialogs,
                   TformCarComments &comments, QWidget *parent = nullptr);

    // Shows the report of vehicle `vehicle` modally.
    void showReport(int vehicle);

    void nacitanie_poznamok();
    bool saveCarReportTXT(const QString &fileName);
    bool saveCarReportHTML(const QString &fileName);

    void imCarCommentsfCRClick();
    void imHTMLSavefCRClick();
    void imTextSavefCRClick();

    // The vehicle reported.
    int CarReportIndex = -1;

    const QStringList &reportLines() const { return m_lines; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void saveReport(bool html);

    ProgramState &m_state;
    Prompter &m_prompter;
    FileDialogs &m_dialogs;
    TformCarComments &m_comments;
    QLabel *stCarfCR = nullptr;
    QPlainTextEdit *memoCarReportfCR = nullptr;
    QStringList m_lines;
};
