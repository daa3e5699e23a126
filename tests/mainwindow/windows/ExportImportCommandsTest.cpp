/*
 * Plays the export and import of a vehicle and the change of the archive currency through the main
 * window's commands, with the modal windows and file dialogs answered in advance. A test queues
 * what each window is to do, then the prompter's answers and the paths, and triggers the command
 * last, because the trigger runs through the windows before it returns. The results are read from
 * the program state, from the files in the temporary directory and from the recorded prompts.
 * Amounts are chosen so that a conversion can be checked by hand, and refused imports are compared
 * with a copy of the model taken beforehand.
 */
#include "mainwindow/windows/ExportImportCommands.h"

#include "archive/ArchiveFile.h"
#include "archive/DataFormats.h"
#include "archive/ExportFile.h"
#include "archive/uZu_Universal_Unit.h"
#include "archive/windows/uExportProtection.h"
#include "archive/windows/uImportProtection.h"
#include "dialogs/windows/uArchiveName.h"
#include "dialogs/windows/uCosts.h"
#include "dialogs/windows/uInfCar.h"
#include "dialogs/windows/uModificationCurr.h"
#include "mainwindow/windows/ProgramWindows.h"
#include "mainwindow/windows/uMain.h"
#include "state/widgets/Fields.h"
#include "support/ModalScript.h"
#include "support/TestProgram.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Answer = Prompter::Answer;

// The last update is fixed, not taken from the clock, so two vehicles made here agree in it. The
// import of a vehicle already in the list depends on that.
hlavne_udaje vehicle(const char *name, const char *plate, qint32 price)
{
    hlavne_udaje h;
    h.Name = QString::fromUtf8(name);
    h.Plate = QString::fromUtf8(plate);
    h.TankVolume = 45;
    h.PurchasePrice = price;
    h.LastUpdate = DataFormats::wallClock(QDate(2024, 5, 1), QTime(8, 30));
    return h;
}

// An archive in Kč of one Fabia bought for 250000 with a fuelling of 1000 Kč.
ArchiveModel fabiaInCrowns()
{
    ArchiveModel m;
    m.Mena = Curr_CZK_CZ;
    m.ArchiveName = QStringLiteral("Doma");
    m.addVehicle(vehicle("Fabia", "BA-123", 250000));
    // Lists of fuellings and costs run parallel to the vehicles: index 0 here belongs to the
    // vehicle added as number 0.
    m.TabArray[0] = {FuelRecord{QDate(2024, 4, 1), 1200, 40, 1000, 0}};
    m.Naklady[0] = {all_naklady{QStringLiteral("Servis"), QDate(2024, 4, 2), 500}};
    m.Vozidlo = 0;
    return m;
}

// An archive in € of an Astra.
ArchiveModel astraInEuro()
{
    ArchiveModel m;
    m.Mena = Curr_EUR_EU;
    m.ArchiveName = QStringLiteral("Práca");
    m.addVehicle(vehicle("Astra", "KE-1", 9000));
    m.Vozidlo = 0;
    return m;
}

class ExportImportTest : public ::testing::Test, protected TestProgram {
protected:
    void SetUp() override
    {
        // The backup record is pointed into the temporary directory before build(), so the window
        // starts with it.
        state.backupRecord = BackupRecordFile(dir.path(BackupRecordFileName));
        build();
        // Without the delay the password check does not hold up the scripted import.
        main->windows().importProtection->gate().checkDelayMs = 0;
        main->FormShow();
    }

    QString path(const char *name) const { return dir.path(QString::fromLatin1(name)); }

    // Saves the model to a real file and opens it by the command, so the test starts from the
    // state a user would have. A failed ASSERT leaves only this helper; the test itself goes on.
    void open(const char *name, ArchiveModel m)
    {
        ASSERT_EQ(ArchiveFile::save(m, path(name)), ArchiveFile::SaveResult::Saved);
        dialogs.paths = {path(name)};
        main->action(Command::mOpen)->trigger();
        ASSERT_EQ(state.model.ArchiveName, m.ArchiveName);
    }

