/*
 * Runs the costs window and its entry dialog inside a whole test program that has opened a
 * prepared archive, with four costs on the first vehicle and none on the second. Steps for either
 * window are queued in a script under the window's name before the command that opens it;
 * onCosts() and inDialog() do the queuing. The steps add, convert, edit, delete, copy and paste
 * costs, some by handler and some by key. The tests then compare the table, the model and the
 * flags in the shared state.
 */
#include "dialogs/windows/uCosts.h"

#include "archive/ArchiveModel.h"
#include "archive/DataFormats.h"
#include "dialogs/windows/uNewCosts.h"
#include "mainwindow/windows/uMain.h"
#include "platform/widgets/FlatButton.h"
#include "state/widgets/Fields.h"
#include "support/LastArchive.h"
#include "support/ModalScript.h"
#include "support/TestProgram.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <bit>

namespace {

QStringList texts(std::initializer_list<const char *> items)
{
    QStringList out;
    for (const char *item : items)
        out << QString::fromUtf8(item);
    return out;
}

const QDateTime kStamp = DataFormats::wallClock(QDate(2024, 1, 1), QTime(8, 0));

class CostsTest : public ::testing::Test, protected TestProgram {
protected:
    void SetUp() override
    {
        // This archive is built apart from the program and put in place as the last one used. That
        // has to happen before build() and FormShow(), which bring it into state.model.
        ArchiveModel archive;
        archive.Mena = Curr_EUR_EU;
        archive.ArchiveName = QStringLiteral("Rodina");
        for (const char *name : {"Fabia", "Mini"}) {
            hlavne_udaje h;
            h.Name = QString::fromLatin1(name);
            h.Plate = QStringLiteral("P");
            h.TankVolume = 50;
            h.LastUpdate = kStamp;
            archive.addVehicle(h);
        }
        // Two costs alike in every field, as a paste leaves them.
        archive.Naklady[0] = {{QStringLiteral("Wash"), QDate(2024, 2, 10), 8},
                              {QStringLiteral("Wash"), QDate(2024, 2, 10), 8},
                              {QStringLiteral("Battery"), QDate(2024, 2, 5), 80},
                              {QStringLiteral("Tyres"), QDate(2024, 2, 1), 120}};
        archive.Vozidlo = 0;
        ASSERT_TRUE(prepareLastArchive(dir, state, archive));
        build();
        main->FormShow();
        // Pocet_nakl() gives the number of costs, so four of them show that the archive was
        // opened. If not, the test stops before its body.
        ASSERT_EQ(state.model.Pocet_nakl(0), 4);
    }

    // The step waits in the script until trigger() opens the window. An empty queue right
    // afterwards means that the window appeared and the step ran, so callers can check its results
    // as soon as this returns. The window is closed here and not by the action.
    void onCosts(std::function<void(TformCosts *)> action)
    {
        script.then("formCosts", [action](QWidget *w) {
            action(static_cast<TformCosts *>(w));
            w->close();
        });
        main->action(Command::mCosts)->trigger();
        EXPECT_TRUE(script.pending().isEmpty()) << script.pending().join(u',').toStdString();
    }
    // Call this before the click or key that opens the dialog. Nothing closes the dialog for the
    // action, so it must end it itself, with an accepted OK or with reject().
    void inDialog(std::function<void(TformNewCosts *)> action)
    {
        script.then("formNewCosts",
                    [action](QWidget *w) { action(static_cast<TformNewCosts *>(w)); });
    }
    void enterCost(const char *description, QDate day, const char *price)
    {
        // Captured by value, since the step runs after enterCost() has returned; the two pointers
        // stay valid because the callers pass literals. A refused entry leaves the dialog visible,
        // and the check then prints the last message.
        inDialog([=, this](TformNewCosts *d) {
            d->descriptionField()->setEditText(QString::fromUtf8(description));
            d->dateField()->setDate(day);
            d->field("txtCenafNN")->setText(QString::fromLatin1(price));
            d->cmdOKfNNClick();
            EXPECT_FALSE(d->isVisible()) << prompter.last().toStdString();
        });
    }
    void switchTo(int vehicle)
    {
        auto *chooser = main->findChild<QComboBox *>(QStringLiteral("comboCars"));
        chooser->setCurrentIndex(vehicle);
        // Qt emits activated() for a choice made by the user and not for setCurrentIndex(), so it
        // is emitted by hand.
        emit chooser->activated(vehicle);
    }
    // Reads through the view's own model, so the rows come in the order shown, sorted or not.
    static QStringList column(TformCosts *w, int c)
    {
        QStringList out;
        const QAbstractItemModel *m = w->list()->model();
        for (int r = 0; r < m->rowCount(); ++r)
            out << m->data(m->index(r, c)).toString();
        return out;
    }
    static QString label(QWidget *w, const char *name)
    {
        return w->findChild<QLabel *>(QString::fromLatin1(name))->text();
    }
    QLabel *costMark() const { return main->findChild<QLabel *>(QStringLiteral("stNakladyM")); }

