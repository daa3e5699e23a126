#include "statistics/ReportWriters.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace ReportWriters;

namespace {

// Left texts of at most 5 characters and right texts of at most 7: W is 14.
const QList<ReportList> kRows = {
    {QStringLiteral("Auto"), QStringLiteral("[BA-1]")},
    {QString(), QString()},
    {QStringLiteral("  a b"), QStringLiteral("7,00 €.")},
    {QStringLiteral("   "), QStringLiteral("x")},
};

QByteArray bytes(const QString &page)
{
    return fileBytes(page);
}

} // namespace

TEST(ReportWriters, TheTextPageAlignsTheRightColumnAndPadsHeadAndBanner)
{
    EXPECT_EQ(bytes(text(kRows, QStringLiteral("Názov: A"))),
              QByteArray("N\xE1zov: A      \r\n"
                         "Auto  [BA-1]\r\n"
                         "      \r\n"
                         "  a b 7,00 \x80.\r\n"
                         "      x\r\n"
                         "[Zu_Vendrako...   www.vendrako.sk]\r\n"));
    // A head longer than the rows stays whole and pads nothing.
    const QString longHead = QStringLiteral("Archive name: a rather long archive name");
    EXPECT_TRUE(text(kRows, longHead).startsWith(longHead + QStringLiteral("\r\n")));
}

TEST(ReportWriters, TheHtmlPageEscapesEveryTextAndDeclaresItsCodePage)
{
    const QList<ReportList> rows = {
        {QStringLiteral("Škoda <b>"), QStringLiteral("a  \"&\"")},
        {QStringLiteral(" \t"), QString()},
    };
    EXPECT_EQ(bytes(html(rows, QStringLiteral("Zu_Vendrako - Výpis"),
                         QStringLiteral("Názov archívu: <script>"))),
              QByteArray("<html>\r\n"
                         "<head>\r\n"
                         "<meta http-equiv=\"Content-Type\" content=\"text/html; "
                         "charset=windows-1250\">\r\n"
                         "<title>Zu_Vendrako&nbsp;-&nbsp;V\xFDpis</title>\r\n"
                         "<style type=\"text/css\">\r\n"
                         "a         {text-decoration: none}\r\n"
                         "a:link    {color: black}\r\n"
                         "a:visited {color: black}\r\n"
                         "a:active  {color: black}\r\n"
                         "a:hover   {color: black}\r\n"
                         "</style>\r\n"
                         "</head>\r\n"
                         "<body>\r\n"
                         "<tr>\r\n"
                         "<td nowrap>N\xE1zov&nbsp;arch\xEDvu:&nbsp;&lt;script&gt;</td>\r\n"
                         "</tr>\r\n"
                         "<table border=\"1\" cellspacing=\"0\" width=\"100%\">\r\n"
                         "<tr>\r\n"
                         "<td nowrap>\x8Akoda&nbsp;&lt;b&gt;</td>\r\n"
                         "<td nowrap>a&nbsp;&nbsp;&quot;&amp;&quot;</td>\r\n"
                         "</tr>\r\n"
                         "<tr>\r\n"
                         "<td nowrap><br></td>\r\n"
                         "<td nowrap><br></td>\r\n"
                         "</tr>\r\n"
                         "</table>\r\n"
                         "<br>\r\n"
                         "<tr>\r\n"
                         "<td nowrap>[Zu_Vendrako...&nbsp;&nbsp;&nbsp;<a "
                         "href=\"http://www.vendrako.sk\" "
                         "target=\"_blank\">www.vendrako.sk</a>]</td>\r\n"
                         "</tr>\r\n"
                         "</body>\r\n"
                         "</html>\r\n"));
}

TEST(ReportWriters, TheShortReportAsTextAndAsHtml)
{
    const QStringList lines = {QStringLiteral("Škoda <1> [BA-1]"), QStringLiteral(" a  b"),
                               QString(), QStringLiteral(" \t"), QStringLiteral("\"x\" & y")};
    EXPECT_EQ(bytes(carReportText(lines, QStringLiteral("Archive name: Moje"))),
              QByteArray("Archive name: Moje\r\n"
                         "\x8Akoda <1> [BA-1]\r\n"
                         " a  b\r\n"
                         "\r\n"
                         " \t\r\n"
                         "\"x\" & y\r\n"
                         "\r\n"
                         "[Zu_Vendrako...   www.vendrako.sk]\r\n"));
    EXPECT_EQ(bytes(carReportHtml(lines, QStringLiteral("Zu_Vendrako - Extract"),
                                  QStringLiteral("Archive name: <i>"))),
              QByteArray("<html>\r\n"
                         "<head>\r\n"
                         "<meta http-equiv=\"Content-Type\" content=\"text/html; "
                         "charset=windows-1250\">\r\n"
                         "<title>Zu_Vendrako&nbsp;-&nbsp;Extract</title>\r\n"
                         "<style type=\"text/css\">\r\n"
                         "a         {text-decoration: none}\r\n"
                         "a:link    {color: black}\r\n"
                         "a:visited {color: black}\r\n"
                         "a:active  {color: black}\r\n"
                         "a:hover   {color: black}\r\n"
                         "</style>\r\n"
                         "<style>\r\n"
                         "<!--\r\n"
                         "/* Style Definitions */\r\n"
                         "p.MsoNormal, li.MsoNormal, div.MsoNormal\r\n"
                         "{margin:0cm;\r\n"
                         "margin-bottom:.0001pt;\r\n"
                         "font-size:11.0pt;\r\n"
                         "font-family:\"Courier New\";}\r\n"
                         "-->\r\n"
                         "</style>\r\n"
                         "</head>\r\n"
                         "<body>\r\n"
                         "<p class=MsoNormal>Archive&nbsp;name:&nbsp;&lt;i&gt;</p>\r\n"
                         "<p class=MsoNormal>\x8Akoda&nbsp;&lt;1&gt;&nbsp;[BA-1]</p>\r\n"
                         "<p class=MsoNormal>&nbsp;a&nbsp;&nbsp;b</p>\r\n"
                         "<p class=MsoNormal>&nbsp;</p>\r\n"
                         "<p class=MsoNormal>&nbsp;</p>\r\n"
                         "<p class=MsoNormal>&quot;x&quot;&nbsp;&amp;&nbsp;y</p>\r\n"
                         "<p class=MsoNormal>&nbsp</p>\r\n"
                         "<p class=MsoNormal>[Zu_Vendrako...&nbsp;&nbsp;&nbsp;<a "
                         "href=\"http://www.vendrako.sk\" "
                         "target=\"_blank\">www.vendrako.sk</a>]</p>\r\n"
                         "</body>\r\n"
                         "</html>\r\n"));
}

