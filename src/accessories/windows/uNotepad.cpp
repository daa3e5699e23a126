/*
 * Edits one formatted note and decides when it reaches the file. Each show loads the note, and
 * every change to the document then sets NotepadModified, the flag on which saving and closing
 * depend. The Close button saves first and then closes; all ways of closing end in done(), which
 * asks FormCloseQuery and keeps the window open when that refuses. Since save() returns nothing,
 * its callers learn of a failed write from the flag, which stays set.
 */
#include "accessories/windows/uNotepad.h"

#include "accessories/NotepadFile.h"
#include "accessories/windows/NotepadEditor.h"
#include "localisation/MessageTable.h"
#include "localisation/widgets/WindowTexts.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/Prompter.h"
#include "state/widgets/Fields.h"

#include <QFontDialog>
#include <QHBoxLayout>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// The properties in which `chosen` differs from `before`, as a format to lay over the text, so
// that a new family leaves bold words bold and a new size leaves the families alone.
QTextCharFormat changesBetween(const QFont &before, const QFont &chosen)
{
    // Going from 10 point regular to 12 point bold in one family yields just a size and a weight,
    // so an italic word stays italic. Equal fonts yield an empty format.
    QTextCharFormat f;
    if (chosen.family() != before.family())
        f.setFontFamilies({chosen.family()});
    // pointSizeF() is -1 for a font measured in pixels, which is no size to lay over the text.
    if (chosen.pointSizeF() != before.pointSizeF() && chosen.pointSizeF() > 0)
        f.setFontPointSize(chosen.pointSizeF());
    // bold() is true for every weight above medium, so a change from semi-bold to bold does not
    // count as a difference.
    if (chosen.bold() != before.bold())
        f.setFontWeight(chosen.bold() ? QFont::Bold : QFont::Normal);
    if (chosen.italic() != before.italic())
        f.setFontItalic(chosen.italic());
    if (chosen.underline() != before.underline())
        f.setFontUnderline(chosen.underline());
    if (chosen.strikeOut() != before.strikeOut())
        f.setFontStrikeOut(chosen.strikeOut());
    return f;
}

} // namespace

TformNotepad::TformNotepad(const QString &path, const MessageTable &messages, Prompter &prompter,
                           QWidget *parent)
    : QDialog(parent), m_path(path), m_messages(messages), m_prompter(prompter)
{
    setObjectName(QStringLiteral("formNotepad"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFixedSize(652, 428);
    auto *column = new QVBoxLayout(this);
    richMainfN = named(new NotepadEditor(this), "richMainfN");
    richMainfN->setLineWrapMode(QTextEdit::WidgetWidth);
    // Tab moves on to the buttons, as in the edit control of the system the notes come from.
    richMainfN->setTabChangesFocus(true);
    column->addWidget(richMainfN);

    auto *buttons = new QHBoxLayout;
    auto *wrap = named(new FlatButton(this), "cmdZarTextfN");
    auto *font = named(new FlatButton(this), "cmdFontfN");
    auto *clear = named(new FlatButton(this), "cmdVymazatfN");
    auto *close = named(new FlatButton(this), "cmdZavrietfN");
    buttons->addWidget(wrap);
    buttons->addWidget(font);
    buttons->addWidget(clear);
    buttons->addStretch();
    buttons->addWidget(close);
    column->addLayout(buttons);

    // getFont hands back a font even when the dialog is cancelled; only the flag tells the two
    // cases apart.
    chooseFont = [](QWidget *parent, const QFont &current) -> std::optional<QFont> {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, current, parent);
        return ok ? std::optional(f) : std::nullopt;
    };

    // The signal also comes for formatting, so a new font alone makes the note count as modified.
    connect(richMainfN, &QTextEdit::textChanged, this, [this] { NotepadModified = true; });
    connect(wrap, &QPushButton::clicked, this, &TformNotepad::cmdZarTextfNClick);
    connect(font, &QPushButton::clicked, this, &TformNotepad::cmdFontfNClick);
    connect(clear, &QPushButton::clicked, this, &TformNotepad::cmdVymazatfNClick);
    connect(close, &QPushButton::clicked, this, &TformNotepad::cmdZavrietfNClick);
}

void TformNotepad::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    load();
}

void TformNotepad::load()
{
    const NotepadRead result = readNotepad(m_path, *richMainfN->document());
    if (result == NotepadRead::Damaged)
        m_prompter.warning(this, m_messages["Msg_NotepadFileDamaged"]);
    // Cleared after the read, because filling the document can emit textChanged. A damaged file
    // also starts unmodified, so closing without an edit does not write over it.
    NotepadModified = false;
    richMainfN->setFocus();
}

// On failure the flag stays set, so the text still counts as unsaved and the close query will ask
// about it.
void TformNotepad::save()
{
    if (!NotepadModified)
        return;
    if (writeNotepad(m_path, *richMainfN->document()) == NotepadWrite::Failed) {
        m_prompter.warning(this, m_messages["Msg_NotepadSaveFailed"]);
        return;
    }
    NotepadModified = false;
}

// After a good save the close query passes in silence. After a failed one it asks: Yes tries the
// write again, No drops the changes, Cancel returns to the text.
void TformNotepad::cmdZavrietfNClick()
{
    save();
    close();
}

void TformNotepad::cmdZarTextfNClick()
{
    richMainfN->setLineWrapMode(richMainfN->lineWrapMode() == QTextEdit::NoWrap
                                    ? QTextEdit::WidgetWidth
                                    : QTextEdit::NoWrap);
    richMainfN->setFocus();
}

void TformNotepad::cmdFontfNClick()
{
    // The base font of the editor, not the font at the cursor, is what the choice is compared
    // with.
    const QFont before = richMainfN->font();
    if (const std::optional<QFont> chosen = chooseFont(this, before)) {
        // Loaded text carries the fonts of the file; the chosen font is to show on all of it,
        // as on the text still to be typed.
        const QTextCharFormat changes = changesBetween(before, *chosen);
        richMainfN->setFont(*chosen);
        if (!changes.properties().isEmpty()) {
            QTextCursor all(richMainfN->document());
            all.select(QTextCursor::Document);
            // Merging touches only the properties present in the format; setting the format
            // instead would wipe the bold and italic of single words.
            all.mergeCharFormat(changes);
        }
    }
    richMainfN->setFocus();
}

// Asks first because clear() also empties the undo history. The file keeps the old note until the
// next save.
void TformNotepad::cmdVymazatfNClick()
{
    if (m_prompter.ask(this, Prompter::Kind::Confirmation, Prompter::Buttons::YesNo,
                       m_messages["Msg_DeleteAllAsk"]) == Prompter::Answer::Yes)
        richMainfN->clear();
    richMainfN->setFocus();
}

bool TformNotepad::FormCloseQuery()
{
    if (!NotepadModified)
        return true;
    switch (m_prompter.ask(this, Prompter::Kind::Confirmation, Prompter::Buttons::YesNoCancel,
                           m_messages["Msg_NotepadModified"])) {
    case Prompter::Answer::Yes:
        save();
        // Yes closes the window only if the write succeeded; otherwise the text would be lost with
        // it.
        return !NotepadModified;
    case Prompter::Answer::No:
        return true;
    case Prompter::Answer::Cancel:
        return false;
    }
    // An answer other than these three counts as a refusal to close.
    return false;
}

// Leaving out the base call is what keeps the dialog open.
void TformNotepad::done(int result)
{
    if (FormCloseQuery())
        QDialog::done(result);
}