    // Only queues the handling of the window, so it has to be called before the export is
    // triggered. The password is captured as a pointer and read later, so it must live until then,
    // as a literal does.
    void exportWithNewPassword(const char *password)
    {
        script.then("formExportProtection", [password](QWidget *w) {
            auto *window = static_cast<TformExportProtection *>(w);
            // The archive has no password of its own, so the choice to reuse it must not be
            // offered.
            EXPECT_FALSE(window->archiveChoice()->isVisibleTo(window));
            window->passwordChoice()->setChecked(true);
            window->cmdOKfEPClick();
            // The same field serves twice: the first entry sets the password, the second confirms
            // it.
            for (int entry = 0; entry < 2; ++entry) {
                window->passwordEdit()->setText(QString::fromUtf8(password));
                window->cmdOKpPfEPClick();
            }
        });
    }
    void typeImportPassword(const char *password)
    {
        script.then("formImportProtection", [password](QWidget *w) {
            auto *window = static_cast<TformImportProtection *>(w);
            window->passwordEdit()->setText(QString::fromUtf8(password));
            window->cmdOKpPfIPClick();
        });
    }
    // The window is shared with the change of the archive currency. During an import its other
    // rate panel has to be the visible one, and the usual rate field hidden.
    void enterImportRate(const char *rate)
    {
        script.then("formModificationCurr", [rate](QWidget *w) {
            auto *window = static_cast<TformModificationCurr *>(w);
            EXPECT_TRUE(window->importRatePanel()->isVisibleTo(window));
            EXPECT_FALSE(window->rateField()->isVisibleTo(window));
            window->importRateField()->setText(QString::fromUtf8(rate));
            window->cmdApplypCCfMCClick();
        });
    }
    void closeVehicleList()
    {
        script.then("formInfCar", [](QWidget *w) { static_cast<TformInfCar *>(w)->close(); });
    }
    // A name still pending means that a queued window was never opened, which the checks of the
    // result alone could miss.
    void expectScriptPlayed()
    {
        EXPECT_TRUE(script.pending().isEmpty()) << script.pending().join(u',').toStdString();
    }

    QString status() const { return main->findChild<QLabel *>(QStringLiteral("stInfo"))->text(); }

    ModalScript script;
};

} // namespace

TEST_F(ExportImportTest, AProtectedExportIsImportedIntoAnArchiveInAnotherCurrency)
{
    open("doma.vks", fabiaInCrowns());
    exportWithNewPassword("tajne");
    // The path has no extension; the file is read back below as fabia.vke, so the export has to
    // add it.
    dialogs.paths = {path("fabia")};
    main->action(Command::mExport)->trigger();
    expectScriptPlayed();
    const FileDialogs::Setup &setup = dialogs.setups.last();
    EXPECT_EQ(setup.title, QStringLiteral("Vendrako - Export the actual vehicle"));
    EXPECT_EQ(setup.fileName, QStringLiteral("E Fabia [BA-123]"));
    EXPECT_EQ(setup.filter, QStringLiteral("Vendrako File (*.vke)|*.vke"));
    EXPECT_EQ(status(), QStringLiteral("Exported"));
    // An export must not mark the archive as modified.
    EXPECT_TRUE(state.model.Saved);
    const QByteArray sealed = dir.read(QStringLiteral("fabia.vke"));
    ASSERT_TRUE(OpenProtectedContent(sealed, QStringLiteral("tajne")));

    open("praca.vks", astraInEuro());
    // The password, the rate and the vehicle list are the windows this import passes through; the
    // currency question between them goes to the prompter.
    typeImportPassword("tajne");
    enterImportRate("25");
    closeVehicleList();
    prompter.answers = {Answer::Yes};
    dialogs.paths = {path("fabia.vke")};
    main->action(Command::mImport)->trigger();
    expectScriptPlayed();
    EXPECT_EQ(dialogs.setups.last().title, QStringLiteral("Vendrako - Import the vehicle"));
    EXPECT_EQ(prompter.texts(), QStringList{state.messages["Msg_ImportOtherCurrency"]});
    const ArchiveModel &m = state.model;
    // Pocet_hlaviciek() gives 1 with two vehicles in the archive, so it is the last index and not
    // the number of vehicles: Astra is 0, the imported Fabia 1.
    ASSERT_EQ(m.Pocet_hlaviciek(), 1);
    EXPECT_EQ(m.Hlavicka[1].Name, QStringLiteral("Fabia"));
    // The rate of 25 divides the amounts: 250000 becomes 10000, the fuelling 1000 becomes 40 and
    // the cost 500 becomes 20. The unit price is then 40 / 40 = 1.
    EXPECT_EQ(m.Hlavicka[1].PurchasePrice, 10000);
    EXPECT_EQ(m.TabArray[1][0].Price, 40);
    EXPECT_EQ(m.TabArray[1][0].UnitPrice, 1);
    EXPECT_EQ(m.Naklady[1][0].Price, 20);
    EXPECT_EQ(m.Mena, Curr_EUR_EU);
    // The import adds the Fabia but leaves the Astra selected.
    EXPECT_EQ(m.Vozidlo, 0);
    EXPECT_FALSE(m.Saved);
    EXPECT_TRUE(main->action(Command::mSave)->isEnabled());
    EXPECT_EQ(status(), QStringLiteral("Imported"));

    // Again: the same vehicle, with the same last update.
    prompter.shown.clear();
    typeImportPassword("tajne");
    enterImportRate("25");
    closeVehicleList();
    // Two answers this time: the question about the vehicle already in the list comes first, then
    // the one about the currency.
    prompter.answers = {Answer::Yes, Answer::Yes};
    dialogs.paths = {path("fabia.vke")};
    main->action(Command::mImport)->trigger();
    expectScriptPlayed();
    ASSERT_EQ(prompter.shown.size(), 2);
    EXPECT_TRUE(prompter.shown[0].text.startsWith(
        QStringLiteral("Fabia [BA-123] is in the list already.")));
    EXPECT_TRUE(prompter.shown[0].text.contains(
        QStringLiteral("Vehicle \"Fabia\" in archive has equal data with exported vehicle.")));
    // The last index is still 1, so the vehicle was replaced and not added a second time. The
    // price is again 10000, converted from the file and not from the value already converted.
    EXPECT_EQ(m.Pocet_hlaviciek(), 1);
    EXPECT_EQ(m.Hlavicka[1].PurchasePrice, 10000);
}

