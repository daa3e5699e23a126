/*
 * Plays the windows for oil changes and other changes inside a whole test program, calling their
 * command handlers and scripting the answers to their questions. An edit takes the entry out of
 * the model's list and puts its values in the fields; from there an insert stores it, a cancel
 * restores the list, and closing the window asks what to do. The tests compare the model's list,
 * the table and the Saved flag to see that they agree after such steps.
 */
#include "dialogs/windows/ChangeWindow.h"

#include "archive/DataFormats.h"
#include "dialogs/windows/ChangeLight.h"
#include "dialogs/windows/uOil.h"
#include "dialogs/windows/uOtherChanges.h"
#include "mainwindow/windows/uMain.h"
#include "state/widgets/Fields.h"
#include "support/TestProgram.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The program refuses entries dated after today, so entry dates here are counted from this one
// value, which is also handed to the test program.
const QDate kToday = QDate::currentDate();
const QDateTime kStamp = DataFormats::wallClock(QDate(2020, 1, 1), QTime(8, 0));

// The edit protocol is the same in both windows; it is played through the oil window.
class ChangeWindowTest : public ::testing::Test, protected TestProgram {
protected:
    ChangeWindowTest() : TestProgram(kToday) {}
    // The archive is filled straight in the model after the main window is shown, so the window
    // has to be told by hand: the vehicle flag, the commands and a redraw. Saved is set after all
    // that, since the tests read it as a sign of their own changes.
    void SetUp() override
    {
        build();
        main->FormShow();
        ArchiveModel &m = state.model;
        hlavne_udaje h;
        h.Name = u"Fabia"_s;
        h.Plate = u"BA-1"_s;
        h.LastUpdate = kStamp;
        m.addVehicle(h);
        // Yesterday's fuelling holds the highest reading. It limits what earlier dates may claim
        // and gives the distance driven since a change.
        m.TabArray[0] = {FuelRecord{kToday.addDays(-1), 30000, 40, 60, 1.5}};
        // Newest first, as the window shows them: date, reading, life in km, life in years.
        m.OilArray[0] = {OilChange{kToday.addDays(-10), 29000, 10000, 1},
                         OilChange{kToday.addDays(-200), 20000, 10000, 1},
                         OilChange{kToday.addDays(-400), 10000, 15000, 2}};
        m.Vozidlo = 0;
        m.Mame_auticko = true;
        main->setVehicleCommandsEnabled(true);
        main->zobrazenie_archivu();
        m.Saved = true;
        oil = main->findChild<TformOil *>();
        ASSERT_TRUE(oil);
        oil->show();
    }
    // Hiding skips the questions that close() would ask about an unfinished edit.
    void TearDown() override { oil->hide(); }

    QList<OilChange> &changes() { return state.model.OilArray[0]; }
    int rows() const { return oil->list()->model()->rowCount(); }
    QString cell(int row, int column) const
    {
        const QAbstractItemModel *m = oil->list()->model();
        return m->data(m->index(row, column)).toString();
    }
    QPushButton *button(const char *name) const
    {
        return oil->findChild<QPushButton *>(QString::fromLatin1(name));
    }
    // Afterwards the entry is out of changes() and stands only in the fields until an insert or a
    // cancel.
    void edit(int row)
    {
        oil->selectRow(row);
        oil->cmdUpravitClick();
    }

    TformOil *oil = nullptr;
};

} // namespace

