#include "archive/Cp1250.h"

#include <algorithm>
#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Bytes 0x80..0xFF; 0x81, 0x83, 0x88, 0x90 and 0x98 are unassigned in the code page.
constexpr std::array<char16_t, 128> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9, // F8
};

constexpr char16_t kPound = 0x00A3;
constexpr unsigned char kPoundByte = 0xA3;

// Every UTF-16 unit to its byte. 0 marks a character the code page lacks: the only character
// of byte 0 is U+0000, which the ASCII half handles before the table is asked.
constexpr std::array<unsigned char, 0x10000> makeEncodeTable()
{
    std::array<unsigned char, 0x10000> table{};
    for (char16_t u = 0; u < 0x80; ++u)
        table[u] = static_cast<unsigned char>(u);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        table[kHigh[i]] = static_cast<unsigned char>(0x80 + i);
    return table;
}

constexpr std::array<unsigned char, 0x10000> kEncode = makeEncodeTable();

constexpr std::array<char16_t, 256> makeDecodeTable()
{
    std::array<char16_t, 256> table{};
    for (std::size_t b = 0; b < 256; ++b)
        table[b] = b < 0x80 ? char16_t(b) : kHigh[b - 0x80];
    return table;
}

constexpr std::array<char16_t, 256> kDecode = makeDecodeTable();

bool encodable(char16_t u)
{
    return u == 0 || kEncode[u] != 0;
}

QString poundAsLetter(QStringView text)
{
    QString letters = text.toString();
    letters.replace(QChar(kPound), QChar(kHigh[kPoundByte - 0x80]));
    return letters;
}

} // namespace

namespace Cp1250 {

QString decode(QByteArrayView bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    auto *dst = reinterpret_cast<char16_t *>(out.data());
    const auto *src = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
#if defined(__SSE2__)
    // Sixteen bytes are widened at once, as if all were ASCII; the others are then put right
    // from the table one by one.
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src + i));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + i), _mm_unpacklo_epi8(v, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + i + 8), _mm_unpackhi_epi8(v, zero));
        for (unsigned high = unsigned(_mm_movemask_epi8(v)); high != 0; high &= high - 1) {
            const int k = __builtin_ctz(high);
            dst[i + k] = kDecode[src[i + k]];
        }
    }
#endif
    for (; i < n; ++i)
        dst[i] = kDecode[src[i]];
    return out;
}

bool encodeTo(QStringView text, char *out)
{
    auto *dst = reinterpret_cast<unsigned char *>(out);
    const char16_t *src = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
    // Remembers whether any character was missing, so the loops have no early exit.
    bool missing = false;
#if defined(__SSE2__)
    // Sixteen characters are narrowed at once, as if all were ASCII; the others are then put
    // right from the table one by one.
    const __m128i high = _mm_set1_epi16(short(0xFF80));
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src + i + 8));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + i), _mm_packus_epi16(a, b));
        const __m128i asciiA = _mm_cmpeq_epi16(_mm_and_si128(a, high), zero);
        const __m128i asciiB = _mm_cmpeq_epi16(_mm_and_si128(b, high), zero);
        const unsigned ascii = unsigned(_mm_movemask_epi8(_mm_packs_epi16(asciiA, asciiB)));
        for (unsigned others = ~ascii & 0xFFFF; others != 0; others &= others - 1) {
            const int k = __builtin_ctz(others);
            const unsigned char byte = kEncode[src[i + k]];
            missing |= byte == 0;
            dst[i + k] = byte;
        }
    }
#endif
    for (; i < n; ++i) {
        const unsigned char byte = kEncode[src[i]];
        missing |= byte == 0 && src[i] != 0;
        dst[i] = byte;
    }
    return !missing;
}

std::optional<QByteArray> encode(QStringView text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    if (!encodeTo(text, out.data()))
        return std::nullopt;
    return out;
}

bool canEncode(QChar c)
{
    return encodable(c.unicode());
}

bool canEncode(QStringView text)
{
    bool missing = false;
    for (QChar c : text)
        missing |= !encodable(c.unicode());
    return !missing;
}

namespace {

// A letter and the combining marks after it, composed: whole when the code page holds what
// Unicode makes of them, else as far as each mark in turn gives a letter of the code page.
QString composedCluster(QStringView cluster)
{
    const QString whole = cluster.toString().normalized(QString::NormalizationForm_C);
    if (cluster.size() == 1 || canEncode(whole))
        return whole;
    QString letter = cluster.first(1).toString();
    QString apart;
    for (QChar mark : cluster.sliced(1)) {
        const QString joined = (letter + mark).normalized(QString::NormalizationForm_C);
        if (joined.size() == 1 && canEncode(joined.at(0)))
            letter = joined;
        else
            apart += mark;
    }
    return letter + apart;
}

} // namespace

QString composed(QStringView text)
{
    QString out;
    out.reserve(text.size());
    qsizetype start = 0;
    for (qsizetype i = 1; i <= text.size(); ++i) {
        // A cluster ends before the next character that combines with nothing before it; the
        // second half of a surrogate pair belongs to the first.
        if (i < text.size() && joinsLetterBefore(text[i]))
            continue;
        out += composedCluster(text.sliced(start, i - start));
        start = i;
    }
    return out;
}

bool joinsLetterBefore(QChar c)
{
    return c.combiningClass() != 0 || c.isLowSurrogate();
}

Insertion fitted(QStringView text, qsizetype from, qsizetype to, QStringView incoming,
                 qsizetype limit)
{
    from = std::clamp<qsizetype>(from, 0, text.size());
    to = std::clamp<qsizetype>(to, from, text.size());
    Insertion in{from, to, composed(incoming)};
    if (from > 0 && !incoming.isEmpty() && joinsLetterBefore(incoming.front())) {
        qsizetype letter = from - 1;
        while (letter > 0 && joinsLetterBefore(text[letter]))
            --letter;
        in.from = letter;
        in.text = composed(text.sliced(letter, from - letter).toString() + incoming.toString());
    }
    const qsizetype room = std::max<qsizetype>(0, limit - (text.size() - (in.to - in.from)));
    qsizetype kept = 0;
    for (qsizetype end = 1; end <= in.text.size(); ++end) {
        if (end < in.text.size() && joinsLetterBefore(in.text[end]))
            continue;
        if (end > room)
            break;
        kept = end;
    }
    in.text.truncate(kept);
    if (in.text.isEmpty())
        in.from = from;
    return in;
}

QString decodeCurrency(QByteArrayView bytes)
{
    QString out = decode(bytes);
    out.replace(QChar(kHigh[kPoundByte - 0x80]), QChar(kPound));
    return out;
}

std::optional<QByteArray> encodeCurrency(QStringView text)
{
    return encode(poundAsLetter(text));
}

QByteArray encodeCurrency(QStringView text, char missing)
{
    const QString letters = poundAsLetter(text);
    QByteArray out(letters.size(), Qt::Uninitialized);
    if (encodeTo(letters, out.data()))
        return out;
    out.clear();
    for (qsizetype i = 0; i < letters.size(); ++i) {
        const char16_t u = letters[i].unicode();
        if (encodable(u)) {
            out += char(kEncode[u]);
            continue;
        }
        out += missing;
        if (QChar::isHighSurrogate(u) && i + 1 < letters.size() && letters[i + 1].isLowSurrogate())
            ++i;
    }
    return out;
}

} // namespace Cp1250
