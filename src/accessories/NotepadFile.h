#pragma once

#include <QString>

class QTextDocument;

// The notepad file "VKNotepad.zvk": the note as rich text. An empty note is kept as no file.
inline const QString Notepad_FileName = QStringLiteral("VKNotepad.zvk");

// The notepad in the per-user data folder.
QString notepadFilePath();

enum class NotepadRead {
    NoFile,
    Read,
    Damaged, // Msg_NotepadFileDamaged: not readable, or the rich text breaks off
};

// Replaces the document's text by the file's, rich text or, when the file is not rich text,
// plain text in code page 1250. The load is no step the user can undo.
NotepadRead readNotepad(const QString &path, QTextDocument &document);

enum class NotepadWrite {
    Written,
    Removed, // the note is empty: no file is left
    Failed,  // Msg_NotepadSaveFailed: the old file is as it was, also one that would not go
};

NotepadWrite writeNotepad(const QString &path, const QTextDocument &document);