    ModalScript script;
};

} // namespace

TEST_F(CostsTest, NewCostsOneOfThemConvertedAreCountedSummedAndSorted)
{
    switchTo(1);
    onCosts([this](TformCosts *w) {
        EXPECT_EQ(label(w, "stCarfC"), QStringLiteral("Mini [P]"));
        EXPECT_EQ(w->list()->model()->headerData(2, Qt::Horizontal).toString(),
                  QStringLiteral("Price [€]"));
        enterCost("Parking", QDate(2024, 3, 5), "8");
        w->cmdNewfCClick();

        inDialog([this](TformNewCosts *d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Vendrako - New Cost"));
            // The one suggestion is Parking: descriptions are offered from this vehicle's costs,
            // not from the first vehicle's.
            EXPECT_EQ(d->descriptionField()->count(), 1);
            d->descriptionField()->setEditText(QStringLiteral("  Tyres "));
            d->dateField()->setDate(QDate(2024, 3, 1));
            d->cmdPrepocetfNNClick();
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Vendrako - New Cost - Conversion"));
            EXPECT_EQ(d->findChild<QLabel *>(QStringLiteral("lblHelpfNN"))->text(),
                      QStringLiteral("(1€ = X ?? => 1?? = (1/X) €)"));
            d->field("txtSumfNN")->setText(QStringLiteral("1,25"));
            // At the rate of 1,25 this becomes 96,4 × 1,25 = 120,5, which OK hands to the price
            // field of the entry.
            d->field("txtCenapOCCfNN")->setText(QStringLiteral("96,4"));
            d->cmdOKpOCCfNNClick();
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Vendrako - New Cost"));
            EXPECT_EQ(d->field("txtCenafNN")->text(), QStringLiteral("120,5"));
            d->cmdOKfNNClick();
            EXPECT_FALSE(d->isVisible()) << prompter.last().toStdString();
        });
        w->cmdNewfCClick();
        enterCost("Wash", QDate(2024, 3, 10), "12,345");
        w->cmdNewfCClick();

        EXPECT_EQ(column(w, 0), (texts({"Wash", "Parking", "Tyres"})));
        EXPECT_EQ(column(w, 1), (texts({"10.03.2024", "05.03.2024", "01.03.2024"})));
        // Prices show two decimals, so 12,345 appears as 12,35. The sum agrees with the shown
        // rows: 12,35 + 8,00 + 120,50 = 140,85.
        EXPECT_EQ(column(w, 2), (texts({"12,35", "8,00", "120,50"})));
        EXPECT_EQ(label(w, "lblCostsCountfC"), QStringLiteral("3"));
        EXPECT_EQ(label(w, "lblSumfC"), QStringLiteral("140,85"));

        w->listCostsColumnClick(2); // price, highest first
        EXPECT_EQ(column(w, 0), (texts({"Tyres", "Wash", "Parking"})));
        EXPECT_EQ(w->list()->horizontalHeader()->sortIndicatorSection(), 2);
        w->listCostsColumnClick(2);
        EXPECT_EQ(column(w, 0), (texts({"Parking", "Wash", "Tyres"})));
    });
    // The blanks typed around the description are gone.
    EXPECT_EQ(state.model.Naklady[1][2].Description, QStringLiteral("Tyres"));
    EXPECT_EQ(state.model.Naklady[1][2].Price, 120.5);
    EXPECT_NE(state.model.Hlavicka[1].LastUpdate, kStamp);
    EXPECT_FALSE(state.model.Saved);
}

