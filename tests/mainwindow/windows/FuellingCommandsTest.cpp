/*
 * Works the fuelling commands of the main window and checks that the model, the table and the
 * figures agree after each. SetUp stores an archive of two vehicles as the last one used, and the
 * window loads it when it is shown. A command that opens a window does not return until that
 * window closes, so its handler is given to the script before the command is triggered; the
 * handler fills in the fields and presses OK or gives up. The handlers report back through the
 * fixture's members or captured variables, which the test reads once the command has returned.
 */
#include "mainwindow/windows/uMain.h"

#include "archive/ArchiveModel.h"
#include "archive/DataFormats.h"
#include "dialogs/windows/uInfCar.h"
#include "dialogs/windows/uNewCar.h"
#include "dialogs/windows/uNewRecord.h"
#include "mainwindow/windows/ProgramWindows.h"
#include "state/widgets/Fields.h"
#include "support/LastArchive.h"
#include "support/ModalScript.h"
#include "support/TestProgram.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <bit>

namespace {

class FuellingCommandsTest : public ::testing::Test, protected TestProgram {
protected:
    // A day after the last fuelling, not the day of the run.
    FuellingCommandsTest() : TestProgram(QDate(2024, 3, 20)) {}
    void SetUp() override
    {
        ArchiveModel archive;
        archive.Mena = Curr_EUR_EU;
        archive.ArchiveName = QStringLiteral("Rodina");
        // The second value is the odometer unit: 0 for Fabia, which counts kilometres, and 1 for
        // Mini, which counts miles. Readings are stored in kilometres for both.
        for (const auto &[name, unit] : {std::pair{"Fabia", 0}, std::pair{"Mini", 1}}) {
            hlavne_udaje h;
            h.Name = QString::fromLatin1(name);
            h.Plate = QStringLiteral("P");
            h.TankVolume = 50;
            h.OdometerUnit = quint8(unit);
            h.LastUpdate = DataFormats::wallClock(QDate(2024, 1, 1), QTime(8, 0));
            archive.addVehicle(h);
        }
        // Newest first, the standard order of the table, so that row and index agree until a
        // column is sorted. The fields are the date, the odometer, the litres, the price and the
        // price per litre, as in 45 / 30 = 1.5 for the other vehicle.
        archive.TabArray[0] = {FuelRecord{QDate(2024, 3, 10), 11000, 35, 35, 1},
                               FuelRecord{QDate(2024, 3, 5), 10500, 30, 30, 1},
                               FuelRecord{QDate(2024, 3, 1), 10000, 40, 40, 1}};
        archive.TabArray[1] = {FuelRecord{QDate(2024, 3, 1), 16094, 30, 45, 1.5}};
        archive.Vozidlo = 0;
        // The archive has to be on disk before the window is shown, because FormShow loads it from
        // there.
        ASSERT_TRUE(prepareLastArchive(dir, state, archive));
        build();
        main->FormShow();
        // Pocet_hlaviciek() gives the highest index and not the count, so 1 stands for two
        // vehicles.
        ASSERT_EQ(state.model.Pocet_hlaviciek(), 1);
    }

    // Only prepares the entry; nothing happens until a command opens the window. The values are
    // captured by copy because the handler runs after this method has returned. The texts are kept
    // as bare pointers, which suits the string literals passed here but not a temporary.
    void enter(const char *km, const char *litres, const char *price,
               QDate day = QDate::currentDate())
    {
        script.then("formNewRecord", [=, this](QWidget *w) {
            auto *d = static_cast<TformNewRecord *>(w);
            d->dateField()->setDate(day);
            d->field("txtTachomfNR")->setText(QString::fromLatin1(km));
            d->field("txtLitrefNR")->setText(QString::fromLatin1(litres));
            d->field("txtCenafNR")->setText(QString::fromLatin1(price));
            d->cmdOKfNRClick();
            // A window still visible after OK has refused the entry. Its message is kept for the
            // test, and the window is then rejected, as otherwise the command that opened it would
            // not return. An accepted entry leaves "refusal" as it was.
            if (d->isVisible()) {
                refusal = prompter.last();
                d->reject();
            }
        });
    }
    // Gives the model's own list. A change made through it does not reach the table until
    // zobrazenie_archivu() is called.
    QList<FuelRecord> &fuellings(int v = 0) { return state.model.TabArray[v]; }
    QString label(const char *name) const
    {
        return main->findChild<QLabel *>(QString::fromLatin1(name))->text();
    }
    int rows() const { return main->fuelTable()->model()->rowCount(); }
    // Reads the text as the table shows it, so the row counts in the current sort order and a
    // number comes formatted, such as "40,00".
    QString cell(int row, int column) const
    {
        auto *m = main->fuelTable()->model();
        return m->data(m->index(row, column)).toString();
    }

