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

// The currency line is the one place where byte 0xA3 stands for the pound sign instead of
// the letter Ł.
QString decodeCurrency(QByteArrayView bytes);
std::optional<QByteArray> encodeCurrency(QStringView text);
// For a page that is read rather than loaded again: each character without a byte, also one
// beyond the first 65,536, becomes the one byte `missing`, as a code page writer does.
QByteArray encodeCurrency(QStringView text, char missing);

} // namespace Cp1250
