#include "mainwindow/ProgramInfo.h"

#include "accessories/DiaryFile.h"
#include "accessories/NotepadFile.h"
#include "archive/Cp1250.h"
#include "archive/DataFormats.h"
#include "archive/LineFile.h"
#include "archive/uZu_Universal_Unit.h"
#include "localisation/LanguageTables.h"
#include "platform/Installation.h"
#include "statistics/ReportWriters.h"

#include <QCollator>

#include <algorithm>

namespace ProgramInfo {

namespace {

QString yesNo(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString number(qint64 value)
{
    return QString::number(value);
}

QString day(const QDateTime &dt)
{
    return dt.isValid() ? DataFormats::formatDate(dt.date()) : QString();
}

class Rows {
public:
    void add(const char *name, const QString &value)
    {
        m_rows.append({QString::fromLatin1(name), value});
    }
    void add(const QString &name, const QString &value) { m_rows.append({name, value}); }
    void flag(const char *name, bool value) { add(name, yesNo(value)); }
    void integer(const char *name, qint64 value) { add(name, number(value)); }
    void blank() { m_rows.append(Vypisova_tabulka{}); }
    // A list of per-vehicle lists: its length, then the length of each.
    template <typename List>
    void lengths(const char *list, const char *count, const List &lists, bool countForm)
    {
        integer(list, lists.size());
        for (qsizetype i = 0; i < lists.size(); ++i)
            add(QString::fromLatin1(countForm ? "" : "Length(") + QLatin1String(count) + u'[' +
                    number(i) + QStringLiteral("])"),
                number(lists[i].size()));
        blank();
    }
    QList<Vypisova_tabulka> take() { return std::move(m_rows); }

private:
    QList<Vypisova_tabulka> m_rows;
};

QStringList linesOf(LineReader reader)
{
    QStringList lines;
    while (const std::optional<QByteArrayView> line = reader.next())
        lines.append(Cp1250::decode(*line));
    return lines;
}

} // namespace

void relabel(QList<Vypisova_tabulka> &rows, const QString &jazyk)
{
    const bool english = jazyk == Jazyk_anglicky;
    for (Vypisova_tabulka &row : rows) {
        if (row.Left == QLatin1String("Language") || row.Left == QLatin1String("Jazyk"))
            row.Left = english ? QStringLiteral("Language") : QStringLiteral("Jazyk");
        else if (row.Left == QLatin1String("Style") || row.Left == QLatin1String("Styl"))
            row.Left = english ? QStringLiteral("Style") : QStringLiteral("Styl");
    }
}

QList<Vypisova_tabulka> rows(const ProgramState &state, const Sources &s)
{
    const ArchiveModel &m = state.model;
    const UserSetup &u = state.settings;
    const bool english = u.Jazyk == Jazyk_anglicky;
    Rows r;

    r.add("const Start_Up_File", QStringLiteral("Zu_Vendrako"));
    r.add("const Titulok", QStringLiteral("Vendrako"));
    r.integer("const Ochrana", 235);
    r.add("const Verzia", Installation::version());
    r.blank();

    r.add("const UserSetup_FileName", UserSetupFileName);
    r.add("const Diary_FileName", DiaryFileName);
    r.add("const Notepad_FileName", Notepad_FileName);
    r.add("const Source_ExtensionName", Source_ExtensionName);
    r.add("const BackUp_ExtensionName", BackUp_ExtensionName);
    r.add("const Export_ExtensionName", Export_ExtensionName);
    r.blank();

    r.integer("const CommentsCharsCount", CommentsCharsCount);
    r.blank();

    r.add("const Curr_EUR_EU", Curr_EUR_EU);
    r.add("const Curr_GBP_GB", Curr_GBP_GB);
    r.add("const Curr_USD_US", Curr_USD_US);
    r.add("const Curr_CHF_CH", Curr_CHF_CH);
    r.add("const Curr_HUF_HU", Curr_HUF_HU);
    r.add("const Curr_CZK_CZ", Curr_CZK_CZ);
    r.add("const Curr_HRK_HR", Curr_HRK_HR);
    r.add("const Curr_SEK_SE", Curr_SEK_SE);
    r.add("const Curr_SKK_SK", Curr_SKK_SK);
    r.add("const Curr_PLN_PL", Curr_PLN_PL);
    r.blank();

    r.add("const Lang_Slovak", Jazyk_slovensky);
    r.add("const Lang_Czech", Jazyk_cesky);
    r.add("const Lang_English", Jazyk_anglicky);
    r.add("const Styl_Simple", Styl_jednoduchy);
    r.add("const Styl_Modern", Styl_moderny);
    r.add("const Styl_Classic", Styl_klasicky);
    r.blank();

    r.add("ArchiveName", m.ArchiveName);
    r.add("Source_FilePath", m.Source_FilePath);
    r.add("BackUp_FilePath", m.BackUp_FilePath);
    r.add(english ? "Language" : "Jazyk", u.Jazyk);
    r.add(english ? "Style" : "Styl", u.Styl);
    r.blank();

    r.flag("Zasifrovane", m.Zasifrovane);
    r.flag("Zaciatok", m.Zaciatok);
    r.flag("Uz_mame_hlavny_formular", s.Uz_mame_hlavny_formular);
    r.flag("Zaznam_OK", state.exchange.Zaznam_OK);
    r.flag("BackUp_Opened", m.BackUp_Opened);
    r.flag("Saved", m.Saved);
    r.flag("Mame_auticko", m.Mame_auticko);
    r.flag("Mam_statistiku", m.Mam_statistiku);
    r.flag("Mam_statistiku2", m.Mam_statistiku2);
    r.flag("Editovanie", state.exchange.Editovanie);
    r.flag("Posledne_bolo_zmazane", s.Posledne_bolo_zmazane);
    r.flag("ImportujemeAN", m.ImportujemeAN);
    const char *const fuellingSort[] = {"Tmp_O_Datum", "Tmp_O_Tachometer", "Tmp_O_Litre",
                                        "Tmp_O_Cena", "Tmp_O_Sk_L"};
    for (std::size_t i = 0; i < s.Tmp_O.size(); ++i)
        r.flag(fuellingSort[i], s.Tmp_O[i]);
    const char *const costSort[] = {"Tmp_N_Popis", "Tmp_N_Datum", "Tmp_N_Cena"};
    for (std::size_t i = 0; i < s.Tmp_N.size(); ++i)
        r.flag(costSort[i], s.Tmp_N[i]);
    r.integer("Zaznamy", m.Zaznamy);
    r.integer("Edit_index", state.exchange.Edit_index);
    r.integer("Vozidlo", m.Vozidlo);
    r.flag("Sme_mimo_programu", s.Sme_mimo_programu);
    r.flag("Zotriedenie_Active", s.Zotriedenie_Active);
    r.flag("ZuMaster", state.ZuMaster);
    r.flag("Prepiname_kalendar", s.Prepiname_kalendar);
    r.integer("TmpVozidlo", s.TmpVozidlo);
    r.integer("Stopky", state.timerClock.Stopky);
    r.flag("Stopujeme", state.timerClock.Stopujeme);
    r.flag("ReExecuteDialog", state.exchange.ReExecuteDialog);
    r.blank();

    r.integer("Length(Hlavicka)", m.Hlavicka.size());
    r.integer("Pocet_hlaviciek)", m.Pocet_hlaviciek());
    r.blank();

    // Each count list holds one count per vehicle: the length of that vehicle's list.
    r.lengths("Length(TabArray)", "TabArray", m.TabArray, false);
    r.lengths("Length(Pocet_zaznamov)", "Pocet_zaznamov", m.TabArray, true);
    r.lengths("Length(Naklady)", "Naklady", m.Naklady, false);
    r.lengths("Length(Pocet_nakl)", "Pocet_nakl", m.Naklady, true);
    r.lengths("Length(OilArray)", "OilArray", m.OilArray, false);
    r.lengths("Length(Pocet_vymienOleja)", "Pocet_vymienOleja", m.OilArray, true);
    r.lengths("Length(ChangesArray)", "ChangesArray", m.ChangesArray, false);
    r.lengths("Length(Pocet_ostatnychVymien)", "Pocet_ostatnychVymien", m.ChangesArray, true);

    r.integer("Length(Zoradovacie_Pole_Z)", s.Zoradovacie_Pole_Z);
    r.integer("Length(Zoradovacie_Pole_N)", s.Zoradovacie_Pole_N);
    r.blank();

    r.add("Mena", m.Mena);
    r.add("Mena_importu", m.Mena_importu);
    r.flag("Menime_menu_autu", m.Menime_menu_autu);
    r.blank();

    r.integer("GrafShowIndex", s.GrafShowIndex);
    r.integer("GrafTypeIndex", u.GrafTypeIndex);
    r.integer("GrafSubIndex", u.GrafSubIndex);
    r.integer("Graf3DIndex", u.Graf3DIndex);
    r.integer("GrafColorIndex", u.GrafColorIndex);
    r.blank();

    r.integer("ActualKMIndex", u.ActualKMIndex);
    r.integer("ActualKM_Spotreba", state.ActualKM_Spotreba);
    r.blank();

    r.flag("DeletingFree", u.DeletingFree);
    r.flag("GridTable", u.GridTable);
    r.flag("ExportWithPassword", u.ExportWithPassword);
    r.flag("ShowLastDate", u.ShowLastDate);
    r.flag("ShowActualGraph", u.ShowActualGraph);
    r.flag("UseHotkeys", u.UseHotkeys);
    r.flag("StructuralInfo", u.StructuralInfo);
    r.flag("CountFuelInCosts", u.CountFuelInCosts);
    r.blank();

    r.integer("CarCommentsIndex", s.CarCommentsIndex);
    r.integer("CarReportIndex", s.CarReportIndex);
    r.blank();

    r.integer("LastTreeIndex", s.LastTreeIndex);
    r.flag("TimeStatistics", s.TimeStatistics);
    r.flag("Keep_Time_Statistics", s.Keep_Time_Statistics);
    r.add("Time_Statistics_From", day(s.Time_Statistics_From));
    r.add("Time_Statistics_To", day(s.Time_Statistics_To));
    r.flag("TimeStatistics_Refresh", s.TimeStatistics_Refresh);
    r.blank();
    return r.take();
}

QList<Vypisova_tabulka> nameOrder(const QList<Vypisova_tabulka> &rows)
{
    QList<Vypisova_tabulka> named;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(named),
                 [](const Vypisova_tabulka &r) { return !r.Left.isEmpty(); });
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(named.begin(), named.end(),
                     [&collator](const Vypisova_tabulka &a, const Vypisova_tabulka &b) {
                         return collator.compare(a.Left, b.Left) < 0;
                     });
    return named;
}

QList<Vypisova_tabulka> reportRows(const QList<Vypisova_tabulka> &rows, bool programOrder)
{
    if (programOrder)
        return rows;
    QList<Vypisova_tabulka> out = nameOrder(rows);
    out.append(Vypisova_tabulka{});
    return out;
}

QString textReport(const QList<Vypisova_tabulka> &rows, const ReportList &titles)
{
    return ReportWriters::text(QList<ReportList>{titles} + rows);
}

QString htmlReport(const QList<Vypisova_tabulka> &rows, const ReportList &titles,
                   const QString &jazyk)
{
    return ReportWriters::html(QList<ReportList>{titles} + rows,
                               languageTable(jazyk).text(QStringLiteral("Reports.HtmlTitle")));
}

QStringList fileLines(const QByteArray &content)
{
    return linesOf(LineReader(content));
}

std::optional<QStringList> viewedLines(const QByteArray &bytes, const QString &password)
{
    if (password.isEmpty())
        return fileLines(bytes);
    const std::optional<QByteArray> opened = CryptBuffer(bytes, password, 0);
    if (!opened)
        return std::nullopt;
    return linesOf(LineReader(*opened, LineEnds::CrLf));
}

} // namespace ProgramInfo
