#include "accessories/Rtf.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

struct TextRun {
    QString text;
    QString family;
    double points = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    QColor foreground = {}; // invalid: the automatic colour
    QColor background = {};
};

QTextCharFormat formatOf(const TextRun &r)
{
    QTextCharFormat f;
    f.setFontFamilies({r.family});
    f.setFontPointSize(r.points);
    f.setFontWeight(r.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(r.italic);
    f.setFontUnderline(r.underline);
    f.setFontStrikeOut(r.strike);
    if (r.foreground.isValid())
        f.setForeground(r.foreground);
    if (r.background.isValid())
        f.setBackground(r.background);
    return f;
}

std::string describe(const QTextCharFormat &f, const QString &text)
{
    return QStringLiteral("%1|%2|%3|b%4i%5u%6s%7|%8|%9")
        .arg(text, f.fontFamilies().toStringList().value(0))
        .arg(f.fontPointSize())
        .arg(f.fontWeight() > QFont::Medium)
        .arg(f.fontItalic())
        .arg(f.fontUnderline())
        .arg(f.fontStrikeOut())
        .arg(f.foreground().style() == Qt::NoBrush ? QStringLiteral("auto")
                                                   : f.foreground().color().name(),
             f.background().style() == Qt::NoBrush ? QStringLiteral("none")
                                                   : f.background().color().name())
        .toStdString();
}

// Every run of every paragraph: alignment, then the runs' texts and looks.
std::vector<std::string> describe(const QTextDocument &d)
{
    std::vector<std::string> out;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
        out.push_back("paragraph " + std::to_string(int(b.blockFormat().alignment())));
        for (auto it = b.begin(); !it.atEnd(); ++it)
            out.push_back(describe(it.fragment().charFormat(), it.fragment().text()));
    }
    return out;
}

// The runs of every paragraph as they show: adjacent fragments that look alike are one run, and
// a look left to the document's font is that font's.
std::vector<std::string> describeAsShown(const QTextDocument &d)
{
    std::vector<std::string> out;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
        out.push_back("paragraph " + std::to_string(int(b.blockFormat().alignment())));
        std::string look;
        QString text;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            QTextCharFormat f = it.fragment().charFormat();
            const QFont font = f.font().resolve(d.defaultFont());
            f.setFontFamilies({font.family()});
            f.setFontPointSize(font.pointSizeF());
            const std::string next = describe(f, QString());
            if (next != look && !text.isEmpty()) {
                out.push_back(QString::fromStdString(look).prepend(text).toStdString());
                text.clear();
            }
            look = next;
            text += it.fragment().text();
        }
        if (!text.isEmpty())
            out.push_back(QString::fromStdString(look).prepend(text).toStdString());
    }
    return out;
}