TEST_F(ExportImportTest, PlainAndArchivePasswordExportsImportIntoANewArchive)
{
    ArchiveModel crowns = fabiaInCrowns();
    crowns.ArchivePassword = QStringLiteral("heslo");
    crowns.Zasifrovane = true;
    ASSERT_EQ(ArchiveFile::save(crowns, path("doma.vks")), ArchiveFile::SaveResult::Saved);
    // A reference to the live model, so the checks further down see what later commands make of
    // it.
    ArchiveModel &m = state.model;
    // The deciphered content is loaded directly, without the open command and its password window.
    // That is why the vehicle commands have to be enabled by hand afterwards.
    ASSERT_EQ(ArchiveFile::loadContent(m,
                                       *OpenProtectedContent(dir.read(QStringLiteral("doma.vks")),
                                                             QStringLiteral("heslo")),
                                       path("doma.vks")),
              ArchiveFile::LoadResult::Loaded);
    main->setVehicleCommandsEnabled(true);

    state.settings.ExportWithPassword = false;
    dialogs.paths = {path("plain.vke")};
    main->action(Command::mExport)->trigger();
    // With the setting off no window is scripted, and the file has to match the encoding with the
    // password text "0" byte for byte.
    EXPECT_EQ(dir.read(QStringLiteral("plain.vke")),
              *ExportFile::encode(m, 0, QStringLiteral("0")));

    state.settings.ExportWithPassword = true;
    script.then("formExportProtection", [](QWidget *w) {
        auto *window = static_cast<TformExportProtection *>(w);
        // This archive has a password, so here the choice to reuse it has to be offered.
        ASSERT_TRUE(window->archiveChoice()->isVisibleTo(window));
        window->archiveChoice()->setChecked(true);
        window->cmdOKfEPClick();
    });
    dialogs.paths = {path("sealed.vke")};
    main->action(Command::mExport)->trigger();
    expectScriptPlayed();
    // The ciphertext is not compared; it is opened with the archive's password and the content is
    // checked against the encoder.
    EXPECT_EQ(
        *OpenProtectedContent(dir.read(QStringLiteral("sealed.vke")), QStringLiteral("heslo")),
        *ExportFile::encode(m, 0, QStringLiteral("heslo")));

    // No archive: the import names one, which takes the file's currency.
    main->reset_programu();
    for (const char *file : {"plain.vke", "sealed.vke"}) {
        main->reset_programu();
        script.then("formArchiveName", [](QWidget *w) {
            auto *window = static_cast<TformArchiveName *>(w);
            // The currency comes from the imported file, so the window must ask for the name only.
            EXPECT_FALSE(window->currencyPanel()->isVisibleTo(window));
            window->nameField()->setText(QStringLiteral("Nový"));
            window->cmdOKfANClick();
        });
        if (QByteArray(file) == "sealed.vke")
            typeImportPassword("heslo");
        closeVehicleList();
        dialogs.paths = {path(file)};
        main->action(Command::mImport)->trigger();
        expectScriptPlayed();
        EXPECT_TRUE(prompter.shown.isEmpty()) << prompter.last().toStdString();
        EXPECT_EQ(m.ArchiveName, QStringLiteral("Nový"));
        EXPECT_EQ(m.Mena, Curr_CZK_CZ);
        // The source archive and the file share the currency, so the vehicle has to come back
        // unchanged.
        EXPECT_EQ(m.Hlavicka, crowns.Hlavicka);
        EXPECT_EQ(m.Vozidlo, 0);
        EXPECT_TRUE(m.Mame_auticko);
        // This holds for the sealed file too: its password protects the file and does not pass to
        // the new archive.
        EXPECT_FALSE(m.Zasifrovane);
        EXPECT_FALSE(m.Saved);
        EXPECT_TRUE(main->action(Command::mCosts)->isEnabled());
        EXPECT_FALSE(main->action(Command::mPaste)->isEnabled());
    }

    // Cancelling the open dialog after the name leaves no name behind.
    main->reset_programu();
    script.then("formArchiveName", [](QWidget *w) {
        static_cast<TformArchiveName *>(w)->nameField()->setText(QStringLiteral("Iný"));
        static_cast<TformArchiveName *>(w)->cmdOKfANClick();
    });
    // With no path queued the open dialog counts as cancelled, although the name has been entered
    // by then.
    dialogs.paths.clear();
    main->action(Command::mImport)->trigger();
    expectScriptPlayed();
    EXPECT_TRUE(m.ArchiveName.isEmpty());
}

