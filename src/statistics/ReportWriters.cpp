#include "statistics/ReportWriters.h"

#include "archive/Cp1250.h"
#include "archive/DataFormats.h"
#include "platform/FileSystem.h"

#include <algorithm>

using DataFormats::CrLf;

namespace ReportWriters {

namespace {

QString banner()
{
    return QStringLiteral("[Zu_Vendrako...   ") + ProductWebAddress + u']';
}

// Texts of a report may come from another person's archive: they must stay text in the page.
// A character the page's code page lacks, such as a folder name in Japanese or the pound sign
// (byte 0xA3 is Ł there), is written by its number, so the page still shows it.
QString escaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        switch (c) {
        case U'&':
            out += QStringLiteral("&amp;");
            break;
        case U'<':
            out += QStringLiteral("&lt;");
            break;
        case U'>':
            out += QStringLiteral("&gt;");
            break;
        case U'"':
            out += QStringLiteral("&quot;");
            break;
        default:
            if (c <= 0xFFFF && Cp1250::canEncode(QChar(char16_t(c))))
                out += QChar(char16_t(c));
            else
                out += QStringLiteral("&#") + QString::number(uint(c)) + u';';
        }
    }
    return out;
}

QString nbsp(const QString &text)
{
    return escaped(text).replace(u' ', QStringLiteral("&nbsp;"));
}

bool isBlank(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= u' '; });
}

QString cell(const QString &text)
{
    return isBlank(text) ? QStringLiteral("<td nowrap><br></td>")
                         : QStringLiteral("<td nowrap>") + nbsp(text) + QStringLiteral("</td>");
}

// The page's head up to its link colours.
QStringList htmlHead(const QString &title)
{
    return {
        QStringLiteral("<html>"),
        QStringLiteral("<head>"),
        // Without it a browser guesses the code page, and guesses Slovak and Czech wrong.
        QStringLiteral(
            "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"),
        QStringLiteral("<title>") + nbsp(title) + QStringLiteral("</title>"),
        QStringLiteral("<style type=\"text/css\">"),
        QStringLiteral("a         {text-decoration: none}"),
        QStringLiteral("a:link    {color: black}"),
        QStringLiteral("a:visited {color: black}"),
        QStringLiteral("a:active  {color: black}"),
        QStringLiteral("a:hover   {color: black}"),
        QStringLiteral("</style>"),
    };
}

QString bannerLink()
{
    return nbsp(QStringLiteral("[Zu_Vendrako...   ")) + QStringLiteral("<a href=\"http://") +
           ProductWebAddress + QStringLiteral("\" target=\"_blank\">") + ProductWebAddress +
           QStringLiteral("</a>]");
}

QString textPage(const QList<ReportList> &rows, const QString *head)
{
    qsizetype maxL = 0, maxR = 0;
    for (const ReportList &r : rows) {
        maxL = std::max(maxL, r.Left.size());
        maxR = std::max(maxR, r.Right.size());
    }
    const qsizetype width = maxL + maxR + 2;
    QString out = head ? head->leftJustified(width) + CrLf : QString();
    for (const ReportList &r : rows)
        out += r.Left + QString(maxL - r.Left.size() + 1, u' ') + r.Right + CrLf;
    out += banner().leftJustified(width) + CrLf;
    return out;
}

QString htmlPage(const QList<ReportList> &rows, const QString &title, const QString *head)
{
    QStringList lines = htmlHead(title);
    lines << QStringLiteral("</head>") << QStringLiteral("<body>");
    if (head)
        lines << QStringLiteral("<tr>")
              << QStringLiteral("<td nowrap>") + nbsp(*head) + QStringLiteral("</td>")
              << QStringLiteral("</tr>");
    lines << QStringLiteral("<table border=\"1\" cellspacing=\"0\" width=\"100%\">");
    for (const ReportList &r : rows)
        lines << QStringLiteral("<tr>") << cell(r.Left) << cell(r.Right) << QStringLiteral("</tr>");
    lines << QStringLiteral("</table>") << QStringLiteral("<br>") << QStringLiteral("<tr>")
          << QStringLiteral("<td nowrap>") + bannerLink() + QStringLiteral("</td>")
          << QStringLiteral("</tr>") << QStringLiteral("</body>") << QStringLiteral("</html>");
    return lines.join(CrLf) + CrLf;
}

} // namespace

QString text(const QList<ReportList> &rows, const QString &head)
{
    return textPage(rows, &head);
}

QString html(const QList<ReportList> &rows, const QString &title, const QString &head)
{
    return htmlPage(rows, title, &head);
}

QString text(const QList<ReportList> &rows)
{
    return textPage(rows, nullptr);
}

QString html(const QList<ReportList> &rows, const QString &title)
{
    return htmlPage(rows, title, nullptr);
}

QString carReportText(const QStringList &lines, const QString &head)
{
    return (QStringList{head} + lines + QStringList{QString(), banner()}).join(CrLf) + CrLf;
}

QString carReportHtml(const QStringList &lines, const QString &title, const QString &head)
{
    const QString p = QStringLiteral("<p class=MsoNormal>");
    const QString end = QStringLiteral("</p>");
    QStringList page = htmlHead(title);
    page << QStringLiteral("<style>") << QStringLiteral("<!--")
         << QStringLiteral("/* Style Definitions */")
         << QStringLiteral("p.MsoNormal, li.MsoNormal, div.MsoNormal")
         << QStringLiteral("{margin:0cm;") << QStringLiteral("margin-bottom:.0001pt;")
         << QStringLiteral("font-size:11.0pt;") << QStringLiteral("font-family:\"Courier New\";}")
         << QStringLiteral("-->") << QStringLiteral("</style>") << QStringLiteral("</head>")
         << QStringLiteral("<body>") << p + nbsp(head) + end;
    for (const QString &line : lines)
        page << p + (isBlank(line) ? QStringLiteral("&nbsp;") : nbsp(line)) + end;
    page << p + QStringLiteral("&nbsp") + end << p + bannerLink() + end << QStringLiteral("</body>")
         << QStringLiteral("</html>");
    return page.join(CrLf) + CrLf;
}

QByteArray fileBytes(const QString &page)
{
    // Some systems group thousands with the narrow no-break space, which the code page lacks.
    QString text = page;
    text.replace(QChar(0x202F), QChar(0x00A0));
    return Cp1250::encodeCurrency(text, '?');
}

bool writeFile(const QString &path, const QString &page)
{
    return FileSystem::writeFileAtomically(path, fileBytes(page));
}

QString archiveFileName(QChar kind, const QString &word, QDate today)
{
    return kind + u' ' + word + QStringLiteral(" (") + today.toString(QStringLiteral("yy-MM-dd")) +
           u')';
}

QString vehicleFileName(QChar kind, const hlavne_udaje &vehicle)
{
    QString name = kind + u' ' + vehicleTitle(vehicle);
    for (QChar &c : name)
        if (c == u'/' || c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = u'-';
    return name;
}

} // namespace ReportWriters
