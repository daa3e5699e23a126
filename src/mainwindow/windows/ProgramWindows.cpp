/*
 * Builds the program's secondary windows once, at start, and keeps them in m_all until the
 * destructor deletes them. The constructor hands each window the shared state, the prompter and
 * whichever earlier windows it needs. It then ties the main window's signals to their slots and
 * most of the windows to a command through opens(). After that the class works by walking m_all:
 * language texts, date language and style are pushed to the windows in the list, and window()
 * finds one by its object name. The order of the blocks matters, because references to windows are
 * taken while the constructor runs.
 */
#include "mainwindow/windows/ProgramWindows.h"

#include "accessories/windows/uCalculator.h"
#include "accessories/windows/uCalendar.h"
#include "accessories/windows/uDiary.h"
#include "accessories/windows/uFind.h"
#include "accessories/windows/uNotepad.h"
#include "accessories/windows/uTimerClock.h"
#include "archive/windows/uExportProtection.h"
#include "archive/windows/uImportProtection.h"
#include "archive/windows/uProtection.h"
#include "dialogs/windows/AmountConversionPanel.h"
#include "dialogs/windows/uArchiveName.h"
#include "dialogs/windows/uCosts.h"
#include "dialogs/windows/uInfCar.h"
#include "dialogs/windows/uModificationCurr.h"
#include "dialogs/windows/uNewCar.h"
#include "dialogs/windows/uNewCosts.h"
#include "dialogs/windows/uNewRecord.h"
#include "dialogs/windows/uOil.h"
#include "dialogs/windows/uOtherChanges.h"
#include "dialogs/windows/uTankCondition.h"
#include "localisation/widgets/WindowStyles.h"
#include "localisation/widgets/WindowTexts.h"
#include "mainwindow/windows/Commands.h"
#include "mainwindow/windows/IndicatorBoxes.h"
#include "mainwindow/windows/uAbout.h"
#include "mainwindow/windows/uInformation.h"
#include "mainwindow/windows/uLegend.h"
#include "mainwindow/windows/uMain.h"
#include "mainwindow/windows/uOtherSettings.h"
#include "platform/SystemLockLights.h"
#include "state/widgets/DateField.h"
#include "statistics/windows/uCarComments.h"
#include "statistics/windows/uCarReport.h"
#include "statistics/windows/uFuelConsumption.h"
#include "statistics/windows/uHeuristics.h"
#include "statistics/windows/uStatistics.h"
#include "statistics/windows/uTimeStatistics.h"

#include <QTableView>