    ModalScript script;
    QString refusal;
};

} // namespace

TEST_F(FuellingCommandsTest, ANewFuellingTakesItsPlaceAndTheFiguresFollow)
{
    // The newest fuelling is not yet used up and does not count: 100 / 1000 x (30 + 40) = 7,00
    // over the distance from 10000 to 11000 km.
    EXPECT_EQ(label("stSpotreba"), QStringLiteral("7,00 l/100 km."));
    enter("11500", "42", "63", QDate(2024, 3, 12));
    main->action(Command::mNew)->trigger();
    EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
    ASSERT_EQ(rows(), 4);
    // 12 March is later than 10 March, so the new fuelling comes first, and its price per litre is
    // worked out from the entry: 63 / 42 = 1,50.
    EXPECT_EQ(cell(0, 1), QStringLiteral("11500"));
    EXPECT_EQ(cell(0, 4), QStringLiteral("1,50"));
    EXPECT_EQ(label("lblZaznamyPocet"), QStringLiteral("4"));
    // 100 / 1500 x (35 + 30 + 40) = 7,00 over the whole distance.
    EXPECT_EQ(label("stSpotreba"), QStringLiteral("7,00 l/100 km."));
    EXPECT_FALSE(state.model.Saved);
    EXPECT_TRUE(main->action(Command::mSave)->isEnabled());
    EXPECT_EQ(main->windows().window(QStringLiteral("formNewRecord"))->windowTitle(),
              QStringLiteral("Vendrako - New Record"));

    // A refused entry stores nothing.
    enter("9000", "10", "10", QDate(2024, 3, 14));
    main->action(Command::mNew)->trigger();
    EXPECT_TRUE(refusal.startsWith(QStringLiteral("Discordance date with kilometre reading.")));
    EXPECT_EQ(rows(), 4);
}

TEST_F(FuellingCommandsTest, ANewFuellingIsOfferedTodayOrOnTheDayOfTheLastOne)
{
    auto offered = [this] {
        QDate day;
        // The handler may write to the local variable, because it has finished by the time
        // trigger() returns. Rejecting the window stores nothing, so the second call meets the
        // same last fuelling as the first.
        script.then("formNewRecord", [&day](QWidget *w) {
            auto *d = static_cast<TformNewRecord *>(w);
            day = d->dateField()->date();
            d->reject();
        });
        main->action(Command::mNew)->trigger();
        return day;
    };
    EXPECT_EQ(offered(), QDate(2024, 3, 20));
    state.settings.ShowLastDate = true;
    EXPECT_EQ(offered(), QDate(2024, 3, 10));
}

