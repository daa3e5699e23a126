#include "archive/uZu_Universal_Unit.h"

#include "archive/Cp1250.h"
#include "archive/KeyStretching.h"
#include "archive/LineFile.h"
#include "platform/FileSystem.h"

#include <sodium.h>

#include <array>
#include <cstdint>
#include <cstring>

QByteArray InvertText(QByteArray text)
{
    // Eight bytes at a time: every file passes through here whole.
    char *p = text.data();
    const qsizetype n = text.size();
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, p + i, sizeof word);
        word = ~word;
        std::memcpy(p + i, &word, sizeof word);
    }
    for (; i < n; ++i)
        p[i] = char(~static_cast<unsigned char>(p[i]));
    return text;
}

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

QByteArray HexText(const QByteArray &text, int mode)
{
    if (mode == 1)
        return text.toHex().toUpper();
    QByteArray out;
    out.reserve(text.size() / 2);
    for (qsizetype i = 0; i + 1 < text.size(); i += 2) {
        const int hi = hexValue(text[i]);
        const int lo = hexValue(text[i + 1]);
        if (hi >= 0 && lo >= 0)
            out.append(char(hi * 16 + lo));
    }
    return out;
}

namespace {

struct Fold {
    char plain;
    const char *bytes;
};

constexpr Fold kFolds[] = {
    {'a', "\xE1\xE4\xB9\xE2\xE3"},
    {'c', "\xE8\xE6\xE7"},
    {'d', "\xEF\xF0"},
    {'e', "\xE9\xEC\xEA\xEB"},
    {'i', "\xED\xEE"},
    {'l', "\xBE\xE5\xB3"},
    {'n', "\xF2\xF1"},
    {'o', "\xF3\xF4\xF5\xF6"},
    {'r', "\xE0\xF8"},
    {'s', "\x9A\x9C\xBA"},
    {'t', "\x9D\xFE"},
    {'u', "\xFA\xF9\xFB\xFC\xB5"},
    {'y', "\xFD"},
    {'z', "\x9E\x9F\xBF"},
    {'A', "\xC1\xC4\xA5\xC2\xC3"},
    {'B', "\xDF"},
    {'C', "\xC8\xC6\xC7"},
    {'D', "\xCF\xD0"},
    {'E', "\xC9\xCC\xCA\xCB\x80"},
    {'I', "\xCD\xCE"},
    {'L', "\xBC\xC5\xA3"},
    {'N', "\xD2\xD1"},
    {'O', "\xD3\xD4\xD5\xD6"},
    {'R', "\xC0\xD8"},
    {'S', "\x8A\x8C\xAA"},
    {'T', "\x8D\xDE"},
    {'U', "\xDA\xD9\xDB\xDC"},
    {'Y', "\xDD"},
    {'Z', "\x8E\x8F\xAF"},
};

std::array<char, 256> makeFoldTable()
{
    std::array<char, 256> table{};
    for (int b = 0; b < 256; ++b)
        table[b] = char(b);
    for (const Fold &f : kFolds)
        for (const char *p = f.bytes; *p; ++p)
            table[static_cast<unsigned char>(*p)] = f.plain;
    return table;
}

} // namespace

QString Trim(const QString &text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text[from].unicode() <= 0x20)
        ++from;
    while (to > from && text[to - 1].unicode() <= 0x20)
        --to;
    return text.mid(from, to - from);
}

QString StripDiacritics(const QString &text)
{
    static const std::array<char, 256> table = makeFoldTable();
    QString out = text;
    for (QChar &c : out) {
        if (c.unicode() < 0x80)
            continue;
        const std::optional<QByteArray> b = Cp1250::encode(QStringView(&c, 1));
        if (!b)
            continue;
        const auto byte = static_cast<unsigned char>(b->at(0));
        if (table[byte] != char(byte))
            c = QChar(char16_t(table[byte]));
    }
    return out;
}

QString AnsiUpperCase(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        c = c.toUpper();
    return out;
}