TEST_F(ExportImportTest, AFailedOrRefusedImportLeavesTheArchiveAsItWas)
{
    // The file holds the archive's own vehicle, in Kč, with a fuelling price of 1000.
    ArchiveModel source = fabiaInCrowns();
    // One day later than the archive's own Fabia, so the two differ in their last update.
    source.Hlavicka[0].LastUpdate = source.Hlavicka[0].LastUpdate.addDays(1);
    const QByteArray good = *ExportFile::encode(source, 0, QStringLiteral("0"));
    dir.write(QStringLiteral("good.vke"), good);
    // The date of its fuelling does not read.
    QByteArray damaged = InvertText(good);
    // The replacement has the same length and touches only the fuelling's date. The cost is dated
    // 02.04.2024 and stays readable, so the fault lies in one list alone.
    damaged.replace("01.04.2024", "01.04.20x4");
    dir.write(QStringLiteral("damaged.vke"), InvertText(damaged));

    const struct {
        const char *why;
        const char *file;
        // One answer for each question expected; the number also tells how many recorded texts to
        // skip when looking for the final message.
        QList<Answer> answers;
        // Null where the import has to end before the rate window opens.
        const char *rate;
        const char *shown; // the message after the questions, if any
    } cases[] = {
        {"a damaged fuelling list",
         "damaged.vke",
         {},
         nullptr,
         "Imported vehicle file is either damaged or it has been externally modified!"},
        {"the replace question answered No", "good.vke", {Answer::No}, nullptr, nullptr},
        {"the currency question answered No",
         "good.vke",
         {Answer::Yes, Answer::No},
         nullptr,
         nullptr},
        {"a rate too small",
         "good.vke",
         {Answer::Yes, Answer::Yes},
         "0,0001",
         "By currency conversion according to rate, data in the archive get too high "
         "values.\r\nCheck data in the archive or correct the conversion rate."},
    };
    ArchiveModel astra = astraInEuro();
    // The plate is written with a space, in the file with a hyphen. The replace question still has
    // to come, so the two count as the same vehicle.
    astra.addVehicle(vehicle("Fabia", "BA 123", 5000));
    open("praca.vks", astra);
    // A full copy; the cases share one opened archive, so a change left by one of them would show
    // in the following ones as well.
    const ArchiveModel before = state.model;
    for (const auto &c : cases) {
        prompter.shown.clear();
        prompter.answers = c.answers;
        // Dividing by 0,0001 multiplies by 10000: the price of 250000 would become 2500000000,
        // above the 2147483647 that a qint32 can hold.
        if (c.rate)
            enterImportRate(c.rate);
        dialogs.paths = {path(c.file)};
        main->action(Command::mImport)->trigger();
        expectScriptPlayed();
        const QStringList shown = prompter.texts();
        // The texts of the answered questions are cut off. What remains must be the one message
        // expected, or nothing when the user refused.
        EXPECT_EQ(shown.mid(c.answers.size()),
                  c.shown ? QStringList{QString::fromUtf8(c.shown)} : QStringList())
            << c.why;
        const ArchiveModel &m = state.model;
        EXPECT_EQ(m.Hlavicka, before.Hlavicka) << c.why;
        EXPECT_EQ(m.TabArray, before.TabArray) << c.why;
        EXPECT_EQ(m.Naklady, before.Naklady) << c.why;
        EXPECT_EQ(m.Vozidlo, before.Vozidlo) << c.why;
        EXPECT_TRUE(m.Saved) << c.why;
        // The deciphered content must not stay behind in the model after an import that came to
        // nothing.
        EXPECT_TRUE(m.DecipheredImport.isEmpty());
    }
}

