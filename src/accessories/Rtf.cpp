#include "accessories/Rtf.h"

#include "archive/Cp1250.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QSet>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVarLengthArray>

#include <array>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace Rtf {

namespace {

// Half-points, as \fs counts them; RTF's own default is 12 points.
constexpr int DefaultHalfPoints = 24;
// The sizes a note keeps, the same in reading and in writing: one point to 1638.
constexpr int MinHalfPoints = 2;
constexpr int MaxHalfPoints = 3276;

// What one run of text looks like, as the stream records it.
struct Look {
    int font = -1; // index into the font table; -1 for the document's default font
    int halfPoints = DefaultHalfPoints;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int foreground = 0; // index into the colour table; 0 for the automatic colour
    int background = 0;
};

// The size of a font as \fs counts it, within the sizes a note keeps.
int halfPointsOf(const QFont &font)
{
    double points = font.pointSizeF();
    if (points <= 0)
        points = font.pixelSize() * 0.75;
    return std::clamp(qRound(points * 2), MinHalfPoints, MaxHalfPoints);
}

// ---- writing ----------------------------------------------------------------------------------

class Writer {
public:
    explicit Writer(const QTextDocument &document) : m_base(document.defaultFont())
    {
        fontIndex(m_base.family());
    }

    QByteArray run(const QTextDocument &document)
    {
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            m_body += "\\pard";
            m_body += alignment(block.blockFormat().alignment());
            // A look is written where it changes: fragments whose formats differ only in what
            // they leave to the document's font read back as one.
            QByteArray current;
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (!fragment.isValid())
                    continue;
                if (const QByteArray l = look(fragment.charFormat()); l != current) {
                    m_body += l;
                    current = l;
                }
                text(fragment.text());
            }
            // An empty line keeps the size of its font.
            if (current.isEmpty())
                m_body += look(block.charFormat());
            m_body += "\\par\r\n";
        }
        return header() + m_body + '}';
    }

private:
    static const char *alignment(Qt::Alignment a)
    {
        if (a & Qt::AlignHCenter)
            return "\\qc";
        if (a & (Qt::AlignRight | Qt::AlignTrailing))
            return "\\qr";
        if (a & Qt::AlignJustify)
            return "\\qj";
        return "";
    }

    // The tables' entries in the order of their first use. They are looked up by hash, as a
    // note read from a hostile file may hold many thousands of colours.
    template <typename T>
    static int indexIn(QList<T> &table, QHash<T, int> &indexes, const T &entry)
    {
        auto it = indexes.constFind(entry);
        if (it == indexes.cend()) {
            it = indexes.insert(entry, int(table.size()));
            table.append(entry);
        }
        return *it;
    }

    int fontIndex(const QString &family) { return indexIn(m_fonts, m_fontIndexes, family); }

    int colourIndex(const QBrush &brush)
    {
        if (brush.style() == Qt::NoBrush)
            return 0;
        return indexIn(m_colours, m_colourIndexes, brush.color().rgb() & 0xFFFFFF) + 1;
    }

    QByteArray look(const QTextCharFormat &format)
    {
        const QFont font = format.font().resolve(m_base);
        QByteArray out = "\\plain\\f" + QByteArray::number(fontIndex(font.family())) + "\\fs" +
                         QByteArray::number(halfPointsOf(font));
        if (font.bold())
            out += "\\b";
        if (font.italic())
            out += "\\i";
        if (font.underline())
            out += "\\ul";
        if (font.strikeOut())
            out += "\\strike";
        if (const int c = colourIndex(format.foreground()))
            out += "\\cf" + QByteArray::number(c);
        if (const int c = colourIndex(format.background()))
            out += "\\highlight" + QByteArray::number(c);
        out += ' ';
        return out;
    }

    static void unicodeEscape(char16_t u, QByteArray &out)
    {
        out += "\\u" + QByteArray::number(qint16(u)) + '?';
    }

    static void escapeCharacter(QChar c, QByteArray &out)
    {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += '\\';
            out += char(u);
        } else if (u < 0x80) {
            out += char(u);
        } else if (const auto b = Cp1250::encode(QStringView(&c, 1))) {
            out += "\\'" + QByteArray::number(quint8(b->at(0)), 16).rightJustified(2, '0');
        } else {
            unicodeEscape(u, out);
        }
    }

    // Control characters and pictures have no place in the note's text.
    static void escape(QStringView text, QByteArray &out)
    {
        for (QChar c : text) {
            const char16_t u = c.unicode();
            if (u == u'\t')
                out += "\\tab ";
            else if (u == QChar::LineSeparator)
                out += "\\line ";
            else if (u >= 0x20 && u != QChar::ObjectReplacementCharacter)
                escapeCharacter(c, out);
        }
    }

    // In the font table a ';' ends the name, and a line break or a picture would be lost: the
    // name keeps them as \uN.
    static void escapeName(QStringView name, QByteArray &out)
    {
        for (QChar c : name) {
            const char16_t u = c.unicode();
            if (u == u';' || u == QChar::LineSeparator || u == QChar::ObjectReplacementCharacter)
                unicodeEscape(u, out);
            else if (u >= 0x20)
                escapeCharacter(c, out);
        }
    }

    void text(QStringView t) { escape(t, m_body); }

    QByteArray header() const
    {
        QByteArray h = "{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1{\\fonttbl";
        for (qsizetype i = 0; i < m_fonts.size(); ++i) {
            h += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset238 ";
            escapeName(m_fonts[i], h);
            h += ";}";
        }
        h += '}';
        if (!m_colours.isEmpty()) {
            h += "{\\colortbl ;";
            for (QRgb rgb : m_colours)
                h += "\\red" + QByteArray::number(qRed(rgb)) + "\\green" +
                     QByteArray::number(qGreen(rgb)) + "\\blue" + QByteArray::number(qBlue(rgb)) +
                     ';';
            h += '}';
        }
        return h + "\r\n";
    }

    QFont m_base;
    QStringList m_fonts;
    QHash<QString, int> m_fontIndexes;
    QList<QRgb> m_colours;
    QHash<QRgb, int> m_colourIndexes;
    QByteArray m_body;
};

