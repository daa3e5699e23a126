// The code page codec against its own definition: every byte decodes to its character and back,
// and a text encodes exactly when each of its characters is some byte's.
#include "FuzzCheck.h"

#include "archive/Cp1250.h"

#include <map>

namespace {

// The characters of the 256 bytes, decoded one at a time.
const std::map<char16_t, char> &byteOfCharacter()
{
    static const std::map<char16_t, char> table = [] {
        std::map<char16_t, char> t;
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            t.emplace(Cp1250::decode(QByteArrayView(&byte, 1)).at(0).unicode(), byte);
        }
        return t;
    }();
    return table;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    const QString decoded = Cp1250::decode(bytes);
    FUZZ_CHECK(decoded.size() == bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        FUZZ_CHECK(byteOfCharacter().at(decoded[i].unicode()) == bytes[i]);
    FUZZ_CHECK(Cp1250::encode(decoded) == bytes);
    FUZZ_CHECK(Cp1250::canEncode(decoded));
    FUZZ_CHECK(Cp1250::encodeCurrency(Cp1250::decodeCurrency(bytes)) == bytes);

    // The same bytes as UTF-16 text.
    const QString text(reinterpret_cast<const QChar *>(data), qsizetype(size / 2));
    QByteArray expected;
    bool encodable = true;
    for (const QChar c : text) {
        const auto hit = byteOfCharacter().find(c.unicode());
        encodable = encodable && hit != byteOfCharacter().end();
        FUZZ_CHECK(Cp1250::canEncode(c) == (hit != byteOfCharacter().end()));
        if (hit != byteOfCharacter().end())
            expected.append(hit->second);
    }
    const std::optional<QByteArray> encoded = Cp1250::encode(text);
    FUZZ_CHECK(encoded.has_value() == encodable && Cp1250::canEncode(text) == encodable);
    if (encoded) {
        FUZZ_CHECK(*encoded == expected);
        FUZZ_CHECK(Cp1250::decode(*encoded) == text);
    }
    // A page to read: one byte at most for each character, the same bytes when nothing lacks.
    const QByteArray marked = Cp1250::encodeCurrency(text, '?');
    FUZZ_CHECK(marked.size() <= text.size());
    if (const std::optional<QByteArray> whole = Cp1250::encodeCurrency(text))
        FUZZ_CHECK(marked == *whole);

    // The text split as a field and what comes into it: the field never outgrows its limit by
    // what comes in, nothing outside the place given changes but the letter before, and a
    // letter is never parted from its mark.
    if (text.size() >= 2) {
        const qsizetype split = text.size() / 2;
        const QString field = text.first(split);
        const QString incoming = text.sliced(split);
        const qsizetype from = qsizetype(data[0]) % (field.size() + 1);
        const qsizetype to = from + qsizetype(data[1]) % (field.size() - from + 1);
        const qsizetype limit = qsizetype(data[size - 1]) % 40;
        const Cp1250::Insertion in = Cp1250::fitted(field, from, to, incoming, limit);
        FUZZ_CHECK(in.to == to && in.from <= from && in.from >= 0);
        const QString result = field.first(in.from) + in.text + field.sliced(in.to);
        FUZZ_CHECK(in.text.isEmpty() ? result.size() <= field.size() : result.size() <= limit);
        if (in.from == from && !in.text.isEmpty()) {
            const QString whole = Cp1250::composed(incoming);
            FUZZ_CHECK(whole.startsWith(in.text));
            FUZZ_CHECK(in.text.size() == whole.size() ||
                       !Cp1250::joinsLetterBefore(whole[in.text.size()]));
        }
    }
    return 0;
}
