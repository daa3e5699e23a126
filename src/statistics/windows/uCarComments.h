#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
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
    // Takes out of what was just typed or pasted the characters a file cannot hold and what
    // goes beyond the limit.
    void keepWithinLimits();

    ProgramState &m_state;
    QLabel *stCarpCfIC = nullptr;
    QPlainTextEdit *memoCommentspCfIC = nullptr;
    QLabel *stCharsCountpCfIC = nullptr;
    QLabel *lblMaxCharspCfIC = nullptr;
    // The last change of the memo: where it happened and how many characters came in.
    int m_changeAt = 0;
    int m_changeAdded = 0;
    bool m_adjusting = false;
};
