/*
 * Drives the program's table lists as a user does, with keys, header sorts, vehicle switches and
 * window reopening, and checks which row is focused, current and selected. The tests on the whole
 * program start from a fixture that stores an archive of two vehicles as the last one and then
 * builds the main window; the derived fixture swaps in an archive with look-alike entries.
 * Selection is read from the views, and the effect of Delete from the archive in the shared state.
 * The tests on a bare QTableView compare pictures of its viewport to find the focus mark.
 */
#include "platform/widgets/RowList.h"

#include "archive/ArchiveModel.h"
#include "archive/DataFormats.h"
#include "dialogs/windows/uOtherChanges.h"
#include "mainwindow/windows/ProgramInfoPanel.h"
#include "mainwindow/windows/uMain.h"
#include "support/LastArchive.h"
#include "support/TestProgram.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

// Fixture for the tests that run the whole program. Row positions, the vehicle index and the
// archive's array indexes must stay in step: vehicle 0 is Fabia and vehicle 1 is Mini throughout.
class RowListTest : public ::testing::Test, protected TestProgram {
protected:
    // The archive has to be stored before build(), as the program starts from it. archive() is
    // virtual and is called here rather than in a constructor, so a derived fixture's override is
    // the one that runs. If storing fails, the assertion ends SetUp and googletest skips the test
    // body.
    void SetUp() override
    {
        ArchiveModel opened = archive();
        opened.Vozidlo = 0;
        ASSERT_TRUE(prepareLastArchive(dir, state, opened));
        build();
        main->FormShow();
    }

    // Gives each vehicle two entries in each of the four lists. The switch test selects row 1 and
    // asserts a size of 2, so fewer entries would stop it before its real checks.
    virtual ArchiveModel archive() const
    {
        // Every list holds rows, so that Tab kept inside would have somewhere to go.
        ArchiveModel archive = twoVehicles();
        const QDate day(2024, 2, 1);
        // Fuellings go in newest first, here 11 February and then 1 February 2024. The sort test
        // relies on this order when it counts the clicks that move row 0.
        archive.TabArray[0] = {FuelRecord{day.addDays(10), 30500, 40, 60, 1.5},
                               FuelRecord{day, 30000, 40, 60, 1.5}};
        archive.Naklady[0] = {{QStringLiteral("Wash"), day, 8},
                              {QStringLiteral("Tyres"), day.addDays(1), 120}};
        archive.OilArray[0] = {OilChange{day, 29000, 10000, 1},
                               OilChange{day.addDays(-200), 20000, 10000, 1}};
        archive.ChangesArray[0] = {OtherChanges{day, QStringLiteral("Belt"), 29000, 60000, 4},
                                   OtherChanges{day, QStringLiteral("Brakes"), 29000, 1000, 0}};
        archive.TabArray[1] = {FuelRecord{day.addDays(20), 8000, 30, 45, 1.5},
                               FuelRecord{day.addDays(5), 7500, 30, 45, 1.5}};
        archive.Naklady[1] = {{QStringLiteral("B-Service"), day.addDays(3), 150},
                              {QStringLiteral("Parking"), day.addDays(2), 2}};
        archive.OilArray[1] = {OilChange{day, 7000, 10000, 1},
                               OilChange{day.addDays(-300), 1000, 10000, 1}};
        archive.ChangesArray[1] = {OtherChanges{day, QStringLiteral("Wipers"), 7000, 20000, 1},
                                   OtherChanges{day, QStringLiteral("Belt"), 1000, 60000, 4}};
        return archive;
    }

    // Makes the vehicles without entries of their own, so that each fixture fills the lists by
    // vehicle index afterwards. The order of the names fixes those indexes.
    static ArchiveModel twoVehicles()
    {
        ArchiveModel archive;
        archive.Mena = Curr_EUR_EU;
        archive.ArchiveName = QStringLiteral("Rodina");
        for (const char *name : {"Fabia", "Mini"}) {
            hlavne_udaje h;
            h.Name = QString::fromLatin1(name);
            h.Plate = QStringLiteral("BA-1");
            h.TankVolume = 50;
            h.LastUpdate = DataFormats::wallClock(QDate(2024, 3, 1), QTime(8, 0));
            archive.addVehicle(h);
        }
        return archive;
    }

