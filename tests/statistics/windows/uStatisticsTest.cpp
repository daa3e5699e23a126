/*
 * Takes the statistics window through its three views, the figures, the extracts and the cost
 * graph, over an archive of two vehicles. The window reads and changes the shared ProgramState,
 * and when the current vehicle changes it calls back to the fixture, which recomputes the texts in
 * the model as the main window would. Many tests prove that nothing was rebuilt by changing the
 * model first and checking that the old result is still shown. Prompter answers, dialog paths and
 * modal scripts have to be queued before the click that uses them.
 */
#include "statistics/windows/uStatistics.h"

#include "archive/Consumption.h"
#include "archive/DataFormats.h"
#include "localisation/LanguageTables.h"
#include "localisation/widgets/WindowTexts.h"
#include "platform/widgets/Chart.h"
#include "platform/widgets/FlatButton.h"
#include "state/ProgramState.h"
#include "state/widgets/Fields.h"
#include "statistics/AllVehiclesExtract.h"
#include "statistics/DetailedExtract.h"
#include "statistics/ReportWriters.h"
#include "statistics/windows/CostGraphPanel.h"
#include "statistics/windows/uCarComments.h"
#include "statistics/windows/uCarReport.h"
#include "statistics/windows/uHeuristics.h"
#include "statistics/windows/uTimeStatistics.h"
#include "support/FakeClock.h"
#include "support/FakeFileDialogs.h"
#include "support/FakePrompter.h"
#include "support/IconThemes.h"
#include "support/ModalScript.h"
#include "support/ShownPictures.h"
#include "support/TempDir.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The windows are held by pointers so that SetUp can fill the state before they are built.
class StatisticsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        state.messages.fill(languageTable(Jazyk_anglicky));
        ArchiveModel &m = state.model;
        m.Mena = QStringLiteral("€");
        m.ArchiveName = QStringLiteral("Moje");
        for (const char *name : {"Auto", "Bus"}) {
            hlavne_udaje h;
            h.Name = QString::fromLatin1(name);
            h.Plate = QStringLiteral("BA-1");
            h.TankVolume = 50;
            h.LastUpdate = DataFormats::wallClock(QDate(2024, 3, 5), QTime(14, 7, 9));
            m.addVehicle(h);
        }
        // The figures expected for Auto follow from these records, newest first. From 10000 to
        // 11000 km it used 30 + 40 = 70 l, as the newest fuelling is not counted, which makes 7,00
        // l/100 km. A litre lasts 1000 / 70 = 14,29 km and a tank of 50 l lasts 714,29 km.
        m.TabArray[0] = {FuelRecord{QDate(2024, 2, 1), 11000, 35, 35, 1},
                         FuelRecord{QDate(2024, 1, 10), 10500, 30, 30, 1},
                         FuelRecord{QDate(2023, 11, 20), 10000, 40, 40, 1}};
        // A single fuelling gives no distance, so Bus has costs but no consumption. Its 30 joins
        // the 105 of Auto to make the 135,00 of the whole archive.
        m.TabArray[1] = {FuelRecord{QDate(2024, 2, 1), 500, 20, 30, 1.5}};
        m.Vozidlo = 0;
        m.Mame_auticko = true;
        // Each window gets references to those built before it, so the order here cannot be
        // changed freely.
        comments = std::make_unique<TformCarComments>(state);
        carReport = std::make_unique<TformCarReport>(state, prompter, dialogs, *comments);
        timeStatistics = std::make_unique<TformTimeStatistics>(state, prompter, clock);
        // Only calls made by the window are counted. The fixture's open() calls recompute()
        // directly and leaves the counter alone.
        window = std::make_unique<TformStatistics>(state, prompter, dialogs, clock, *timeStatistics,
                                                   *carReport, [this] {
                                                       ++recomputed;
                                                       recompute();
                                                   });
        for (QWidget *w :
             {static_cast<QWidget *>(window.get()), static_cast<QWidget *>(timeStatistics.get())})
            applyWindowTexts(w, languageTable(Jazyk_anglicky));
    }

    // The main window's figures.
    void recompute()
    {
        // The previous texts are an input of the computation, so the result is collected in a
        // local before the model is overwritten.
        const Consumption::Texts t =
            Consumption::texts(state.model, state.ActualKM_Spotreba,
                               state.messages["Status_Inaccessible"], state.model.StatisticTexts);
        state.model.StatisticTexts = t.StatisticTexts;
        state.model.Mam_statistiku = t.Mam_statistiku;
        state.model.Mam_statistiku2 = t.Mam_statistiku2;
    }
    // What the Statistics command does, without the modal loop.
    void open()
    {
        // The figures have to be in the model before the window is shown, because the window
        // displays the texts it finds there.
        recompute();
        window->show();
    }

    template <typename T> T *child(const char *name) const
    {
        return window->findChild<T *>(QString::fromLatin1(name));
    }
    // Column 0 holds the caption of a row and column 1 its value, so the default reads the value.
    QString cell(const char *list, int row, int column = 1) const
    {
        QTableView *view = child<QTableView>(list);
        return view->model()->index(row, column).data().toString();
    }
    QString text(const char *label) const { return child<QLabel>(label)->text(); }
    QStringList extractColumns() const
    {
        QAbstractItemModel *rows = child<QTableView>("listP2Info")->model();
        return {rows->headerData(0, Qt::Horizontal).toString(),
                rows->headerData(1, Qt::Horizontal).toString()};
    }
    // The column titles a screen reader says over the extract, whatever it shows.
    QStringList spokenExtractColumns() const
    {
        // The accessible table lists its header cells among its children, so they are picked out
        // by role. Asking the header data would not do: there the titles are empty or "( T )",
        // while a screen reader should still hear what the columns are.
        QStringList titles;
        QAccessibleInterface *list =
            QAccessible::queryAccessibleInterface(child<QTableView>("listP2Info"));
        for (int i = 0; i < list->childCount(); ++i)
            if (QAccessibleInterface *cell = list->child(i);
                cell && cell->role() == QAccessible::ColumnHeader)
                titles << cell->text(QAccessible::Name);
        return titles;
    }
    // The extract of all vehicles as the core builds it.
    QList<ReportList> allVehicles(bool complete) const
    {
        // The options are read from the state at each call, so the result follows the current
        // model, interval and distance. A report in the window that differs from it was built
        // before the last change.
        DetailedExtract::Options options;
        options.interval = state.interval.days();
        options.actualKm = state.ActualKM_Spotreba;
        options.inaccessible = QStringLiteral("Inaccessible");
        QList<ReportList> rows;
        AllVehiclesExtract::append(rows, state.model, complete, options,
                                   languageTable(Jazyk_anglicky));
        return rows;
    }
    // Plays the time interval window: the two days when given, the keep box, then `act` on it.
    void inTheInterval(QDate from, QDate to, bool keep,
                       std::function<void(TformTimeStatistics *)> act)
    {
        // The script runs later, inside the click below, and captures by value so that it has its
        // own copy of the dates and of the action. An invalid date, written {} by the callers,
        // leaves the pickers as the window set them.
        script.then("formTimeStatistics", [=](QWidget *w) {
            auto *time = static_cast<TformTimeStatistics *>(w);
            if (from.isValid()) {
                time->fromField()->setDate(from);
                time->toField()->setDate(to);
            }
            // The box is set before the action, because the ON button takes its state over.
            time->keepBox()->setChecked(keep);
            act(time);
            // Some actions leave the window open on purpose. It has to be closed here, or the
            // modal loop and with it the test would never end.
            if (time->isVisible())
                time->reject();
        });
        window->imTimeStatisticsfSClick();
        EXPECT_TRUE(script.pending().isEmpty());
    }
    bool enabled(const char *name) const { return child<QWidget>(name)->isEnabled(); }

    TempDir dir;
    ProgramState state;
    FakePrompter prompter;
    FakeFileDialogs dialogs;
    // The current day for the interval window and for the dates in suggested file names.
    FakeClock clock{QDate(2024, 5, 20)};
    ModalScript script;
    int recomputed = 0;
    std::unique_ptr<TformCarComments> comments;
    std::unique_ptr<TformCarReport> carReport;
    std::unique_ptr<TformTimeStatistics> timeStatistics;
    // The window is declared last, so it is destroyed before the other windows and the state it
    // refers to.
    std::unique_ptr<TformStatistics> window;
};

} // namespace

