// Read, write, read: whatever note the notepad reads, rich text or plain, is written and reads
// back with the same paragraphs, text and looks, and writes the same bytes a second time.
#include "NotepadInput.h"

#include "accessories/Rtf.h"

#include <QTextBlock>
#include <QTextDocument>

#include <vector>

namespace {

// A run of text as it shows: the look of its characters, resolved against the document's font.
struct Run {
    QString text;
    QString family;
    double points = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int foreground = -1; // RGB; -1 for the automatic colour or no background
    int background = -1;

    bool sameLook(const Run &o) const
    {
        return family == o.family && points == o.points && bold == o.bold && italic == o.italic &&
               underline == o.underline && strike == o.strike && foreground == o.foreground &&
               background == o.background;
    }
    bool operator==(const Run &) const = default;
};

struct Paragraph {
    int alignment = 0;
    std::vector<Run> runs;
    Run emptyLook; // the look of a line without text, which keeps its height
    bool operator==(const Paragraph &) const = default;
};

int rgbOf(const QBrush &brush)
{
    return brush.style() == Qt::NoBrush ? -1 : int(brush.color().rgb() & 0xFFFFFF);
}

Run lookOf(const QTextCharFormat &format, const QFont &base)
{
    const QFont font = format.font().resolve(base);
    return {QString(),
            font.family(),
            font.pointSizeF(),
            font.bold(),
            font.italic(),
            font.underline(),
            font.strikeOut(),
            rgbOf(format.foreground()),
            rgbOf(format.background())};
}

// Control characters and object marks are no text of a note, and the file does not keep them.
bool kept(QChar c)
{
    return (c.unicode() >= 0x20 || c == u'\t') && c != QChar::ObjectReplacementCharacter;
}

std::vector<Paragraph> describe(const QTextDocument &document)
{
    std::vector<Paragraph> out;
    const QFont base = document.defaultFont();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        Paragraph p;
        p.alignment = int(block.blockFormat().alignment());
        QTextCharFormat last = block.charFormat();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            last = fragment.charFormat();
            Run look = lookOf(last, base);
            for (QChar c : fragment.text()) {
                if (!kept(c))
                    continue;
                if (p.runs.empty() || !p.runs.back().sameLook(look))
                    p.runs.push_back(look);
                p.runs.back().text += c;
            }
        }
        if (p.runs.empty())
            p.emptyLook = lookOf(last, base);
        out.push_back(std::move(p));
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QTextDocument first;
    if (readAsNotepad(fuzzBytes(data, size), first) != NotepadRead::Read || first.isEmpty())
        return 0;
    const QByteArray written = Rtf::write(first);
    FUZZ_CHECK(Rtf::isRtf(written));
    QTextDocument second;
    FUZZ_CHECK(Rtf::read(written, second));
    FUZZ_CHECK(describe(second) == describe(first));
    FUZZ_CHECK(Rtf::write(second) == written);
    return 0;
}
