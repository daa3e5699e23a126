#pragma once

#include <QClipboard>
#include <QPointer>
#include <QStringList>
#include <QValidator>

#include <functional>
#include <vector>

class QComboBox;
class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;
class QTextCursor;

// The keys that bring back what was taken back, in every field: the platform's own, and Ctrl+Y
// and Ctrl+Shift+Z whatever the platform says.
bool redoes(const QKeyEvent *key);

// Typing right after a paste, a drop or an input method's commit in a text editor: the editor
// would join it to what came in, so that one undo took back both. Typed through this, it begins
// a step of its own, and the typing after it joins it as typing does.
class TypingAfterInsertion {
public:
    void inserted() { m_pending = true; }
    // Runs `handle`, which gives `key` to the editor whose cursor is `cursor`.
    void type(QTextCursor cursor, const QKeyEvent *key, const std::function<void()> &handle);

private:
    bool m_pending = false;
};

// Lets text into its line edit as it will be stored (Cp1250::fitted): composed, a letter pasted,
// dropped or committed by an input method as a base and a mark arrives as one letter, and the
// edit's length limit counts what comes in composed and cuts it only between whole letters. A
// mark typed on its own joins the letter before, also in a full field. It serves the edit of an
// editable choice too, which is handed its keys and input past its own event filters.
// Each paste, drop, input method's commit and mark typed alone is one step of the edit's undo
// history, as the edit's own paste is: undo takes back that alone, redo brings it back, and
// either leaves the cursor where the user left it, with nothing selected that the user did not
// select.
class ComposingValidator : public QValidator {
    Q_OBJECT
public:
    explicit ComposingValidator(QLineEdit *edit);
    State validate(QString &input, int &pos) const override;
    // The characters the edit takes from keys; a mark typed goes in only where this allows.
    void setTypedRule(std::function<bool(QChar)> rule) { m_typedRule = std::move(rule); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A step that came in, with the texts it passes through and where the cursor stood before and
    // after it. The edit records a commit that took the place of text before the cursor, a letter
    // a mark joins, as a selection replaced, in a piece of its own after a selection the user
    // had: its undo leaves that letter selected, and its redo of the step before selects it
    // again. Where a step begins with an insertion, the edit's redo of the step before puts the
    // cursor a letter after where it stood. Undo and redo go by these instead.
    struct Step {
        QStringList texts; // from before to after
        int cursor;        // before; -1 when the user had a selection, which the edit restores
        int end;           // after
    };

    void watchChoice();
    // Brings the text in as an input method's commit.
    bool comeIn(const QString &text);
    // The one way in: a boundary of the undo history before and after, as the edit's own
    // paste sets, and the commit fitted between.
    void bringIn(QInputMethodEvent *commit);
    void fit(QInputMethodEvent *commit) const;
    // What the edit can no longer redo, or undo, is forgotten.
    void forget();
    void separate();
    void undo();
    void redo();
    bool keyPressed(const QKeyEvent *key);
    void showMenu(const QPoint &at);

    QLineEdit *m_edit;
    QPointer<QComboBox> m_choice;
    std::function<bool(QChar)> m_typedRule;
    bool m_delivering = false;
    // The input method shows text not yet committed; the edit would commit it on a move.
    bool m_composing = false;
    // An undo or a redo runs, which keeps the steps.
    bool m_replaying = false;
    // The text and the cursor (-1: a selection) as the step that comes in began.
    struct {
        QString text;
        int cursor = -1;
    } m_begun;
    // The steps that came in, in the order of the edit's undo history: the first m_done of them
    // done, the others taken back, for redo.
    std::vector<Step> m_steps;
    std::size_t m_done = 0;
};

// Lets into a text field only what a line file can carry: characters of code page 1250 and
// never the pair "ňő", once composed.
class LineSafeValidator : public ComposingValidator {
    Q_OBJECT
public:
    using ComposingValidator::ComposingValidator;
    State validate(QString &input, int &pos) const override;
};