    // Gives null when the main window has no child of that name, so callers assert the result
    // before they use it. A null name stands for the main window itself.
    QWidget *windowOf(const char *name) const
    {
        return name ? main->findChild<QWidget *>(QString::fromLatin1(name)) : main.get();
    }
    void switchTo(int vehicle)
    {
        // setCurrentIndex alone does not emit activated, which QComboBox sends when a user chooses
        // an item. The signal is therefore emitted by hand, after the index is set, so that the
        // switch runs as a user's choice would.
        auto *chooser = main->findChild<QComboBox *>(QStringLiteral("comboCars"));
        chooser->setCurrentIndex(vehicle);
        emit chooser->activated(vehicle);
    }
};

// Returns -1 when no row is selected and also when several are. selectedRows counts a row when its
// cells in all columns are selected, so a single selected cell in a wider list is no row here.
int selectedRow(const QTableView *list)
{
    const QModelIndexList s = list->selectionModel()->selectedRows();
    return s.size() == 1 ? s.first().row() : -1;
}

// Reads the display text of each column, which is what the user can tell entries apart by. Two
// entries that differ in a hidden decimal therefore give equal lists.
QStringList rowTexts(const QTableView *list, int row)
{
    QStringList texts;
    const QAbstractItemModel *m = list->model();
    for (int c = 0; c < m->columnCount(); ++c)
        texts << m->data(m->index(row, c)).toString();
    return texts;
}

} // namespace

