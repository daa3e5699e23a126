#include "accessories/windows/NotepadEditor.h"

#include "state/widgets/TextValidator.h"

#include <QAbstractUndoItem>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

namespace {

// The last change of a step that composed: its redo leaves the cursor after what came in, not
// after the last letter composed.
class CursorAfter : public QAbstractUndoItem {
public:
    CursorAfter(QTextEdit *editor, int position) : m_editor(editor), m_position(position) {}
    void undo() override {}
    void redo() override
    {
        if (!m_editor)
            return;
        QTextCursor cursor = m_editor->textCursor();
        cursor.setPosition(m_position);
        m_editor->setTextCursor(cursor);
    }

private:
    QPointer<QTextEdit> m_editor;
    int m_position;
};

} // namespace

void NotepadEditor::keyPressEvent(QKeyEvent *event)
{
    if (redoes(event)) {
        redo();
        return;
    }
    const int from = textCursor().selectionStart();
    if (composes(from, event->text()))
        insertComposed(from, [&] { QTextEdit::keyPressEvent(event); });
    else
        m_typing.type(textCursor(), event, [&] { QTextEdit::keyPressEvent(event); });
}

void NotepadEditor::inputMethodEvent(QInputMethodEvent *event)
{
    if (event->commitString().isEmpty() && event->replacementLength() == 0) {
        QTextEdit::inputMethodEvent(event);
        return;
    }
    insertComposed(textCursor().selectionStart() + std::min(0, event->replacementStart()),
                   [&] { QTextEdit::inputMethodEvent(event); });
}

void NotepadEditor::insertFromMimeData(const QMimeData *source)
{
    // An empty clipboard, or one whose owner has quit, offers no format at all, which the
    // editor's own insertion reads past in Qt 6.4; what brings nothing the editor reads is no
    // insertion either, and the typing after it joins the typing before.
    if (!source || !canInsertFromMimeData(source))
        return;
    insertComposed(textCursor().selectionStart(), [&] { QTextEdit::insertFromMimeData(source); });
}

bool NotepadEditor::composes(int from, const QString &incoming) const
{
    if (incoming.isEmpty())
        return false;
    const QString joined =
        (from > 0 ? QString(document()->characterAt(from - 1)) : QString()) + incoming;
    return joined.normalized(QString::NormalizationForm_C) != joined;
}

void NotepadEditor::insertComposed(int from, const std::function<void()> &insert)
{
    QTextCursor step = textCursor();
    step.beginEditBlock();
    insert();
    compose(from);
    step.endEditBlock();
    m_typing.inserted();
}

void NotepadEditor::compose(int inserted)
{
    // Nothing came in: the text stays as it is, also what a file brought apart.
    const int to = textCursor().position();
    if (to <= inserted)
        return;
    const int from = std::max(0, inserted - 1);
    QTextCursor range(document());
    range.setPosition(from);
    range.setPosition(to, QTextCursor::KeepAnchor);
    const QString text = range.selectedText();
    if (text.normalized(QString::NormalizationForm_C) == text)
        return;
    // A letter with its marks, from the last back, so that the places before stay where they
    // are.
    QTextCursor edit(document());
    qsizetype end = text.size();
    for (qsizetype i = end - 1; i >= 0; --i) {
        if (i > 0 && (text[i].combiningClass() != 0 || text[i].isLowSurrogate()))
            continue;
        const QString cluster = text.sliced(i, end - i);
        const QString composed = cluster.normalized(QString::NormalizationForm_C);
        if (composed != cluster) {
            edit.setPosition(from + int(i) + 1);
            const QTextCharFormat format = edit.charFormat();
            edit.setPosition(from + int(i));
            edit.setPosition(from + int(end), QTextCursor::KeepAnchor);
            edit.insertText(composed, format);
        }
        end = i;
    }
    document()->appendUndoItem(new CursorAfter(this, textCursor().position()));
}
