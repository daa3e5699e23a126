#include "state/widgets/TextValidator.h"

#include "archive/Cp1250.h"
#include "archive/LineFile.h"

#include <QAction>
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

bool ComposingValidator::pasteComposed(QClipboard::Mode mode)
{
    const QString clip = QGuiApplication::clipboard()->text(mode);
    const QString whole = Cp1250::composed(clip);
    if (whole == clip)
        return false;
    // An input method's commit replaces the selection and cuts at the limit as a paste does.
    QInputMethodEvent commit;
    commit.setCommitString(whole);
    QCoreApplication::sendEvent(m_edit, &commit);
    return true;
}

bool ComposingValidator::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_edit || m_edit->isReadOnly())
        return false;
    switch (event->type()) {
    case QEvent::InputMethod: {
        auto *im = static_cast<QInputMethodEvent *>(event);
        const QString whole = Cp1250::composed(im->commitString());
        if (whole != im->commitString())
            im->setCommitString(whole, im->replacementStart(), im->replacementLength());
        return false;
    }
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (!key->matches(QKeySequence::Paste))
            return false;
        // Shift+Ctrl+Insert pastes the selection on X11, as the edit itself has it.
        const bool selection = QGuiApplication::clipboard()->supportsSelection() &&
                               key->key() == Qt::Key_Insert &&
                               key->modifiers() == (Qt::ShiftModifier | Qt::ControlModifier);
        return pasteComposed(selection ? QClipboard::Selection : QClipboard::Clipboard);
    }
    case QEvent::MouseButtonRelease: {
        // The middle button pastes the selection where it was pressed, as the edit has it.
        if (static_cast<QMouseEvent *>(event)->button() != Qt::MiddleButton ||
            !QGuiApplication::clipboard()->supportsSelection())
            return false;
        const QString clip = QGuiApplication::clipboard()->text(QClipboard::Selection);
        if (Cp1250::composed(clip) == clip)
            return false;
        m_edit->deselect();
        return pasteComposed(QClipboard::Selection);
    }
    case QEvent::ContextMenu: {
        QMenu *menu = m_edit->createStandardContextMenu();
        // The menu's Paste is the action that pastes into the edit (by name, as the edit
        // connects it).
        for (QAction *action : menu->actions()) {
            if (disconnect(action, SIGNAL(triggered()), m_edit, SLOT(paste())) ||
                disconnect(action, &QAction::triggered, m_edit, &QLineEdit::paste))
                connect(action, &QAction::triggered, m_edit, [this] {
                    if (!pasteComposed(QClipboard::Clipboard))
                        m_edit->paste();
                });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QString text = drop->mimeData()->text();
        const QString whole = Cp1250::composed(text);
        if (whole == text || drop->source() == m_edit)
            return false;
        QMimeData data;
        data.setText(whole);
        QDropEvent composed(drop->position(), drop->possibleActions(), &data, drop->buttons(),
                            drop->modifiers());
        QCoreApplication::sendEvent(m_edit, &composed);
        if (composed.isAccepted())
            drop->acceptProposedAction();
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