// QTableView by default uses Tab to step to the next cell. With the focus on row 0 of a filled
// list such a step is possible, so a list that kept the key would still be the focus widget
// afterwards.
TEST_F(RowListTest, TabLeavesEveryListOfTheWindows)
{
    struct Case {
        const char *window; // nullptr: the main window
        const char *list;
        // Shows the list as its command does, once the window is shown.
        std::function<void(QWidget *)> open;
    };
    // One window holds two lists, and the second needs its command run before it is shown; the
    // main window's information list likewise. The open step runs after show(), and the visibility
    // assertion depends on it.
    const Case cases[] = {
        {"formCosts", "listCosts", {}},
        {"formOil", "listVymenaOlejafO", {}},
        {"formOtherChanges", "listOstatneVymenyfOCH", {}},
        {"formOtherChanges", "listZobrazitfOCH",
         [](QWidget *w) { static_cast<TformOtherChanges *>(w)->cmdZobrazitfOCHClick(); }},
        {"formInfCar", "listAutafIC", {}},
        {nullptr, "listTabulka", {}},
        {nullptr, "listPInfo", [this](QWidget *) { main->programInfo().picSumarumClick(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.list);
        QWidget *window =
            c.window ? main->findChild<QWidget *>(QString::fromLatin1(c.window)) : main.get();
        ASSERT_TRUE(window);
        auto *list = window->findChild<QTableView *>(QString::fromLatin1(c.list));
        ASSERT_TRUE(list);
        window->show();
        if (c.open)
            c.open(window);
        ASSERT_TRUE(list->isVisible());
        ASSERT_GT(list->model()->rowCount(), 0);
        list->setFocus();
        list->setCurrentIndex(list->model()->index(0, 0));
        // Asks the window for its focus widget rather than the list for hasFocus(), which would
        // also need the window to be the active one.
        ASSERT_EQ(window->focusWidget(), list);

        QTest::keyClick(list, Qt::Key_Tab);
        EXPECT_NE(window->focusWidget(), list);
        if (window != main.get())
            window->hide();
    }
}

// Walks each list with End, Home, Down and Up and checks after the steps that the selection
// follows the keyboard. A current row that is not selected would mislead the user, since the
// commands act on the selection.
TEST_F(RowListTest, TheRowTheKeyboardIsOnIsTheSelectedRow)
{
    struct Case {
        const char *window; // nullptr: the main window
        const char *list;
        std::function<void(QWidget *)> open;
    };
    const Case cases[] = {
        {"formCosts", "listCosts", {}},
        {"formOil", "listVymenaOlejafO", {}},
        {"formOtherChanges", "listOstatneVymenyfOCH", {}},
        {"formOtherChanges", "listZobrazitfOCH",
         [](QWidget *w) { static_cast<TformOtherChanges *>(w)->cmdZobrazitfOCHClick(); }},
        {"formInfCar", "listAutafIC", {}},
        {nullptr, "listTabulka", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.list);
        QWidget *window =
            c.window ? main->findChild<QWidget *>(QString::fromLatin1(c.window)) : main.get();
        ASSERT_TRUE(window);
        auto *list = window->findChild<QTableView *>(QString::fromLatin1(c.list));
        ASSERT_TRUE(list);
        window->show();
        window->activateWindow();
        if (c.open)
            c.open(window);
        const int rows = list->model()->rowCount();
        ASSERT_GT(rows, 0);
        auto selected = [list]() {
            const QModelIndexList s = list->selectionModel()->selectedRows();
            return s.size() == 1 ? s.first().row() : -1;
        };
        // An invalid current index has row -1, the same value selected() gives for no selection,
        // so the two can be compared directly even when nothing is picked.
        auto current = [list]() { return list->selectionModel()->currentIndex().row(); };

        list->clearSelection();
        // A Qt item view that takes the focus without a current item makes its first item current
        // but does not select it. Left at that, current() would be 0 and selected() -1.
        list->setFocus();
        // A list that takes the focus shows no row the commands would not act on.
        EXPECT_EQ(current(), selected());
        QTest::keyClick(list, Qt::Key_End);
        EXPECT_EQ(selected(), rows - 1);
        EXPECT_EQ(current(), rows - 1);
        QTest::keyClick(list, Qt::Key_Home);
        EXPECT_EQ(selected(), 0);
        QTest::keyClick(list, Qt::Key_Down);
        // In a list with a single row Down has nowhere to go, so the expected row is min(1, 0) =
        // 0; with two or more rows it is 1.
        EXPECT_EQ(selected(), std::min(1, rows - 1));
        EXPECT_EQ(current(), selected());
        QTest::keyClick(list, Qt::Key_Up);
        EXPECT_EQ(selected(), 0);
        // A row given up leaves no row current either, so the keyboard starts from the top.
        list->clearSelection();
        // Qt's clearSelection leaves the current index alone, so this holds only if the list drops
        // it as well. Otherwise the Down that follows would move on from row 0 to row 1 instead of
        // picking row 0.
        EXPECT_EQ(current(), -1);
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(selected(), 0);
        if (window != main.get())
            window->hide();
    }
}

// Picks row 1 for Fabia, switches to Mini and back, and expects no selection after either switch.
// A selection kept by row number would land on an entry of the other vehicle, and Delete would
// then remove it.
TEST_F(RowListTest, AListOfAnotherVehicleSelectsNoRowTheUserDidNotPick)
{
    struct Case {
        const char *window; // nullptr: the main window, which stays open over the switch
        const char *list;
        std::function<int()> entries; // the current vehicle's entries in the archive
    };
    // A reference to the program's own model, so the counters below read the entries as they are
    // when called, for whichever vehicle is current then.
    ArchiveModel &m = state.model;
    const Case cases[] = {
        {"formCosts", "listCosts", [&m] { return int(m.Naklady[m.Vozidlo].size()); }},
        {"formOil", "listVymenaOlejafO", [&m] { return int(m.OilArray[m.Vozidlo].size()); }},
        {"formOtherChanges", "listOstatneVymenyfOCH",
         [&m] { return int(m.ChangesArray[m.Vozidlo].size()); }},
        {nullptr, "listTabulka", [&m] { return int(m.TabArray[m.Vozidlo].size()); }},
    };
    // Deleting then asks no question, so a row wrongly left selected would be gone at once and
    // show up in the counts.
    state.settings.DeletingFree = true;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.list);
        QWidget *window = windowOf(c.window);
        ASSERT_TRUE(window);
        auto *list = window->findChild<QTableView *>(QString::fromLatin1(c.list));
        ASSERT_TRUE(list);
        window->show();
        list->selectRow(1);
        ASSERT_EQ(selectedRow(list), 1);
        if (window != main.get())
            window->hide();

        // The switch happens while a separate window is hidden, so its list must be right when it
        // is next shown. The main window stays open and has to drop the selection in place.
        switchTo(1);
        window->show();
        EXPECT_EQ(selectedRow(list), -1);
        // A Delete that asks nothing has nothing to delete.
        const int before = c.entries();
        ASSERT_EQ(before, 2);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Delete);
        // The main window has a Delete command in its menu as well as the key, and neither may act
        // without a selection.
        if (window == main.get())
            main->action(Command::mDelete)->trigger();
        EXPECT_EQ(c.entries(), before);
        EXPECT_EQ(list->model()->rowCount(), before);

        if (window != main.get())
            window->hide();
        switchTo(0);
        // The pick made for Fabia before the first switch does not come back either.
        EXPECT_EQ(selectedRow(list), -1);
    }
}

