#include "mainwindow/ProgramInfo.h"

#include "archive/ArchiveFile.h"
#include "archive/UserSetup.h"
#include "archive/uZu_Universal_Unit.h"
#include "statistics/ReportWriters.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

QStringList texts(std::initializer_list<const char *> utf8)
{
    QStringList out;
    for (const char *t : utf8)
        out << QString::fromUtf8(t);
    return out;
}

QString valueOf(const QList<Vypisova_tabulka> &rows, const char *name)
{
    for (const Vypisova_tabulka &r : rows)
        if (r.Left == QLatin1String(name))
            return r.Right;
    return QStringLiteral("(missing)");
}

QStringList namesStartingWith(const QList<Vypisova_tabulka> &rows, const char *prefix)
{
    QStringList out;
    for (const Vypisova_tabulka &r : rows)
        if (r.Left.startsWith(QLatin1String(prefix)))
            out << r.Left + u'=' + r.Right;
    return out;
}

} // namespace

TEST(ProgramInfo, AnEmptyProgramListsEveryBlockWithoutPerVehicleRows)
{
    ProgramState state;
    const QList<Vypisova_tabulka> rows = ProgramInfo::rows(state, {});
    EXPECT_EQ(rows.first(), (Vypisova_tabulka{QStringLiteral("const Start_Up_File"),
                                              QStringLiteral("Zu_Vendrako")}));
    EXPECT_EQ(rows.last(), Vypisova_tabulka{});
    EXPECT_EQ(std::count(rows.begin(), rows.end(), Vypisova_tabulka{}), 23);
    EXPECT_EQ(valueOf(rows, "const Ochrana"), QStringLiteral("235"));
    EXPECT_EQ(valueOf(rows, "const Curr_GBP_GB"), QStringLiteral("£"));
    EXPECT_EQ(valueOf(rows, "Length(Hlavicka)"), QStringLiteral("0"));
    EXPECT_EQ(valueOf(rows, "Pocet_hlaviciek)"), QStringLiteral("-1"));
    EXPECT_EQ(valueOf(rows, "Vozidlo"), QStringLiteral("-1"));
    EXPECT_EQ(valueOf(rows, "Zotriedenie_Active"), QStringLiteral("True"));
    EXPECT_EQ(valueOf(rows, "Language"), QStringLiteral("anglicky"));
    EXPECT_EQ(valueOf(rows, "Style"), QStringLiteral("klasicky"));
    EXPECT_EQ(valueOf(rows, "Time_Statistics_From"), QString());
    EXPECT_EQ(namesStartingWith(rows, "Length(TabArray"), texts({"Length(TabArray)=0"}));
    EXPECT_EQ(namesStartingWith(rows, "Pocet_zaznamov"), QStringList{});
}

TEST(ProgramInfo, EveryArrayBlockListsEachVehicleAndTheStateTakesItsOwnForm)
{
    ProgramState state;
    for (const char *name : {"A", "B", "C"}) {
        hlavne_udaje h;
        h.Name = QString::fromLatin1(name);
        state.model.addVehicle(h);
    }
    state.model.TabArray[1] = {FuelRecord{}, FuelRecord{}};
    state.model.ChangesArray[2] = {OtherChanges{}};
    state.model.Vozidlo = 1;
    state.settings.Jazyk = Jazyk_slovensky;
    state.timerClock = {true, 7 * 3600, QTime(7, 0)};
    ProgramInfo::Sources s;
    s.Sme_mimo_programu = true;
    s.Time_Statistics_From = QDateTime(QDate(2025, 1, 2), QTime(10, 30));
    const QList<Vypisova_tabulka> rows = ProgramInfo::rows(state, s);

    EXPECT_EQ(namesStartingWith(rows, "Length(TabArray"),
              texts({"Length(TabArray)=3", "Length(TabArray[0])=0", "Length(TabArray[1])=2",
                     "Length(TabArray[2])=0"}));
    EXPECT_EQ(namesStartingWith(rows, "Pocet_ostatnychVymien"),
              texts({"Pocet_ostatnychVymien[0])=0", "Pocet_ostatnychVymien[1])=0",
                     "Pocet_ostatnychVymien[2])=1"}));
    EXPECT_EQ(valueOf(rows, "Jazyk"), QStringLiteral("slovensky"));
    EXPECT_EQ(valueOf(rows, "Styl"), QStringLiteral("klasicky"));
    EXPECT_EQ(valueOf(rows, "Language"), QStringLiteral("(missing)"));
    EXPECT_EQ(valueOf(rows, "Stopky"), QStringLiteral("25200"));
    EXPECT_EQ(valueOf(rows, "Stopujeme"), QStringLiteral("True"));
    EXPECT_EQ(valueOf(rows, "Sme_mimo_programu"), QStringLiteral("True"));
    EXPECT_EQ(valueOf(rows, "Time_Statistics_From"), QStringLiteral("02.01.2025"));
}

