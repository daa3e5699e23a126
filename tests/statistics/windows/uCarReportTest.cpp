/*
 * Runs the short vehicle report window on an archive of one vehicle and checks what it shows and
 * the exact bytes it saves. The fixture fills the shared ProgramState, gives the report and notes
 * windows their English texts and shows the report. The notes window writes to that same state, so
 * the report can pick up confirmed notes when it is built again. Notes entries and file paths have
 * to be queued in the fakes before the click that uses them, because the window asks for them
 * during the click.
 */
#include "statistics/windows/uCarReport.h"

#include "archive/DataFormats.h"
#include "archive/UserSetup.h"
#include "localisation/LanguageTables.h"
#include "localisation/widgets/WindowTexts.h"
#include "state/ProgramState.h"
#include "statistics/ReportWriters.h"
#include "statistics/windows/uCarComments.h"
#include "support/FakeFileDialogs.h"
#include "support/FakePrompter.h"
#include "support/ModalScript.h"
#include "support/TempDir.h"

#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

// The files of the report below, as the two formats lay them out.
const QByteArray kTextFile("Archive name: Moje <a>\r\n"
                           "SHORT REPORT ON THE VEHICLE\r\n"
                           "\r\n"
                           "Auto [BA/1]\r\n"
                           " ---- ----- -----\r\n"
                           " Updated: 05.03.2024 [14:07:09].\r\n"
                           " ---- ----- -----\r\n"
                           " Total count of records: 1; (35,00 \x80.)\r\n"
                           " Total count of costs: 0; (0,00 \x80.)\r\n"
                           " Total count of oil changes: 0\r\n"
                           " Total count of other changes: 0\r\n"
                           " ---- ----- -----\r\n"
                           " Capacity of the tank: 50 l.\r\n"
                           " ---- ----- -----\r\n"
                           " Costs together: 35,00 \x80.\r\n"
                           " Price of the vehicle: 0,00 \x80.\r\n"
                           " Total costs: 35,00 \x80.\r\n"
                           "----- ----- ----- ----- ----- ----- ----- ----- -----\r\n"
                           "\r\n"
                           "Comments:\r\n"
                           "----- ----- -----\r\n"
                           "Prv\xE1\r\n"
                           "----- ----- ----- ----- ----- ----- ----- ----- -----\r\n"
                           "\r\n"
                           "End of report...\r\n"
                           "\r\n"
                           "[Zu_Vendrako...   www.vendrako.sk]\r\n");