// Follows one entry by its texts while its row number changes. Checking the row number alone could
// not tell whether the selection moved with the entry.
TEST_F(RowListTest, ASortAndAShowAgainKeepTheEntryThatWasSelected)
{
    struct Case {
        const char *window; // nullptr: the main window
        const char *list;
        int column; // a column whose sort moves the entry of row 0
        int clicks; // a column's first sort is descending
    };
    // Wash costs 8 and Tyres 120, so one descending sort by price moves Wash from row 0 to row 1.
    // The fuellings already stand newest first, so the descending sort leaves row 0 in place and a
    // second, ascending one is needed to move it.
    const Case cases[] = {
        {"formCosts", "listCosts", 2, 1},
        {nullptr, "listTabulka", 1, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.list);
        QWidget *window = windowOf(c.window);
        ASSERT_TRUE(window);
        auto *list = window->findChild<QTableView *>(QString::fromLatin1(c.list));
        ASSERT_TRUE(list);
        window->show();
        list->selectRow(0);
        const QStringList entry = rowTexts(list, 0);

        for (int click = 0; click < c.clicks; ++click)
            emit list->horizontalHeader()->sectionClicked(c.column);
        // Confirms that the sort really moved the entry; if row 0 still held it, the checks below
        // would pass without showing anything.
        ASSERT_NE(rowTexts(list, 0), entry);
        ASSERT_GE(selectedRow(list), 0);
        EXPECT_EQ(rowTexts(list, selectedRow(list)), entry);

        // Hiding and showing again is tried on the separate windows; the main window stays open.
        if (window != main.get()) {
            window->hide();
            window->show();
            ASSERT_GE(selectedRow(list), 0);
            EXPECT_EQ(rowTexts(list, selectedRow(list)), entry);
            window->hide();
        }
    }
}

