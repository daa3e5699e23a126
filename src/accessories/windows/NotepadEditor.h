#pragma once

#include <QTextEdit>

// The notepad's editor. Its file holds any character, so it composes (Unicode NFC) the letters
// that come as a base and a mark, typed, pasted, dropped or committed by an input method, in
// the format each letter came in; the composing is part of the insertion's one undo step.
class NotepadEditor : public QTextEdit {
    Q_OBJECT
public:
    using QTextEdit::QTextEdit;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    // Where an insertion begins, and the document's revision before it.
    struct Insertion {
        int from;
        int revision;
    };
    Insertion begin(int from) const;
    // Composes what the insertion put in, up to the cursor, with the letter before it.
    void compose(const Insertion &insertion);
};
