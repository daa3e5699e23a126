#pragma once

#include "state/widgets/TextValidator.h"

#include <QTextEdit>

#include <functional>

// The notepad's editor. Its file holds any character, so it composes (Unicode NFC) the letters
// that come as a base and a mark, typed, pasted, dropped or committed by an input method, in
// the format each letter came in. Each paste, drop, input method's commit and typing that
// composes is one step of the undo history with its composing, and so is the typing right after
// it; typing else joins the typing before it, as the editor's own does.
class NotepadEditor : public QTextEdit {
    Q_OBJECT
public:
    using QTextEdit::QTextEdit;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    // Whether `incoming` put in at `from` makes a letter with what it brings or with the letter
    // before it.
    bool composes(int from, const QString &incoming) const;
    // Runs `insert`, which puts text in at `from`, as one step that composes what it put in.
    void insertComposed(int from, const std::function<void()> &insert);
    // Composes what came in from `from` up to the cursor, with the letter before it.
    void compose(int from);

    TypingAfterInsertion m_typing;
};
