#include "statistics/windows/NotesMemo.h"

#include "state/widgets/TextValidator.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QTextCursor>

#include <algorithm>

namespace {

// The text a key puts in, by the rule the editor itself follows, in its order: a formatting
// mark always, else a key with Ctrl or Ctrl+Shift alone nothing, whatever its text; a tab (Alt+Tab
// reaches the editor) does, other control characters do not.
QString typedText(const QKeyEvent *event)
{
    if (event->matches(QKeySequence::InsertParagraphSeparator) ||
        event->matches(QKeySequence::InsertLineSeparator))
        return QStringLiteral("\n");
    const QString text = event->text();
    if (text.isEmpty())
        return {};
    const QChar c = text.at(0);
    if (c.category() == QChar::Other_Format)
        return text;
    if (event->modifiers() == Qt::ControlModifier ||
        event->modifiers() == (Qt::ShiftModifier | Qt::ControlModifier))
        return {};
    return c.isPrint() || c.isHighSurrogate() || c.category() == QChar::Other_PrivateUse ||
                   c == u'\t'
               ? text
               : QString();
}

} // namespace

NotesMemo::NotesMemo(QWidget *parent) : QPlainTextEdit(parent) {}

CarComments::Entering NotesMemo::entering(const QString &incoming) const
{
    const QTextCursor cursor = textCursor();
    return CarComments::entering(toPlainText(), cursor.selectionStart(), cursor.selectionEnd(),
                                 incoming);
}

void NotesMemo::replace(const CarComments::Entering &in)
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(in.from);
    cursor.setPosition(in.to, QTextCursor::KeepAnchor);
    cursor.insertText(in.text);
    setTextCursor(cursor);
    ensureCursorVisible();
}

void NotesMemo::keyPressEvent(QKeyEvent *event)
{
    if (redoes(event)) {
        redo();
        return;
    }
    const QString typed = typedText(event);
    const CarComments::Entering in = entering(typed);
    if (in.from != textCursor().selectionStart()) {
        replace(in);
        m_typing.inserted();
        event->accept();
    } else if (in.text == typed) {
        m_typing.type(textCursor(), event, [&] { QPlainTextEdit::keyPressEvent(event); });
    } else if (in.text.isEmpty()) {
        // Nothing of it fits: the key does nothing, the selection stays.
        event->accept();
    } else {
        QKeyEvent shorter(event->type(), event->key(), event->modifiers(), in.text,
                          event->isAutoRepeat(), quint16(in.text.size()));
        m_typing.type(textCursor(), event, [&] { QPlainTextEdit::keyPressEvent(&shorter); });
        event->setAccepted(shorter.isAccepted());
    }
}

void NotesMemo::inputMethodEvent(QInputMethodEvent *event)
{
    // The editor takes the selection out first and then replaces around the cursor; the
    // characters replaced make room as the selection does.
    const QTextCursor cursor = textCursor();
    const int at = cursor.selectionStart();
    QString text = toPlainText();
    text.remove(at, cursor.selectionEnd() - at);
    const int from = std::clamp(at + event->replacementStart(), 0, int(text.size()));
    const int to = std::clamp(from + event->replacementLength(), from, int(text.size()));
    const CarComments::Entering in = CarComments::entering(text, from, to, event->commitString());
    if (in.from == from && in.text == event->commitString()) {
        QPlainTextEdit::inputMethodEvent(event);
    } else {
        QInputMethodEvent fitted(event->preeditString(), event->attributes());
        fitted.setCommitString(in.text, in.from - at, in.to - in.from);
        QPlainTextEdit::inputMethodEvent(&fitted);
    }
    if (!event->commitString().isEmpty() || event->replacementLength() > 0)
        m_typing.inserted();
}

void NotesMemo::insertFromMimeData(const QMimeData *source)
{
    // Of nothing, or of a clipboard that holds no text, nothing comes in; when nothing of the
    // text fits, the selection stays, as for a key.
    if (!source || !canInsertFromMimeData(source))
        return;
    const CarComments::Entering in = entering(source->text());
    if (in.text.isEmpty())
        return;
    m_typing.inserted();
    if (in.from != textCursor().selectionStart()) {
        replace(in);
        return;
    }
    QMimeData fitted;
    fitted.setText(in.text);
    QPlainTextEdit::insertFromMimeData(&fitted);
}