TEST_F(CostsTest, TheDialogRefusesAndKeepsWhatWasTyped)
{
    onCosts([this](TformCosts *w) {
        inDialog([this](TformNewCosts *d) {
            EXPECT_EQ(d->descriptionField()->count(), 3); // Battery, Tyres, Wash
            // Blanks alone are no description, so Return leaves the dialog open.
            d->descriptionField()->setEditText(QStringLiteral("   "));
            QTest::keyClick(d->descriptionField(), Qt::Key_Return);
            EXPECT_TRUE(d->isVisible());
            d->descriptionField()->setEditText(QStringLiteral("Oil"));
            d->field("txtCenafNN")->setText(QStringLiteral("5"));
            // With description and price filled in, tomorrow's date is the one reason left to
            // refuse.
            d->dateField()->setDate(QDate::currentDate().addDays(1));
            d->cmdOKfNNClick();
            EXPECT_EQ(prompter.last(), state.messages["Msg_DateAfterToday"]);
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(d->descriptionField()->currentText(), QStringLiteral("Oil"));
            // A cancelled conversion must leave the price typed before it and bring the dialog
            // back to the size it had.
            const QSize size = d->size();
            d->cmdPrepocetfNNClick();
            d->field("txtCenapOCCfNN")->setText(QStringLiteral("7"));
            d->cmdCancelpOCCfNNClick();
            EXPECT_EQ(d->field("txtCenafNN")->text(), QStringLiteral("5"));
            EXPECT_EQ(d->size(), size);
            d->reject();
        });
        w->cmdNewfCClick();
    });
    EXPECT_EQ(state.model.Pocet_nakl(0), 4);
    EXPECT_FALSE(state.exchange.Zaznam_OK);
    EXPECT_TRUE(state.model.Saved);
}

TEST_F(CostsTest, ASortedTableDeletesAndEditsTheCostItShows)
{
    onCosts([this](TformCosts *w) {
        w->listCostsColumnClick(2); // Tyres, Battery, Wash, Wash
        ASSERT_EQ(column(w, 0), (texts({"Tyres", "Battery", "Wash", "Wash"})));
        prompter.answers = {Prompter::Answer::Yes, Prompter::Answer::Yes};
        // Row 3 holds one of the two identical costs, and just one of them may go.
        w->selectRow(3);
        w->cmdDeletefCClick();
        EXPECT_EQ(prompter.last(),
                  QStringLiteral("Do you really want to delete chosen data?\r\n  Data: Wash; "
                                 "10.02.2024; 8,00 €."));
        // Tyres is row 0 in the table but last in the model, so a table row taken as a model index
        // would delete Wash instead.
        w->selectRow(0);
        w->cmdDeletefCClick();
        // The sort stays; the model lost one twin and the tyres.
        EXPECT_EQ(column(w, 0), (texts({"Battery", "Wash"})));
        ASSERT_EQ(state.model.Pocet_nakl(0), 2);
        EXPECT_EQ(state.model.Naklady[0][0].Description, QStringLiteral("Wash"));
        EXPECT_EQ(state.model.Naklady[0][1].Description, QStringLiteral("Battery"));
        EXPECT_EQ(label(w, "lblSumfC"), QStringLiteral("88,00"));

        // Row 0 shows Battery, which has index 1 in the model. The dialog fills in a plain 80,
        // without the two decimals of the table.
        w->selectRow(0);
        inDialog([](TformNewCosts *d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Vendrako - Edit Cost"));
            EXPECT_EQ(d->descriptionField()->currentText(), QStringLiteral("Battery"));
            EXPECT_EQ(d->field("txtCenafNN")->text(), QStringLiteral("80"));
            d->field("txtCenafNN")->setText(QStringLiteral("85,5"));
            d->cmdOKfNNClick();
        });
        w->cmdEditfCClick();
        // Back in the model order, the mark over the date.
        EXPECT_EQ(column(w, 0), (texts({"Wash", "Battery"})));
        EXPECT_EQ(w->list()->horizontalHeader()->sortIndicatorSection(), 1);
        EXPECT_EQ(state.model.Naklady[0][1].Price, 85.5);

        // Battery is the older of the two costs and is called No.1, though it stands second in the
        // list as Item No.2.
        w->selectRow(1);
        w->listCostsDblClick();
        EXPECT_TRUE(prompter.last().startsWith(
            QStringLiteral("Cost No.1: Battery; 05.02.2024; 85,50 €.\r\n  Item No.2; ")));
    });
    EXPECT_FALSE(state.exchange.Editovanie);
    EXPECT_FALSE(state.model.Saved);
}