// A list that has the focus and no current row (an empty one, or one just filled with another
// vehicle's entries, where nothing is picked) shows it round the whole list, so that the user
// knows the keys act there; once a row is current, its own mark shows the focus.
TEST(RowList, AListWithoutACurrentRowShowsTheFocus)
{
    // Both ways of having no current row are tried: a list with no rows, and one with three rows
    // of which none is picked.
    for (const int count : {0, 3}) {
        QWidget window;
        auto *list = new QTableView(&window);
        auto *rows = new QStandardItemModel(0, 2, list);
        for (int row = 0; row < count; ++row)
            rows->appendRow({new QStandardItem(QString::number(row)), new QStandardItem()});
        list->setModel(rows);
        // setModel gives a view a new selection model, so the list is set up after its model is in
        // place.
        makeRowList(list);
        auto *other = new QLineEdit(&window);
        list->setGeometry(0, 0, 200, 120);
        other->setGeometry(0, 130, 200, 20);
        window.show();
        window.activateWindow();
        // A widget has the focus only while its window is active, so the hasFocus() assertions
        // below need this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

        // The line edit takes the focus first, which gives a picture of the list without the mark
        // to compare the later ones with.
        other->setFocus();
        const QImage without = list->viewport()->grab().toImage();
        list->setFocus();
        ASSERT_TRUE(list->hasFocus()) << count;
        // Taking the focus must not make a row current, or the difference between the pictures
        // could come from that row's own mark.
        ASSERT_FALSE(list->currentIndex().isValid()) << count;
        const QImage with = list->viewport()->grab().toImage();
        EXPECT_NE(with, without) << count;
        // The mark goes with the focus.
        other->setFocus();
        EXPECT_EQ(list->viewport()->grab().toImage(), without) << count;
        if (count == 0)
            continue;
        // A current row marks the focus itself: the mark round the list goes.
        list->setFocus();
        list->setCurrentIndex(rows->index(1, 0));
        ASSERT_TRUE(list->currentIndex().isValid());
        const QImage onARow = list->viewport()->grab().toImage();
        // Compares only the 8 by 8 corner at the bottom left, where a mark round the list would
        // pass. The whole pictures differ in any case, because row 1 is now drawn as current.
        EXPECT_EQ(onARow.copy(0, onARow.height() - 8, 8, 8),
                  without.copy(0, without.height() - 8, 8, 8))
            << "the mark round the list stays with a current row";
    }
}

namespace {

// Fabia and Mini have one entry alike in every list: the Vignette of 2 January, an oil change
// and a belt of that day, and the oldest of their 41 fuellings, which stands at the bottom of
// the table. Fabia also has a twin of each, told apart only by a decimal the list does not show.
class RowListPickTest : public RowListTest {
protected:
    // The entries below are built from this date when the program starts, so it must stay declared
    // before them.
    static inline const QDate day{2024, 1, 2};
    static inline const all_naklady vignette{QStringLiteral("Vignette"), day, 50};
    static inline const OilChange oil{day, 30000, 10000, 1};
    static inline const OtherChanges belt{day, QStringLiteral("Belt"), 30000, 60000, 4};
    static inline const FuelRecord oldest{day, 30000, 40, 60, 1.5};
    // Counts a vehicle's whole fuelling list, with the oldest included, so that entry stands at
    // row fuellings - 1 = 40.
    static constexpr int fuellings = 41;

