/*
 * Checks that the distance used for the actual consumption is a setting of the user: choosing
 * another one changes the figure in the main window but leaves the archive saved. Each test stores
 * an archive as the last one opened, builds the main window over it and opens the distance window
 * through its menu command. That window is modal, so its script is queued before the command is
 * triggered. ProgramState carries the chosen index and the distance it stands for.
 */
#include "statistics/windows/uFuelConsumption.h"

#include "archive/ArchiveModel.h"
#include "archive/DataFormats.h"
#include "archive/UserSetup.h"
#include "mainwindow/windows/uMain.h"
#include "support/LastArchive.h"
#include "support/ModalScript.h"
#include "support/TestProgram.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// One vehicle with three fuellings, newest first. The litres of the newest one are not counted, as
// they have not been driven on yet. Back from 20000 km, 3000 km reach only the fuelling at 19500,
// so 50 l count for 500 km. Exactly 5000 km still take in the one at 15000, giving 50 + 60 = 110
// l.
ArchiveModel fabia()
{
    ArchiveModel archive;
    archive.Mena = Curr_EUR_EU;
    archive.ArchiveName = QStringLiteral("Rodina");
    hlavne_udaje h;
    h.Name = QStringLiteral("Fabia");
    h.TankVolume = 60;
    h.LastUpdate = DataFormats::wallClock(QDate(2024, 1, 1), QTime(8, 0));
    archive.addVehicle(h);
    // Over the last 3000 km 100 / 500 x 50 = 10 l; over 5000 km 100 / 5000 x 110 = 2,2 l.
    archive.TabArray[0] = {FuelRecord{QDate(2024, 3, 20), 20000, 30, 45, 1.5},
                           FuelRecord{QDate(2024, 3, 15), 19500, 50, 75, 1.5},
                           FuelRecord{QDate(2024, 3, 10), 15000, 60, 90, 1.5}};
    archive.Vozidlo = 0;
    return archive;
}

} // namespace

TEST(FuelConsumptionDistance, ChangesTheActualFiguresButNotTheArchive)
{
    TestProgram program;
    ArchiveModel archive = fabia();
    ProgramState &state = program.state;
    // The archive has to be in place before the main window is built and shown, because FormShow
    // already displays its figures.
    ASSERT_TRUE(prepareLastArchive(program.dir, state, archive));
    TformMain &main = program.build();
    main.FormShow();
    auto *figure = main.findChild<QLabel *>(QStringLiteral("stSpotreba"));
    ASSERT_EQ(figure->text(), QStringLiteral("10,00 l/100 km."));

    ModalScript script;
    // Plays one visit to the window: picks an item, then either confirms or closes. trigger()
    // returns only after the window has closed, so the checks can follow directly.
    auto choose = [&](int item, bool confirm) {
        script.then("formFuelConsumption", [=](QWidget *w) {
            auto *window = static_cast<TformFuelConsumption *>(w);
            window->distanceList()->setCurrentIndex(item);
            if (confirm)
                window->cmdOKfFCClick();
            else
                w->close();
        });
        main.action(Command::mAcFuelConsumption)->trigger();
    };
    choose(1, true);
    EXPECT_EQ(state.settings.ActualKMIndex, 1);
    EXPECT_EQ(state.ActualKM_Spotreba, 5000);
    EXPECT_EQ(figure->text(), QStringLiteral("2,20 l/100 km."));
    // The index goes to the user's settings, so the archive has nothing to save and the Save
    // command stays grey.
    EXPECT_TRUE(state.model.Saved);
    EXPECT_FALSE(main.action(Command::mSave)->isEnabled());

    // Closed without OK the choice is lost, and the next opening shows the distance in force.
    choose(9, false);
    EXPECT_EQ(state.ActualKM_Spotreba, 5000);
    script.then("formFuelConsumption", [](QWidget *w) {
        EXPECT_EQ(static_cast<TformFuelConsumption *>(w)->distanceList()->currentText(),
                  QStringLiteral("5000"));
        w->close();
    });
    main.action(Command::mAcFuelConsumption)->trigger();

    // The same distance again computes nothing.
    figure->setText(QStringLiteral("untouched"));
    // A recomputation would write over the marker text in the label.
    choose(1, true);
    EXPECT_EQ(figure->text(), QStringLiteral("untouched"));
    // An empty queue proves that the window really opened each time.
    EXPECT_TRUE(script.pending().isEmpty());
}

TEST(FuelConsumptionDistance, AnIndexPastTheTableShowsTheDistanceInForce)
{
    TestProgram program;
    ArchiveModel archive = fabia();
    ProgramState &state = program.state;
    ASSERT_TRUE(prepareLastArchive(program.dir, state, archive));
    // The settings file is edited before the main window is built, so the program starts with an
    // index that the list of distances does not have.
    UserSetup edited = loadUserSetup(state.settingsPath);
    edited.ActualKMIndex = 12;
    ASSERT_TRUE(saveUserSetup(state.settingsPath, edited));
    TformMain &main = program.build();
    main.FormShow();
    // The index is kept as it was read, and only the distance derived from it falls back to 3000.
    ASSERT_EQ(state.settings.ActualKMIndex, 12);
    ASSERT_EQ(state.ActualKM_Spotreba, 3000);
    auto *figure = main.findChild<QLabel *>(QStringLiteral("stSpotreba"));

    // OK on the distance shown changes nothing: the file keeps its 12.
    ModalScript script;
    figure->setText(QStringLiteral("untouched"));
    script.then("formFuelConsumption", [](QWidget *w) {
        auto *window = static_cast<TformFuelConsumption *>(w);
        EXPECT_EQ(window->distanceList()->currentText(), QStringLiteral("3000"));
        window->cmdOKfFCClick();
    });
    main.action(Command::mAcFuelConsumption)->trigger();
    EXPECT_EQ(state.settings.ActualKMIndex, 12);
    EXPECT_EQ(state.ActualKM_Spotreba, 3000);
    EXPECT_EQ(figure->text(), QStringLiteral("untouched"));

    script.then("formFuelConsumption", [](QWidget *w) {
        auto *window = static_cast<TformFuelConsumption *>(w);
        window->distanceList()->setCurrentIndex(1);
        window->cmdOKfFCClick();
    });
    main.action(Command::mAcFuelConsumption)->trigger();
    // Choosing a real entry replaces the 12 and recomputes the figure.
    EXPECT_EQ(state.settings.ActualKMIndex, 1);
    EXPECT_EQ(state.ActualKM_Spotreba, 5000);
    EXPECT_EQ(figure->text(), QStringLiteral("2,20 l/100 km."));
    EXPECT_TRUE(script.pending().isEmpty());
}