TEST_F(CostsTest, ACopiedCostIsPastedIntoAnotherVehicle)
{
    onCosts([this](TformCosts *w) {
        auto *paste = w->findChild<FlatButton *>(QStringLiteral("cmdPastefC"));
        EXPECT_FALSE(paste->isEnabled());
        QTest::keyClick(w->list(), Qt::Key_F6); // nothing to paste yet
        EXPECT_EQ(state.model.Pocet_nakl(0), 4);
        w->selectRow(2);
        QTest::keyClick(w->list(), Qt::Key_F5);
        EXPECT_TRUE(paste->isEnabled());
    });
    EXPECT_EQ(costMark()->text(), QStringLiteral("C"));
    EXPECT_EQ(costMark()->toolTip(), QStringLiteral("Battery; 05.02.2024; 80,00 €."));
    EXPECT_TRUE(state.model.Saved);
    // The letter of the mark depends on the language and has to follow a switch while a cost is
    // copied.
    main->action(Command::mSlovak)->trigger();
    EXPECT_EQ(costMark()->text(), QStringLiteral("N"));

    switchTo(1);
    onCosts([this](TformCosts *w) {
        EXPECT_EQ(w->list()->model()->rowCount(), 0);
        // One paste by the handler and one by F6: a copied cost can be pasted more than once, and
        // into another vehicle than its own. With the hotkeys off F6 does nothing, so the count
        // stays at 2.
        w->cmdPastefCClick();
        QTest::keyClick(w->list(), Qt::Key_F6);
        EXPECT_EQ(label(w, "lblCostsCountfC"), QStringLiteral("2"));
        state.settings.UseHotkeys = false;
        QTest::keyClick(w->list(), Qt::Key_F6);
        EXPECT_EQ(label(w, "lblCostsCountfC"), QStringLiteral("2"));
    });
    ASSERT_EQ(state.model.Pocet_nakl(1), 2);
    EXPECT_EQ(state.model.Naklady[1][0], state.model.Naklady[0][2]);
    EXPECT_NE(state.model.Hlavicka[1].LastUpdate, kStamp);
    EXPECT_FALSE(state.model.Saved);

    // The reset forgets nothing copied, but nothing can be pasted until the next copy.
    main->reset_programu();
    EXPECT_TRUE(costMark()->text().isEmpty());
    // The window is looked up without being opened again, since the reset itself must have
    // disabled its button.
    auto *costs = main->findChild<TformCosts *>(QStringLiteral("formCosts"));
    EXPECT_FALSE(costs->findChild<FlatButton *>(QStringLiteral("cmdPastefC"))->isEnabled());
}

