#include "platform/widgets/RowList.h"

#include "archive/ArchiveModel.h"
#include "archive/DataFormats.h"
#include "dialogs/windows/uOtherChanges.h"
#include "mainwindow/windows/ProgramInfoPanel.h"
#include "mainwindow/windows/uMain.h"
#include "support/FakeFileDialogs.h"
#include "support/FakePrompter.h"
#include "support/LastArchive.h"
#include "support/TempDir.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

class RowListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every list holds rows, so that Tab kept inside would have somewhere to go.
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
        const QDate day(2024, 2, 1);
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
        archive.Vozidlo = 0;
        ASSERT_TRUE(prepareLastArchive(dir, state, archive));
        main = std::make_unique<TformMain>(state, prompter, dialogs);
        main->FormShow();
    }

    TempDir dir;
    ProgramState state;
    FakePrompter prompter;
    FakeFileDialogs dialogs;
    std::unique_ptr<TformMain> main;

    QWidget *windowOf(const char *name) const
    {
        return name ? main->findChild<QWidget *>(QString::fromLatin1(name)) : main.get();
    }
    void switchTo(int vehicle)
    {
        auto *chooser = main->findChild<QComboBox *>(QStringLiteral("comboCars"));
        chooser->setCurrentIndex(vehicle);
        emit chooser->activated(vehicle);
    }
};

int selectedRow(const QTableView *list)
{
    const QModelIndexList s = list->selectionModel()->selectedRows();
    return s.size() == 1 ? s.first().row() : -1;
}

QStringList rowTexts(const QTableView *list, int row)
{
    QStringList texts;
    const QAbstractItemModel *m = list->model();
    for (int c = 0; c < m->columnCount(); ++c)
        texts << m->data(m->index(row, c)).toString();
    return texts;
}

} // namespace

TEST_F(RowListTest, TabLeavesEveryListOfTheWindows)
{
    struct Case {
        const char *window; // nullptr: the main window
        const char *list;
        // Shows the list as its command does, once the window is shown.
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
        ASSERT_EQ(window->focusWidget(), list);

        QTest::keyClick(list, Qt::Key_Tab);
        EXPECT_NE(window->focusWidget(), list);
        if (window != main.get())
            window->hide();
    }
}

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
        auto current = [list]() { return list->selectionModel()->currentIndex().row(); };

        list->clearSelection();
        list->setFocus();
        // A list that takes the focus shows no row the commands would not act on.
        EXPECT_EQ(current(), selected());
        QTest::keyClick(list, Qt::Key_End);
        EXPECT_EQ(selected(), rows - 1);
        EXPECT_EQ(current(), rows - 1);
        QTest::keyClick(list, Qt::Key_Home);
        EXPECT_EQ(selected(), 0);
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(selected(), std::min(1, rows - 1));
        EXPECT_EQ(current(), selected());
        QTest::keyClick(list, Qt::Key_Up);
        EXPECT_EQ(selected(), 0);
        // A row given up leaves no row current either, so the keyboard starts from the top.
        list->clearSelection();
        EXPECT_EQ(current(), -1);
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(selected(), 0);
        if (window != main.get())
            window->hide();
    }
}

TEST_F(RowListTest, AListOfAnotherVehicleSelectsNoRowTheUserDidNotPick)
{
    struct Case {
        const char *window; // nullptr: the main window, which stays open over the switch
        const char *list;
        std::function<int()> entries; // the current vehicle's entries in the archive
    };
    ArchiveModel &m = state.model;
    const Case cases[] = {
        {"formCosts", "listCosts", [&m] { return int(m.Naklady[m.Vozidlo].size()); }},
        {"formOil", "listVymenaOlejafO", [&m] { return int(m.OilArray[m.Vozidlo].size()); }},
        {"formOtherChanges", "listOstatneVymenyfOCH",
         [&m] { return int(m.ChangesArray[m.Vozidlo].size()); }},
        {nullptr, "listTabulka", [&m] { return int(m.TabArray[m.Vozidlo].size()); }},
    };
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

        switchTo(1);
        window->show();
        EXPECT_EQ(selectedRow(list), -1);
        // A Delete that asks nothing has nothing to delete.
        const int before = c.entries();
        ASSERT_EQ(before, 2);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Delete);
        if (window == main.get())
            main->action(Command::mDelete)->trigger();
        EXPECT_EQ(c.entries(), before);
        EXPECT_EQ(list->model()->rowCount(), before);

        if (window != main.get())
            window->hide();
        switchTo(0);
        EXPECT_EQ(selectedRow(list), -1);
    }
}

TEST_F(RowListTest, ASortAndAShowAgainKeepTheEntryThatWasSelected)
{
    struct Case {
        const char *window; // nullptr: the main window
        const char *list;
        int column; // a column whose sort moves the entry of row 0
        int clicks; // a column's first sort is descending
    };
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
        ASSERT_NE(rowTexts(list, 0), entry);
        ASSERT_GE(selectedRow(list), 0);
        EXPECT_EQ(rowTexts(list, selectedRow(list)), entry);

        if (window != main.get()) {
            window->hide();
            window->show();
            ASSERT_GE(selectedRow(list), 0);
            EXPECT_EQ(rowTexts(list, selectedRow(list)), entry);
            window->hide();
        }
    }
}

// An empty list that has the focus shows it, so that the user knows Insert acts there.
TEST(RowList, AnEmptyListShowsTheFocus)
{
    QWidget window;
    auto *list = new QTableView(&window);
    auto *rows = new QStandardItemModel(0, 2, list);
    list->setModel(rows);
    makeRowList(list);
    auto *other = new QLineEdit(&window);
    list->setGeometry(0, 0, 200, 120);
    other->setGeometry(0, 130, 200, 20);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    other->setFocus();
    const QImage without = list->viewport()->grab().toImage();
    list->setFocus();
    ASSERT_TRUE(list->hasFocus());
    const QImage with = list->viewport()->grab().toImage();
    EXPECT_NE(with, without);
    // The mark goes with the focus.
    other->setFocus();
    EXPECT_EQ(list->viewport()->grab().toImage(), without);
}
