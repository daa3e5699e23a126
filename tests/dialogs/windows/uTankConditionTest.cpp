#include "dialogs/windows/uTankCondition.h"

#include "archive/ArchiveModel.h"
#include "archive/DataFormats.h"
#include "mainwindow/windows/uMain.h"
#include "state/widgets/Fields.h"
#include "support/LastArchive.h"
#include "support/ModalScript.h"
#include "support/TestProgram.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

TEST(TankCondition, OpensOnTheNextFuellingAndShowsWhatIsLeft)
{
    TestProgram program;
    ArchiveModel archive;
    archive.Mena = Curr_EUR_EU;
    archive.ArchiveName = QStringLiteral("Rodina");
    hlavne_udaje h;
    h.Name = QStringLiteral("Fabia");
    h.Plate = QStringLiteral("BA-1");
    h.TankVolume = 50;
    h.LastUpdate = DataFormats::wallClock(QDate(2024, 1, 1), QTime(8, 0));
    archive.addVehicle(h);
    // The worked example of four fuellings 300 km apart, and one more 3000 km before them: the
    // actual consumption over the last 3000 km stays 12,22 l/100 km, the average over the whole
    // history falls to 100 / 3900 x 141 = 3,62, so each window shows a value of its own.
    archive.TabArray[0] = {FuelRecord{QDate(2024, 3, 20), 20000, 40, 60, 1.5},
                           FuelRecord{QDate(2024, 3, 15), 19700, 35, 52.5, 1.5},
                           FuelRecord{QDate(2024, 3, 10), 19400, 30, 45, 1.5},
                           FuelRecord{QDate(2024, 3, 5), 19100, 45, 67.5, 1.5},
                           FuelRecord{QDate(2024, 2, 1), 16100, 31, 46.5, 1.5}};
    archive.Vozidlo = 0;
    ProgramState &state = program.state;
    ASSERT_TRUE(prepareLastArchive(program.dir, state, archive));
    TformMain &main = program.build();
    main.FormShow();

    ModalScript script;
    auto text = [](QWidget *w, const char *name) {
        return w->findChild<QLabel *>(QString::fromLatin1(name))->text();
    };
    script.then("formTankCondition", [&](QWidget *w) {
        auto *tank = static_cast<TformTankCondition *>(w);
        EXPECT_EQ(text(w, "stCarfTC"), QStringLiteral("Fabia [BA-1]"));
        // Both from the 105 l bought since 19400 km: 105 / 12,22 x 100 = 859 km by the actual
        // consumption, 105 / 3,62 x 100 = 2904 km by the average.
        auto km = [](double v) { return DataFormats::formatGrouped1(v) + QStringLiteral(" km."); };
        EXPECT_EQ(text(w, "stTankovaniefTC"), km(20259) + QStringLiteral(" - ") + km(22304));
        EXPECT_EQ(text(w, "stPosledneTfTC"), km(259) + QStringLiteral(" - ") + km(2304));
        EXPECT_TRUE(text(w, "stZostatokASfTC").isEmpty());

        tank->readingField()->setText(QStringLiteral("20000"));
        tank->cmdShowfTCClick();
        EXPECT_EQ(program.prompter.last(), state.messages["Msg_OdometerNotBigger"]);
        EXPECT_EQ(w->focusWidget(), tank->readingField());

        tank->readingField()->setText(QStringLiteral(" 20100 "));
        tank->cmdShowfTCClick();
        EXPECT_EQ(tank->readingField()->text(), QStringLiteral("20100"));
        // 105 - 700 / 100 x 12,22 = 19,44 l. for 159,09 km; 105 - 700 / 100 x 3,62 = 79,69 l.
        // for 2204,26 km.
        EXPECT_EQ(text(w, "stZostatokASfTC"), QStringLiteral("19,44 l."));
        EXPECT_EQ(text(w, "stDojazdASfTC"), QStringLiteral("159,09 km."));
        EXPECT_EQ(text(w, "stZostatokPSfTC"), QStringLiteral("79,69 l."));
        EXPECT_EQ(text(w, "stDojazdPSfTC"),
                  DataFormats::formatAmount(2204.26) + QStringLiteral(" km."));
        w->close();
    });
    // The unit chosen before is not kept: every opening starts in km.
    script.then("formTankCondition", [&](QWidget *w) {
        auto *tank = static_cast<TformTankCondition *>(w);
        EXPECT_EQ(tank->unitList()->currentText(), QStringLiteral("km"));
        EXPECT_TRUE(tank->readingField()->text().isEmpty());
        w->close();
    });
    main.action(Command::mTankCondition)->trigger();
    main.action(Command::mTankCondition)->trigger();
    EXPECT_TRUE(script.pending().isEmpty());
    EXPECT_TRUE(state.model.Saved);
}
