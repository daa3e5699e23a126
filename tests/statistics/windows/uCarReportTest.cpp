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

class CarReportWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        state.messages.fill(languageTable(Jazyk_anglicky));
        ArchiveModel &m = state.model;
        m.Mena = QStringLiteral("€");
        m.ArchiveName = QStringLiteral("Moje <a>");
        m.Source_FilePath = dir.path(QStringLiteral("auto.vks"));
        hlavne_udaje h;
        h.Name = QStringLiteral("Auto");
        h.Plate = QStringLiteral("BA/1");
        h.TankVolume = 50;
        h.LastUpdate = DataFormats::wallClock(QDate(2024, 3, 5), QTime(14, 7, 9));
        h.Comments = QStringLiteral("Prvá");
        m.addVehicle(h);
        m.TabArray[0] = {FuelRecord{QDate(2024, 2, 1), 11000, 35, 35, 1}};
        for (QWidget *w : {static_cast<QWidget *>(&window), static_cast<QWidget *>(&comments)})
            applyWindowTexts(w, languageTable(Jazyk_anglicky));
        window.CarReportIndex = 0;
        window.show();
    }

    QString memo() const
    {
        return window.findChild<QPlainTextEdit *>(QStringLiteral("memoCarReportfCR"))
            ->toPlainText();
    }

    TempDir dir;
    ProgramState state;
    FakePrompter prompter;
    FakeFileDialogs dialogs;
    ModalScript script;
    TformCarComments comments{state};
    TformCarReport window{state, prompter, dialogs, comments};
};

} // namespace

TEST_F(CarReportWindowTest, ShowsTheReportAndBuildsItAgainOnlyAfterTheNotesWereConfirmed)
{
    EXPECT_EQ(window.findChild<QLabel *>(QStringLiteral("stCarfCR"))->text(),
              QStringLiteral("Auto [BA/1]"));
    EXPECT_EQ(memo(), window.reportLines().join(u'\n'));
    EXPECT_EQ(window.reportLines()[20], QStringLiteral("Prvá"));

    script.then("formCarComments", [](QWidget *w) {
        auto *notes = static_cast<TformCarComments *>(w);
        notes->memo()->setPlainText(QStringLiteral("Druhá"));
        notes->reject();
    });
    window.imCarCommentsfCRClick();
    EXPECT_EQ(window.reportLines()[20], QStringLiteral("Prvá"));
    EXPECT_TRUE(state.model.Saved);

    script.then("formCarComments", [](QWidget *w) {
        auto *notes = static_cast<TformCarComments *>(w);
        notes->memo()->setPlainText(QStringLiteral("Druhá\nTretia"));
        notes->cmdOKpCfICClick();
    });
    window.imCarCommentsfCRClick();
    EXPECT_EQ(window.reportLines().mid(20, 2),
              QStringList({QStringLiteral("Druhá"), QStringLiteral("Tretia")}));
    EXPECT_EQ(memo(), window.reportLines().join(u'\n'));
    EXPECT_FALSE(state.model.Saved);
}

TEST_F(CarReportWindowTest, SavesTheReportAsHtmlAndAsText)
{
    dialogs.paths = {dir.path(QStringLiteral("report"))};
    window.imHTMLSavefCRClick();
    ASSERT_EQ(dialogs.setups.size(), 1);
    EXPECT_EQ(dialogs.setups[0].title, QStringLiteral("Vendrako - Save short report as HTML"));
    EXPECT_EQ(dialogs.setups[0].folder, QFileInfo(state.model.Source_FilePath).absolutePath());
    EXPECT_EQ(dialogs.setups[0].fileName, QStringLiteral("R Auto [BA-1]"));
    EXPECT_EQ(dialogs.setups[0].filter, ReportWriters::HtmlFilter);
    EXPECT_EQ(dir.read(QStringLiteral("report.html")),
              ReportWriters::fileBytes(ReportWriters::carReportHtml(
                  window.reportLines(), QStringLiteral("Zu_Vendrako - Extract"),
                  QStringLiteral("Archive name: Moje <a>"))));

    dialogs.paths = {dir.path(QStringLiteral("report"))};
    window.imTextSavefCRClick();
    EXPECT_EQ(dialogs.setups[1].title, QStringLiteral("Vendrako - Save short report as text"));
    EXPECT_EQ(dialogs.setups[1].filter, ReportWriters::TextFilter);
    EXPECT_EQ(dir.read(QStringLiteral("report.txt")),
              ReportWriters::fileBytes(ReportWriters::carReportText(
                  window.reportLines(), QStringLiteral("Archive name: Moje <a>"))));

    // A folder that is not there: the report's own message, and the dialog is not shown again.
    dialogs.paths = {dir.path(QStringLiteral("none/report")), dir.path(QStringLiteral("other"))};
    window.imTextSavefCRClick();
    EXPECT_EQ(prompter.last(), QStringLiteral("Short report on the vehicle cannot be saved!\r\n"
                                              "File \"report.txt\" is probably used by another "
                                              "program."));
    EXPECT_FALSE(QFileInfo::exists(dir.path(QStringLiteral("other.txt"))));
}