TEST_F(ChangeWindowTest, CancellingAnEditPutsTheWholeListBack)
{
    const QList<OilChange> before = changes();
    edit(1);
    EXPECT_TRUE(oil->editing());
    EXPECT_EQ(changes().size(), 2);
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(oil->odometerField()->text(), u"20000"_s);
    EXPECT_EQ(oil->findChild<QGroupBox *>(u"boxVymenafO"_s)->title(), u" Oil change edit: "_s);
    EXPECT_EQ(button("cmdVlozitfO")->text(), u"Insert the editing oil change to register"_s);
    for (const char *b : {"cmdUpravitfO", "cmdVymazatfO", "cmdZavrietfO"})
        EXPECT_FALSE(button(b)->isEnabled()) << b;
    // Taking the entry out is no change yet.
    EXPECT_TRUE(state.model.Saved);

    oil->cmdZrusitClick();
    EXPECT_FALSE(oil->editing());
    EXPECT_EQ(changes(), before);
    EXPECT_EQ(rows(), 3);
    EXPECT_EQ(cell(1, 1), u"20000"_s);
    EXPECT_TRUE(oil->odometerField()->text().isEmpty());
    EXPECT_EQ(oil->findChild<QGroupBox *>(u"boxVymenafO"_s)->title(), u" New oil change: "_s);
    EXPECT_TRUE(button("cmdZavrietfO")->isEnabled());
    EXPECT_TRUE(state.model.Saved);
    EXPECT_EQ(state.model.Hlavicka[0].LastUpdate, kStamp);
}

TEST_F(ChangeWindowTest, AReinsertRunsEveryCheckAndARefusalKeepsTheEditOpen)
{
    edit(0);
    // Its own old values never stand in its way; the entry below the fuelling's reading does.
    oil->odometerField()->setText(u"30001"_s);
    // A reading of 30001 km two days ago contradicts the 30000 km fuelled yesterday, as the
    // odometer would have to run backwards.
    oil->dateField()->setDate(kToday.addDays(-2));
    EXPECT_FALSE(oil->cmdVlozitClick());
    EXPECT_EQ(prompter.last(), state.messages["Msg_DateOdometerMismatch"]);
    EXPECT_TRUE(oil->editing());
    EXPECT_EQ(changes().size(), 2);

    oil->odometerField()->setText(u"29000"_s);
    oil->dateField()->setDate(kToday.addDays(-10));
    // The old values are accepted because the entry itself is out of the list and cannot clash
    // with them. Even so the insert counts as a change: Saved drops and the vehicle gets a new
    // stamp.
    EXPECT_TRUE(oil->cmdVlozitClick());
    EXPECT_FALSE(oil->editing());
    EXPECT_EQ(changes().size(), 3);
    EXPECT_EQ(changes().first(), (OilChange{kToday.addDays(-10), 29000, 10000, 1}));
    EXPECT_FALSE(state.model.Saved);
    EXPECT_NE(state.model.Hlavicka[0].LastUpdate, kStamp);
}

TEST_F(ChangeWindowTest, ANewEntryStartsOnTheProgramsTodayOrOnTheLastDate)
{
    // With no edit open, cancelling resets the fields, and the date follows the setting: either
    // the clock's day, three days back, or the date of the newest oil change, ten days back.
    clock.set(kToday.addDays(-3));
    state.settings.ShowLastDate = false;
    oil->cmdZrusitClick();
    EXPECT_EQ(oil->dateField()->date(), kToday.addDays(-3));
    state.settings.ShowLastDate = true;
    oil->cmdZrusitClick();
    EXPECT_EQ(oil->dateField()->date(), kToday.addDays(-10));
}

TEST_F(ChangeWindowTest, ClosingDuringAnEditAsks)
{
    const QList<OilChange> before = changes();
    edit(2);
    // Cancel leaves the edit open, No puts the entry back and closes, and Yes closes without it,
    // so the entry is gone from the list and the archive counts as changed.
    prompter.answers = {Prompter::Answer::Cancel};
    oil->close();
    EXPECT_TRUE(oil->isVisible());
    EXPECT_TRUE(oil->editing());
    EXPECT_EQ(prompter.last(), state.messages["Msg_OilEditUnfinished"]);
    // Escape asks the same question.
    prompter.answers = {Prompter::Answer::Cancel};
    QTest::keyClick(oil->odometerField(), Qt::Key_Escape);
    EXPECT_TRUE(oil->isVisible());
    EXPECT_EQ(prompter.shown.size(), 2);

    prompter.answers = {Prompter::Answer::No};
    oil->close();
    EXPECT_FALSE(oil->isVisible());
    EXPECT_EQ(changes(), before);
    EXPECT_EQ(rows(), 3);
    EXPECT_TRUE(state.model.Saved);

    oil->show();
    EXPECT_FALSE(oil->editing());
    edit(2);
    prompter.answers = {Prompter::Answer::Yes};
    oil->close();
    EXPECT_FALSE(oil->isVisible());
    EXPECT_EQ(changes(), before.mid(0, 2));
    EXPECT_FALSE(state.model.Saved);
}

