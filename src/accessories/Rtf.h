#pragma once

#include <QByteArray>
#include <QByteArrayView>

class QTextDocument;

// The rich-text form of the notepad file, as the Windows edit control wrote it: fonts, sizes,
// bold, italic, underline, strike-out, text and background colours, paragraphs with their
// alignment, line breaks and tabs. Letters of code page 1250 travel as \'hh, all others as \uN.
namespace Rtf {

QByteArray write(const QTextDocument &document);

// True when the bytes begin as rich text does; anything else is plain text.
bool isRtf(QByteArrayView bytes);

// Appends the text of `bytes` to `document`. Destinations it does not know are passed over. Bytes
// read in their font's character set or, for fonts without one, the stream's code page (\ansicpg);
// a stream that names neither was written in code page 1250.
// False when the stream breaks off (a group left open, binary data past the end, nesting too
// deep to be real); the document then keeps what was read up to there.
bool read(QByteArrayView bytes, QTextDocument &document);

} // namespace Rtf