// One block per window, grouped by subsystem; a window may be given the windows of the groups
// above its own and those before it in its group.
ProgramWindows::ProgramWindows(TformMain &main) : m_main(main)
{
    // The lambdas below capture these references by reference. That refers to the main window's
    // own objects, not to the constructor's locals, so the lambdas stay valid after the
    // constructor returns.
    ProgramState &state = main.state();
    Prompter &prompter = main.prompter();

    // Vehicle archive.
    protection = add(new TformProtection(state, prompter, &main));
    protection->onProtectionChanged = [&main](bool on) { main.showProtectionIcons(on); };
    // The flag is cleared before exec(), which returns only when the window closes. The
    // init-capture copies the pointer, so the lambda does not depend on this object.
    opens(Command::mProtection, [&state, w = protection] {
        state.model.Zaciatok = false;
        w->exec();
    });

    // The export and the import show these themselves.
    exportProtection = add(new TformExportProtection(state, prompter, &main));
    importProtection = add(new TformImportProtection(state, prompter, &main));

    // Main window.
    auto *legend = add(new TformLegend(
        state, [this](const QString &name) { return window(name); }, &main));
    opens(Command::mLegend, [legend] { legend->exec(); });

    auto *otherSettings = add(new TformOtherSettings(state, &main));
    // The new grid setting goes to the fuel table first, then the graph is drawn again.
    otherSettings->onSettingsApplied = [&main, &state] {
        main.fuelTable()->setShowGrid(state.settings.GridTable);
        main.zobrazenie_grafu();
    };
    opens(Command::mOtherSettings, [otherSettings] { otherSettings->exec(); });
    about = add(new TformAbout(state, prompter, main.clock(), systemLockLights(), &main));
    // The command goes through the window's own click handler, not straight to exec() as most of
    // the others do.
    opens(Command::mAbout, [w = about] { w->mAboutClick(); });

    auto *information = add(new TformInformation(state, &main));
    opens(Command::mInformation, [information] { information->exec(); });

    // Accessories.
    auto *calculator = add(new TformCalculator(state, prompter, &main));
    // A local pointer is enough here: the lambda copies it and m_all keeps the window. The
    // conversion panels wired at the end of the constructor open this same instance.
    opens(Command::mCalculator, [calculator] { calculator->exec(); });

    auto *find = add(new TformFind(state, &main));
    opens(Command::mSearch, [find] { find->exec(); });

    auto *notepad = add(new TformNotepad(state.notepadPath, state.messages, prompter, &main));
    opens(Command::mNotepad, [notepad] { notepad->exec(); });

    timerClock = add(new TformTimerClock(state.timerClock, state.messages, prompter, &main));
    opens(Command::mTimerClock, [w = timerClock] { w->exec(); });

    // The diary opens the calendar.
    calendar = add(new TformCalendar(state, prompter, main.clock(), &main));

    diary = add(new TformDiary(state, prompter, main.clock(), *calendar, &main));
    opens(Command::mDiary, [w = diary] { w->exec(); });

    // Statistics and reports.
    carComments = add(new TformCarComments(state, &main));
    // The vehicle is read when the command runs, not when the window is built, so the notes follow
    // the current selection.
    opens(Command::mCarComments, [&state, w = carComments] { w->showNotes(state.model.Vozidlo); });

    carReport = add(new TformCarReport(state, prompter, main.fileDialogs(), *carComments, &main));
    opens(Command::mCarReport, [&state, w = carReport] { w->showReport(state.model.Vozidlo); });

    auto *timeStatistics = add(new TformTimeStatistics(state, prompter, main.clock(), &main));

    // The time statistics and the car report are passed by reference, so both must be built above
    // this line. The callback lets the window have the main window recompute the consumptions.
    statistics = add(new TformStatistics(
        state, prompter, main.fileDialogs(), main.clock(), *timeStatistics, *carReport,
        [&main] { main.vypocet_spotrieb(); }, &main));
    opens(Command::mStatistics, [w = statistics] { w->showStatistics(); });

    // The check may reorder what it reads; the costs window is created below, before any check.
    auto *heuristics = add(new TformHeuristics(
        state, prompter, main.fileDialogs(), main.clock(),
        [this, &main] {
            // costs is reached through the captured this because it is not yet assigned when the
            // lambda is created. A copy such as w = costs would keep the value from before the
            // assignment.
            main.zoradenie_tabulky();
            costs->zoradenie_nakladov();
        },
        &main));
    opens(Command::mHeuristics, [heuristics] { heuristics->exec(); });

    auto *fuelConsumption = add(new TformFuelConsumption(state, main, &main));
    opens(Command::mAcFuelConsumption, [fuelConsumption] { fuelConsumption->exec(); });

    // Data-entry dialogs.
    archiveName = add(new TformArchiveName(state, &main));
    archiveName->onCurrencyChosen = [&main] { main.zobrazenie_meny(); };
    opens(Command::mArchiveName, [w = archiveName] { w->exec(); });

    auto *newCosts = add(new TformNewCosts(state, prompter, main.clock(), &main));
    QObject::connect(&main, &TformMain::currencyShown, newCosts, &TformNewCosts::setCurrencyLabel);

    costs = add(new TformCosts(state, prompter, main, *newCosts, &main));
    QObject::connect(&main, &TformMain::archiveShown, costs, &TformCosts::refreshList);
    // A program reset has its own slot here, whereas the vehicle, oil and other-changes windows
    // answer it with their ordinary refreshList.
    QObject::connect(&main, &TformMain::programReset, costs, &TformCosts::programReset);
    QObject::connect(&main, &TformMain::currencyShown, costs, &TformCosts::setCurrencyTitle);
    opens(Command::mCosts, [w = costs] { w->exec(); });

    newCar = add(new TformNewCar(state, prompter, &main));
    QObject::connect(&main, &TformMain::currencyShown, newCar, &TformNewCar::setCurrencyLabel);

    infCar = add(new TformInfCar(state, prompter, main, *newCar, *archiveName, &main));
    // One slot serves three signals. The braced list needs elements of one type, so a signal with
    // different parameters cannot join it and needs its own connect.
    for (auto changed :
         {&TformMain::archiveShown, &TformMain::vehiclesSorted, &TformMain::programReset})
        QObject::connect(&main, changed, infCar, &TformInfCar::refreshList);
    // The vehicle comes from the calling window, while the mCarReport command takes
    // state.model.Vozidlo. Both show the same report window.
    infCar->showCarReport = [w = carReport](int vehicle) { w->showReport(vehicle); };
    opens(Command::mInfAboutCar, [w = infCar] { w->exec(); });

    newRecord = add(new TformNewRecord(state, prompter, main.clock(), &main));
    QObject::connect(&main, &TformMain::currencyShown, newRecord,
                     &TformNewRecord::setCurrencyLabel);

    auto *oil = add(new TformOil(state, prompter, main, &main));
    for (auto changed : {&TformMain::archiveShown, &TformMain::programReset})
        QObject::connect(&main, changed, oil, &TformOil::refreshList);
    QObject::connect(&main.indicators(), &IndicatorBoxes::oilShown, oil, &TformOil::showLight);
    opens(Command::mOil, [oil] { oil->exec(); });

    modificationCurr = add(new TformModificationCurr(state, prompter, main, &main));
    // The receiver is the costs window, so this line must stay below the creation of costs.
    QObject::connect(&main, &TformMain::pasteDisabled, costs, &TformCosts::disablePaste);
    opens(Command::mModificationCurr, [&state, w = modificationCurr] {
        // Each opening by this command starts with the flag off. It has to be cleared before
        // exec(), which blocks until the window is closed.
        state.model.Menime_menu_autu = false;
        w->exec();
    });

    auto *otherChanges = add(new TformOtherChanges(state, prompter, main, &main));
    for (auto changed : {&TformMain::archiveShown, &TformMain::programReset})
        QObject::connect(&main, changed, otherChanges, &TformOtherChanges::refreshList);
    QObject::connect(&main.indicators(), &IndicatorBoxes::otherChangesShown, otherChanges,
                     &TformOtherChanges::showLight);
    opens(Command::mOtherChanges, [otherChanges] { otherChanges->exec(); });

    // A block for a new window belongs above the loop that follows, which connects only the
    // conversion panels that exist when it runs.
    auto *tankCondition = add(new TformTankCondition(state, prompter, &main));
    opens(Command::mTankCondition, [tankCondition] { tankCondition->exec(); });

    // Every conversion panel's picture shows the calculator.
    for (QWidget *window : m_all)
        for (auto *panel : window->findChildren<AmountConversionPanel *>())
            QObject::connect(panel, &AmountConversionPanel::calculatorClicked, calculator,
                             [calculator] { calculator->exec(); });
}