// The same report as HTML. Spaces within the lines become &nbsp;, the angle brackets of the
// archive name become &lt; and &gt;, and an empty line still gets a paragraph so that it keeps its
// height. The bytes are windows-1250, as the meta tag says: \x80 is the euro sign and \xE1 is á.
// The comparison is byte for byte, so a change of spacing or line ending in the writer has to be
// repeated here.
const QByteArray kHtmlFile(
    "<html>\r\n"
    "<head>\r\n"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">\r\n"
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
    "<p class=MsoNormal>Archive&nbsp;name:&nbsp;Moje&nbsp;&lt;a&gt;</p>\r\n"
    "<p class=MsoNormal>SHORT&nbsp;REPORT&nbsp;ON&nbsp;THE&nbsp;VEHICLE</p>\r\n"
    "<p class=MsoNormal>&nbsp;</p>\r\n"
    "<p class=MsoNormal>Auto&nbsp;[BA/1]</p>\r\n"
    "<p class=MsoNormal>&nbsp;----&nbsp;-----&nbsp;-----</p>\r\n"
    "<p class=MsoNormal>&nbsp;Updated:&nbsp;05.03.2024&nbsp;[14:07:09].</p>\r\n"
    "<p class=MsoNormal>&nbsp;----&nbsp;-----&nbsp;-----</p>\r\n"
    "<p "
    "class=MsoNormal>&nbsp;Total&nbsp;count&nbsp;of&nbsp;records:&nbsp;1;&nbsp;(35,00&nbsp;\x80.)</"
    "p>\r\n"
    "<p "
    "class=MsoNormal>&nbsp;Total&nbsp;count&nbsp;of&nbsp;costs:&nbsp;0;&nbsp;(0,00&nbsp;\x80.)</"
    "p>\r\n"
    "<p class=MsoNormal>&nbsp;Total&nbsp;count&nbsp;of&nbsp;oil&nbsp;changes:&nbsp;0</p>\r\n"
    "<p class=MsoNormal>&nbsp;Total&nbsp;count&nbsp;of&nbsp;other&nbsp;changes:&nbsp;0</p>\r\n"
    "<p class=MsoNormal>&nbsp;----&nbsp;-----&nbsp;-----</p>\r\n"
    "<p class=MsoNormal>&nbsp;Capacity&nbsp;of&nbsp;the&nbsp;tank:&nbsp;50&nbsp;l.</p>\r\n"
    "<p class=MsoNormal>&nbsp;----&nbsp;-----&nbsp;-----</p>\r\n"
    "<p class=MsoNormal>&nbsp;Costs&nbsp;together:&nbsp;35,00&nbsp;\x80.</p>\r\n"
    "<p class=MsoNormal>&nbsp;Price&nbsp;of&nbsp;the&nbsp;vehicle:&nbsp;0,00&nbsp;\x80.</p>\r\n"
    "<p class=MsoNormal>&nbsp;Total&nbsp;costs:&nbsp;35,00&nbsp;\x80.</p>\r\n"
    "<p "
    "class=MsoNormal>-----&nbsp;-----&nbsp;-----&nbsp;-----&nbsp;-----&nbsp;-----&nbsp;-----&nbsp;-"
    "----&nbsp;-----</p>\r\n"
    "<p class=MsoNormal>&nbsp;</p>\r\n"
    "<p class=MsoNormal>Comments:</p>\r\n"
    "<p class=MsoNormal>-----&nbsp;-----&nbsp;-----</p>\r\n"
    "<p class=MsoNormal>Prv\xE1</p>\r\n"
    "<p "
    "class=MsoNormal>-----&nbsp;-----&nbsp;-----&nbsp;-----&nbsp;-----&nbsp;-----&nbsp;-----&nbsp;-"
    "----&nbsp;-----</p>\r\n"
    "<p class=MsoNormal>&nbsp;</p>\r\n"
    "<p class=MsoNormal>End&nbsp;of&nbsp;report...</p>\r\n"
    "<p class=MsoNormal>&nbsp</p>\r\n"
    "<p class=MsoNormal>[Zu_Vendrako...&nbsp;&nbsp;&nbsp;<a href=\"http://www.vendrako.sk\" "
    "target=\"_blank\">www.vendrako.sk</a>]</p>\r\n"
    "</body>\r\n"
    "</html>\r\n");

// The expected files above are the report of exactly this vehicle, so changing a value in SetUp
// means changing both constants too.
class CarReportWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The messages serve texts composed at run time, such as the save error. The fixed
        // captions of the windows come from applyWindowTexts further down, so both need the
        // English table.
        state.messages.fill(languageTable(Jazyk_anglicky));
        ArchiveModel &m = state.model;
        // The euro sign is a Unicode character here and the single byte \x80 in the saved files,
        // so the currency also tests the conversion to windows-1250.
        m.Mena = QStringLiteral("€");
        m.ArchiveName = QStringLiteral("Moje <a>");
        // Only the folder of this path matters: the save dialogs are expected to start there.
        m.Source_FilePath = dir.path(QStringLiteral("auto.vks"));
        hlavne_udaje h;
        h.Name = QStringLiteral("Auto");
        h.Plate = QStringLiteral("BA/1");
        h.TankVolume = 50;
        h.LastUpdate = DataFormats::wallClock(QDate(2024, 3, 5), QTime(14, 7, 9));
        h.Comments = QStringLiteral("Prvá");
        m.addVehicle(h);
        // One fuelling for 35 and no other costs give "records: 1; (35,00" and "costs: 0; (0,00".
        // With a vehicle price of 0 both the costs together and the total stay at 35,00.
        m.TabArray[0] = {FuelRecord{QDate(2024, 2, 1), 11000, 35, 35, 1}};
        for (QWidget *w : {static_cast<QWidget *>(&window), static_cast<QWidget *>(&comments)})
            applyWindowTexts(w, languageTable(Jazyk_anglicky));
        // The index picks the vehicle and has to be set before show(), since the tests expect a
        // finished report as soon as the window is visible.
        window.CarReportIndex = 0;
        window.show();
    }

    QString memo() const
    {
        // The widget is found by its object name, and findChild gives null for a name that does
        // not exist, so renaming it in the window crashes the tests here. toPlainText separates
        // lines with a plain \n, which is why the report lines are joined with the same character
        // for comparison.
        return window.findChild<QPlainTextEdit *>(QStringLiteral("memoCarReportfCR"))
            ->toPlainText();
    }

    TempDir dir;
    ProgramState state;
    FakePrompter prompter;
    FakeFileDialogs dialogs;
    ModalScript script;
    // Members are built in the order of declaration and destroyed in reverse. The windows keep to
    // that: state and the fakes come first, then the notes window, then the report window that is
    // handed a reference to it.
    TformCarComments comments{state};
    TformCarReport window{state, prompter, dialogs, comments};
};

} // namespace

