// The notepad over any file: rich text or plain text, read whole or up to where it breaks off,
// never a crash or a hang, also when the note is laid out to be shown.
#include "NotepadInput.h"

#include "accessories/Rtf.h"

#include <QTextDocument>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    QTextDocument document;
    const NotepadRead result = readAsNotepad(bytes, document);
    FUZZ_CHECK(result == NotepadRead::Read ||
               (result == NotepadRead::Damaged && Rtf::isRtf(bytes)));
    FUZZ_CHECK(!document.isUndoAvailable());
    const QString text = document.toRawText();
    if (Rtf::isRtf(bytes)) {
        // Control characters of the stream are never the note's text.
        for (QChar c : text)
            FUZZ_CHECK(c.unicode() >= 0x20 || c == u'\t');
    } else {
        FUZZ_CHECK(!text.contains(u'\r'));
    }
    document.size();
    return 0;
}