TEST_F(CostsTest, TheKeyboardAloneCopiesPastesAndDeletesTheRowItIsOn)
{
    onCosts([this](TformCosts *w) {
        QTableView *list = w->list();
        auto selected = [list]() {
            const QModelIndexList s = list->selectionModel()->selectedRows();
            return s.size() == 1 ? s.first().row() : -1;
        };
        auto key = [list](Qt::Key k) { QTest::keyClick(list, k); };
        w->activateWindow();
        list->setFocus();
        // Home and two Down keys reach row 2 whatever row was selected on opening.
        key(Qt::Key_Home);
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        ASSERT_EQ(selected(), 2);
        key(Qt::Key_F5);
        EXPECT_EQ(costMark()->toolTip(), QStringLiteral("Battery; 05.02.2024; 80,00 €."));

        // Wash, Wash, Battery, the pasted Battery, Tyres: the new row is selected.
        key(Qt::Key_F6);
        EXPECT_EQ(column(w, 0), (texts({"Wash", "Wash", "Battery", "Battery", "Tyres"})));
        EXPECT_EQ(selected(), 3);

        // The nearest row stays selected after a delete, and after a cancelled edit.
        prompter.answers = {Prompter::Answer::Yes};
        // Row 3 is the pasted Battery; once it is gone, Tyres moves up into that row.
        key(Qt::Key_F8);
        EXPECT_EQ(column(w, 0), (texts({"Wash", "Wash", "Battery", "Tyres"})));
        EXPECT_EQ(selected(), 3);
        inDialog([](TformNewCosts *d) { d->reject(); });
        key(Qt::Key_F4);
        EXPECT_EQ(selected(), 3);
        key(Qt::Key_End);
        prompter.answers = {Prompter::Answer::Yes};
        // This time the last row goes, so the selection steps back from 3 to 2.
        key(Qt::Key_Delete);
        EXPECT_EQ(column(w, 0), (texts({"Wash", "Wash", "Battery"})));
        EXPECT_EQ(selected(), 2);

        // 7 February falls between Wash on the 10th and Battery on the 5th, so the new cost
        // becomes row 2.
        enterCost("Parking", QDate(2024, 2, 7), "3");
        key(Qt::Key_F7);
        EXPECT_EQ(column(w, 0), (texts({"Wash", "Wash", "Parking", "Battery"})));
        EXPECT_EQ(selected(), 2);
    });
    EXPECT_EQ(state.model.Pocet_nakl(0), 4);
}

TEST_F(CostsTest, AnUnchangedEditKeepsTheCostAsItWasRead)
{
    const struct {
        all_naklady cost;
        const char *shown;
    } cases[] = {
        // Longer than the 40 characters of the description, and more than nine of the price.
        {{QStringLiteral("Winter tyres with rims, mounting and balancing"), QDate(2024, 2, 10),
          123456789.12},
         "123456789,12"},
        // 12,5 converted at rate 3 by a change of the archive currency, and as a file holds it.
        {{QStringLiteral("Tyres"), QDate(2024, 2, 10), 12.5 / 3}, "4,16666666666667"},
        {{QStringLiteral("Tyres"), QDate(2024, 2, 10), 4.16666666666667}, "4,16666666666667"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shown);
        state.model.Naklady[0] = {c.cost};
        // Capturing by reference works because onCosts() runs the step before it returns.
        onCosts([&, this](TformCosts *w) {
            w->selectRow(0);
            inDialog([&, this](TformNewCosts *d) {
                // The field shows up to 15 significant digits, not the two decimals of the table.
                EXPECT_EQ(d->field("txtCenafNN")->text(), QString::fromLatin1(c.shown));
                d->cmdOKfNNClick();
                EXPECT_FALSE(d->isVisible()) << prompter.last().toStdString();
            });
            w->cmdEditfCClick();
        });
        ASSERT_EQ(state.model.Pocet_nakl(0), 1);
        const all_naklady &after = state.model.Naklady[0][0];
        EXPECT_EQ(after.Description, c.cost.Description);
        EXPECT_EQ(after.Date, c.cost.Date);
        // The prices 12.5 / 3 and 4.16666666666667 are different doubles that show the same text.
        // Reading the price back from the untouched field would turn the first into the second, so
        // the bits are compared and not the text.
        EXPECT_EQ(std::bit_cast<quint64>(after.Price), std::bit_cast<quint64>(c.cost.Price));
    }
}
