#pragma once

#include "state/widgets/TextValidator.h"
#include "statistics/CarComments.h"

#include <QPlainTextEdit>

// The memo of a vehicle's notes. It lets in only what fits: of what is typed, pasted, dropped or
// committed by an input method it composes the letters that come as a base and a mark, and cuts
// the part beyond the limit and the characters a file cannot hold, never a character that was
// there, so every insertion is one step that undo takes back whole, and the typing right after it
// is a step of its own.
class NotesMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit NotesMemo(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    // What of `incoming` comes in over the selection.
    CarComments::Entering entering(const QString &incoming) const;
    // Puts in what reaches over the letter before the selection, which the editor's own
    // insertion leaves alone.
    void replace(const CarComments::Entering &in);

    TypingAfterInsertion m_typing;
};