TEST(ProgramInfo, TheNameOrderHasNoBlankRowsAndKeepsEqualNamesInProgramOrder)
{
    const QList<Vypisova_tabulka> rows = {{QStringLiteral("beta"), QStringLiteral("1")},
                                          {},
                                          {QStringLiteral("Alfa"), QStringLiteral("2")},
                                          {QStringLiteral("BETA"), QStringLiteral("3")},
                                          {}};
    const QList<Vypisova_tabulka> sorted = ProgramInfo::nameOrder(rows);
    ASSERT_EQ(sorted.size(), 3);
    EXPECT_EQ(sorted[0].Right, QStringLiteral("2"));
    EXPECT_EQ(sorted[1].Right, QStringLiteral("1"));
    EXPECT_EQ(sorted[2].Right, QStringLiteral("3"));
    EXPECT_EQ(ProgramInfo::reportRows(rows, true), rows);
    EXPECT_EQ(ProgramInfo::reportRows(rows, false), sorted + QList<Vypisova_tabulka>{{}});
}

TEST(ProgramInfo, TheReportsLayTheTableOutUnderItsColumnTitles)
{
    const QList<Vypisova_tabulka> rows = {
        {QStringLiteral("const Curr_GBP_GB"), QStringLiteral("£")},
        {},
        {QStringLiteral("Source_FilePath"), QStringLiteral("/a b/<c>.vks")},
    };
    const ReportList titles{QStringLiteral("Variables"), QStringLiteral("Values")};
    EXPECT_EQ(ReportWriters::fileBytes(ProgramInfo::textReport(rows, titles)),
              QByteArray("Variables         Values\r\n"
                         "const Curr_GBP_GB \xA3\r\n"
                         "                  \r\n"
                         "Source_FilePath   /a b/<c>.vks\r\n"
                         "[Zu_Vendrako...   www.vendrako.sk]\r\n"));
    EXPECT_EQ(ReportWriters::fileBytes(ProgramInfo::htmlReport(rows, titles, Jazyk_cesky)),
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
                         "<table border=\"1\" cellspacing=\"0\" width=\"100%\">\r\n"
                         "<tr>\r\n<td nowrap>Variables</td>\r\n<td nowrap>Values</td>\r\n</tr>\r\n"
                         "<tr>\r\n<td nowrap>const&nbsp;Curr_GBP_GB</td>\r\n"
                         "<td nowrap>&#163;</td>\r\n</tr>\r\n"
                         "<tr>\r\n<td nowrap><br></td>\r\n<td nowrap><br></td>\r\n</tr>\r\n"
                         "<tr>\r\n<td nowrap>Source_FilePath</td>\r\n"
                         "<td nowrap>/a&nbsp;b/&lt;c&gt;.vks</td>\r\n</tr>\r\n"
                         "</table>\r\n"
                         "<br>\r\n"
                         "<tr>\r\n"
                         "<td nowrap>[Zu_Vendrako...&nbsp;&nbsp;&nbsp;<a "
                         "href=\"http://www.vendrako.sk\" "
                         "target=\"_blank\">www.vendrako.sk</a>]</td>\r\n"
                         "</tr>\r\n"
                         "</body>\r\n"
                         "</html>\r\n"));
    for (const auto &[jazyk, title] :
         {std::pair{Jazyk_anglicky, "<title>Zu_Vendrako&nbsp;-&nbsp;Extract</title>"},
          std::pair{Jazyk_slovensky, "<title>Zu_Vendrako&nbsp;-&nbsp;V\xFDpis</title>"}})
        EXPECT_TRUE(
            ReportWriters::fileBytes(ProgramInfo::htmlReport(rows, titles, jazyk)).contains(title))
            << jazyk.toStdString();
}

