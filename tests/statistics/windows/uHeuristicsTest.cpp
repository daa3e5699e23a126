/*
 * Runs the heuristic check on a vehicle with planted mistakes, then saves its report and checks
 * that closing the window clears everything. The window receives the state, the fakes and a
 * sorting callback, which it has to call before it looks for mistakes. The findings land in
 * HeuristicReport, which feeds both the list on screen and the saved files.
 */
#include "statistics/windows/uHeuristics.h"

#include "localisation/LanguageTables.h"
#include "localisation/widgets/WindowTexts.h"
#include "state/ProgramState.h"
#include "support/FakeClock.h"
#include "support/FakeFileDialogs.h"
#include "support/FakePrompter.h"
#include "support/TempDir.h"

#include <QHeaderView>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class HeuristicsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        state.messages.fill(languageTable(Jazyk_anglicky));
        ArchiveModel &m = state.model;
        m.Mena = QStringLiteral("€");
        hlavne_udaje h;
        h.Name = QStringLiteral("Auto");
        h.Plate = QStringLiteral("BA-1");
        h.TankVolume = 50;
        m.addVehicle(h);
        // A fuelling typed twice, and one reading with more fuel than the tank holds. The
        // newest comes last: the run sorts the current vehicle first.
        const QDate d(2024, 1, 10);
        // The first two records share date and odometer, which is the repeated entry, and together
        // they put 60 l into a tank of 50 l at 1000 km. One pair therefore yields both mistakes
        // that the run reports.
        m.TabArray[0] = {FuelRecord{d, 1000, 30, 30, 1}, FuelRecord{d, 1000, 30, 30, 1},
                         FuelRecord{d.addDays(9), 1500, 30, 30, 1}};
        m.Vozidlo = 0;
        m.Mame_auticko = true;
        // Reversing is enough as a sort here, since the records are entered oldest first. The
        // counter shows that the run asked for it exactly once.
        window = std::make_unique<TformHeuristics>(state, prompter, dialogs, clock, [this] {
            ++sorted;
            std::reverse(state.model.TabArray[0].begin(), state.model.TabArray[0].end());
        });
        applyWindowTexts(window.get(), languageTable(Jazyk_anglicky));
    }

    template <typename T> T *child(const char *name) const
    {
        return window->findChild<T *>(QString::fromLatin1(name));
    }
    int listRows() const { return child<QTableView>("listHeuristics")->model()->rowCount(); }

    TempDir dir;
    ProgramState state;
    FakePrompter prompter;
    FakeFileDialogs dialogs;
    FakeClock clock{QDate(2026, 3, 7)};
    int sorted = 0;
    // Declared last so that the window is destroyed before the state, fakes and clock it was
    // given.
    std::unique_ptr<TformHeuristics> window;
};

} // namespace

TEST_F(HeuristicsWindowTest, ARunFindsThePlantedMistakesAndItsReportIsSaved)
{
    window->show();
    EXPECT_TRUE(child<QRadioButton>("rbNormalfH")->isChecked());
    EXPECT_FALSE(child<QToolButton>("imHeuristicInfo")->isVisible());
    // The report's two columns have no titles, so no header bar shows.
    EXPECT_FALSE(child<QTableView>("listHeuristics")->horizontalHeader()->isVisible());
    // Nothing to save before a run.
    window->imHTMLSaveHClick();
    // With an empty report the save must not even open the file dialog.
    EXPECT_TRUE(dialogs.setups.isEmpty());

    child<QRadioButton>("rbHighfH")->click();
    EXPECT_EQ(listRows(), 0);
    window->cmdRunfHClick();
    EXPECT_EQ(sorted, 1);
    EXPECT_EQ(prompter.last(),
              QStringLiteral("Heuristic check done.\r\nCount of found of possible mistakes: 2"));
    // The third row of the report names the level chosen before the run.
    EXPECT_EQ(window->HeuristicReport[2].Right, QStringLiteral("High"));
    // Items are numbered from 1 in the sorted order. After the reversal the fuelling of 19 January
    // is item 1 and the repeated ones are items 2 and 3.
    EXPECT_TRUE(window->HeuristicReport.contains(
        ReportList{QStringLiteral("   10.01.2024"), QStringLiteral("Item: 2 - 3")}));
    EXPECT_EQ(listRows(), window->HeuristicReport.size());

    dialogs.paths = {dir.path(QStringLiteral("check"))};
    window->imHTMLSaveHClick();
    ASSERT_EQ(dialogs.setups.size(), 1);
    // The date in the name comes from the fake clock, written as year, month and day.
    EXPECT_EQ(dialogs.setups[0].fileName, QStringLiteral("H Archive (26-03-07)"));
    EXPECT_TRUE(dir.read(QStringLiteral("check.html")).contains("Tank&nbsp;overdrawal:"));

    dialogs.paths = {dir.path(QStringLiteral("none/check"))};
    window->imTextSaveHClick();
    EXPECT_EQ(prompter.last(),
              QStringLiteral("Heuristic check cannot be saved!\r\nFile "
                             "\"check.txt\" is probably used by another program."));

    // The next show starts anew.
    window->done(QDialog::Rejected);
    EXPECT_TRUE(window->HeuristicReport.isEmpty());
    // The flag has to be set before the window is shown for the info button to appear.
    state.ZuMaster = true;
    window->show();
    EXPECT_TRUE(child<QRadioButton>("rbNormalfH")->isChecked());
    EXPECT_EQ(listRows(), 0);
    EXPECT_TRUE(child<QToolButton>("imHeuristicInfo")->isVisible());
    window->imHeuristicInfoClick();
    EXPECT_TRUE(prompter.last().startsWith(QStringLiteral("Subject of checking:\r\n\r\n- same")));
}