TEST_F(ChangeWindowTest, AnEntryLeftInTheFieldsIsNotLostOnClosing)
{
    oil->odometerField()->setText(u"31000"_s);
    oil->lifeField()->setText(u"10000"_s);
    oil->dateField()->setDate(kToday.addDays(1));
    // Yes inserts; a refused entry keeps the window open with the entry in its fields.
    prompter.answers = {Prompter::Answer::Yes};
    oil->close();
    // The question comes first, then the refusal of the insert it led to, because the date is
    // tomorrow.
    EXPECT_EQ(prompter.texts().mid(0, 2), (QStringList{state.messages["Msg_OilChangeNotInserted"],
                                                       state.messages["Msg_DateAfterToday"]}));
    EXPECT_TRUE(oil->isVisible());
    EXPECT_EQ(oil->odometerField()->text(), u"31000"_s);

    oil->dateField()->setDate(kToday);
    prompter.answers = {Prompter::Answer::Yes};
    oil->close();
    EXPECT_FALSE(oil->isVisible());
    EXPECT_EQ(changes().first(), (OilChange{kToday, 31000, 10000, 1}));

    // A life of "0" is no entry for the oil window.
    oil->show();
    oil->odometerField()->setText(u"31000"_s);
    oil->lifeField()->setText(u"0"_s);
    // Forgets the earlier questions, which would otherwise fail the check for an empty list below.
    prompter.shown.clear();
    oil->close();
    EXPECT_FALSE(oil->isVisible());
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(ChangeWindowTest, AYearsValueFromElsewhereSurvivesAnUnchangedEdit)
{
    // 1.2 is not among the eight choices, so the edit has to offer it as an extra one for the time
    // being. Setting it in the model bypasses the window, hence the refresh.
    changes()[1].LifeYears = 1.2;
    oil->refreshList();
    EXPECT_EQ(cell(1, 3), u"1,2"_s);
    edit(1);
    EXPECT_EQ(oil->yearsList()->currentText(), u"1,2"_s);
    ASSERT_TRUE(oil->cmdVlozitClick());
    EXPECT_EQ(changes()[1].LifeYears, 1.2);
    // The next entry offers the eight choices again.
    EXPECT_EQ(oil->yearsList()->count(), 8);
    EXPECT_EQ(oil->yearsList()->currentText(), u"1,0"_s);
}

TEST_F(ChangeWindowTest, DeleteAsksUnlessDeletingIsFree)
{
    oil->selectRow(0);
    prompter.answers = {Prompter::Answer::No};
    oil->cmdVymazatClick();
    EXPECT_EQ(prompter.last(), state.messages["Msg_DeleteDataAsk"] +
                                   DataFormats::formatDate(kToday.addDays(-10)) +
                                   u"; 29000 km; 10000 km; 1,0."_s);
    EXPECT_EQ(changes().size(), 3);

    state.settings.DeletingFree = true;
    prompter.shown.clear();
    oil->selectRow(0);
    // The change at 20000 km is now the newest. With the fuelling at 30000 km it has used exactly
    // its life of 10000 km, and reaching that limit still gives DueSoon.
    oil->cmdVymazatClick();
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_EQ(changes().size(), 2);
    EXPECT_FALSE(state.model.Saved);
    // The light follows: the newest oil change is now the one at 20000 km, with 10000 km driven
    // since.
    EXPECT_EQ(oil->light()->state(), ChangeState::DueSoon);
}

TEST_F(ChangeWindowTest, TheOtherChangesWindowAsksAboutALifeOfZeroToo)
{
    auto *other = main->findChild<TformOtherChanges *>();
    ASSERT_TRUE(other);
    other->show();
    other->subjectField()->setEditText(u"Brzdy"_s);
    other->odometerField()->setText(u"31000"_s);
    // Unlike in the oil window, a life of zero is an entry here: closing asks, and Yes stores it
    // with the zero.
    other->lifeField()->setText(u"0"_s);
    prompter.answers = {Prompter::Answer::Cancel};
    other->close();
    EXPECT_TRUE(other->isVisible());
    EXPECT_EQ(prompter.last(), state.messages["Msg_ChangeNotInserted"]);

    prompter.answers = {Prompter::Answer::Yes};
    other->close();
    EXPECT_FALSE(other->isVisible());
    ASSERT_EQ(state.model.ChangesArray[0].size(), 1);
    EXPECT_EQ(state.model.ChangesArray[0].first(), (OtherChanges{kToday, u"Brzdy"_s, 31000, 0, 1}));
}

TEST_F(ChangeWindowTest, ARowStaysSelectedAfterAnInsertADeleteAndACancelledEdit)
{
    auto selected = [this]() {
        const QModelIndexList s = oil->list()->selectionModel()->selectedRows();
        return s.size() == 1 ? s.first().row() : -1;
    };
    // The new entry, between the second and the third.
    oil->dateField()->setDate(kToday.addDays(-300));
    // 15000 km lies between 20000 and 10000 just as the date does, so the entry lands in row 2.
    oil->odometerField()->setText(u"15000"_s);
    oil->lifeField()->setText(u"10000"_s);
    ASSERT_TRUE(oil->cmdVlozitClick()) << prompter.last().toStdString();
    EXPECT_EQ(cell(2, 1), u"15000"_s);
    EXPECT_EQ(selected(), 2);

    edit(1);
    oil->cmdZrusitClick();
    EXPECT_EQ(selected(), 1);

    state.settings.DeletingFree = true;
    // Row 3 is the last of four; once it is gone, the selection moves to the new last row.
    oil->selectRow(3);
    oil->cmdVymazatClick();
    EXPECT_EQ(rows(), 3);
    EXPECT_EQ(selected(), 2);
}

TEST_F(ChangeWindowTest, AnUnchangedEditKeepsTheEntryAsItWasRead)
{
    // The largest readings, beyond the fuelling's, stand only on a vehicle without fuellings.
    state.model.TabArray[0].clear();
    const QList<OilChange> entries[] = {
        {OilChange{kToday.addDays(-10), 999999999, 999999999, 1}},
        {OilChange{kToday.addDays(-10), 123456789, 1, 2}},
    };
    for (const QList<OilChange> &list : entries) {
        // The model is changed behind the window's back, so the archive must be shown again before
        // a row can be edited.
        changes() = list;
        main->zobrazenie_archivu();
        edit(0);
        ASSERT_TRUE(oil->cmdVlozitClick()) << prompter.last().toStdString();
        EXPECT_EQ(changes(), list);
    }

    auto *other = main->findChild<TformOtherChanges *>();
    ASSERT_TRUE(other);
    // A subject read from a file may be longer than the 20 characters one can type.
    const OtherChanges part{kToday.addDays(-10), u"Rozvodový remeň a vodná pumpa"_s, 29000, 60000,
                            4};
    state.model.ChangesArray[0] = {part};
    main->zobrazenie_archivu();
    other->show();
    other->selectRow(0);
    other->cmdUpravitClick();
    // With 29 characters the subject is longer than can be typed, and it must still come back
    // whole.
    ASSERT_TRUE(other->cmdVlozitClick()) << prompter.last().toStdString();
    ASSERT_EQ(state.model.ChangesArray[0].size(), 1);
    EXPECT_EQ(state.model.ChangesArray[0][0], part);
    // TearDown() hides just the oil window.
    other->hide();
}