// ---- reading ----------------------------------------------------------------------------------

// The Windows edit control wrote its notes in our code page, and a stream that names none reads
// in it.
constexpr int OurCodePage = 1250;

// The code page of a font's character set (\fcharsetN); 0 for the sets that take the document's
// code page: the default set, the symbol set and any other.
int codePageOfCharacterSet(int set)
{
    static const QHash<int, int> codePages = {
        {0, 1252},   // ANSI
        {77, 10000}, // Mac
        {128, 932},  // Shift-JIS
        {129, 949},  // Hangul
        {130, 1361}, // Johab
        {134, 936},  // GB 2312
        {136, 950},  // Big5
        {161, 1253}, // Greek
        {162, 1254}, // Turkish
        {163, 1258}, // Vietnamese
        {177, 1255}, // Hebrew
        {178, 1256}, // Arabic
        {186, 1257}, // Baltic
        {204, 1251}, // Cyrillic
        {222, 874},  // Thai
        {238, 1250}, // Central European
        {255, 437},  // OEM
    };
    return codePages.value(set, 0);
}

// The bytes of one code page as characters: ours through our codec, the others through the
// system's converters, which also join the two bytes of an East Asian character.
class ByteDecoder {
public:
    explicit ByteDecoder(int codePage) : m_ours(codePage == OurCodePage)
    {
        if (m_ours || codePage <= 0)
            return;
        const QByteArray number = QByteArray::number(codePage);
        QByteArrayList names = {"windows-" + number, "cp" + number, "ibm-" + number};
        if (codePage == 10000)
            names.prepend("macintosh");
        for (const QByteArray &name : names) {
            QStringDecoder decoder(name.constData());
            if (decoder.isValid()) {
                m_system.emplace(std::move(decoder));
                return;
            }
        }
    }

    bool isValid() const { return m_ours || m_system.has_value(); }

    // The characters the byte completes: none for the first of two bytes.
    QStringView decode(quint8 b)
    {
        static const QString ours = [] {
            QByteArray all(256, Qt::Uninitialized);
            for (int i = 0; i < 256; ++i)
                all[i] = char(i);
            return Cp1250::decode(all);
        }();
        if (m_ours)
            return QStringView(ours).sliced(b, 1);
        if (!m_system)
            return {};
        const char c = char(b);
        m_out.resize(m_system->requiredSpace(1));
        const QChar *end = m_system->appendToBuffer(m_out.data(), QByteArrayView(&c, 1));
        return QStringView(m_out.data(), end);
    }

    // A first byte left waiting belongs to no character of what follows.
    void reset()
    {
        if (m_system)
            m_system->resetState();
    }

private:
    bool m_ours;
    std::optional<QStringDecoder> m_system;
    QVarLengthArray<QChar, 8> m_out;
};