ProgramWindows::~ProgramWindows()
{
    // Windows go from the back of the list, so one that holds references to earlier windows is
    // deleted before them, as statistics is before carReport. takeLast() removes the pointer
    // before the delete, so m_all never lists a deleted window.
    while (!m_all.isEmpty())
        delete m_all.takeLast();
}

void ProgramWindows::applyTexts(const LanguageTable &table) const
{
    for (QWidget *window : m_all)
        applyWindowTexts(window, table);
}

// findChildren searches at every depth, so date fields nested in panels are reached too. A field
// created after this call keeps its own language until the next one.
void ProgramWindows::applyDateLanguage(const QString &jazyk) const
{
    for (QWidget *window : m_all)
        for (auto *field : window->findChildren<DateField *>())
            field->setLanguage(jazyk);
}

// The main window is compared first because it is not added to m_all. The legend calls this when
// it needs a window, so it also finds those built after it.
QWidget *ProgramWindows::window(const QString &name) const
{
    if (name == m_main.objectName())
        return &m_main;
    for (QWidget *w : m_all)
        if (w->objectName() == name)
            return w;
    // An unknown name gives a null pointer, which the caller has to expect.
    return nullptr;
}

void ProgramWindows::applyStyle(Styles::Style style, quint8 grafColorIndex) const
{
    for (QWidget *window : m_all)
        applyWindowStyle(window, style, grafColorIndex);
}

// The function can be const because it changes the main window's command table, not this object.
// The openers hold plain window pointers, so no command may run once the windows are deleted.
void ProgramWindows::opens(Command command, std::function<void()> opener) const
{
    m_main.commands().on(command, &m_main, std::move(opener));
}