TEST_F(FuellingCommandsTest, CopyAndPasteAcrossVehicles)
{
    // Row 1 is the fuelling of 5 March, whose values the tool tip of the mark repeats: 30,00 € for
    // 30,00 l makes 1,00 €/l.
    main->selectRow(1);
    main->action(Command::mCopy)->trigger();
    EXPECT_TRUE(main->action(Command::mPaste)->isEnabled());
    auto *mark = main->findChild<QLabel *>(QStringLiteral("stZaznamyM"));
    EXPECT_EQ(mark->text(), QStringLiteral("R"));
    EXPECT_EQ(mark->toolTip(),
              QStringLiteral("05.03.2024; 10500 km.; 30,00 l.; 30,00 €.; 1,00 €/l."));
    main->action(Command::mSlovak)->trigger();
    EXPECT_EQ(mark->text(), QStringLiteral("Z"));

    // Into the other vehicle, whose only fuelling lies at 16094 km on 1 March: refused.
    auto *chooser = main->findChild<QComboBox *>(QStringLiteral("comboCars"));
    // Setting the index from code does not emit activated(), which a combo box sends only for a
    // choice by the user. It is emitted by hand so that the window really changes the vehicle.
    chooser->setCurrentIndex(1);
    emit chooser->activated(1);
    main->action(Command::mPaste)->trigger();
    // The copied fuelling has 10500 km on 5 March, less than the 16094 km of 1 March. The message
    // is taken from the table because the language has been switched to Slovak by now.
    EXPECT_EQ(prompter.last(), state.messages["Msg_DateOdometerMismatch"]);
    EXPECT_EQ(fuellings(1).size(), 1);

    // Back into its own vehicle, the same day again: accepted.
    chooser->setCurrentIndex(0);
    emit chooser->activated(0);
    // The copy outlasts both the change of vehicle and the refused paste. Its date and reading
    // equal those of the fuelling it came from, and such a repetition is allowed.
    main->action(Command::mPaste)->trigger();
    EXPECT_EQ(fuellings(0).size(), 4);
    EXPECT_EQ(rows(), 4);
    EXPECT_FALSE(state.model.Saved);
}

TEST_F(FuellingCommandsTest, DeletingAsksUnlessDeletionsAreFree)
{
    main->selectRow(0);
    prompter.answers = {Prompter::Answer::No};
    main->action(Command::mDelete)->trigger();
    EXPECT_TRUE(
        prompter.last().startsWith(QStringLiteral("Do you really want to delete chosen data?")));
    EXPECT_EQ(fuellings().size(), 3);

    // The row is not selected again, so this also shows that a No leaves the selection in place.
    prompter.answers = {Prompter::Answer::Yes};
    main->action(Command::mDelete)->trigger();
    EXPECT_EQ(fuellings().size(), 2);
    EXPECT_EQ(label("lblZaznamyPocet"), QStringLiteral("2"));

    state.settings.DeletingFree = true;
    // With free deletion no question may appear, so the number of shown texts has to stay the
    // same. A row is selected before each deletion, and the two deletions empty the list of the
    // two fuellings left.
    const qsizetype asked = prompter.shown.size();
    main->selectRow(0);
    main->action(Command::mDelete)->trigger();
    main->selectRow(0);
    main->action(Command::mDelete)->trigger();
    EXPECT_EQ(prompter.shown.size(), asked);
    EXPECT_TRUE(fuellings().isEmpty());
    EXPECT_EQ(rows(), 0);
    // The figures follow the deletion of the last fuelling as well.
    EXPECT_EQ(label("stSpotreba"), QStringLiteral("Inaccessible"));
    EXPECT_FALSE(state.model.Mam_statistiku);
}

TEST_F(FuellingCommandsTest, ASortedTableEditsTheFuellingItShows)
{
    // After the sort, row 0 shows the fuelling that has index 2 in the model. An edit that took
    // the row for the index would open the one at 11000 km instead.
    main->listTabulkaColumnClick(2); // litres, descending: the 40 l fuelling first
    EXPECT_EQ(cell(0, 2), QStringLiteral("40,00"));
    main->selectRow(0);
    script.then("formNewRecord", [this](QWidget *w) {
        auto *d = static_cast<TformNewRecord *>(w);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Vendrako - Edit Record"));
        EXPECT_EQ(d->field("txtTachomfNR")->text(), QStringLiteral("10000"));
        EXPECT_EQ(d->field("txtLitrefNR")->text(), QStringLiteral("40,00"));
        d->field("txtLitrefNR")->setText(QStringLiteral("41"));
        d->cmdOKfNRClick();
        EXPECT_FALSE(d->isVisible()) << prompter.last().toStdString();
    });
    main->action(Command::mEdit)->trigger();
    EXPECT_EQ(fuellings()[2].Litres, 41);
    EXPECT_EQ(cell(0, 1), QStringLiteral("11000")); // back in the standard order
    // The mark that an edit is under way must be gone afterwards, as the same window also serves
    // for new fuellings.
    EXPECT_FALSE(state.exchange.Editovanie);
}