enum class Destination { Text, FontTable, ColourTable, Skip };

struct GroupState {
    Destination destination = Destination::Text;
    Look look;
    int unicodeSkip = 1; // \ucN: the characters after \uN that stand in for it
};

// Groups whose text is not the note's. Others are passed over when they begin with \*.
const QSet<QByteArray> &skippedDestinations()
{
    static const QSet<QByteArray> names = {
        "stylesheet",
        "info",
        "pict",
        "object",
        "header",
        "headerl",
        "headerr",
        "headerf",
        "footer",
        "footerl",
        "footerr",
        "footerf",
        "footnote",
        "annotation",
        "fldinst",
        "listtable",
        "listoverridetable",
        "revtbl",
        "rsidtbl",
        "generator",
        "filetbl",
        "themedata",
        "colorschememapping",
        "latentstyles",
        "datastore",
        "xmlnstbl",
        "pgdsctbl",
        "nonshppict",
        "txe",
        "bkmkstart",
        "bkmkend",
        "template",
        "userprops",
        "docvar",
        "falt",
        "panose",
        "fontemb",
        "fontfile",
    };
    return names;
}

// Groups nested deeper than this are no note's text but a file made to exhaust memory.
constexpr int MaxDepth = 1000;
// A note has a handful of fonts. A table of thousands is a file made to stall the reading: the
// document compares the formats of different fonts one by one.
constexpr qsizetype MaxFonts = 256;
// Each font in each size, weight and slant a note shows is a font Qt loads and keeps, and the more
// it keeps, the longer each further one takes; a stream of thousands would stall the showing of the
// note. Beyond these the text shows in the document's font at the default size.
constexpr std::size_t MaxFaces = 256;

class Reader {
public:
    Reader(QByteArrayView bytes, QTextDocument &document) : m_in(bytes), m_cursor(&document)
    {
        m_cursor.movePosition(QTextCursor::End);
        m_blockFormat = m_cursor.blockFormat();
        m_blockFormat.setAlignment(Qt::AlignLeft);
        const QFont base = document.defaultFont();
        m_defaultFamily = base.family();
        m_defaultFace = {m_defaultFamily, halfPointsOf(base), base.bold(), base.italic()};
    }

    bool run()
    {
        m_cursor.beginEditBlock();
        const bool complete = parse();
        if (!m_paragraphPending)
            endBlock();
        m_cursor.endEditBlock();
        return complete;
    }

private:
    GroupState &state() { return m_stack.back(); }

    bool parse()
    {
        const qsizetype n = m_in.size();
        while (m_pos < n) {
            const char c = m_in[m_pos++];
            if (c == '{') {
                if (m_stack.size() >= MaxDepth)
                    return false;
                m_stack.push_back(m_stack.empty() ? GroupState{} : state());
                m_unicodePending = 0;
                m_destinationPending = true;
                m_ignorablePending = false;
            } else if (c == '}') {
                if (m_stack.empty())
                    return true;
                endGroup();
                if (m_stack.empty())
                    return true;
            } else if (m_stack.empty()) {
                // Nothing stands outside the outermost group.
            } else if (c == '\\') {
                if (!controlWord())
                    return false;
            } else if (c == '\r' || c == '\n') {
                // Line ends of the stream itself are not text.
            } else {
                byte(quint8(c));
            }
        }
        return m_stack.empty();
    }

    void endGroup()
    {
        const GroupState closed = m_stack.back();
        m_stack.pop_back();
        if (closed.destination == Destination::FontTable && m_fontIndex >= 0)
            commitFont();
        m_unicodePending = 0;
        m_destinationPending = false;
        if (!m_stack.empty() && state().destination == Destination::Text &&
            closed.destination == Destination::Text)
            setLook(state().look);
    }

    bool controlWord()
    {
        const qsizetype n = m_in.size();
        if (m_pos >= n)
            return false;
        const char first = m_in[m_pos];
        if (!isLetter(first)) {
            ++m_pos;
            return controlSymbol(first);
        }
        const qsizetype start = m_pos;
        while (m_pos < n && isLetter(m_in[m_pos]) && m_pos - start < 32)
            ++m_pos;
        const QByteArray word = m_in.sliced(start, m_pos - start).toByteArray();
        bool hasParameter = false;
        qint64 parameter = 0;
        bool negative = false;
        if (m_pos < n && m_in[m_pos] == '-') {
            negative = true;
            ++m_pos;
        }
        while (m_pos < n && m_in[m_pos] >= '0' && m_in[m_pos] <= '9') {
            if (parameter < 100000000)
                parameter = parameter * 10 + (m_in[m_pos] - '0');
            hasParameter = true;
            ++m_pos;
        }
        if (negative)
            parameter = -parameter;
        if (m_pos < n && m_in[m_pos] == ' ')
            ++m_pos;
        return apply(word, hasParameter, int(parameter));
    }