TEST_F(ExportImportTest, TheArchiveCurrencyChangeConvertsEverythingAndEndsThePasting)
{
    ArchiveModel crowns = fabiaInCrowns();
    crowns.Mena = Curr_SKK_SK;
    // 45 divided by the rate of 30 is 1.5, which makes the rounding of whole prices visible.
    crowns.Hlavicka[0].PurchasePrice = 45;
    open("doma.vks", crowns);
    // Both a fuelling and a cost are copied first, so that there are two pastings for the currency
    // change to end.
    main->selectRow(0);
    main->action(Command::mCopy)->trigger();
    TformCosts *costs = main->windows().costs;
    costs->selectRow(0);
    costs->cmdCopyfCClick();
    auto *costPaste = costs->findChild<QPushButton *>(QStringLiteral("cmdPastefC"));
    ASSERT_TRUE(main->action(Command::mPaste)->isEnabled() && costPaste->isEnabled());

    script.then("formModificationCurr", [this](QWidget *w) {
        auto *window = static_cast<TformModificationCurr *>(w);
        EXPECT_FALSE(window->importRatePanel()->isVisibleTo(window));
        EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("stActualCfMC"))->text(),
                  QStringLiteral("Sk"));
        window->currencyList()->setCurrentIndex(8); // Sk again: refused
        // The rate is typed once. It has to survive the refused attempt, since the second one,
        // with another currency chosen, applies it without typing it again.
        window->rateField()->setText(QStringLiteral("30"));
        window->cmdApplyfMCClick();
        EXPECT_EQ(prompter.last(), state.messages["Msg_SameCurrency"]);
        EXPECT_EQ(state.model.Mena, Curr_SKK_SK);
        window->currencyList()->setCurrentIndex(0);
        EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("lblHelpfMC"))->text(),
                  QStringLiteral("(1Sk = X € => 1€ = (1/X) Sk)"));
        window->cmdApplyfMCClick();
    });
    main->action(Command::mModificationCurr)->trigger();
    expectScriptPlayed();
    const ArchiveModel &m = state.model;
    EXPECT_EQ(prompter.last(), QStringLiteral("Archive currency has been changed successfully.\r\n"
                                              "Actual archive currency: \"€\""));
    EXPECT_EQ(m.Mena, Curr_EUR_EU);
    // The purchase price is kept whole, so 1.5 becomes 2, while the fuelling price keeps its
    // fraction: 1000 / 30 is about 33.33.
    EXPECT_EQ(m.Hlavicka[0].PurchasePrice, 2);
    EXPECT_EQ(m.TabArray[0][0].Price, 1000.0 / 30);
    EXPECT_FALSE(m.Saved);
    // The copied records hold amounts in the old currency, so neither may be pasted after the
    // change.
    EXPECT_FALSE(main->action(Command::mPaste)->isEnabled());
    EXPECT_FALSE(costPaste->isEnabled());
    for (const char *mark : {"stZaznamyM", "stNakladyM"}) {
        EXPECT_TRUE(main->findChild<QLabel *>(QString::fromLatin1(mark))->text().isEmpty());
        EXPECT_TRUE(main->findChild<QLabel *>(QString::fromLatin1(mark))->toolTip().isEmpty());
    }
    // The heading of the price column has to follow the currency without the archive being opened
    // again.
    EXPECT_EQ(main->fuelTable()->model()->headerData(3, Qt::Horizontal).toString(),
              QStringLiteral("Price [€]"));
}

