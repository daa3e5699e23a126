#include "archive/LineFile.h"

#include "archive/Cp1250.h"
#include "archive/uZu_Universal_Unit.h"

#include <algorithm>
#include <cstring>

namespace {

// Line 1 ends at the first LF, and every line ends as line 1 does: at CR LF when a CR stands
// before that LF. Line 1 is one the program knows, so neither a text ending in ň, whose byte is
// a CR, nor one holding ő, whose byte is an LF, can be mistaken for its end.
bool lineOneEndsAtBareLf(QByteArrayView content)
{
    const qsizetype lf = content.indexOf('\n');
    return lf >= 0 && (lf == 0 || content[lf - 1] != '\r');
}

} // namespace

// The plain bytes of CR LF are the complements of CR and LF.
static constexpr char kCr = char(~0x0D);
static constexpr char kLf = char(~0x0A);

LineReader::LineReader(QByteArray content, LineEnds ends)
    : m_bareLf(ends == LineEnds::AsLineOne && lineOneEndsAtBareLf(content)),
      m_plain(InvertText(std::move(content)))
{
}

std::optional<QByteArrayView> LineReader::next()
{
    const qsizetype size = m_plain.size();
    if (m_pos >= size)
        return std::nullopt;
    const char *base = m_plain.constData();
    if (m_bareLf) {
        const void *hit = std::memchr(base + m_pos, kLf, std::size_t(size - m_pos));
        const qsizetype at = hit ? static_cast<const char *>(hit) - base : size;
        const QByteArrayView line(base + m_pos, at - m_pos);
        m_pos = hit ? at + 1 : size;
        return line;
    }
    qsizetype from = m_pos;
    for (;;) {
        const void *hit = std::memchr(base + from, kCr, std::size_t(size - from));
        if (!hit) {
            const QByteArrayView line(base + m_pos, size - m_pos);
            m_pos = size;
            return line;
        }
        const qsizetype at = static_cast<const char *>(hit) - base;
        if (at + 1 < size && base[at + 1] == kLf) {
            const QByteArrayView line(base + m_pos, at - m_pos);
            m_pos = at + 2;
            return line;
        }
        from = at + 1;
    }
}

QByteArrayView LineReader::nextOrEmpty()
{
    const std::optional<QByteArrayView> line = next();
    return line ? *line : QByteArrayView();
}

char *LineWriter::room(qsizetype bytes)
{
    // The buffer grows ahead of the lines by doubling; only m_size bytes of it are lines.
    if (m_size + bytes > m_plain.size())
        m_plain.resize(std::max(2 * m_plain.size(), m_size + bytes + 4096));
    return m_plain.data() + m_size;
}

void LineWriter::add(QByteArrayView plainLine)
{
    const qsizetype n = plainLine.size();
    char *dst = room(n + 2);
    if (n > 0)
        std::memcpy(dst, plainLine.data(), std::size_t(n));
    dst[n] = kCr;
    dst[n + 1] = kLf;
    m_size += n + 2;
}

void LineWriter::add(const DataFormats::FormChars &value)
{
    // The whole array is copied at once, which beats a copy of its few bytes by length.
    char *dst = room(qsizetype(value.data.size()) + 2);
    std::memcpy(dst, value.data.data(), value.data.size());
    dst[value.size] = kCr;
    dst[value.size + 1] = kLf;
    m_size += value.size + 2;
}

bool LineWriter::addText(QStringView text)
{
    const qsizetype n = text.size();
    char *dst = room(n + 2);
    // The bytes of "ňő" invert to the CR LF that ends a line.
    if (!Cp1250::encodeTo(text, dst) || QByteArrayView(dst, n).contains(QByteArrayView("\xF2\xF5")))
        return false;
    dst[n] = kCr;
    dst[n + 1] = kLf;
    m_size += n + 2;
    return true;
}

QByteArray LineWriter::content() &&
{
    m_plain.truncate(m_size);
    return InvertText(std::move(m_plain));
}

bool firstLineIs(QByteArrayView content, QByteArrayView plainLine)
{
    const qsizetype n = plainLine.size();
    if (content.isEmpty() || content.size() < n)
        return false;
    for (qsizetype i = 0; i < n; ++i)
        if (content[i] != char(~static_cast<unsigned char>(plainLine[i])))
            return false;
    const QByteArrayView rest = content.sliced(n);
    return rest.isEmpty() || rest.startsWith(QByteArrayView("\r\n")) || rest.startsWith('\n');
}

bool isLineSafeText(QStringView text)
{
    return Cp1250::canEncode(text) && !text.contains(QStringView(u"ňő"));
}