    bool controlSymbol(char c)
    {
        switch (c) {
        case '\\':
        case '{':
        case '}':
            byte(quint8(c));
            return true;
        case '\'': {
            if (m_pos + 2 > m_in.size())
                return false;
            bool ok = false;
            const int value = m_in.sliced(m_pos, 2).toByteArray().toInt(&ok, 16);
            m_pos += 2;
            if (ok)
                byte(quint8(value));
            return true;
        }
        case '*':
            m_ignorablePending = true;
            return true;
        case '~':
            character(QChar(0x00A0));
            return true;
        case '_':
            character(QChar(u'-'));
            return true;
        case '\r':
        case '\n':
            endDestinationPending();
            paragraph();
            return true;
        default:
            // \- (optional hyphen), \| and the like show nothing.
            return true;
        }
    }

    void endDestinationPending()
    {
        if (m_ignorablePending && state().destination != Destination::Skip)
            state().destination = Destination::Skip;
        m_destinationPending = false;
        m_ignorablePending = false;
    }

    bool apply(const QByteArray &word, bool hasParameter, int parameter)
    {
        GroupState &s = state();
        const bool firstInGroup = m_destinationPending;
        m_destinationPending = false;
        if (firstInGroup) {
            if (word == "fonttbl") {
                s.destination = Destination::FontTable;
                m_ignorablePending = false;
                return true;
            }
            if (word == "colortbl") {
                s.destination = Destination::ColourTable;
                m_ignorablePending = false;
                return true;
            }
            if (m_ignorablePending || skippedDestinations().contains(word)) {
                s.destination = Destination::Skip;
                m_ignorablePending = false;
                return true;
            }
        }
        m_ignorablePending = false;
        if (word == "bin") {
            const qint64 length = hasParameter ? std::max(0, parameter) : 0;
            if (length > m_in.size() - m_pos)
                return false;
            m_pos += length;
            return true;
        }
        if (s.destination == Destination::Skip)
            return true;
        if (s.destination == Destination::FontTable) {
            m_unicodePending = 0;
            if (word == "f" && hasParameter) {
                if (m_fontIndex >= 0)
                    commitFont();
                m_fontIndex = parameter;
            } else if (word == "fcharset" && hasParameter) {
                m_fontCodePage = codePageOfCharacterSet(parameter);
            } else if (word == "cpg" && hasParameter) {
                m_fontCodePage = parameter;
            } else if (word == "u") {
                fontNameCharacter(unicodeCharacter(parameter));
                m_unicodePending = s.unicodeSkip;
            }
            return true;
        }
        if (s.destination == Destination::ColourTable) {
            const int v = std::clamp(parameter, 0, 255);
            if (word == "red")
                m_colour.setRed(v);
            else if (word == "green")
                m_colour.setGreen(v);
            else if (word == "blue")
                m_colour.setBlue(v);
            else
                return true;
            m_colourSet = true;
            return true;
        }

        Look look = s.look;
        const bool on = !hasParameter || parameter != 0;
        if (word == "par") {
            paragraph();
        } else if (word == "line") {
            character(QChar(QChar::LineSeparator));
        } else if (word == "tab") {
            character(QChar(u'\t'));
        } else if (word == "u") {
            character(unicodeCharacter(parameter));
            m_unicodePending = s.unicodeSkip;
            return true;
        } else if (word == "uc") {
            s.unicodeSkip = std::max(0, parameter);
        } else if (word == "pard") {
            m_blockFormat.setAlignment(Qt::AlignLeft);
            applyBlockFormat();
        } else if (word == "ql" || word == "qr" || word == "qc" || word == "qj") {
            m_blockFormat.setAlignment(word == "qr"   ? Qt::AlignRight
                                       : word == "qc" ? Qt::AlignHCenter
                                       : word == "qj" ? Qt::AlignJustify
                                                      : Qt::AlignLeft);
            applyBlockFormat();
        } else if (word == "deff") {
            m_defaultFont = parameter;
        } else if (word == "ansicpg" && hasParameter && parameter > 0) {
            m_documentCodePage = parameter;
        } else if (word == "mac" || word == "pc" || word == "pca") {
            m_documentCodePage = word == "mac" ? 10000 : word == "pc" ? 437 : 850;
        } else if (word == "plain") {
            look = Look{};
        } else if (word == "f") {
            look.font = parameter;
        } else if (word == "fs") {
            look.halfPoints = hasParameter && parameter > 0
                                  ? std::clamp(parameter, MinHalfPoints, MaxHalfPoints)
                                  : DefaultHalfPoints;
        } else if (word == "b") {
            look.bold = on;
        } else if (word == "i") {
            look.italic = on;
        } else if (word == "strike") {
            look.strike = on;
        } else if (word == "ulnone") {
            look.underline = false;
        } else if (word.startsWith("ul") && word != "ulc") {
            look.underline = on;
        } else if (word == "cf") {
            look.foreground = parameter;
        } else if (word == "highlight" || word == "chcbpat" || word == "cb") {
            look.background = parameter;
        } else if (const char16_t symbol = symbolOf(word)) {
            character(QChar(symbol));
        }
        m_unicodePending = 0;
        if (look.font != s.look.font || look.halfPoints != s.look.halfPoints ||
            look.bold != s.look.bold || look.italic != s.look.italic ||
            look.underline != s.look.underline || look.strike != s.look.strike ||
            look.foreground != s.look.foreground || look.background != s.look.background) {
            s.look = look;
            setLook(look);
        }
        return true;
    }