TEST_F(ExportImportTest, ThreeDifferentConfirmationsEndTheExport)
{
    open("doma.vks", fabiaInCrowns());
    script.then("formExportProtection", [this](QWidget *w) {
        auto *window = static_cast<TformExportProtection *>(w);
        EXPECT_TRUE(window->noneChoice()->isChecked());
        window->passwordChoice()->setChecked(true);
        window->cmdOKfEPClick();
        // Four characters with the blanks, two without them. The entry is turned down without a
        // message, as the exact count of messages below shows.
        window->passwordEdit()->setText(QStringLiteral(" ab "));
        window->cmdOKpPfEPClick(); // too short: no try
        window->passwordEdit()->setText(QStringLiteral(" abc "));
        window->cmdOKpPfEPClick();
        // The label changes only once a password has been accepted; from here on the field expects
        // its confirmation.
        EXPECT_EQ(window->passwordLabel()->text(), QStringLiteral("Confirm password:"));
        for (int i = 0; i < 3; ++i) {
            // Differs from the password in letter case, so each of the three tries is a mismatch,
            // and the third closes the window.
            window->passwordEdit()->setText(QStringLiteral("ABC"));
            window->cmdOKpPfEPClick();
        }
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(prompter.texts(), QStringList(3, QStringLiteral("Discordance of Passwords!")));
    });
    // No path is queued for the export, because it has to end before its file dialog.
    main->action(Command::mExport)->trigger();
    expectScriptPlayed();
    EXPECT_EQ(dialogs.setups.size(), 1); // the open dialog only
}

TEST_F(ExportImportTest, AChoiceMadeByKeyboardLeavesNoFocusFrameOnIt)
{
    open("doma.vks", fabiaInCrowns());
    script.then("formExportProtection", [](QWidget *w) {
        auto *window = static_cast<TformExportProtection *>(w);
        QWidget *holder = window->findChild<QWidget *>(QStringLiteral("StaticText1"));
        ASSERT_TRUE(holder);
        // The focus rests on a static text from the start, so no choice is drawn with a focus
        // frame.
        EXPECT_EQ(window->focusWidget(), holder);
        window->activateWindow();
        // Without an active window the key presses would not reliably reach the choices.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // Tab reaches the choices; an arrow chooses the next one and gives the focus away.
        window->noneChoice()->setFocus();
        QTest::keyClick(window->noneChoice(), Qt::Key_Down);
        QCoreApplication::processEvents();
        EXPECT_TRUE(window->passwordChoice()->isChecked());
        EXPECT_EQ(window->focusWidget(), holder);
        window->passwordChoice()->setFocus();
        QTest::keyClick(window->passwordChoice(), Qt::Key_Up);
        QCoreApplication::processEvents();
        EXPECT_TRUE(window->noneChoice()->isChecked());
        EXPECT_EQ(window->focusWidget(), holder);
        // A choice made with the mouse has to hand the focus back in the same way as one made with
        // an arrow key.
        QTest::mouseClick(window->passwordChoice(), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_TRUE(window->passwordChoice()->isChecked());
        EXPECT_EQ(window->focusWidget(), holder);
        // Rejecting the window ends the export, so trigger() can return without a file dialog.
        window->reject();
    });
    main->action(Command::mExport)->trigger();
    expectScriptPlayed();
}
