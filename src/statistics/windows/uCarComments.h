#pragma once

#include "statistics/windows/NotesMemo.h"

#include <QDialog>

class QLabel;
struct ProgramState;

// The notes of one vehicle, edited in a memo with a live character counter.
class TformCarComments : public QDialog {
    Q_OBJECT
public:
    explicit TformCarComments(ProgramState &state, QWidget *parent = nullptr);

    // Shows the notes of vehicle `vehicle` modally.
    void showNotes(int vehicle);

    void memoCommentspCfICChange();
    void cmdOKpCfICClick();

    // The vehicle whose notes are edited.
    int CarCommentsIndex = -1;

    QPlainTextEdit *memo() const { return memoCommentspCfIC; }
    // The memo's lines, as the notes join them.
    QStringList memoLines() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    ProgramState &m_state;
    QLabel *stCarpCfIC = nullptr;
    NotesMemo *memoCommentspCfIC = nullptr;
    QLabel *stCharsCountpCfIC = nullptr;
    QLabel *lblMaxCharspCfIC = nullptr;
};