TEST_F(StatisticsWindowTest, TheArrowsBrowseTheVehiclesAndClosingGoesBackToTheFirst)
{
    open();
    EXPECT_EQ(text("stStatistics1fS"), QStringLiteral("Auto [BA-1]"));
    EXPECT_EQ(text("stPomerfS"), QStringLiteral("1/2"));
    EXPECT_EQ(cell("listStatistics", 0), QStringLiteral("05.03.2024 [14:07:09]."));
    EXPECT_EQ(cell("listStatistics", 3), QStringLiteral("7,00 l/100 km."));
    EXPECT_EQ(cell("listStatistics", 4), QStringLiteral("14,29 km / 714,29 km."));
    EXPECT_EQ(cell("listStatistics", 16, 0), QStringLiteral("Together \"€\" per fuel:"));
    // The second list covers the whole archive and therefore stays the same when the vehicle
    // changes.
    EXPECT_EQ(cell("listStatistics2", 0), QStringLiteral("135,00 €."));
    EXPECT_EQ(cell("listStatistics2", 4, 0), QStringLiteral("Price of vehicles:"));

    // On the first vehicle the left arrow only greys out.
    window->cmdLeftfSClick();
    EXPECT_FALSE(enabled("cmdLeftfS"));
    EXPECT_EQ(state.model.Vozidlo, 0);
    EXPECT_EQ(recomputed, 0);

    // One fuelling: the vehicle's figures are inaccessible, the archive's are not.
    window->cmdRightfSClick();
    EXPECT_TRUE(enabled("cmdLeftfS"));
    EXPECT_EQ(state.model.Vozidlo, 1);
    EXPECT_EQ(recomputed, 1);
    // The arrows and the combo box are two ways to the same choice, so one has to follow the
    // other.
    EXPECT_EQ(child<QComboBox>("comboCarsfS")->currentIndex(), 1);
    EXPECT_EQ(text("stStatistics1fS"), QStringLiteral("Bus [BA-1]"));
    EXPECT_EQ(text("stPomerfS"), QStringLiteral("2/2"));
    EXPECT_EQ(cell("listStatistics", 0), QStringLiteral("Inaccessible"));
    EXPECT_EQ(cell("listStatistics", 8), QStringLiteral("Inaccessible / Inaccessible"));
    // This row has no value for any vehicle, so it must stay empty and not read as inaccessible.
    EXPECT_EQ(cell("listStatistics", 1), QString());
    EXPECT_EQ(cell("listStatistics2", 0), QStringLiteral("135,00 €."));

    window->cmdRightfSClick();
    // The right end behaves like the left one: the arrow greys out, and the vehicle and the count
    // stay as they are.
    EXPECT_FALSE(enabled("cmdRightfS"));
    EXPECT_EQ(state.model.Vozidlo, 1);
    window->cmdLeftfSClick();
    EXPECT_TRUE(enabled("cmdRightfS"));
    EXPECT_EQ(state.model.Vozidlo, 0);

    // The same vehicle again in the combo changes nothing.
    window->comboCarsfSChange(0);
    // The count stands at 2, one step right and one step left. Neither the clicks at the ends nor
    // choosing the vehicle already shown recomputed anything.
    EXPECT_EQ(recomputed, 2);
    window->comboCarsfSChange(1);
    EXPECT_EQ(state.model.Vozidlo, 1);
    EXPECT_EQ(recomputed, 3);

    window->done(QDialog::Accepted);
    // The rest of the program works with the current vehicle too, so closing selects the first one
    // again and recomputes its figures, which makes the fourth call.
    EXPECT_EQ(state.model.Vozidlo, 0);
    EXPECT_EQ(recomputed, 4);
    EXPECT_EQ(state.model.StatisticTexts[1], QStringLiteral("7,00 l/100 km."));

    // The next show enables both arrows again.
    open();
    EXPECT_TRUE(enabled("cmdLeftfS"));
    EXPECT_TRUE(enabled("cmdRightfS"));
}