bool SameNameAnyCase(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    const auto lower = [](QChar c) {
        const char16_t u = c.unicode();
        return u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u;
    };
    for (qsizetype i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

bool NameEndsAnyCase(QStringView name, QStringView ending)
{
    return name.size() >= ending.size() && SameNameAnyCase(name.right(ending.size()), ending);
}

namespace {

// "VKSX", format version 1; never 0xCF 0x0D 0x0A, the start of an unprotected archive.
constexpr std::array<unsigned char, 5> kMagic = {'V', 'K', 'S', 'X', 1};
constexpr std::size_t kSaltSize = crypto_pwhash_SALTBYTES;
constexpr std::size_t kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t kHeaderSize = kMagic.size() + kSaltSize + kNonceSize;
constexpr std::size_t kKeySize = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;

bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

struct Key {
    std::array<unsigned char, kKeySize> bytes{};
    ~Key() { sodium_memzero(bytes.data(), bytes.size()); }
};

bool deriveKey(Key &key, const QByteArray &password, const unsigned char *salt)
{
    const KeyStretching cost = keyStretching();
    return crypto_pwhash(key.bytes.data(), key.bytes.size(), password.constData(),
                         static_cast<unsigned long long>(password.size()), salt, cost.operations,
                         cost.memory, crypto_pwhash_ALG_ARGON2ID13) == 0;
}

const unsigned char *bytesOf(const QByteArray &a)
{
    return reinterpret_cast<const unsigned char *>(a.constData());
}

std::optional<QByteArray> seal(const QByteArray &plain, const QByteArray &password)
{
    QByteArray out(
        qsizetype(kHeaderSize + plain.size() + crypto_aead_xchacha20poly1305_ietf_ABYTES),
        Qt::Uninitialized);
    auto *head = reinterpret_cast<unsigned char *>(out.data());
    std::memcpy(head, kMagic.data(), kMagic.size());
    unsigned char *salt = head + kMagic.size();
    unsigned char *nonce = salt + kSaltSize;
    randombytes_buf(salt, kSaltSize);
    randombytes_buf(nonce, kNonceSize);
    Key key;
    if (!deriveKey(key, password, salt))
        return std::nullopt;
    unsigned long long sealedSize = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(head + kHeaderSize, &sealedSize, bytesOf(plain),
                                               static_cast<unsigned long long>(plain.size()), head,
                                               kHeaderSize, nullptr, nonce, key.bytes.data());
    out.resize(qsizetype(kHeaderSize + sealedSize));
    return out;
}

std::optional<QByteArray> open(const QByteArray &sealed, const QByteArray &password)
{
    if (std::size_t(sealed.size()) < kHeaderSize + crypto_aead_xchacha20poly1305_ietf_ABYTES)
        return std::nullopt;
    const unsigned char *head = bytesOf(sealed);
    if (std::memcmp(head, kMagic.data(), kMagic.size()) != 0)
        return std::nullopt;
    const unsigned char *salt = head + kMagic.size();
    const unsigned char *nonce = salt + kSaltSize;
    Key key;
    if (!deriveKey(key, password, salt))
        return std::nullopt;
    QByteArray plain(sealed.size() - qsizetype(kHeaderSize), Qt::Uninitialized);
    unsigned long long plainSize = 0;
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            reinterpret_cast<unsigned char *>(plain.data()), &plainSize, nullptr,
            head + kHeaderSize, static_cast<unsigned long long>(sealed.size()) - kHeaderSize, head,
            kHeaderSize, nonce, key.bytes.data()) != 0)
        return std::nullopt;
    plain.resize(qsizetype(plainSize));
    return plain;
}

} // namespace

std::optional<QByteArray> CryptBuffer(const QByteArray &buffer, const QString &password, int mode)
{
    const std::optional<QByteArray> pass = Cp1250::encode(password);
    if (!pass || !sodiumReady())
        return std::nullopt;
    return mode == 1 ? seal(buffer, *pass) : open(buffer, *pass);
}

bool IsSealed(QByteArrayView fileBytes)
{
    return fileBytes.startsWith(
        QByteArrayView(reinterpret_cast<const char *>(kMagic.data()), qsizetype(kMagic.size())));
}

std::optional<QByteArray> OpenProtectedContent(const QByteArray &fileBytes,
                                               const QString &candidate)
{
    std::optional<QByteArray> content = CryptBuffer(fileBytes, candidate, 0);
    if (!content)
        return std::nullopt;
    LineReader lines(*content, LineEnds::CrLf);
    const std::optional<QByteArrayView> first = lines.next();
    if (!first || Cp1250::decode(*first) != candidate)
        return std::nullopt;
    return content;
}

ProtectedFileTest TestProtectedFile(const QString &path, const QString &typed)
{
    ProtectedFileTest test;
    test.password = Trim(typed);
    if (test.password.size() < 3)
        return test;
    const std::optional<QByteArray> bytes = FileSystem::readFile(path);
    if (!bytes) {
        test.result = ProtectedFileTest::Result::Unreadable;
        return test;
    }
    std::optional<QByteArray> content = OpenProtectedContent(*bytes, test.password);
    if (!content) {
        test.result = ProtectedFileTest::Result::Wrong;
        return test;
    }
    test.result = ProtectedFileTest::Result::Right;
    test.content = std::move(*content);
    return test;
}
