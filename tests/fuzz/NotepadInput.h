#pragma once

#include "FuzzCheck.h"

#include "accessories/NotepadFile.h"

#include <QFile>
#include <QTemporaryDir>

// The bytes as the notepad file, read the way the notepad window reads it.
inline NotepadRead readAsNotepad(const QByteArray &bytes, QTextDocument &document)
{
    static const QTemporaryDir dir;
    static const QString path = dir.filePath(Notepad_FileName);
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               file.write(bytes) == bytes.size());
    file.close();
    return readNotepad(path, document);
}