TEST_F(StatisticsWindowTest, AnEmptyArchiveShowsNoVehicle)
{
    clearVehicles(state.model);
    // An empty archive needs all three changes: no vehicles, an index of -1 and the flag that says
    // there is a vehicle turned off.
    state.model.Vozidlo = -1;
    state.model.Mame_auticko = false;
    open();
    EXPECT_EQ(text("stStatistics1fS"), QStringLiteral("No vehicle"));
    EXPECT_EQ(text("stPomerfS"), QStringLiteral("0/0"));
    for (int row : {0, 2, 21})
        EXPECT_EQ(cell("listStatistics", row), QStringLiteral("Inaccessible")) << row;
    EXPECT_EQ(cell("listStatistics2", 5), QStringLiteral("Inaccessible"));
    window->cmdRightfSClick();
    EXPECT_FALSE(enabled("cmdRightfS"));
    // With no vehicle to move to, the arrow greys out without a recomputation.
    EXPECT_EQ(recomputed, 0);
    window->imStromIconClick();
    EXPECT_EQ(child<QTableView>("listP2Info")->model()->rowCount(), 0);
    window->imTextSaveClick();
    // An empty extract is not offered for saving, so no dialog appears.
    EXPECT_TRUE(dialogs.setups.isEmpty());
}

