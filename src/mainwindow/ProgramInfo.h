#pragma once

#include "archive/ArchiveModel.h"
#include "state/ProgramState.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// One row of the program-info table: a constant or variable by its own name (left) and its value
// as shown (right); a blank row between blocks has neither.
using Vypisova_tabulka = ReportList;

// The diagnostic listing of the program's constants and state, its reports, and the raw lines of
// the program's data files.
namespace ProgramInfo {

// What the table lists besides ProgramState: variables of the main window and of other windows.
struct Sources {
    bool Uz_mame_hlavny_formular = false;
    bool Sme_mimo_programu = false;
    bool Zotriedenie_Active = true;
    bool Posledne_bolo_zmazane = false;
    bool Prepiname_kalendar = false;
    // The direction flags of the fuelling table's and the cost table's column sorts.
    std::array<bool, 5> Tmp_O{}; // Datum, Tachometer, Litre, Cena, Sk_L
    std::array<bool, 3> Tmp_N{}; // Popis, Datum, Cena
    int TmpVozidlo = -1;
    qsizetype Zoradovacie_Pole_Z = 0;
    qsizetype Zoradovacie_Pole_N = 0;
    quint8 GrafShowIndex = 1;
    int CarCommentsIndex = 0;
    int CarReportIndex = 0;
    int LastTreeIndex = -1;
    bool TimeStatistics = false;
    bool Keep_Time_Statistics = false;
    QDateTime Time_Statistics_From;
    QDateTime Time_Statistics_To;
    bool TimeStatistics_Refresh = false;
};

// The table in program order, 23 blocks each followed by a blank row (nacitanie_pola_premmennych).
QList<Vypisova_tabulka> rows(const ProgramState &state, const Sources &sources);

// The labels of the language and style rows, the table's only words, in the language of `jazyk`.
void relabel(QList<Vypisova_tabulka> &rows, const QString &jazyk);

// The named rows sorted by name without regard to letter case, equal names in program order.
QList<Vypisova_tabulka> nameOrder(const QList<Vypisova_tabulka> &rows);

// The rows a report lists: the table in program order, or in name order with one blank row
// after it.
QList<Vypisova_tabulka> reportRows(const QList<Vypisova_tabulka> &rows, bool programOrder);

// The reports, headed by the list's column titles. The text report aligns the values after the
// longest name and ends with the banner; the HTML one is titled in the language `jazyk`.
QString textReport(const QList<Vypisova_tabulka> &rows, const ReportList &titles);
QString htmlReport(const QList<Vypisova_tabulka> &rows, const ReportList &titles,
                   const QString &jazyk);

// The lines of a line file's content as stored, each undone from its inversion.
QStringList fileLines(const QByteArray &content);
// The lines of a file's bytes, deciphered first with a password; nothing when they do not open
// under it (a wrong password, or a damaged file).
std::optional<QStringList> viewedLines(const QByteArray &bytes, const QString &password);

} // namespace ProgramInfo
