#include "mainwindow/windows/IndicatorBoxes.h"

#include "dialogs/windows/ChangeLight.h"
#include "dialogs/windows/uOil.h"
#include "dialogs/windows/uOtherChanges.h"
#include "mainwindow/windows/uMain.h"
#include "support/IconThemes.h"
#include "support/ModalScript.h"
#include "support/ShownPictures.h"
#include "support/TestProgram.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A day long past, so that the main window's clock and not the day of the run decides.
const QDate kToday(2024, 2, 29);
using ChangeIndicators::AllVehicles;

class IndicatorBoxesTest : public ::testing::Test, protected TestProgram {
protected:
    IndicatorBoxesTest() : TestProgram(kToday) {}
    void SetUp() override
    {
        build();
        main->FormShow();
        ArchiveModel &m = state.model;
        for (const char *name : {"Fabia", "Oct&avia"}) {
            hlavne_udaje h;
            h.Name = QString::fromLatin1(name);
            h.Plate = u"BA-1"_s;
            m.addVehicle(h);
        }
        // Fabia's oil change is due soon: fewer than 31 days of its year are left.
        m.OilArray[0] = {OilChange{kToday.addDays(-340), 50000, 10000, 1}};
        m.TabArray[0] = {FuelRecord{kToday, 52000, 40, 60, 1.5}};
        m.Vozidlo = 1;
        m.Mame_auticko = true;
        main->setVehicleCommandsEnabled(true);
        main->zobrazenie_archivu();
    }
    IndicatorBoxes &boxes() const { return main->indicators(); }

    ModalScript script;
};

} // namespace

TEST_F(IndicatorBoxesTest, TheLightsFollowTheCurrentVehicleInBothPlaces)
{
    // The current vehicle has nothing to judge; the field of all vehicles is red for Fabia.
    EXPECT_FALSE(boxes().oilLight()->state());
    EXPECT_EQ(boxes().oilAll(), AllVehicles::NotInOrder);
    EXPECT_EQ(boxes().otherChangesAll(), AllVehicles::Neutral);

    auto *chooser = main->findChild<QComboBox *>(u"comboCars"_s);
    chooser->setCurrentIndex(0);
    emit chooser->activated(0);
    EXPECT_EQ(boxes().oilLight()->state(), ChangeState::DueSoon);
    EXPECT_TRUE(main->findChild<QLabel *>(u"picOilO"_s)->isVisibleTo(main.get()));
    EXPECT_FALSE(main->findChild<QLabel *>(u"picOilZ"_s)->isVisibleTo(main.get()));
    EXPECT_EQ(main->findChild<TformOil *>()->light()->state(), ChangeState::DueSoon);

    // A fuelling past the km life turns it red.
    state.model.TabArray[0].prepend(FuelRecord{kToday, 60001, 40, 60, 1.5});
    main->vypocet_spotrieb();
    EXPECT_EQ(boxes().oilLight()->state(), ChangeState::Due);
    EXPECT_EQ(main->findChild<TformOil *>()->light()->state(), ChangeState::Due);

    // A part change followed by time alone is listed when its days run out.
    state.model.ChangesArray[0] = {OtherChanges{kToday.addDays(-366), u"Remeň"_s, 40000, 0, 1}};
    main->kontrola_ostatnych_vymien();
    EXPECT_EQ(boxes().otherChangesLight()->state(), ChangeState::Due);
    EXPECT_EQ(main->findChild<TformOtherChanges *>()->light()->state(), ChangeState::Due);
    EXPECT_EQ(state.model.OtherChangesIndicatorList,
              u"Fabia [BA-1]; Count of necessary changes: 1\r\n- - - - -\r\n"_s);

    main->reset_programu();
    EXPECT_FALSE(boxes().oilLight()->state());
    EXPECT_EQ(boxes().oilAll(), AllVehicles::Neutral);
    EXPECT_EQ(boxes().otherChangesAll(), AllVehicles::Neutral);
}

TEST_F(IndicatorBoxesTest, TheFieldOfAllVehiclesListsThemAndItsMenuOpensOne)
{
    state.model.OilArray[1] = {OilChange{kToday.addDays(-400), 10000, 10000, 1}};
    main->kontrola_oleja();
    QMenu *menu = boxes().pMenuOlej();
    ASSERT_EQ(menu->actions().size(), 2);
    // An "&" of a name is shown as it is, and each vehicle has a letter of its own.
    EXPECT_EQ(menu->actions()[0]->text(), u"&Fabia [BA-1]"_s);
    EXPECT_EQ(menu->actions()[1]->text(), u"&Oct&&avia [BA-1]"_s);

    boxes().stOilAllClick();
    EXPECT_EQ(prompter.last(), u"Vehicles with changed oil change indicator:\r\n\r\n"
                               "Fabia [BA-1]\r\nDate of oil change: "_s +
                                   kToday.addDays(-340).toString(u"dd.MM.yyyy"_s) +
                                   u", Remaining km: 8000\r\n- - - - -\r\n"
                                   "Oct&avia [BA-1]\r\nDate of oil change: "_s +
                                   kToday.addDays(-400).toString(u"dd.MM.yyyy"_s) +
                                   u"\r\n- - - - -\r\n"_s);

    // The item finds its vehicle whatever the letter case and an underline mark, makes it
    // current and opens its window.
    bool opened = false;
    script.then("formOil", [&](QWidget *w) {
        opened = true;
        EXPECT_EQ(state.model.Vozidlo, 0);
        w->close();
    });
    QAction item(u"FA&BIA [ba-1]"_s);
    boxes().spracovanie_popupu(&item);
    EXPECT_TRUE(opened);
    EXPECT_EQ(main->findChild<QComboBox *>(u"comboCars"_s)->currentIndex(), 0);

    // No vehicle of that name: nothing.
    QAction nobody(u"Mini [BA-1]"_s);
    boxes().spracovanie_popupu(&nobody);
    EXPECT_TRUE(script.pending().isEmpty());
    EXPECT_EQ(state.model.Vozidlo, 0);

    // An empty list shows nothing.
    state.model.OilArray[0].clear();
    state.model.OilArray[1].clear();
    main->kontrola_oleja();
    prompter.shown.clear();
    boxes().stOilAllClick();
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST(IndicatorLights, EveryPictureIsDrawn)
{
    underEveryIconTheme([] {
        TestProgram program;
        TformMain &main = program.build();
        // The main window's two indicators, and those of the oil and the other changes windows.
        const QList<ChangeLight *> lights = main.findChildren<ChangeLight *>();
        EXPECT_EQ(lights.size(), 4);
        for (const ChangeLight *light : lights)
            for (const QLabel *shown : light->findChildren<QLabel *>())
                EXPECT_TRUE(drawsSomething(shown->pixmap())) << shown->objectName().toStdString();
    });
}

// The lights of the main window and of the change windows, and the protection icons, at their
// size on a scaled screen too (the test runs again at scales 2 and 1.5).
TEST(IndicatorLights, ShowEveryPictureAtItsSize)
{
    TestProgram program;
    TformMain &main = program.build();
    const QList<ChangeLight *> lights = main.findChildren<ChangeLight *>();
    EXPECT_EQ(lights.size(), 4);
    for (const ChangeLight *light : lights)
        for (QLabel *shown : light->findChildren<QLabel *>())
            expectPictureShownAt(shown, QSize(16, 16));
    for (const QString &name : {u"imProtectionA"_s, u"imProtectionP"_s})
        expectPictureShownAt(main.findChild<QLabel *>(name), QSize(24, 24));
}
