#pragma once

#include <QString>
#include <QStringList>

// A vehicle's notes: one text whose lines are joined by CR LF, at most CommentsCharsCount
// characters with each line break counting two.
namespace CarComments {

// The lines of the notes; every line break (CR LF, a CR or LF alone, or an editor's line or
// paragraph separator) starts a new one.
QStringList lines(const QString &notes);

// The length the limit counts: the lines' characters and two for each line break.
int charsCount(const QStringList &lines);

// What of a text put into the notes fits in `room` more characters: the characters a code page
// 1250 file cannot hold are left out, and the text ends where the room does, a line break
// needing two. Its line breaks are LFs.
QString fitting(const QString &text, int room);

// What comes into the memo's text `notes` (its lines joined by LF) when `incoming` replaces
// what lies from `from` to `to`: the text composed (Cp1250::composed), with the letter before it
// when the text begins with a mark for that letter, so that it then replaces from one character
// earlier; and of it what fits, the characters it replaces counted as room.
struct Entering {
    int from = 0;
    int to = 0;
    QString text;
};
Entering entering(const QString &notes, int from, int to, const QString &incoming);

// The notes the lines make; lines with nothing but blanks make no notes.
QString notes(const QStringList &lines);

} // namespace CarComments
