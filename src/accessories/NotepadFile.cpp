#include "accessories/NotepadFile.h"

#include "accessories/Rtf.h"
#include "archive/Cp1250.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"

#include <QFile>
#include <QTextCursor>
#include <QTextDocument>

namespace {

void readPlainText(const QByteArray &bytes, QTextDocument &document)
{
    QString text = Cp1250::decode(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QTextCursor(&document).insertText(text);
}

} // namespace

QString notepadFilePath()
{
    return Paths::dataFile(Notepad_FileName);
}

NotepadRead readNotepad(const QString &path, QTextDocument &document)
{
    document.setUndoRedoEnabled(false);
    document.clear();
    NotepadRead result = NotepadRead::NoFile;
    if (QFile::exists(path)) {
        if (const std::optional<QByteArray> bytes = FileSystem::readFile(path)) {
            result = NotepadRead::Read;
            if (!Rtf::isRtf(*bytes))
                readPlainText(*bytes, document);
            else if (!Rtf::read(*bytes, document))
                result = NotepadRead::Damaged;
        } else {
            result = NotepadRead::Damaged;
        }
    }
    document.setUndoRedoEnabled(true);
    return result;
}

NotepadWrite writeNotepad(const QString &path, const QTextDocument &document)
{
    if (document.isEmpty())
        return !QFile::exists(path) || QFile::remove(path) ? NotepadWrite::Removed
                                                           : NotepadWrite::Failed;
    return FileSystem::writeFileAtomically(path, Rtf::write(document)) ? NotepadWrite::Written
                                                                       : NotepadWrite::Failed;
}
