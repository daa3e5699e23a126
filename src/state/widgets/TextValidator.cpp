#include "state/widgets/TextValidator.h"

#include "archive/Cp1250.h"
#include "archive/LineFile.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

bool redoes(const QKeyEvent *key)
{
    const QKeyCombination pressed = key->keyCombination();
    return key->matches(QKeySequence::Redo) || pressed == (Qt::CTRL | Qt::Key_Y) ||
           pressed == (Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
}

void TypingAfterInsertion::type(QTextCursor cursor, const QKeyEvent *key,
                                const std::function<void()> &handle)
{
    // Undo is never run inside an edit block: it takes the insertion back, as it should.
    if (!m_pending || key->matches(QKeySequence::Undo)) {
        handle();
        return;
    }
    // An edit block of its own is never merged with the one before. A key that changed nothing
    // leaves no step and the next key is tried; a key that pastes sets the next one apart again.
    const int steps = cursor.document()->availableUndoSteps();
    m_pending = false;
    cursor.beginEditBlock();
    handle();
    cursor.endEditBlock();
    if (cursor.document()->availableUndoSteps() == steps)
        m_pending = true;
}

ComposingValidator::ComposingValidator(QLineEdit *edit) : QValidator(edit), m_edit(edit)
{
    edit->installEventFilter(this);
    watchChoice();
    // Any change but an undo or a redo ends what the edit could redo, as a text set anew ends
    // all its history.
    connect(edit, &QLineEdit::textChanged, this, [this] {
        if (!m_replaying)
            forget();
    });
}

void ComposingValidator::forget()
{
    if (!m_edit->isUndoAvailable())
        m_done = 0;
    m_steps.resize(m_done);
}

QValidator::State ComposingValidator::validate(QString &input, int &pos) const
{
    const QString whole = Cp1250::composed(input);
    if (whole != input) {
        // The cursor stays after what stood before it, now composed.
        const QString before =
            Cp1250::composed(QStringView(input).first(std::clamp(pos, 0, int(input.size()))));
        pos = int(std::min(before.size(), whole.size()));
        input = whole;
    }
    return Acceptable;
}

void ComposingValidator::watchChoice()
{
    // A choice hands the keys, the input method's text and the context menu to its edit itself,
    // past the edit's event filters.
    auto *choice = qobject_cast<QComboBox *>(m_edit->parentWidget());
    if (choice == m_choice)
        return;
    if (m_choice)
        m_choice->removeEventFilter(this);
    m_choice = choice;
    if (choice)
        choice->installEventFilter(this);
}

bool ComposingValidator::comeIn(const QString &text)
{
    if (text.isEmpty())
        return false;
    QInputMethodEvent commit;
    commit.setCommitString(text);
    bringIn(&commit);
    return true;
}

void ComposingValidator::bringIn(QInputMethodEvent *commit)
{
    // A composition is one step from its first text shown to its commit; the edit takes a
    // selection out as it begins.
    if (!m_composing) {
        if (!commit->commitString().isEmpty() || commit->replacementLength() > 0 ||
            !commit->preeditString().isEmpty())
            separate();
        m_begun = {m_edit->text(), m_edit->hasSelectedText() ? -1 : m_edit->cursorPosition()};
    }
    // What the undo history no longer holds, a step can no longer come back to.
    if (!m_edit->isUndoAvailable())
        forget();
    const QString before = m_edit->text();
    QString rest = before;
    if (m_edit->hasSelectedText())
        rest.remove(m_edit->selectionStart(), m_edit->selectionLength());
    fit(commit);
    m_delivering = true;
    QCoreApplication::sendEvent(m_edit, commit);
    m_delivering = false;
    m_composing = !commit->preeditString().isEmpty();
    if (!m_composing && m_edit->text() != m_begun.text) {
        QStringList texts{m_begun.text};
        if (commit->replacementLength() > 0 && rest != m_begun.text)
            texts << rest;
        texts << m_edit->text();
        forget();
        m_steps.push_back({texts, m_begun.cursor, m_edit->cursorPosition()});
        m_done = m_steps.size();
    }
    if (!m_composing && (!commit->commitString().isEmpty() || commit->replacementLength() > 0))
        separate();
}

void ComposingValidator::separate()
{
    // The edit begins a new step of its undo history where its cursor moves, as around its own
    // paste: the cursor moves aside and back, and the edit, whose text stays as it was, is kept
    // quiet meanwhile. Nothing is needed where the edit holds nothing, and nothing can be done
    // where it keeps no history (a password) or would lose a selection, nor while an input
    // method composes: a move would commit its text.
    if (m_edit->text().isEmpty() || m_edit->hasSelectedText() ||
        m_edit->echoMode() != QLineEdit::Normal || m_composing)
        return;
    const int at = m_edit->cursorPosition();
    const QSignalBlocker quiet(m_edit);
    m_edit->setCursorPosition(at > 0 ? at - 1 : at + 1);
    m_edit->setCursorPosition(at);
}

void ComposingValidator::undo()
{
    const QScopedValueRollback replaying(m_replaying, true);
    Step *step = m_done > 0 && m_steps[m_done - 1].texts.last() == m_edit->text()
                     ? &m_steps[m_done - 1]
                     : nullptr;
    m_edit->undo();
    if (!step)
        return;
    for (qsizetype piece = step->texts.size() - 2;
         piece > 0 && m_edit->text() == step->texts[piece]; --piece)
        m_edit->undo();
    if (m_edit->text() != step->texts.first())
        return;
    --m_done;
    if (step->cursor >= 0)
        m_edit->setCursorPosition(step->cursor);
}

void ComposingValidator::redo()
{
    const QScopedValueRollback replaying(m_replaying, true);
    Step *step = m_done < m_steps.size() && m_steps[m_done].texts.first() == m_edit->text()
                     ? &m_steps[m_done]
                     : nullptr;
    m_edit->redo();
    if (step) {
        for (qsizetype piece = 1;
             piece + 1 < step->texts.size() && m_edit->text() == step->texts[piece]; ++piece)
            m_edit->redo();
        if (m_edit->text() == step->texts.last()) {
            ++m_done;
            m_edit->setCursorPosition(step->end);
            return;
        }
    }
    // Brought back to where a step that came in began, the cursor goes where it stood then.
    if (m_done < m_steps.size() && m_steps[m_done].texts.first() == m_edit->text() &&
        m_steps[m_done].cursor >= 0) {
        m_edit->setCursorPosition(m_steps[m_done].cursor);
        return;
    }
    // The edit's own redo may leave a selection that begins before the text, or the cursor past
    // its end; what is typed next would then take out or shift what stands there.
    const int end = int(m_edit->text().size());
    if ((m_edit->hasSelectedText() && m_edit->selectionStart() < 0) ||
        m_edit->cursorPosition() > end)
        m_edit->setCursorPosition(std::min(m_edit->cursorPosition(), end));
}

void ComposingValidator::fit(QInputMethodEvent *commit) const
{
    if (commit->commitString().isEmpty())
        return;
    // The edit takes the selection out before it places the commit.
    QString text = m_edit->text();
    int cursor = m_edit->cursorPosition();
    if (m_edit->hasSelectedText()) {
        cursor = m_edit->selectionStart();
        text.remove(cursor, m_edit->selectionLength());
    }
    const qsizetype from = cursor + commit->replacementStart();
    const Cp1250::Insertion in = Cp1250::fitted(text, from, from + commit->replacementLength(),
                                                commit->commitString(), m_edit->maxLength());
    // Refused here, before the edit takes out the letter it would join: the edit's own undo of a
    // refused commit leaves the cursor before that letter.
    QString result = text.first(in.from) + in.text + text.sliced(in.to);
    int pos = int(in.from + in.text.size());
    if (validate(result, pos) == Invalid) {
        commit->setCommitString(QString());
        return;
    }
    commit->setCommitString(in.text, int(in.from - cursor), int(in.to - in.from));
}

bool ComposingValidator::keyPressed(const QKeyEvent *key)
{
    if (key->matches(QKeySequence::Paste)) {
        // Shift+Ctrl+Insert pastes the selection on X11, as the edit itself has it.
        const bool selection = QGuiApplication::clipboard()->supportsSelection() &&
                               key->key() == Qt::Key_Insert &&
                               key->modifiers() == (Qt::ShiftModifier | Qt::ControlModifier);
        // A paste of nothing leaves the field as it was, the selection too, which the edit's own
        // paste would take out.
        comeIn(QGuiApplication::clipboard()->text(selection ? QClipboard::Selection
                                                            : QClipboard::Clipboard));
        return true;
    }
    if (key->matches(QKeySequence::Undo)) {
        undo();
        return true;
    }
    if (redoes(key)) {
        redo();
        return true;
    }
    const QString typed = key->text();
    if (typed.isEmpty() || !Cp1250::joinsLetterBefore(typed.front()) ||
        (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    // A key the edit refuses stays the edit's to refuse.
    if (m_typedRule && !std::all_of(typed.begin(), typed.end(), m_typedRule))
        return false;
    return comeIn(typed);
}

void ComposingValidator::showMenu(const QPoint &at)
{
    QMenu *menu = m_edit->createStandardContextMenu();
    // The menu's Paste, Undo and Redo are the actions the edit connects to its own slots (by name
    // or by member, as it connects them); they go the way the keys go.
    const struct {
        const char *slot;
        void (QLineEdit::*member)();
        std::function<void()> ours;
    } items[] = {
        {SLOT(paste()), &QLineEdit::paste,
         [this] { comeIn(QGuiApplication::clipboard()->text()); }},
        {SLOT(undo()), &QLineEdit::undo, [this] { undo(); }},
        {SLOT(redo()), &QLineEdit::redo, [this] { redo(); }},
    };
    for (QAction *action : menu->actions()) {
        for (const auto &item : items) {
            if (disconnect(action, SIGNAL(triggered()), m_edit, item.slot) ||
                disconnect(action, &QAction::triggered, m_edit, item.member))
                connect(action, &QAction::triggered, this, item.ours);
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(at);
}

bool ComposingValidator::eventFilter(QObject *watched, QEvent *event)
{
    const bool choice = watched == m_choice && m_choice->lineEdit() == m_edit;
    if ((watched != m_edit && !choice) || m_edit->isReadOnly())
        return false;
    switch (event->type()) {
    case QEvent::ParentChange:
        if (!choice)
            watchChoice();
        return false;
    case QEvent::InputMethod:
        if (m_delivering)
            return false;
        bringIn(static_cast<QInputMethodEvent *>(event));
        return true;
    case QEvent::FocusOut:
        // The edit commits or drops what an input method composes as it loses the focus.
        m_composing = false;
        return false;
    case QEvent::KeyPress:
        return keyPressed(static_cast<QKeyEvent *>(event));
    case QEvent::ContextMenu:
        showMenu(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    case QEvent::MouseButtonRelease: {
        // The middle button pastes the selection where it was pressed, as the edit has it.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (choice || mouse->button() != Qt::MiddleButton ||
            !QGuiApplication::clipboard()->supportsSelection() ||
            !m_edit->rect().contains(mouse->position().toPoint()))
            return false;
        m_edit->deselect();
        comeIn(QGuiApplication::clipboard()->text(QClipboard::Selection));
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        if (choice || drop->source() == m_edit || !drop->mimeData()->hasText())
            return false;
        // The edit's drop caret goes as the text comes in where it was dropped.
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(m_edit, &leave);
        m_edit->setCursorPosition(m_edit->cursorPositionAt(drop->position().toPoint()));
        drop->acceptProposedAction();
        comeIn(drop->mimeData()->text());
        return true;
    }
    default:
        return false;
    }
}

QValidator::State LineSafeValidator::validate(QString &input, int &pos) const
{
    ComposingValidator::validate(input, pos);
    return isLineSafeText(input) ? Acceptable : Invalid;
}