TEST_F(StatisticsWindowTest, TheExtractPanelShowsTheVehicleAndSavesItsReport)
{
    state.model.Source_FilePath = dir.path(QStringLiteral("auto.vks"));
    open();
    window->cmdRightfSClick();
    window->imStromIconClick();
    EXPECT_EQ(window->view(), TformStatistics::View::Extracts);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Vendrako - Statistics - Extracts"));
    EXPECT_FALSE(child<QTableView>("listStatistics")->isVisible());
    // The panel opens on the vehicle that was current in the window, here Bus at index 1.
    EXPECT_EQ(window->LastTreeIndex, 1);
    EXPECT_EQ(cell("listP2Info", 1, 0), QStringLiteral("Bus"));

    dialogs.paths = {dir.path(QStringLiteral("bus"))};
    window->imTextSaveClick();
    ASSERT_EQ(dialogs.setups.size(), 1);
    EXPECT_EQ(dialogs.setups[0].title, QStringLiteral("Vendrako - Save report as text"));
    EXPECT_EQ(dialogs.setups[0].folder, QFileInfo(state.model.Source_FilePath).absolutePath());
    EXPECT_EQ(dialogs.setups[0].fileName, QStringLiteral("S Bus [BA-1]"));
    EXPECT_EQ(dialogs.setups[0].filter, ReportWriters::TextFilter);
    const QByteArray saved = dir.read(QStringLiteral("bus.txt"));
    // The expected bytes are built from the lines the window holds, so this checks that the right
    // lines and the right heading reach the writer, not the layout of the file itself.
    EXPECT_EQ(saved, ReportWriters::fileBytes(ReportWriters::text(
                         window->StatisticReport, QStringLiteral("Archive name: Moje"))));

    // An existing file is replaced only after Yes; No shows the dialog again.
    dialogs.paths = {dir.path(QStringLiteral("bus.txt")), dir.path(QStringLiteral("other"))};
    // bus.txt exists from the save above. The answer No sends the window back to the dialog, which
    // then takes the second path.
    prompter.answers = {Prompter::Answer::No};
    window->imTextSaveClick();
    EXPECT_TRUE(prompter.last().startsWith(QStringLiteral("Filename already exists!")));
    EXPECT_TRUE(QFile::exists(dir.path(QStringLiteral("other.txt"))));

    dialogs.paths = {dir.path(QStringLiteral("none/bus"))};
    window->imHTMLSaveClick();
    EXPECT_EQ(dialogs.setups.last().title, QStringLiteral("Vendrako - Save report as HTML"));
    // The message names the file with the extension the window added, not the path as it was
    // chosen.
    EXPECT_EQ(prompter.last(), QStringLiteral("Statistical extract cannot be saved!\r\nFile "
                                              "\"bus.html\" is probably used by another program."));

    // OK on the panel only goes back to the figures and does not close the window.
    window->cmdOKpSfSClick();
    EXPECT_EQ(window->view(), TformStatistics::View::Statistics);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Vendrako - Statistics"));

    // Closing with the panel open puts everything back.
    window->imStromIconClick();
    window->done(QDialog::Accepted);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Vendrako - Statistics"));
    EXPECT_EQ(window->view(), TformStatistics::View::Statistics);
    // The report is dropped on closing, so the next show cannot display or save an old extract.
    EXPECT_TRUE(window->StatisticReport.isEmpty());
}

