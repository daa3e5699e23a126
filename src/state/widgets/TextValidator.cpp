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

#include <algorithm>

ComposingValidator::ComposingValidator(QLineEdit *edit) : QValidator(edit), m_edit(edit)
{
    edit->installEventFilter(this);
    watchChoice();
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
    QCoreApplication::sendEvent(m_edit, &commit);
    return true;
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
        return comeIn(QGuiApplication::clipboard()->text(selection ? QClipboard::Selection
                                                                   : QClipboard::Clipboard));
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
    // The menu's Paste is the action that pastes into the edit (by name, as the edit connects it).
    for (QAction *action : menu->actions()) {
        if (disconnect(action, SIGNAL(triggered()), m_edit, SLOT(paste())) ||
            disconnect(action, &QAction::triggered, m_edit, &QLineEdit::paste))
            connect(action, &QAction::triggered, m_edit,
                    [this] { comeIn(QGuiApplication::clipboard()->text()); });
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
        fit(static_cast<QInputMethodEvent *>(event));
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
        return comeIn(QGuiApplication::clipboard()->text(QClipboard::Selection));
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
