#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// Byte-level text services of the line files (over code page 1250 bytes) and the cipher of
// protected archives and exported vehicles.

// Complements every byte; applying it twice gives the input back.
QByteArray InvertText(QByteArray text);

// Mode 1 encodes each byte as two upper-case hex digits; any other mode decodes, reading either
// case, skipping pairs that are not two hex digits and ignoring an odd last digit.
QByteArray HexText(const QByteArray &text, int mode);

// Removes blanks and control characters at both ends.
QString Trim(const QString &text);

// Folds the accented letters of code page 1250 (and €, µ, ß) to ASCII letters.
QString StripDiacritics(const QString &text);

// Upper case as the code page has it: one character at a time, so a letter never becomes two
// ("ß" stays "ß", where a full Unicode upper-casing makes it "SS").
QString AnsiUpperCase(const QString &text);

// File names compared as the program names its files: letter case counts for A to Z only, so a
// letter outside ASCII never stands for one of them ("ſ" is no "s", the Kelvin sign no "K").
bool SameNameAnyCase(QStringView a, QStringView b);
bool NameEndsAnyCase(QStringView name, QStringView ending);

// Mode 1 seals the buffer under the password; any other mode opens a sealed buffer and gives
// nothing when the password is wrong or any byte of the buffer was changed.
// The password is stretched with Argon2id and the content sealed with XChaCha20-Poly1305.
std::optional<QByteArray> CryptBuffer(const QByteArray &buffer, const QString &password, int mode);

// Whether the bytes begin with the mark of a sealed buffer; a plain line file never does.
bool IsSealed(QByteArrayView fileBytes);

// The password test of a protected file: the opened content when the file opens under the
// candidate and its first line, inverted, is the candidate exactly.
std::optional<QByteArray> OpenProtectedContent(const QByteArray &fileBytes,
                                               const QString &candidate);

// The password test of a protected file on disk, as a password window runs it on OK: the typed
// text is trimmed, and one of fewer than 3 characters is not tested at all.
struct ProtectedFileTest {
    enum class Result { TooShort, Unreadable, Wrong, Right };
    Result result = Result::TooShort;
    QString password;   // the typed text, trimmed
    QByteArray content; // the opened content, when the password is right
};
ProtectedFileTest TestProtectedFile(const QString &path, const QString &typed);