TEST_F(StatisticsWindowTest, TheGraphPanelOpensOverTheWindowAndEveryWayOutStopsIt)
{
    // The fixture has set English texts, so the language is changed in the settings as well as in
    // the captions before the window is shown. The titles below are then expected in Slovak.
    state.settings.Jazyk = Jazyk_slovensky;
    applyWindowTexts(window.get(), languageTable(Jazyk_slovensky));
    open();
    CostGraphPanel *graph = window->costGraph();
    window->imGrafClick();
    EXPECT_EQ(window->view(), TformStatistics::View::Graph);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Vendrako - Štatistika - Graf"));
    EXPECT_FALSE(child<QTableView>("listStatistics")->isVisible());
    EXPECT_EQ(graph->chart()->scene().title, QStringLiteral("Porovnanie vozidiel v nákladoch [%]"));
    // The timer drives the drawing of the graph. It must not go on ticking behind a hidden panel,
    // hence the check after each way out.
    EXPECT_TRUE(graph->timer()->isActive());

    window->cmdOKpGfSClick();
    EXPECT_EQ(window->view(), TformStatistics::View::Statistics);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Vendrako - Štatistika"));
    EXPECT_FALSE(graph->timer()->isActive());

    // Closing the window while the pie turns.
    window->imGrafClick();
    // The timer's handler is called directly, so the animation moves on by six steps without
    // waiting for real time.
    for (int i = 0; i < 6; ++i)
        graph->tmrGrafTimer();
    graph->imAnimate_PfSClick();
    window->done(QDialog::Accepted);
    EXPECT_FALSE(graph->timer()->isActive());
    // Closing has to end the rotation and drop the costs, and not only stop the timer, so that the
    // next opening starts from nothing.
    EXPECT_FALSE(graph->GraphRotating);
    EXPECT_TRUE(graph->VehicleCosts.isEmpty());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Vendrako - Štatistika"));
    EXPECT_EQ(window->view(), TformStatistics::View::Statistics);
}

TEST_F(StatisticsWindowTest, EveryPictureOfBothWindowsIsDrawn)
{
    underEveryIconTheme([this] {
        // A window takes its pictures as it is built.
        TformCarComments comments(state);
        // Inside this function `comments` means the local window just built for the current theme
        // and not the member of the fixture.
        TformCarReport report(state, prompter, dialogs, comments);
        TformTimeStatistics interval(state, prompter, clock);
        TformStatistics statistics(state, prompter, dialogs, clock, interval, report, [] {});
        TformHeuristics heuristics(state, prompter, dialogs, clock, [] {});
        // The interval window is needed only to build the statistics window, and its buttons are
        // not looked at here.
        for (QWidget *w : {static_cast<QWidget *>(&statistics), static_cast<QWidget *>(&heuristics),
                           static_cast<QWidget *>(&report)})
            for (QToolButton *image : w->findChildren<QToolButton *>())
                EXPECT_TRUE(drawsSomething(image->icon().pixmap(image->iconSize())))
                    << image->objectName().toStdString();
    });
}

