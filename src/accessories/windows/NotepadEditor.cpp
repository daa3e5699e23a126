#include "accessories/windows/NotepadEditor.h"

#include <QInputMethodEvent>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

void NotepadEditor::keyPressEvent(QKeyEvent *event)
{
    const Insertion insertion = begin(textCursor().selectionStart());
    QTextEdit::keyPressEvent(event);
    compose(insertion);
}

void NotepadEditor::inputMethodEvent(QInputMethodEvent *event)
{
    const Insertion insertion =
        begin(textCursor().selectionStart() + std::min(0, event->replacementStart()));
    QTextEdit::inputMethodEvent(event);
    compose(insertion);
}

void NotepadEditor::insertFromMimeData(const QMimeData *source)
{
    const Insertion insertion = begin(textCursor().selectionStart());
    QTextEdit::insertFromMimeData(source);
    compose(insertion);
}

NotepadEditor::Insertion NotepadEditor::begin(int from) const
{
    return {from, document()->revision()};
}

void NotepadEditor::compose(const Insertion &insertion)
{
    // A key or an input method that changed nothing leaves the text as it is, also what a
    // file brought apart.
    if (document()->revision() == insertion.revision)
        return;
    const int from = std::max(0, insertion.from - 1);
    const int to = textCursor().position();
    if (to <= from)
        return;
    QTextCursor range(document());
    range.setPosition(from);
    range.setPosition(to, QTextCursor::KeepAnchor);
    const QString text = range.selectedText();
    if (text.normalized(QString::NormalizationForm_C) == text)
        return;
    // A letter with its marks, from the last back, so that the places before stay where they
    // are.
    QTextCursor edit(document());
    edit.joinPreviousEditBlock();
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
    edit.endEditBlock();
}