TEST_F(CarReportWindowTest, ShowsTheReportAndBuildsItAgainOnlyAfterTheNotesWereConfirmed)
{
    EXPECT_EQ(window.findChild<QLabel *>(QStringLiteral("stCarfCR"))->text(),
              QStringLiteral("Auto [BA/1]"));
    EXPECT_EQ(memo(), window.reportLines().join(u'\n'));
    // Index 20 is the first line of the notes. In the saved text "Prvá" stands one line lower, at
    // 21, because the files begin with the archive name, which the lines of the window do not
    // contain.
    EXPECT_EQ(window.reportLines()[20], QStringLiteral("Prvá"));

    // The script has to be queued before the click: the notes window is modal, so the click
    // returns only after the window was closed, and this function is what closes it.
    script.then("formCarComments", [](QWidget *w) {
        auto *notes = static_cast<TformCarComments *>(w);
        notes->memo()->setPlainText(QStringLiteral("Druhá"));
        notes->reject();
    });
    window.imCarCommentsfCRClick();
    EXPECT_EQ(window.reportLines()[20], QStringLiteral("Prvá"));
    // Rejected notes must leave the archive unchanged, so it still counts as saved.
    EXPECT_TRUE(state.model.Saved);

    script.then("formCarComments", [](QWidget *w) {
        auto *notes = static_cast<TformCarComments *>(w);
        notes->memo()->setPlainText(QStringLiteral("Druhá\nTretia"));
        // Confirming goes through the handler of the OK button, so the notes are stored the way a
        // user would store them.
        notes->cmdOKpCfICClick();
    });
    window.imCarCommentsfCRClick();
    // A line break in the notes starts a new report line, so the two lines of notes take indexes
    // 20 and 21.
    EXPECT_EQ(window.reportLines().mid(20, 2),
              QStringList({QStringLiteral("Druhá"), QStringLiteral("Tretia")}));
    EXPECT_EQ(memo(), window.reportLines().join(u'\n'));
    // The notes belong to the archive, so confirming them leaves it with unsaved changes.
    EXPECT_FALSE(state.model.Saved);
}

TEST_F(CarReportWindowTest, SavesTheReportAsHtmlAndAsText)
{
    // The chosen path has no extension. The window adds it, which is why the files are read back
    // as report.html and report.txt and the two saves do not collide.
    dialogs.paths = {dir.path(QStringLiteral("report"))};
    window.imHTMLSavefCRClick();
    // A fatal check, because the next lines index into the list.
    ASSERT_EQ(dialogs.setups.size(), 1);
    EXPECT_EQ(dialogs.setups[0].title, QStringLiteral("Vendrako - Save short report as HTML"));
    EXPECT_EQ(dialogs.setups[0].folder, QFileInfo(state.model.Source_FilePath).absolutePath());
    // The slash of the plate BA/1 cannot stand in a file name, so the suggestion has a dash in its
    // place.
    EXPECT_EQ(dialogs.setups[0].fileName, QStringLiteral("R Auto [BA-1]"));
    EXPECT_EQ(dialogs.setups[0].filter, ReportWriters::HtmlFilter);
    EXPECT_EQ(dir.read(QStringLiteral("report.html")), kHtmlFile);

    dialogs.paths = {dir.path(QStringLiteral("report"))};
    window.imTextSavefCRClick();
    // The fake keeps the setup of each dialog shown, so the second save is at index 1.
    EXPECT_EQ(dialogs.setups[1].title, QStringLiteral("Vendrako - Save short report as text"));
    EXPECT_EQ(dialogs.setups[1].filter, ReportWriters::TextFilter);
    EXPECT_EQ(dir.read(QStringLiteral("report.txt")), kTextFile);

    // A folder that is not there: the report's own message, and the dialog is not shown again.
    dialogs.paths = {dir.path(QStringLiteral("none/report")), dir.path(QStringLiteral("other"))};
    window.imTextSavefCRClick();
    EXPECT_EQ(prompter.last(), QStringLiteral("Short report on the vehicle cannot be saved!\r\n"
                                              "File \"report.txt\" is probably used by another "
                                              "program."));
    // Had the dialog come back, it would have taken the second queued path and written other.txt.
    EXPECT_FALSE(QFileInfo::exists(dir.path(QStringLiteral("other.txt"))));
}