// Every picture of the statistics windows at its size, on a scaled screen too (the test runs
// again at scales 2 and 1.5).
TEST_F(StatisticsWindowTest, ShowEveryPictureAtItsSize)
{
    // The fixture has no heuristics window, so one is built for this test with a sorting callback
    // that does nothing.
    TformHeuristics heuristics(state, prompter, dialogs, clock, [] {});
    int shown = 0;
    for (QWidget *w : {static_cast<QWidget *>(window.get()), static_cast<QWidget *>(&heuristics),
                       static_cast<QWidget *>(carReport.get())})
        for (QToolButton *image : w->findChildren<QToolButton *>()) {
            expectPictureShownAt(image, QSize(24, 24));
            ++shown;
        }
    // Without the count, a window whose buttons were not found would pass unnoticed. A button
    // added to one of these windows has to be added to the number.
    EXPECT_EQ(shown, 20);
}

TEST_F(StatisticsWindowTest, TheAllButtonBuildsTheCompleteExtractOrTheSummary)
{
    open();
    window->imStromIconClick();
    // A copy of the first vehicle's extract, to compare with after the cancelled question.
    const QList<ReportList> auto0 = window->StatisticReport;

    // Cancel leaves everything as it was.
    window->cmdAllpSfSClick();
    // No answer is queued, and the window treats the question as cancelled.
    EXPECT_EQ(prompter.last(), state.messages["Msg_CompleteExtractAsk"]);
    EXPECT_EQ(window->StatisticReport, auto0);
    EXPECT_EQ(window->LastTreeIndex, 0);
    EXPECT_FALSE(window->CompleteExtract);

    // No after a vehicle's extract: the summary, even though No was the last answer too.
    prompter.answers = {Prompter::Answer::No};
    window->cmdAllpSfSClick();
    EXPECT_EQ(window->StatisticReport, allVehicles(false));
    EXPECT_EQ(cell("listP2Info", 0, 0), QStringLiteral("SUMMARY STATISTICS"));
    // The index -1 stands for the extract of all vehicles. CompleteExtract then tells the complete
    // one from the summary.
    EXPECT_EQ(window->LastTreeIndex, -1);
    EXPECT_FALSE(window->CompleteExtract);

    // The same answer with the summary shown builds nothing.
    state.model.Naklady[1].append(all_naklady{QStringLiteral("Olej"), QDate(2024, 2, 2), 10});
    // The cost just added to Bus changes what a fresh summary would contain.
    prompter.answers = {Prompter::Answer::No};
    window->cmdAllpSfSClick();
    // The inequality is the proof: the shown summary still lacks the new cost, so it was not built
    // again.
    EXPECT_NE(window->StatisticReport, allVehicles(false));

    prompter.answers = {Prompter::Answer::Yes};
    window->cmdAllpSfSClick();
    // The other kind of extract is always built, and this time the new cost is in it.
    EXPECT_EQ(window->StatisticReport, allVehicles(true));
    EXPECT_EQ(cell("listP2Info", 0, 0), QStringLiteral("COMPLETE EXTRACT"));
    EXPECT_TRUE(window->CompleteExtract);

    // Cancel over the complete extract keeps it, and keeps it the complete one.
    prompter.shown.clear();
    window->cmdAllpSfSClick();
    // The list was cleared first, so it holds just the one question of this click.
    EXPECT_EQ(prompter.texts(), QStringList{state.messages["Msg_CompleteExtractAsk"]});
    EXPECT_EQ(window->StatisticReport, allVehicles(true));
    EXPECT_EQ(window->LastTreeIndex, -1);
    EXPECT_TRUE(window->CompleteExtract);

    // Neither the short report nor a name of a vehicle belongs to the extract of all vehicles.
    window->imCarReportfSClick();
    // No script was queued for the short report, so nothing would close it if the click above had
    // opened it.
    dialogs.paths = {dir.path(QStringLiteral("all"))};
    window->imHTMLSaveClick();
    // With all vehicles shown the suggested name has the date of the clock where a vehicle's name
    // and plate would be.
    EXPECT_EQ(dialogs.setups.last().fileName, QStringLiteral("S Archive (24-05-20)"));

    // Any vehicle chosen afterwards gets its extract; the same vehicle again builds nothing.
    child<QComboBox>("comboTreefS")->setCurrentIndex(1);
    // The handler is called by hand with the index, after the combo box has been set to match it.
    window->comboTreefSChange(1);
    EXPECT_EQ(window->LastTreeIndex, 1);
    EXPECT_EQ(cell("listP2Info", 0, 0), QStringLiteral("DETAILED STATISTICS"));
    EXPECT_EQ(cell("listP2Info", 1, 0), QStringLiteral("Bus"));
    const qsizetype rows = window->StatisticReport.size();
    state.model.Naklady[1].clear();
    window->comboTreefSChange(1);
    // The cost was removed from the model, so a rebuilt extract would no longer list it. The same
    // number of rows shows that the old one stayed.
    EXPECT_EQ(window->StatisticReport.size(), rows);

    // Its short report opens from the panel.
    QString reported;
    // The short report is modal as well, so its script is queued before the click. It notes the
    // vehicle named in the window and then closes it.
    script.then("formCarReport", [&reported](QWidget *w) {
        reported = w->findChild<QLabel *>(QStringLiteral("stCarfCR"))->text();
        static_cast<QDialog *>(w)->accept();
    });
    window->imCarReportfSClick();
    EXPECT_EQ(reported, QStringLiteral("Bus [BA-1]"));
}