    static char16_t symbolOf(const QByteArray &word)
    {
        static const QHash<QByteArray, char16_t> symbols = {
            {"emdash", 0x2014},    {"endash", 0x2013},  {"bullet", 0x2022},
            {"lquote", 0x2018},    {"rquote", 0x2019},  {"ldblquote", 0x201C},
            {"rdblquote", 0x201D}, {"emspace", 0x2003}, {"enspace", 0x2002},
        };
        return symbols.value(word, 0);
    }

    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

    void byte(quint8 b)
    {
        endDestinationPending();
        const GroupState &s = state();
        if (s.destination == Destination::Skip)
            return;
        if (s.destination == Destination::ColourTable) {
            if (b == ';') {
                m_colours.append(m_colourSet ? m_colour : QColor());
                m_colour = QColor(0, 0, 0);
                m_colourSet = false;
            }
            return;
        }
        // What stands in for a \uN is counted in bytes, the two of an East Asian character too.
        if (standIn())
            return;
        if (s.destination == Destination::FontTable) {
            if (b == ';') {
                commitFont();
                return;
            }
            for (QChar c : decoded(b, m_fontCodePage ? m_fontCodePage : m_documentCodePage))
                fontNameCharacter(c);
            return;
        }
        const int font = s.look.font >= 0 ? s.look.font : m_defaultFont;
        const int codePage = m_fontCodePages.value(font, 0);
        for (QChar c : decoded(b, codePage ? codePage : m_documentCodePage))
            character(c);
    }

    QStringView decoded(quint8 b, int codePage)
    {
        if (codePage != m_decodedCodePage || !m_decoder) {
            m_decodedCodePage = codePage;
            m_decoder = &decoderFor(codePage);
            m_decoder->reset();
        }
        return m_decoder->decode(b);
    }

    // A code page the system has no converter for reads as the document's, and that as ours.
    ByteDecoder &decoderFor(int codePage)
    {
        for (int page : {codePage, m_documentCodePage}) {
            ByteDecoder &decoder = m_decoders.try_emplace(page, page).first->second;
            if (decoder.isValid())
                return decoder;
        }
        return m_decoders.try_emplace(OurCodePage, OurCodePage).first->second;
    }

    // \uN counts its parameter as a signed 16-bit number.
    static QChar unicodeCharacter(int parameter)
    {
        return QChar(char16_t(parameter < 0 ? parameter + 65536 : parameter));
    }

    // Whether the character just read stands in for the \uN before it, which it then uses up.
    bool standIn()
    {
        if (m_unicodePending == 0)
            return false;
        --m_unicodePending;
        return true;
    }

    void fontNameCharacter(QChar c)
    {
        // A name has no control characters, nor tabs: \tab there is no part of it.
        if (!standIn() && c.unicode() >= 0x20)
            m_fontName += c;
    }