    // Positions matter here. In Fabia's costs, oil changes and other changes, row 1 is the twin
    // and row 2 the entry Mini has too, also at row 2. The tests name these rows by number, so
    // entries cannot be added in front or reordered without changing their cases.
    ArchiveModel archive() const override
    {
        ArchiveModel archive = twoVehicles();
        const QDate later = day.addDays(100);
        // 50.004 and 50 read the same in the list but are different prices, so the archive can
        // tell which of the two was deleted.
        archive.Naklady[0] = {{QStringLiteral("Wash"), day.addDays(3), 8},
                              {vignette.Description, day, 50.004},
                              vignette};
        archive.Naklady[1] = {{QStringLiteral("Service"), later, 150},
                              {QStringLiteral("Oil"), day.addDays(40), 40},
                              vignette};
        archive.OilArray[0] = {OilChange{later, 40000, 10000, 1},
                               OilChange{day, 30000, 10000, 1.04}, oil};
        archive.OilArray[1] = {OilChange{later, 50000, 10000, 1},
                               OilChange{day.addDays(40), 40000, 10000, 1}, oil};
        archive.ChangesArray[0] = {OtherChanges{later, QStringLiteral("Brakes"), 40000, 1000, 2},
                                   OtherChanges{day, belt.Subject, 30000, 60000, 4.04}, belt};
        archive.ChangesArray[1] = {
            OtherChanges{later, QStringLiteral("Wipers"), 50000, 2000, 1},
            OtherChanges{day.addDays(40), QStringLiteral("Tyres"), 40000, 40000, 4}, belt};
        // Fabia's newest fuelling and its twin, the dearer by a hair, the one after it.
        archive.TabArray[0] = {FuelRecord{day.addDays(300), 60000, 40, 70, 70.0 / 40},
                               FuelRecord{day.addDays(300), 60000, 40, 70.004, 70.004 / 40}};
        for (int v = 0; v < 2; ++v) {
            // The start of k is worked out once, before anything is appended. Fabia already has 2
            // fuellings, so k runs from 38 to 1 and 2 + 38 + 1 makes 41; Mini starts at k = 40,
            // and 40 + 1 makes 41. Counting down keeps the newest first: k = 38 is 266 days after
            // the oldest, still before Fabia's pair at 300 days.
            for (int k = int(fuellings - 1 - archive.TabArray[v].size()); k > 0; --k)
                archive.TabArray[v].append(FuelRecord{day.addDays(7 * k), 30000 + (500 - v) * k,
                                                      40.0 - v, 60, 60 / (40.0 - v)});
            archive.TabArray[v].append(oldest);
        }
        return archive;
    }

    // A list together with the window that shows it, looked up once for each case. The window name
    // is kept because null in it marks the main window for close() and pressDelete().
    struct List {
        const char *window; // nullptr: the main window, which stays open
        const char *name;
        QTableView *view;
        QWidget *shows;
    };
    // A missing window and a missing list both end in a null view, so a test needs to assert the
    // view alone.
    List list(const char *window, const char *name) const
    {
        QWidget *w = windowOf(window);
        return {window, name, w ? w->findChild<QTableView *>(QString::fromLatin1(name)) : nullptr,
                w};
    }
    void close(const List &l) const
    {
        if (l.window)
            l.shows->hide();
    }
    // Delete as the user gives it: the list's key, and in the main window also its menu's
    // command when `again`.
    void pressDelete(const List &l, bool again) const
    {
        l.view->setFocus();
        // In the main window the key is pressed only when again is true, and the menu command
        // follows in either case. With again false exactly one Delete is given, which matters when
        // an entry is picked: a second could take another one.
        if (l.window || again)
            QTest::keyClick(l.view, Qt::Key_Delete);
        if (!l.window)
            main->action(Command::mDelete)->trigger();
    }
};

} // namespace

