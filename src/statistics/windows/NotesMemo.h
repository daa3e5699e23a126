#pragma once

#include <QPlainTextEdit>

// The memo of a vehicle's notes. It lets in only what fits: of what is typed, pasted or dropped
// it cuts the part beyond the limit and the characters a file cannot hold, never a character
// that was there, so every insertion is one step that undo takes back whole.
class NotesMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit NotesMemo(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    // How many characters may still come in at the cursor, the selection they replace counted
    // free.
    int room() const;
};