TEST_F(FuellingCommandsTest, EditingAMilesVehicleKeepsItsKilometres)
{
    auto *chooser = main->findChild<QComboBox *>(QStringLiteral("comboCars"));
    chooser->setCurrentIndex(1);
    emit chooser->activated(1);
    main->selectRow(0);
    script.then("formNewRecord", [](QWidget *w) {
        auto *d = static_cast<TformNewRecord *>(w);
        EXPECT_EQ(d->field("txtTachomfNR")->text(), QStringLiteral("10000"));
        d->field("txtCenafNR")->setText(QStringLiteral("46"));
        d->cmdOKfNRClick();
    });
    main->action(Command::mEdit)->trigger();
    // The window shows 10000 miles, but 10000 x 1.609344 = 16093.44, which does not round to
    // 16094. Converting the shown miles back would thus shift the reading by a kilometre, so an
    // untouched reading has to keep its stored value.
    EXPECT_EQ(fuellings(1)[0].Odometer, 16094);
    EXPECT_EQ(fuellings(1)[0].Price, 46);
}

TEST_F(FuellingCommandsTest, ADoubleClickShowsTheConsumptionUpToTheFuelling)
{
    main->selectRow(0);
    // Records are numbered from the oldest, so the top row of three is No. 3. Up to it the figure
    // is the one for the whole vehicle, 7,00.
    main->listTabulkaDblClick();
    EXPECT_TRUE(prompter.last().startsWith(
        QStringLiteral("Fuel consumption on the required date:\r\n  Record No.3:")));
    EXPECT_TRUE(
        prompter.last().contains(QStringLiteral("Average fuel consumption: 7,00 l/100 km.")));
}

TEST_F(FuellingCommandsTest, TheTableFollowsItsVehicleWhileVehiclesAreAddedAndSorted)
{
    script.then("formInfCar", [this](QWidget *w) {
        // The inner handler is registered from within the outer one, just before the click that
        // opens the second window. "Aaa" sorts before "Fabia", so the current vehicle moves from
        // index 0 to 1 while the windows are still open.
        script.then("formNewCar", [](QWidget *d) {
            auto *car = static_cast<TformNewCar *>(d);
            car->field("txtVozidlofNC")->setText(QStringLiteral("Aaa"));
            car->field("txtSPZfNC")->setText(QStringLiteral("A-1"));
            car->field("txtNadrzfNC")->setText(QStringLiteral("40"));
            car->field("txtCenafNC")->setText(QStringLiteral("0"));
            car->cmdOKfNCClick();
        });
        static_cast<TformInfCar *>(w)->cmdNovyfICClick();
        // The lists moved in memory; the table behind the window still shows the current vehicle.
        EXPECT_EQ(state.model.Vozidlo, 1);
        EXPECT_EQ(rows(), 3);
        EXPECT_EQ(cell(0, 1), QStringLiteral("11000"));
        w->close();
    });
    main->action(Command::mInfAboutCar)->trigger();
    // An empty script proves that both windows did open. Without this check, handlers that had not
    // run would let their expectations go unnoticed.
    EXPECT_TRUE(script.pending().isEmpty());
    EXPECT_EQ(cell(0, 1), QStringLiteral("11000"));
}