// Fabia's picked entry equals one of Mini's and stands at the same row, so neither its value nor
// its position tells the two apart. A selection restored by either would choose Mini's vignette at
// row 2 after the switch, and Delete would remove it.
TEST_F(RowListPickTest, APickInOneVehiclesListIsNoPickInAnothers)
{
    struct Case {
        const char *window;
        const char *list;
        int picked; // Fabia's entry alike Mini's
        std::function<int()> minis;
    };
    ArchiveModel &m = state.model;
    const Case cases[] = {
        {"formCosts", "listCosts", 2, [&m] { return int(m.Naklady[1].count(vignette)); }},
        {"formOil", "listVymenaOlejafO", 2, [&m] { return int(m.OilArray[1].count(oil)); }},
        {"formOtherChanges", "listOstatneVymenyfOCH", 2,
         [&m] { return int(m.ChangesArray[1].count(belt)); }},
        {nullptr, "listTabulka", fuellings - 1, [&m] { return int(m.TabArray[1].count(oldest)); }},
    };
    // Takes the sizes of Mini's four lists together, so that a deletion from a list other than the
    // one on show is noticed too.
    const auto sizes = [&m] {
        return std::array{m.Naklady[1].size(), m.OilArray[1].size(), m.ChangesArray[1].size(),
                          m.TabArray[1].size()};
    };
    const auto minisAtStart = sizes();
    // With free deletion a wrong pick would lose an entry; without it, the wrong pick would first
    // raise a question. Both signs are looked for in both settings.
    for (const bool deletingFree : {true, false}) {
        state.settings.DeletingFree = deletingFree;
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << c.list << (deletingFree ? " free" : " asked"));
            const List l = list(c.window, c.list);
            ASSERT_TRUE(l.view);
            l.shows->show();
            l.view->selectRow(c.picked);
            ASSERT_EQ(selectedRow(l.view), c.picked);
            close(l);

            switchTo(1);
            l.shows->show();
            EXPECT_EQ(selectedRow(l.view), -1);
            // A question would be answered Yes: there must be none to ask.
            prompter.answers = {Prompter::Answer::Yes, Prompter::Answer::Yes};
            // The prompter's record grows over the whole test, so the count before the Delete is
            // what the later one is compared with.
            const qsizetype asked = prompter.shown.size();
            pressDelete(l, true);
            EXPECT_EQ(prompter.shown.size(), asked);
            // The equal entry must still be there exactly once; the sizes alone would not show one
            // entry being exchanged for another.
            EXPECT_EQ(c.minis(), 1);
            EXPECT_EQ(sizes(), minisAtStart);
            // Unused answers are dropped so that they cannot reply to a question in a later case.
            prompter.answers.clear();
            close(l);
            switchTo(0);
        }
    }
}

// Picks one of two entries that look alike and checks that this very one stays selected through a
// sort, a refill and a reopening. The texts cannot prove which twin is selected, so the row number
// is checked at each step, and at the end Delete shows in the archive which one it was.
TEST_F(RowListPickTest, ASortARefillAndAShowAgainKeepTheEntryItself)
{
    struct Case {
        const char *window;
        const char *list;
        int picked;     // the second of Fabia's twins
        int sortColumn; // a sort that moves it away from the first; -1: none
        int clicks;
        std::array<int, 3> rows; // where it stands sorted, filled again and shown again
        std::function<QVariant()> leftAfterDelete; // what stands of the twins
    };
    ArchiveModel &m = state.model;
    // Collects one field of each entry in archive order, so that lists of different types can be
    // compared in the same way.
    auto values = [](const auto &list, auto value) {
        QVariantList v;
        for (const auto &e : list)
            v << value(e);
        return v;
    };
    // Costs sorted by falling price stand 50.004, 50, 8, so the picked 50 goes from row 2 to row
    // 1, and a refill puts it back at row 2. The dearer fuelling, 70.004, goes from row 1 to the
    // last row when the second click sorts upwards, then back to row 1. Where the sort column is
    // -1 the first row number is not used.
    const Case cases[] = {
        {"formCosts",
         "listCosts",
         2,
         2,
         1,
         {1, 2, 2},
         [&] { return values(m.Naklady[0], [](const all_naklady &c) { return c.Price; }); }},
        {"formOil",
         "listVymenaOlejafO",
         2,
         -1,
         0,
         {2, 2, 2},
         [&] { return values(m.OilArray[0], [](const OilChange &o) { return o.LifeYears; }); }},
        {"formOtherChanges",
         "listOstatneVymenyfOCH",
         2,
         -1,
         0,
         {2, 2, 2},
         [&] {
             return values(m.ChangesArray[0], [](const OtherChanges &o) { return o.LifeYears; });
         }},
        {nullptr,
         "listTabulka",
         1,
         3,
         2,
         {fuellings - 1, 1, 1},
         [&] {
             return values(m.TabArray[0].mid(0, 2), [](const FuelRecord &f) { return f.Price; });
         }},
    };
    // Each list lacks exactly the picked twin: 50 is gone and 50.004 stays, 1.04 and 4.04 stay,
    // and 70 stays while 70.004 is gone. For the fuellings the first two are read, so the 60 is
    // the next entry moved up.
    const QVariantList costsLeft{8.0, 50.004}, oilLeft{1.0, 1.04}, beltsLeft{2.0, 4.04},
        fuellingsLeft{70.0, 60.0};
    // Matched to the cases by index, so the order here must follow theirs.
    const QVariantList *left[] = {&costsLeft, &oilLeft, &beltsLeft, &fuellingsLeft};
    state.settings.DeletingFree = true;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.list);
        const List l = list(c.window, c.list);
        ASSERT_TRUE(l.view);
        l.shows->show();
        l.view->selectRow(c.picked);
        const QStringList twin = rowTexts(l.view, c.picked);
        // Makes sure the neighbour above really looks the same; otherwise the test would not be
        // about twins.
        ASSERT_EQ(rowTexts(l.view, c.picked - 1), twin);

        // The step is the index into the case's rows: 0 sorted, 1 filled again, 2 shown again. An
        // assertion that fails in here ends this check but not the test.
        auto stillPicked = [&](const char *after, int step) {
            SCOPED_TRACE(after);
            const int row = selectedRow(l.view);
            ASSERT_EQ(row, c.rows[std::size_t(step)]);
            EXPECT_EQ(rowTexts(l.view, row), twin);
            // The row the user sees picked is on screen.
            const QRect shown = l.view->visualRect(l.view->model()->index(row, 0));
            EXPECT_TRUE(l.view->viewport()->rect().intersects(shown));
        };
        for (int click = 0; click < c.clicks; ++click)
            emit l.view->horizontalHeader()->sectionClicked(c.sortColumn);
        if (c.sortColumn >= 0)
            stillPicked("sorted", 0);
        // Fills the lists from the archive again, which also undoes the sort: the expected rows
        // return to the archive's order.
        main->zobrazenie_archivu();
        stillPicked("filled again", 1);
        close(l);
        l.shows->show();
        stillPicked("shown again", 2);

        // A single Delete, so that one entry goes and the comparison below shows which.
        pressDelete(l, false);
        EXPECT_EQ(c.leftAfterDelete(), *left[i]);
        close(l);
    }
}