    void character(QChar c)
    {
        const GroupState &s = state();
        if (s.destination != Destination::Text || standIn())
            return;
        // Control characters are no text, and a picture's mark stands for no picture here.
        if ((c.unicode() < 0x20 && c != u'\t') || c == QChar::ObjectReplacementCharacter)
            return;
        if (m_paragraphPending) {
            flush();
            m_cursor.insertBlock(m_blockFormat, shownFormat());
            m_paragraphPending = false;
        }
        m_text += c;
    }

    // A \par ends its paragraph; the next paragraph begins only with text or another \par, so
    // the closing \par of the last paragraph adds no empty line.
    void paragraph()
    {
        if (state().destination != Destination::Text)
            return;
        if (m_paragraphPending) {
            flush();
            m_cursor.insertBlock(m_blockFormat, shownFormat());
        } else {
            endBlock();
        }
        m_paragraphPending = true;
        m_unicodePending = 0;
    }

    void applyBlockFormat()
    {
        if (!m_paragraphPending)
            m_cursor.setBlockFormat(m_blockFormat);
    }

    void setLook(const Look &look)
    {
        flush();
        m_look = look;
    }

    // An empty line keeps the look it ends in.
    void endBlock()
    {
        flush();
        if (m_cursor.block().length() == 1)
            m_cursor.setBlockCharFormat(shownFormat());
    }

    // The format of the text in the current look, as the note shows it. Text before any look
    // is in the document's font.
    QTextCharFormat shownFormat()
    {
        if (!m_look) {
            m_faces.insert(m_defaultFace);
            return {};
        }
        const Look &look = *m_look;
        QString family = m_fonts.value(look.font, m_fonts.value(m_defaultFont));
        if (family.isEmpty())
            family = m_defaultFamily;
        int halfPoints = look.halfPoints;
        if (m_faces.size() >= MaxFaces &&
            !m_faces.contains({family, halfPoints, look.bold, look.italic})) {
            family = m_defaultFamily;
            halfPoints = DefaultHalfPoints;
        }
        m_faces.insert({family, halfPoints, look.bold, look.italic});
        QTextCharFormat f;
        f.setFontFamilies({family});
        f.setFontPointSize(halfPoints / 2.0);
        f.setFontWeight(look.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(look.italic);
        f.setFontUnderline(look.underline);
        f.setFontStrikeOut(look.strike);
        if (const QColor c = m_colours.value(look.foreground); c.isValid())
            f.setForeground(c);
        if (const QColor c = m_colours.value(look.background); c.isValid())
            f.setBackground(c);
        return f;
    }

    void commitFont()
    {
        if (m_fontIndex >= 0 && (m_fonts.size() < MaxFonts || m_fonts.contains(m_fontIndex))) {
            m_fonts.insert(m_fontIndex, m_fontName.trimmed());
            m_fontCodePages.insert(m_fontIndex, m_fontCodePage);
        }
        m_fontIndex = -1;
        m_fontCodePage = 0;
        m_fontName.clear();
    }

    void flush()
    {
        if (m_text.isEmpty())
            return;
        m_cursor.insertText(m_text, shownFormat());
        m_text.clear();
    }

    QByteArrayView m_in;
    qsizetype m_pos = 0;
    QTextCursor m_cursor;
    QTextBlockFormat m_blockFormat;
    std::optional<Look> m_look; // none before the stream sets one
    QString m_text;
    std::vector<GroupState> m_stack;
    bool m_destinationPending = false;
    bool m_ignorablePending = false;
    bool m_paragraphPending = false;
    int m_unicodePending = 0;

    QHash<int, QString> m_fonts;
    int m_defaultFont = 0;
    QString m_defaultFamily;
    int m_fontIndex = -1;
    int m_fontCodePage = 0; // of the font being read; 0 for the document's
    QString m_fontName;
    QHash<int, int> m_fontCodePages;
    int m_documentCodePage = OurCodePage;
    std::map<int, ByteDecoder> m_decoders;
    ByteDecoder *m_decoder = nullptr; // of m_decodedCodePage
    int m_decodedCodePage = 0;
    using Face = std::tuple<QString, int, bool, bool>; // family, half-points, bold, italic
    std::set<Face> m_faces;
    Face m_defaultFace;
    QList<QColor> m_colours;
    QColor m_colour{0, 0, 0};
    bool m_colourSet = false;
};

} // namespace

QByteArray write(const QTextDocument &document)
{
    return Writer(document).run(document);
}

bool isRtf(QByteArrayView bytes)
{
    return bytes.startsWith("{\\rtf");
}

bool read(QByteArrayView bytes, QTextDocument &document)
{
    return Reader(bytes, document).run();
}

} // namespace Rtf