QString u(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

TEST(Rtf, FormattingAndLettersSurviveWritingAndReading)
{
    const QString serif = QStringLiteral("DejaVu Serif");
    const QString sans = QStringLiteral("DejaVu Sans");
    const QList<QList<TextRun>> paragraphs = {
        {{u("Obyčajný "), sans, 10},
         {u("tučný"), sans, 10, true},
         {u(" šikmý"), serif, 14, false, true},
         {u(" podčiarknutý"), serif, 14, false, false, true},
         {u(" prečiarknutý"), sans, 8.5, false, false, false, true}},
        {{u("Červený na žltom: ďťňľĺŕ ěřů ÁÉÍÓÚÝ"), sans, 12, true, true, false, false,
          QColor(200, 0, 0), QColor(255, 255, 0)}},
        {},
        {{u("{zložené}\\lomka\tTab\u2028nový riadok €"), sans, 10}},
        {{u("Ω ∑ 😀 mimo kódovej stránky"), serif, 11}},
    };
    QTextDocument written;
    QTextCursor c(&written);
    for (qsizetype p = 0; p < paragraphs.size(); ++p) {
        if (p > 0)
            c.insertBlock();
        QTextBlockFormat bf;
        bf.setAlignment(p == 1 ? Qt::AlignHCenter : p == 3 ? Qt::AlignRight : Qt::AlignLeft);
        c.setBlockFormat(bf);
        for (const TextRun &r : paragraphs[p])
            c.insertText(r.text, formatOf(r));
    }

    const QByteArray bytes = Rtf::write(written);
    EXPECT_TRUE(Rtf::isRtf(bytes));
    // Code page 1250 letters as \'hh, others as \uN with a stand-in, special characters escaped.
    EXPECT_TRUE(bytes.contains("\\'c8erven\\'fd")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("\\u937?")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("\\u-10179?\\u-8704?")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("\\{zlo\\'9een\\'e9\\}\\\\lomka\\tab Tab\\line nov"))
        << bytes.constData();
    for (char byte : bytes)
        ASSERT_TRUE(byte >= 0 && (byte >= 0x20 || byte == '\r' || byte == '\n'));

    QTextDocument read;
    ASSERT_TRUE(Rtf::read(bytes, read));
    EXPECT_EQ(read.toPlainText(), written.toPlainText());
    EXPECT_EQ(describe(read), describe(written));
    // Written again, it is the same file.
    EXPECT_EQ(Rtf::write(read), bytes);
}

TEST(Rtf, ReadsTheStreamOfTheWindowsEditControl)
{
    const QByteArray bytes =
        "{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1051{\\fonttbl{\\f0\\fswiss\\fcharset238 "
        "MS Sans Serif;}{\\f1\\fmodern\\fprq1\\fcharset238{\\*\\panose 02070309020205020404} "
        "Courier New;}}\r\n"
        "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
        "{\\*\\generator Msftedit 5.41.15.1515;}{\\info{\\title Pozn\\'e1mky}}"
        "\\viewkind4\\uc1\\pard\\f0\\fs16 Dobr\\'fd de\\'f2\\par\r\n"
        "\\qc\\cf1\\b\\f1\\fs20\\u269?erven\\'e9\\cf0\\b0  a {\\i kurz\\'edva}\\par\r\n"
        "\\pard\\par\r\n"
        "}\r\n";
    QTextDocument d;
    ASSERT_TRUE(Rtf::read(bytes, d));
    EXPECT_EQ(d.toPlainText(), u("Dobrý deň\nčervené a kurzíva\n"));
    const std::vector<std::string> expected = {
        "paragraph 1",
        "Dobrý deň|MS Sans Serif|8|b0i0u0s0|auto|none",
        "paragraph 4",
        "červené|Courier New|10|b1i0u0s0|#ff0000|none",
        " a |Courier New|10|b0i0u0s0|auto|none",
        "kurzíva|Courier New|10|b0i1u0s0|auto|none",
        "paragraph 1",
    };
    EXPECT_EQ(describe(d), expected);
}

// Notes from other editors name their code page, and each font its character set.
TEST(Rtf, BytesReadInTheirFontsCharacterSetOrTheStreamsCodePage)
{
    const struct {
        const char *what;
        QByteArray bytes;
        const char *text;
    } cases[] = {
        {"code page 1252", "{\\rtf1\\ansi\\ansicpg1252 cr\\'e8me br\\'fbl\\'e9e}", "crème brûlée"},
        {"code page 1251", "{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2}", "Привет"},
        {"code page 1253", "{\\rtf1\\ansi\\ansicpg1253 \\'e1\\'e2\\'e3}", "αβγ"},
        {"no code page is ours", "{\\rtf1\\ansi \\'e8\\'9a}", "čš"},
        {"bytes above 127 unescaped", "{\\rtf1\\ansi\\ansicpg1251 \xcf\xf0\xe8}", "При"},
        {"a font's character set over the code page",
         "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
         "{\\f1\\fswiss\\fcharset204 Arial;}{\\f2\\fnil\\fcharset238 Arial;}}"
         "\\f0 caf\\'e9 \\f1 \\'e4\\'e0 {\\f2 \\'e8au}\\plain  \\'e9}",
         "café да čau é"},
        {"the default font's character set",
         "{\\rtf1\\ansi\\ansicpg1252\\deff1{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset161 Arial;}}"
         "\\'e1}",
         "α"},
        {"the default and the symbol set take the code page",
         "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset1 A;}{\\f1\\fcharset2 Symbol;}}"
         "\\f0\\'e4\\f1\\'e0}",
         "да"},
        {"a font's own code page", "{\\rtf1\\ansi{\\fonttbl{\\f0\\cpg1257 A;}}\\f0\\'e0}", "ą"},
        {"two bytes of Shift-JIS",
         "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fcharset128 MS Mincho;}}"
         "\\f0\\'93\\'fa\\'96\\'7b}",
         "日本"},
        {"the stand-in of \\u counts its bytes",
         "{\\rtf1\\ansi\\ansicpg932\\uc2 \\u26085\\'93\\'fa\\u26412\\'96\\'7b!}", "日本!"},
        {"a code page without converter reads as the stream's",
         "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\cpg99999 A;}}\\f0\\'e4\\'e0}", "да"},
        {"an unknown stream code page reads as ours", "{\\rtf1\\ansi\\ansicpg99999 \\'e8}", "č"},
        {"the Mac code page", "{\\rtf1\\mac \\'8e}", "é"},
    };
    for (const auto &c : cases) {
        QTextDocument d;
        EXPECT_TRUE(Rtf::read(c.bytes, d)) << c.what;
        EXPECT_EQ(d.toPlainText(), u(c.text)) << c.what;
    }

    // A font's name is in its own character set.
    const QByteArray named = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fcharset204 "
                             "\\'c0\\'f0\\'e8\\'e0\\'eb;}}\\f0 x}";
    QTextDocument d;
    ASSERT_TRUE(Rtf::read(named, d));
    const QTextCharFormat f = d.begin().begin().fragment().charFormat();
    EXPECT_EQ(f.fontFamilies().toStringList().value(0), u("Ариал"));
}

// Other editors shade text with \chcbpat where the edit control wrote \highlight.
TEST(Rtf, ShadingAndHighlightAreTheTextsBackground)
{
    const QByteArray bytes = "{\\rtf1\\ansi{\\colortbl ;\\red255\\green255\\blue0;"
                             "\\red0\\green255\\blue0;}"
                             "plain {\\chcbpat1 shaded} {\\highlight2 marked} {\\cb1 back}}";
    QTextDocument d;
    ASSERT_TRUE(Rtf::read(bytes, d));
    std::vector<std::pair<QString, QString>> runs;
    for (auto it = d.begin().begin(); !it.atEnd(); ++it) {
        const QTextCharFormat f = it.fragment().charFormat();
        runs.emplace_back(it.fragment().text(), f.background().style() == Qt::NoBrush
                                                    ? QStringLiteral("none")
                                                    : f.background().color().name());
    }
    const std::vector<std::pair<QString, QString>> expected = {
        {u("plain "), u("none")},    {u("shaded"), u("#ffff00")}, {u(" "), u("none")},
        {u("marked"), u("#00ff00")}, {u(" "), u("none")},         {u("back"), u("#ffff00")},
    };
    EXPECT_EQ(runs, expected);
}

TEST(Rtf, AStreamThatBreaksOffKeepsWhatWasRead)
{
    const struct {
        const char *what;
        QByteArray bytes;
        const char *text;
    } cases[] = {
        {"a group left open", "{\\rtf1\\ansi ab\\par cd", "ab\ncd"},
        {"a backslash at the end", "{\\rtf1 ab\\", "ab"},
        {"binary data past the end", "{\\rtf1 ab{\\*\\blip\\bin99 xyz}}", "ab"},
        {"nesting without end", "{\\rtf1 ab" + QByteArray(100000, '{') + "cd", "ab"},
    };
    for (const auto &c : cases) {
        QTextDocument d;
        EXPECT_FALSE(Rtf::read(c.bytes, d)) << c.what;
        EXPECT_EQ(d.toPlainText(), u(c.text)) << c.what;
    }
    QTextDocument d;
    EXPECT_TRUE(Rtf::read("{\\rtf1 ab{\\*\\blip\\bin3 }}}}cd}ignored after the end", d));
    EXPECT_EQ(d.toPlainText(), u("abcd"));
    EXPECT_FALSE(Rtf::isRtf("Plain text {\\rtf1 later"));
}

// A table of thousands of fonts would stall the reading.
TEST(Rtf, FontsBeyondTheFirstHundredsShowInTheDefaultFont)
{
    QByteArray bytes = "{\\rtf1{\\fonttbl";
    for (int i = 0; i <= 256; ++i)
        bytes += "{\\f" + QByteArray::number(i) + " F" + QByteArray::number(i) + ";}";
    bytes += "}\\f255 a\\f256 b}";
    QTextDocument d;
    ASSERT_TRUE(Rtf::read(bytes, d));
    const std::vector<std::string> expected = {
        "paragraph 1",
        "a|F255|12|b0i0u0s0|auto|none",
        "b|F0|12|b0i0u0s0|auto|none",
    };
    EXPECT_EQ(describeAsShown(d), expected);
}

// Each further font and size takes longer to show: thousands would stall the showing.
TEST(Rtf, FacesBeyondTheFirstHundredsShowInTheDocumentsFontAtTheDefaultSize)
{
    QByteArray bytes = "{\\rtf1{\\fonttbl{\\f0 F0;}}\\f0";
    for (int halfPoints = 2; halfPoints < 2 + 256; ++halfPoints)
        bytes += "\\fs" + QByteArray::number(halfPoints) + " a";
    bytes += "\\fs2 b\\b c\\fs300 d}";
    QTextDocument d;
    d.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    ASSERT_TRUE(Rtf::read(bytes, d));
    const std::vector<std::string> shown = describeAsShown(d);
    ASSERT_EQ(shown.size(), 1 + 256 + 2);
    EXPECT_EQ(shown[256], "a|F0|128.5|b0i0u0s0|auto|none");
    EXPECT_EQ(shown[257], "b|F0|1|b0i0u0s0|auto|none");
    EXPECT_EQ(shown[258], "cd|DejaVu Sans|12|b1i0u0s0|auto|none");
}

TEST(Rtf, WhatIsReadIsWrittenAsItShowsAndReadsBackTheSame)
{
    const QFont base(QStringLiteral("DejaVu Sans"), 10);
    const struct {
        const char *what;
        QByteArray bytes;
        std::vector<std::string> shown;
    } cases[] = {
        {"control characters in a font's name",
         "{\\rtf1{\\fonttbl{\\f0 MS\\'00\\'09 Sans\x01;}}\\f0\\fs20 x}",
         {"paragraph 1", "x|MS Sans|10|b0i0u0s0|auto|none"}},
        {"text before any look, then the look of the document's font",
         "{\\rtf1{\\fonttbl{\\f0 DejaVu Sans;}}a\\plain\\f0\\fs20 b}",
         {"paragraph 1", "ab|DejaVu Sans|10|b0i0u0s0|auto|none"}},
        {"a size below one point",
         "{\\rtf1\\fs1 tiny}",
         {"paragraph 1", "tiny|DejaVu Sans|1|b0i0u0s0|auto|none"}},
        {"a font's name with letters outside the code page",
         "{\\rtf1\\uc1{\\fonttbl{\\f0 \\u937?\\u-10179?\\u-8704? Sans;}}\\f0\\fs20 x}",
         {"paragraph 1", "x|\u03A9\U0001F600 Sans|10|b0i0u0s0|auto|none"}},
        {"a font's name with a semicolon, a line break and a picture's mark",
         "{\\rtf1{\\fonttbl{\\f0 A\\u59?B\\u8232?C\\u-4?D;}}\\f0\\fs20 x}",
         {"paragraph 1", "x|A;B\u2028C\uFFFCD|10|b0i0u0s0|auto|none"}},
        {"a picture's mark without its picture",
         "{\\rtf1\\u-4?\\i x}",
         {"paragraph 1", "x|DejaVu Sans|12|b0i1u0s0|auto|none"}},
    };
    for (const auto &c : cases) {
        QTextDocument first;
        first.setDefaultFont(base);
        ASSERT_TRUE(Rtf::read(c.bytes, first)) << c.what;
        EXPECT_EQ(describeAsShown(first), c.shown) << c.what;
        const QByteArray written = Rtf::write(first);
        QTextDocument second;
        second.setDefaultFont(base);
        ASSERT_TRUE(Rtf::read(written, second)) << c.what;
        EXPECT_EQ(describeAsShown(second), c.shown) << c.what;
        EXPECT_EQ(Rtf::write(second).toStdString(), written.toStdString()) << c.what;
    }
}
