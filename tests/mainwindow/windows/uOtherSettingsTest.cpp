/*
 * Opens the settings window from its menu item, clicks its boxes, and checks the stored settings
 * and what the main window then shows. SetUp() puts an archive and a user setup on disk before the
 * main window is built from them, and the tests then reach the window through inWindow(). The
 * boxes take effect through OK, so the checks on state.settings stand after the window has closed.
 */
#include "mainwindow/windows/uOtherSettings.h"

#include "archive/ArchiveFile.h"
#include "archive/DataFormats.h"
#include "mainwindow/windows/MainGraph.h"
#include "mainwindow/windows/uMain.h"
#include "support/ModalScript.h"
#include "support/TestProgram.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

class OtherSettingsWindowTest : public ::testing::Test, protected TestProgram {
protected:
    void SetUp() override
    {
        ArchiveModel m;
        m.Mena = Curr_EUR_EU;
        hlavne_udaje h;
        h.Name = QStringLiteral("Fabia");
        h.LastUpdate = DataFormats::wallClock(QDate(2024, 1, 1), QTime(10, 0));
        m.addVehicle(h);
        // The records run from the newest to the oldest, and the last number is a price: 30 * 1.6
        // = 48. The average checked below rests on these figures.
        m.TabArray[0] = {FuelRecord{QDate(2024, 3, 21), 14500, 30, 48, 1.6},
                         FuelRecord{QDate(2024, 3, 11), 12000, 35, 56, 1.6},
                         FuelRecord{QDate(2024, 3, 1), 10000, 40, 64, 1.6}};
        m.Vozidlo = 0;
        const QString archive = dir.path(QStringLiteral("a.vks"));
        ASSERT_EQ(ArchiveFile::save(m, archive), ArchiveFile::SaveResult::Saved);
        UserSetup s;
        s.Source_FilePath = archive;
        // The box for this value shows its opposite, so true here opens the window with the box
        // clear.
        s.DeletingFree = true;
        s.UseHotkeys = false;
        ASSERT_TRUE(saveUserSetup(state.settingsPath, s));
        build();
        main->FormShow();
    }

    // Opens the window from its menu item and acts in it.
    void inWindow(std::function<void(TformOtherSettings &)> act)
    {
        // The script has to be in place before the trigger, because the window is expected to have
        // opened, run act and closed by the time trigger() returns. The cast is unchecked, so the
        // name must belong to a TformOtherSettings.
        ModalScript script;
        script.then("formOtherSettings",
                    [act](QWidget *w) { act(*static_cast<TformOtherSettings *>(w)); });
        main->action(Command::mOtherSettings)->trigger();
        // Were the window not to open, the expectations inside act would be skipped silently; an
        // empty script shows that they ran.
        EXPECT_TRUE(script.pending().isEmpty());
    }

    static QStringList ticked(const TformOtherSettings &w)
    {
        QStringList names;
        for (const QCheckBox *b : w.findChildren<QCheckBox *>())
            if (b->isChecked())
                names << b->objectName();
        // Sorted, so that a comparison does not depend on the order in which the boxes were
        // created.
        names.sort();
        return names;
    }

    // Needs a graph with at least one series and one point, since indexing and last() do not check
    // for an empty list.
    double newestPoint() const { return main->graph().scene().series[0].points.last().value; }
};

} // namespace

TEST_F(OtherSettingsWindowTest, ShowsTheSwitchesAndCouplesHotkeysWithTheQuestion)
{
    inWindow([](TformOtherSettings &w) {
        // Stored DeletingFree and no hot keys: both boxes clear, at the first show too.
        EXPECT_FALSE(w.box("checkDeletingFreefOS")->isChecked());
        EXPECT_FALSE(w.box("checkUseHotkeysfOS")->isChecked());
        EXPECT_FALSE(w.box("checkExportWithPasswordfOS")->isChecked());
        QWidget *holder = w.findChild<QWidget *>(QStringLiteral("stFocusfOS"));
        EXPECT_EQ(w.focusWidget(), holder);

        w.box("checkUseHotkeysfOS")->click();
        EXPECT_TRUE(w.box("checkDeletingFreefOS")->isChecked());
        // With hot keys on, this click must not clear the question box.
        w.box("checkDeletingFreefOS")->click();
        EXPECT_TRUE(w.box("checkDeletingFreefOS")->isChecked());
        // Turning hot keys off leaves the question box ticked but frees it, so the one click that
        // follows clears it.
        w.box("checkUseHotkeysfOS")->click();
        w.box("checkDeletingFreefOS")->click();
        EXPECT_FALSE(w.box("checkDeletingFreefOS")->isChecked());
        // Focus is first moved away from the holder, otherwise the check after the click would
        // pass without proving anything.
        w.box("checkGridTablefOS")->setFocus();
        w.box("checkShowActualGraphfOS")->click();
        EXPECT_EQ(w.focusWidget(), holder); // no box keeps a focus frame after a click
        w.box("checkGridTablefOS")->click();
        w.cmdOKfOSClick();
    });
    EXPECT_TRUE(state.settings.DeletingFree);
    EXPECT_FALSE(state.settings.UseHotkeys);
    EXPECT_FALSE(state.settings.GridTable);
    EXPECT_FALSE(state.settings.ShowActualGraph);
    // The main table loses its grid at once, and the graph shows the average.
    EXPECT_FALSE(main->fuelTable()->showGrid());
    // The distance is 14500 - 10000 = 4500 and the fuel 35 + 40 = 75, the newest record's 30 being
    // left out, so the point stands at about 1.67.
    EXPECT_DOUBLE_EQ(newestPoint(), 100.0 * 75 / 4500);
}

TEST_F(OtherSettingsWindowTest, RestoreDefaultsTakesEffectOnlyThroughOk)
{
    const UserSetup stored = state.settings;
    inWindow([](TformOtherSettings &w) {
        w.cmdRestoreDefaultsfOSClick();
        EXPECT_EQ(ticked(w), (QStringList{QStringLiteral("checkCountFuelInCosts"),
                                          QStringLiteral("checkDeletingFreefOS"),
                                          QStringLiteral("checkGridTablefOS"),
                                          QStringLiteral("checkShowActualGraphfOS"),
                                          QStringLiteral("checkStructuralInfofOS"),
                                          QStringLiteral("checkUseHotkeysfOS")}));
        w.reject(); // the title bar's close button
    });
    EXPECT_EQ(state.settings, stored);

    // The abandoned boxes do not come back.
    inWindow([](TformOtherSettings &w) {
        EXPECT_FALSE(w.box("checkUseHotkeysfOS")->isChecked());
        w.cmdRestoreDefaultsfOSClick();
        // Pressing the button itself, not calling its handler, also proves that the two are
        // connected.
        w.findChild<QPushButton *>(QStringLiteral("cmdOKfOS"))->click();
    });
    // The path and Jazyk are copied from the current state, so the comparison with the defaults
    // says nothing about those two.
    UserSetup defaults;
    defaults.Source_FilePath = state.settings.Source_FilePath;
    defaults.Jazyk = state.settings.Jazyk;
    EXPECT_EQ(state.settings, defaults);
}