TEST_F(FuellingCommandsTest, TheTableStartsAtTheNewestAndShowsTheFuellingJustEntered)
{
    // Adds one fuelling a week, from 2000 km on 2 January 2023 to 5900 km 273 days later. All are
    // older and lower than the three already there, and the list is long enough to need scrolling.
    for (int i = 0; i < 40; ++i)
        fuellings().append(
            FuelRecord{QDate(2023, 1, 2).addDays(7 * i), 2000 + 100 * i, 30, 45, 1.5});
    main->zobrazenie_archivu();
    main->hideIntroPanel();
    main->show();
    QTableView *table = main->fuelTable();
    QScrollBar *scroll = table->verticalScrollBar();
    // Without a scroll range the value would be 0 in any case, and the check below would prove
    // nothing. The window is shown beforehand so that the table gets its size.
    ASSERT_GT(scroll->maximum(), 0);

    // A vehicle shown again starts at its newest fuelling.
    scroll->setValue(scroll->maximum());
    auto *chooser = main->findChild<QComboBox *>(QStringLiteral("comboCars"));
    for (int v : {1, 0}) {
        chooser->setCurrentIndex(v);
        emit chooser->activated(v);
    }
    EXPECT_EQ(scroll->value(), 0);

    // A fuelling entered far down the list is chosen and in view.
    enter("3050", "30", "45", QDate(2023, 1, 2).addDays(73));
    main->action(Command::mNew)->trigger();
    ASSERT_TRUE(refusal.isEmpty()) << refusal.toStdString();
    const int row =
        int(fuellings().indexOf(FuelRecord{QDate(2023, 1, 2).addDays(73), 3050, 30, 45, 1.5}));
    ASSERT_GT(row, 20);
    EXPECT_EQ(main->selectedRecord(), row);
    // The rectangle is in viewport coordinates, so a row that is scrolled out or cut off at the
    // edge is not contained.
    const QRect shown = table->visualRect(table->model()->index(row, 0));
    EXPECT_TRUE(table->viewport()->rect().contains(shown));
}

TEST_F(FuellingCommandsTest, TheSortMarkStandsOnTheSortedColumnWithItsDirection)
{
    QHeaderView *header = main->fuelTable()->horizontalHeader();
    EXPECT_FALSE(header->isSortIndicatorShown());
    // The first click on a column sorts it in descending order, the next one on the same column
    // turns the order round, and another column starts again with descending.
    main->listTabulkaColumnClick(2);
    EXPECT_TRUE(header->isSortIndicatorShown());
    EXPECT_EQ(header->sortIndicatorSection(), 2);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
    main->listTabulkaColumnClick(2);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
    main->listTabulkaColumnClick(3);
    EXPECT_EQ(header->sortIndicatorSection(), 3);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);

    // Back in the standard order after a new fuelling, and after a vehicle switch.
    enter("11500", "42", "63", QDate(2024, 3, 12));
    main->action(Command::mNew)->trigger();
    EXPECT_FALSE(header->isSortIndicatorShown());
    main->listTabulkaColumnClick(1);
    ASSERT_TRUE(header->isSortIndicatorShown());
    auto *chooser = main->findChild<QComboBox *>(QStringLiteral("comboCars"));
    chooser->setCurrentIndex(1);
    emit chooser->activated(1);
    EXPECT_FALSE(header->isSortIndicatorShown());

    // Deleting down to one fuelling moves the mark back over the date; a click on a table of one
    // fuelling changes neither the table nor its mark, whatever the header does with the click.
    chooser->setCurrentIndex(0);
    emit chooser->activated(0);
    main->show();
    main->listTabulkaColumnClick(2);
    // Has to be set before the loop, which ends only because every round really deletes a
    // fuelling. With the question in force an unanswered deletion could leave the number of rows
    // as it is.
    state.settings.DeletingFree = true;
    while (rows() > 1) {
        main->selectRow(0);
        main->action(Command::mDelete)->trigger();
    }
    ASSERT_TRUE(header->isSortIndicatorShown());
    EXPECT_EQ(header->sortIndicatorSection(), 0);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
    // A real click, not a call of listTabulkaColumnClick(), because the header itself moves its
    // mark when clicked. The point lies 10 pixels inside column 2 at half the height, which needs
    // a window that has been shown and laid out.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(2) + 10, header->height() / 2));
    EXPECT_TRUE(header->isSortIndicatorShown());
    EXPECT_EQ(header->sortIndicatorSection(), 0);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
}