TEST(ProgramInfo, TheViewerShowsTheLinesOfAProtectedFileOnlyUnderItsPassword)
{
    TempDir dir;
    ArchiveModel m;
    m.Mena = Curr_EUR_EU;
    m.ArchiveName = QStringLiteral("Rodina");
    const QString plain = dir.path(QStringLiteral("plain.vks"));
    ASSERT_EQ(ArchiveFile::save(m, plain), ArchiveFile::SaveResult::Saved);
    m.ArchivePassword = QStringLiteral("heslo");
    m.Zasifrovane = true;
    const QString sealed = dir.path(QStringLiteral("sealed.vks"));
    ASSERT_EQ(ArchiveFile::save(m, sealed), ArchiveFile::SaveResult::Saved);

    const QStringList lines = texts({"0", "€", "Rodina", "-1", "-1"});
    EXPECT_EQ(ProgramInfo::viewedLines(dir.read(QStringLiteral("plain.vks")), {}), lines);
    QStringList unlocked = lines;
    unlocked[0] = QStringLiteral("heslo");
    EXPECT_EQ(
        ProgramInfo::viewedLines(dir.read(QStringLiteral("sealed.vks")), QStringLiteral("heslo")),
        unlocked);
    EXPECT_FALSE(
        ProgramInfo::viewedLines(dir.read(QStringLiteral("sealed.vks")), QStringLiteral("hesla")));
    // Without its password a protected file shows what it holds, unreadable.
    const std::optional<QStringList> raw =
        ProgramInfo::viewedLines(dir.read(QStringLiteral("sealed.vks")), {});
    ASSERT_TRUE(raw);
    EXPECT_FALSE(raw->contains(QStringLiteral("Rodina")));
    // A file whose CR LF became LF with a name ending in ň before one, and a content sealed
    // under a password that holds ő and ends in ň, show the lines the archive reader takes.
    ArchiveModel plzen;
    plzen.Mena = Curr_EUR_EU;
    plzen.ArchiveName = QStringLiteral("Plzeň");
    QByteArray lf = *ArchiveFile::encode(plzen);
    lf.replace("\r\n", "\n");
    EXPECT_EQ(ProgramInfo::viewedLines(lf, {}), texts({"0", "€", "Plzeň", "-1", "-1"}));
    plzen.ArchivePassword = QStringLiteral("Győr Plzeň");
    EXPECT_EQ(ProgramInfo::viewedLines(
                  *CryptBuffer(*ArchiveFile::encode(plzen), plzen.ArchivePassword, 1),
                  plzen.ArchivePassword),
              texts({"Győr Plzeň", "€", "Plzeň", "-1", "-1"}));
    // The settings file: seventeen lines, the first empty.
    ASSERT_TRUE(saveUserSetup(dir.path(QStringLiteral("VKUserSetup.zvk")), UserSetup{}));
    const QStringList setup = ProgramInfo::fileLines(dir.read(QStringLiteral("VKUserSetup.zvk")));
    ASSERT_EQ(setup.size(), 17);
    EXPECT_EQ(setup[0], QString());
    EXPECT_EQ(setup[1], QStringLiteral("anglicky"));
}
