#pragma once

#include "archive/DataFormats.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// The line files (archive, backup, export, settings, diary): every line is its text with each
// byte complemented, followed by a CR LF that is not. ň and ő complement to CR and LF, and ĺ to
// the end-of-file mark, so lines are split only at CR LF and read to the physical end. A tool
// may have turned the line ends of a file into bare LF; line 1 of every line file is a known
// one ("0", a language word, the empty line of the settings), and how it ends says how all
// lines end. Every reader of a line file goes by this one rule.

enum class LineEnds {
    AsLineOne,
    // The content inside a seal, which only the program writes and no tool reaches: its line 1
    // is the password, which may hold ő or end in ň.
    CrLf,
};

// Reads the lines of a line file's content, already inverted back to their plain bytes.
class LineReader {
public:
    explicit LineReader(QByteArray content, LineEnds ends = LineEnds::AsLineOne);

    // The next line, or nothing past the last one. A last line without CR LF still counts.
    std::optional<QByteArrayView> next();
    // The next line, or an empty one past the last.
    QByteArrayView nextOrEmpty();
    bool atEnd() const { return m_pos >= m_plain.size(); }
    // A bound on how many lines remain, so a count read from the file cannot make us reserve
    // more than the file can hold.
    qsizetype remainingBytes() const { return m_plain.size() - m_pos; }

private:
    bool m_bareLf;
    QByteArray m_plain;
    qsizetype m_pos = 0;
};

// Collects the lines of a line file; content() is what goes to the disk.
class LineWriter {
public:
    void add(QByteArrayView plainLine);
    void add(const DataFormats::FormChars &value);
    // Texts go in through the code page; false when the text cannot be carried by a line.
    bool addText(QStringView text);
    // Inverts the collected lines in place; the writer is spent.
    QByteArray content() &&;

private:
    char *room(qsizetype bytes);

    QByteArray m_plain;
    qsizetype m_size = 0;
};

// Whether line 1 of a line file's content is plainLine, looked at without inverting the file.
// Content without any line has no line 1.
bool firstLineIs(QByteArrayView content, QByteArrayView plainLine);

// A text survives a line file when the code page holds every character and it never holds
// "ňő", whose inverted form is the CR LF that ends a line.
bool isLineSafeText(QStringView text);
