#include "statistics/windows/NotesMemo.h"

#include "archive/ArchiveModel.h"
#include "statistics/CarComments.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMimeData>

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

int NotesMemo::room() const
{
    using CarComments::charsCount;
    using CarComments::lines;
    return CommentsCharsCount - charsCount(lines(toPlainText())) +
           charsCount(lines(textCursor().selectedText()));
}

void NotesMemo::keyPressEvent(QKeyEvent *event)
{
    const QString typed = typedText(event);
    const QString fitted = CarComments::fitting(typed, room());
    if (fitted == typed) {
        QPlainTextEdit::keyPressEvent(event);
    } else if (fitted.isEmpty()) {
        // Nothing of it fits: the key does nothing, the selection stays.
        event->accept();
    } else {
        QKeyEvent shorter(event->type(), event->key(), event->modifiers(), fitted,
                          event->isAutoRepeat(), quint16(fitted.size()));
        QPlainTextEdit::keyPressEvent(&shorter);
        event->setAccepted(shorter.isAccepted());
    }
}

void NotesMemo::inputMethodEvent(QInputMethodEvent *event)
{
    const QString fitted = CarComments::fitting(event->commitString(), room());
    if (fitted == event->commitString()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent shorter(event->preeditString(), event->attributes());
    shorter.setCommitString(fitted, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&shorter);
}

void NotesMemo::insertFromMimeData(const QMimeData *source)
{
    QMimeData fitted;
    fitted.setText(CarComments::fitting(source->text(), room()));
    QPlainTextEdit::insertFromMimeData(&fitted);
}
