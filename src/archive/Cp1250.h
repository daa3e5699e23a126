#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// Code page 1250 is the byte form of every text in our files. This is the one codec that
// crosses that boundary; nothing else converts between bytes and QString.
namespace Cp1250 {

// Every byte has a character, so decoding never fails. The five bytes the code page leaves
// unassigned decode to the C1 controls of the same value, so any file reads back byte for byte.
QString decode(QByteArrayView bytes);

// Empty when a character has no byte in the code page.
std::optional<QByteArray> encode(QStringView text);
// Writes the text.size() bytes of text to out; false when a character has no byte.
bool encodeTo(QStringView text, char *out);

bool canEncode(QStringView text);
bool canEncode(QChar c);

// Text from elsewhere often spells a letter as its base and a combining mark ("n" + U+030C).
// This composes it (Unicode NFC) wherever that gives characters of the code page; a mark that
// makes no letter of it stays apart as it came, so the rules for what the code page lacks take
// the mark and not the letter it follows.
QString composed(QStringView text);

// True for a character that belongs to the letter before it: a combining mark, or the second
// half of a surrogate pair. A letter and what belongs to it are never parted.
bool joinsLetterBefore(QChar c);

// What comes into a one-line field that holds `limit` letters, in place of text[from, to). It is
// composed first, so it takes the room it takes once stored, and a mark it begins with joins the
// letter before (then `from` stands before that letter). What does not fit is cut between whole
// letters; when not even the letter before fits with its new mark, it stays as it was.
struct Insertion {
    qsizetype from;
    qsizetype to;
    QString text;
};
Insertion fitted(QStringView text, qsizetype from, qsizetype to, QStringView incoming,
                 qsizetype limit);

// The currency line is the one place where byte 0xA3 stands for the pound sign instead of
// the letter Ł.
QString decodeCurrency(QByteArrayView bytes);
std::optional<QByteArray> encodeCurrency(QStringView text);
// For a page that is read rather than loaded again: each character without a byte, also one
// beyond the first 65,536, becomes the one byte `missing`, as a code page writer does.
QByteArray encodeCurrency(QStringView text, char missing);

} // namespace Cp1250