TEST_F(StatisticsWindowTest, TheExtractOfAllVehiclesNeedsTwoVehicles)
{
    removeVehicle(state.model, 1);
    open();
    window->imStromIconClick();
    const QList<ReportList> shown = window->StatisticReport;
    // The Yes is queued in case the question is asked, but with a single vehicle it must not be.
    prompter.answers = {Prompter::Answer::Yes};
    window->cmdAllpSfSClick();
    EXPECT_EQ(prompter.last(), state.messages["Msg_NeedTwoVehicles"]);
    // One message in all: the refusal came without the question before it.
    EXPECT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(window->StatisticReport, shown);
}

TEST_F(StatisticsWindowTest, TheIntervalLimitsTheShownExtractOfAllVehicles)
{
    open();
    window->imStromIconClick();
    prompter.answers = {Prompter::Answer::No};
    window->cmdAllpSfSClick();
    // Empty titles mean that no interval is in force.
    EXPECT_EQ(extractColumns(), QStringList({QString(), QString()}));

    // Off: the pickers start at today.
    inTheInterval(QDate(2024, 1, 1), QDate(2024, 5, 20), false, [](TformTimeStatistics *time) {
        // The label is read before ON is pressed, so it shows the state from before this visit.
        EXPECT_EQ(time->findChild<QLabel *>(QStringLiteral("stInfofTS"))->text(),
                  QStringLiteral("D I S A B L E D"));
        time->cmdONfTSClick();
        // ON closes the window only when it accepts the two days.
        EXPECT_FALSE(time->isVisible());
    });
    // Rebuilt at once, without the question, and still the summary.
    EXPECT_EQ(prompter.shown.size(), 1);
    EXPECT_TRUE(state.interval.TimeStatistics);
    EXPECT_EQ(window->StatisticReport, allVehicles(false));
    // From January on Auto cost 35 + 30 = 65 and Bus 30, so the share of Auto expected below is 65
    // / 95 = 68,42 %.
    EXPECT_EQ(cell("listP2Info", 1), QStringLiteral("(01.01.2024 - 20.05.2024)"));
    // The fuelling of 2023 is left out.
    EXPECT_EQ(cell("listP2Info", 3), QStringLiteral("65,00 €. - 68,42%."));
    EXPECT_EQ(extractColumns(), QStringList({QStringLiteral("( T )"), QStringLiteral("( T )")}));
    // Without a path the dialog counts as cancelled and nothing is written, but the suggested name
    // is still recorded. It begins with T here, where an extract without an interval has S.
    dialogs.paths.clear();
    window->imTextSaveClick();
    EXPECT_TRUE(dialogs.setups.last().fileName.startsWith(QStringLiteral("T Summary (")));

    // The same days again build nothing, but the keep box is taken over.
    state.model.TabArray[1].clear();
    inTheInterval(QDate(2024, 1, 1), QDate(2024, 5, 20), true, [](TformTimeStatistics *time) {
        EXPECT_EQ(time->findChild<QLabel *>(QStringLiteral("stInfofTS"))->text(),
                  QStringLiteral("E N A B L E D"));
        time->cmdONfTSClick();
    });
    EXPECT_TRUE(state.interval.Keep_Time_Statistics);
    // The fuellings of Bus were removed just before, so a new summary would give Auto 100 %. The
    // old share shows that nothing was rebuilt.
    EXPECT_EQ(cell("listP2Info", 3), QStringLiteral("65,00 €. - 68,42%."));

    // A first day after today is refused and the window stays.
    inTheInterval(QDate(2024, 5, 21), QDate(2024, 5, 20), true, [this](TformTimeStatistics *time) {
        // The first day, 21 May, lies after the last day, 20 May. The window reports it, stays
        // open and puts the cursor back into the first field.
        time->cmdONfTSClick();
        EXPECT_EQ(prompter.last(), state.messages["Msg_InsertDatesCorrectly"]);
        EXPECT_TRUE(time->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), time->fromField());
    });
    // The refused days must not touch the interval that is already in force.
    EXPECT_EQ(state.interval.Time_Statistics_From.date(), QDate(2024, 1, 1));

    // Kept: leaving the panel keeps the interval on.
    window->cmdOKpSfSClick();
    window->imStromIconClick();
    EXPECT_EQ(extractColumns(), QStringList({QStringLiteral("( T )"), QStringLiteral("( T )")}));
    // The panel opens on a vehicle again, and there the name takes row 1, so the interval moves
    // from row 1 to row 2.
    EXPECT_EQ(cell("listP2Info", 2), QStringLiteral("(01.01.2024 - 20.05.2024)"));
    EXPECT_EQ(spokenExtractColumns(),
              QStringList({QStringLiteral("Item"), QStringLiteral("Value")}));

    // OFF rebuilds the vehicle's extract without it and clears the keep state.
    inTheInterval({}, {}, true, [](TformTimeStatistics *time) { time->cmdOFFfTSClick(); });
    EXPECT_FALSE(state.interval.TimeStatistics);
    // The box was ticked when OFF was pressed, and the keep state is cleared all the same.
    EXPECT_FALSE(state.interval.Keep_Time_Statistics);
    // Where the interval stood there is now the year 2023, whose fuelling counts again.
    EXPECT_EQ(cell("listP2Info", 2, 0), QStringLiteral(" Year: 2023"));
    EXPECT_EQ(extractColumns(), QStringList({QString(), QString()}));
    EXPECT_EQ(spokenExtractColumns(),
              QStringList({QStringLiteral("Item"), QStringLiteral("Value")}));
    // OFF again only keeps the window open.
    inTheInterval({}, {}, false, [](TformTimeStatistics *time) {
        EXPECT_FALSE(time->keepBox()->isChecked());
        // With no interval to end, OFF does not close the window, so the helper has to.
        time->cmdOFFfTSClick();
        EXPECT_TRUE(time->isVisible());
    });

    // Without the keep box the interval ends with the window.
    inTheInterval(QDate(2024, 2, 1), QDate(2024, 2, 1), false,
                  [](TformTimeStatistics *time) { time->cmdONfTSClick(); });
    // The first and the last day may be the same, which makes an interval of one day.
    EXPECT_TRUE(state.interval.TimeStatistics);
    window->done(QDialog::Accepted);
    // The box was not ticked this time, so the interval must not outlast the statistics window.
    EXPECT_FALSE(state.interval.TimeStatistics);
}