TEST(ReportWriters, FileBytesAreCodePage1250)
{
    // The narrow no-break space of some systems' thousands becomes the no-break space.
    EXPECT_EQ(fileBytes(QStringLiteral("1\u202F000,00 Kč.")), QByteArray("1\xA0"
                                                                         "000,00 K\xE8."));
    // A report of a pound archive: the sign is byte 0xA3, as in the archive file.
    EXPECT_EQ(fileBytes(QStringLiteral("12,00 £.")), QByteArray("12,00 \xA3."));
}

TEST(ReportWriters, ACharacterTheCodePageLacksIsAQuestionMarkInTextAndItsNumberInHtml)
{
    const struct {
        QString value;
        QByteArray text;
        QByteArray html;
    } cases[] = {
        {QStringLiteral("/home/ja/\u65E5\u672C/auto.vks"), "/home/ja/?\?/auto.vks",
         "/home/ja/&#26085;&#26412;/auto.vks"},
        // Beyond the first 65,536: one character, one mark, one number.
        {QStringLiteral("a\U0001F697b"), "a?b", "a&#128663;b"},
        {QStringLiteral("\u0141\u00A3 \u20AC"), "\xA3\xA3 \x80", "\xA3&#163;&nbsp;\x80"},
        {QStringLiteral("\u00C5<\u0107>"), "?<\xE6>", "&#197;&lt;\xE6&gt;"},
    };
    for (const auto &c : cases) {
        const QList<ReportList> rows = {{QStringLiteral("Source_FilePath"), c.value}};
        EXPECT_TRUE(bytes(text(rows)).startsWith("Source_FilePath " + c.text + "\r\n"))
            << c.text.toStdString();
        EXPECT_TRUE(bytes(html(rows, c.value)).contains("<title>" + c.html + "</title>\r\n"))
            << c.html.toStdString();
        EXPECT_TRUE(bytes(html(rows, QString())).contains("<td nowrap>" + c.html + "</td>\r\n"))
            << c.html.toStdString();
        EXPECT_TRUE(bytes(carReportText({c.value}, QString())).contains("\r\n" + c.text + "\r\n"))
            << c.text.toStdString();
        EXPECT_TRUE(bytes(carReportHtml({c.value}, QString(), QString()))
                        .contains("<p class=MsoNormal>" + c.html + "</p>\r\n"))
            << c.html.toStdString();
    }
}

TEST(ReportWriters, WritesTheFileAndReportsAFolderItCannotWriteTo)
{
    TempDir dir;
    EXPECT_TRUE(writeFile(dir.path(QStringLiteral("r.txt")), QStringLiteral("ä\r\n")));
    EXPECT_EQ(dir.read(QStringLiteral("r.txt")), QByteArray("\xE4\r\n"));
    EXPECT_FALSE(writeFile(dir.path(QStringLiteral("none/r.txt")), QStringLiteral("a")));
    EXPECT_TRUE(writeFile(dir.path(QStringLiteral("c.txt")), QStringLiteral("\u4E2D")));
    EXPECT_EQ(dir.read(QStringLiteral("c.txt")), QByteArray("?"));
}

TEST(ReportWriters, ProposedFileNames)
{
    EXPECT_EQ(archiveFileName(u'H', QStringLiteral("Archive"), QDate(2026, 12, 14)),
              QStringLiteral("H Archive (26-12-14)"));
    EXPECT_EQ(archiveFileName(u'T', QStringLiteral("Summary"), QDate(2005, 1, 2)),
              QStringLiteral("T Summary (05-01-02)"));
    hlavne_udaje h;
    h.Name = QStringLiteral("Fabia");
    h.Plate = QStringLiteral("BA-12");
    EXPECT_EQ(vehicleFileName(u'S', h), QStringLiteral("S Fabia [BA-12]"));
    // A name that would be a path, or hold a control character, stays one file name.
    h.Name = QStringLiteral("../../etc/x\ty\x7F");
    h.Plate = QStringLiteral("BA/12");
    EXPECT_EQ(vehicleFileName(u'R', h), QStringLiteral("R ..-..-etc-x-y- [BA-12]"));
}