// Selecting the last of the 41 fuellings scrolls to it, and the refill must leave it both selected
// and in view. A kept selection that is scrolled out of sight would let the user delete a row they
// cannot see.
TEST_F(RowListPickTest, AFuellingPickedAtTheBottomStaysInSightWhenTheVehicleIsShownAgain)
{
    const List l = list(nullptr, "listTabulka");
    ASSERT_TRUE(l.view);
    main->show();
    l.view->selectRow(fuellings - 1);
    main->zobrazenie_archivu();
    const int row = selectedRow(l.view);
    ASSERT_EQ(row, fuellings - 1);
    // Part of the row showing is enough; it need not be wholly inside the viewport.
    EXPECT_TRUE(
        l.view->viewport()->rect().intersects(l.view->visualRect(l.view->model()->index(row, 0))));
}

// The focus mark of an empty list goes round what the user sees of it, however far the list
// is scrolled sideways.
TEST(RowList, TheFocusMarkOfAnEmptyListStaysInSight)
{
    QWidget window;
    auto *list = new QTableView(&window);
    list->setModel(new QStandardItemModel(0, 4, list));
    makeRowList(list);
    // Four columns of 200 make 800 pixels in a list 300 wide, so there is something to scroll
    // sideways.
    for (int c = 0; c < 4; ++c)
        list->setColumnWidth(c, 200);
    list->setGeometry(0, 0, 300, 120);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    list->setFocus();
    ASSERT_TRUE(list->hasFocus());
    const QImage unscrolled = list->viewport()->grab().toImage();

    ASSERT_GT(list->horizontalScrollBar()->maximum(), 0);
    list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->maximum());
    // An empty list has no cells to move, and the header lies outside the viewport, so the mark is
    // what could differ. A mark drawn round the scrolled content instead of the viewport would
    // shift and change the picture.
    EXPECT_EQ(list->viewport()->grab().toImage(), unscrolled);
}