TEST_F(FuellingCommandsTest, TheConsumptionBoxStandsStill)
{
    main->hideIntroPanel();
    main->show();
    auto *chooser = main->findChild<QComboBox *>(QStringLiteral("comboCars"));
    // Pending events are handled first, so that a layout still waiting is applied before the
    // positions are read.
    auto geometries = [this] {
        QApplication::processEvents();
        QList<QRect> g;
        for (const char *name : {"stSpotreba", "lblPriemSpotreba"})
            g << main->findChild<QLabel *>(QString::fromLatin1(name))->geometry();
        return g;
    };
    const QList<QRect> km = geometries();
    chooser->setCurrentIndex(1);
    emit chooser->activated(1);
    // Makes sure that the miles figures have really come up, since otherwise equal positions would
    // say nothing. isVisible() is true only in a window that is shown.
    ASSERT_TRUE(main->findChild<QLabel *>(QStringLiteral("lblMPG"))->isVisible());
    EXPECT_EQ(geometries(), km);
    // The two labels share one place, so the one for miles appears without pushing anything aside.
    EXPECT_EQ(main->findChild<QLabel *>(QStringLiteral("stMPG"))->geometry(),
              main->findChild<QLabel *>(QStringLiteral("stKolisanie"))->geometry());
    // Nor does it move for the protection icons.
    main->showProtectionIcons(true);
    EXPECT_EQ(geometries(), km);
}

TEST_F(FuellingCommandsTest, AnUnchangedEditKeepsEveryStoredValueBitForBit)
{
    // Reads the text as the program reads numbers, with a decimal comma, so the expected values
    // are the doubles it would store itself. EXPECT is used because ASSERT cannot stand in a
    // function that returns a value.
    auto number = [](const char *text) {
        double value = 0;
        EXPECT_TRUE(DataFormats::readNumber(QByteArrayView(text), value)) << text;
        return value;
    };
    struct Case {
        qint32 odometer;
        const char *litres;
        const char *price;
    };
    // Longer than the fields' typing limit of nine characters, the largest values, and more
    // decimals than the fields show, as a file or a change of the archive currency leaves them.
    const Case cases[] = {
        {12000, "1000,00", "1201350,15"},   {12000, "40,00", "1234567,89"},
        {12000, "40,00", "12345678,90"},    {12000, "40,00", "123456789,12"},
        {12000, "1234567,89", "999999999"}, {999999999, "999999999", "999999999"},
        {123456789, "0,01", "0,01"},        {12000, "40,125", "100,005"},
        {12000, "30", "33,3333333333333"},
    };
    // Raised from 50 to the largest quantity among the cases, so that none of them holds more than
    // the tank.
    state.model.Hlavicka[0].TankVolume = 999999999;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.price);
        const FuelRecord before{QDate(2024, 3, 1), c.odometer, number(c.litres), number(c.price),
                                number(c.price) / number(c.litres)};
        // With a single fuelling there is no neighbour whose date or reading could conflict, which
        // leaves even 999999999 km acceptable. The table is then filled again, as the model was
        // changed behind it.
        fuellings() = {before};
        main->zobrazenie_archivu();
        main->selectRow(0);
        script.then("formNewRecord", [this](QWidget *w) {
            // OK is pressed without touching a field. Values read back from the shown text would
            // lose digits, such as 33.3333333333333 becoming 33,33, so untouched fields must leave
            // the stored numbers alone.
            static_cast<TformNewRecord *>(w)->cmdOKfNRClick();
            EXPECT_FALSE(w->isVisible()) << prompter.last().toStdString();
        });
        main->action(Command::mEdit)->trigger();
        ASSERT_EQ(fuellings().size(), 1);
        const FuelRecord &after = fuellings()[0];
        EXPECT_EQ(after.Date, before.Date);
        EXPECT_EQ(after.Odometer, before.Odometer);
        // Compares all 64 bits of the number, which is stricter than ==, for that takes 0.0 and
        // -0.0 as equal.
        EXPECT_EQ(std::bit_cast<quint64>(after.Litres), std::bit_cast<quint64>(before.Litres));
        EXPECT_EQ(std::bit_cast<quint64>(after.Price), std::bit_cast<quint64>(before.Price));
        EXPECT_EQ(std::bit_cast<quint64>(after.UnitPrice),
                  std::bit_cast<quint64>(before.UnitPrice));
    }

    // A new fuelling typed as the last edit showed its values is stored to hundredths.
    enter("12500", "40,13", "100,01", QDate(2024, 3, 12));
    main->action(Command::mNew)->trigger();
    EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
    ASSERT_EQ(fuellings().size(), 2);
    EXPECT_EQ(fuellings()[0].Litres, 40.13);
    EXPECT_EQ(fuellings()[0].Price, 100.01);
}
