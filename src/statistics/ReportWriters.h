#pragma once

#include "archive/ArchiveModel.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The one text writer and the one HTML writer of every two-column report, and the names the
// save dialogs propose for reports.
namespace ReportWriters {

inline const QString ProductWebAddress = QStringLiteral("www.vendrako.sk");

// The dashed rules between the blocks of a report: three dash groups, and seven.
inline const QString ShortRule = QStringLiteral("----- ----- -----");
inline const QString LongRule = QStringLiteral("----- ----- ----- ----- ----- ----- -----");

inline const QString HtmlFilter = QStringLiteral("HTML File (*.html)|*.html");
inline const QString HtmlExtension = QStringLiteral(".html");
inline const QString TextFilter = QStringLiteral("Text File (*.txt)|*.txt");
inline const QString TextExtension = QStringLiteral(".txt");

// The report as a text page: the head line, the rows with the right column aligned, the banner;
// every line ends with CR LF. The head line is the archive label and the archive's name.
QString text(const QList<ReportList> &rows, const QString &head);

// The report as an HTML page titled `title`, every text escaped before spaces become "&nbsp;".
QString html(const QList<ReportList> &rows, const QString &title, const QString &head);

// The short report of a vehicle as a text page: the head line, its lines as they are, an empty
// line and the banner.
QString carReportText(const QStringList &lines, const QString &head);

// The short report as an HTML page of unspaced Courier paragraphs, so the page keeps its
// columns; escaped and declaring its code page as the two-column page does.
QString carReportHtml(const QStringList &lines, const QString &title, const QString &head);

// The same pages without a head line, for a report whose first row holds its column titles.
QString text(const QList<ReportList> &rows);
QString html(const QList<ReportList> &rows, const QString &title);

// The bytes of a report file in code page 1250, the pound sign as byte 0xA3 like in every file of
// ours; a character without a byte there is "?" (the HTML page has already named it by number).
QByteArray fileBytes(const QString &page);

// Writes the page atomically: a failure leaves an existing file as it was. False on failure.
bool writeFile(const QString &path, const QString &page);

// "H Archive (26-12-14)": a kind letter, a word and the day.
QString archiveFileName(QChar kind, const QString &word, QDate today);
// "S Name [Plate]", the file name proposed for a vehicle's report, picture or export. Every "/"
// and control character becomes "-", so that a name cannot point into another folder.
QString vehicleFileName(QChar kind, const hlavne_udaje &vehicle);

} // namespace ReportWriters
