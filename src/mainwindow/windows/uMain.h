#pragma once

#include "localisation/StyleTables.h"
#include "mainwindow/FuelCommands.h"
#include "platform/Clock.h"
#include "state/MainWindowServices.h"
#include "state/ProgramState.h"

#include <QMainWindow>

#include <memory>

class ClockAndTray;
class Commands;
class ExportImportCommands;
class FileCommands;
class FileDialogs;
class FuellingCommands;
class IndicatorBoxes;
class MainGraph;
class MainView;
class ProgramInfoPanel;
class ProgramWindows;
class Prompter;
class QAction;
class QMenu;
class QTableView;
class WhatIsItHelp;

// The main window: the shell from which every command starts. Its menus and toolbars come from
// the command table (CommandTable.h); the work behind the commands lives in the units it owns,
// and the routines other windows call are its members under the names they are known by.
class TformMain : public QMainWindow, public MainWindowServices {
    Q_OBJECT
public:
    TformMain(ProgramState &state, Prompter &prompter, FileDialogs &dialogs,
              const Clock &clock = systemClock(), QWidget *parent = nullptr);
    ~TformMain() override;

    // What the command units work with.
    ProgramState &state() const { return m_state; }
    Prompter &prompter() const { return m_prompter; }
    FileDialogs &fileDialogs() const { return m_dialogs; }
    const Clock &clock() const override { return m_clock; }
    Commands &commands() const { return *m_commands; }
    MainView &view() const { return *m_view; }
    IndicatorBoxes &indicators() const { return *m_indicators; }
    ProgramWindows &windows() const { return *m_windows; }
    MainGraph &graph() const { return *m_graph; }
    ClockAndTray &clockAndTray() const { return *m_clockAndTray; }
    WhatIsItHelp &whatIsIt() const { return *m_whatIsIt; }
    ProgramInfoPanel &programInfo() const { return *m_programInfo; }
    FileCommands &files() const { return *m_file; }
    ExportImportCommands &exportImport() const { return *m_exportImport; }
    // A text of the language in force, by its full key.
    QString windowText(const QString &key) const;

    // The first show: defaults, settings, the archive of the last run. Later calls do nothing.
    void FormShow();
    // The intro is over: the intro panel goes away.
    void hideIntroPanel();
    // The start-up diary reminder; after the diary start mode it opens the diary at once.
    void nacitanie_poznamok(bool diaryStartMode);
    // Whether the program may end now. While the timer clock is armed the user may keep it: the
    // program then waits in the notification area and does not end.
    bool FormCloseQuery();
    // The unsaved-changes question before the archive is replaced; false stops.
    bool AskSaveChanges();
    // The first show is done.
    bool shownOnce() const { return Uz_mame_hlavny_formular; }
    const FuelCommands::SortFlags &fuellingSortFlags() const;

    void nacitanie_archivu();
    void ulozit_Archiv(const QString &path, bool existed);
    void ulozit_UserSetup();
    void anglicky_j();
    void slovensky_j();
    void cesky_j();
    // The three styles, each put in force (Styl) on every window at once.
    void styl_jednoduchy();
    void styl_moderny();
    void styl_klasicky();
    void zobrazenie_grafu();
    void zmena_grafu();
    void mNewClick();
    void mEditClick();
    void listTabulkaColumnClick(int column);
    void listTabulkaDblClick();
    void cmdLogDownClick();
    void cmdLogUpClick();
    void showProtectionIcons(bool visible);

    void zobrazenie_archivu() override;
    void zoradenie_tabulky() override;
    void vypocet_spotrieb() override;
    void kontrola_oleja() override;
    void kontrola_ostatnych_vymien() override;
    void zobrazenie_meny() override;
    void zobrazenie_stylu() override;
    void zoradenie_vozidiel() override;
    void vymazanie_casti_pola() override;
    void reset_programu() override;
    void reloadArchive(const QString &path) override;
    void setVehicleCommandsEnabled(bool on) override;
    void setCommandEnabled(Command command, bool on) override;
    void runCommand(Command command) override;
    void markCostClipboard(const QString &hint) override;
    void disablePaste() override;
    void exportVehicle(int vehicle, const QString &dialogTitle) override;

    // A menu, menu item or toolbar button.
    QAction *action(Command command) const;
    QTableView *fuelTable() const;
    int selectedRecord() const;
    void selectRow(int row);
    // Qt's menu of the toolbars, which a right click on one opens: each toolbar by its title,
    // with a letter of its own.
    QMenu *createPopupMenu() override;

signals:
    // What the windows that show the archive follow: the view of the current vehicle was
    // rebuilt, the vehicles were sorted, the program was reset, the currency was shown.
    void archiveShown();
    void vehiclesSorted();
    void programReset();
    void currencyShown(const QString &symbol);
    // Nothing copied before may be pasted.
    void pasteDisabled();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void connectCommands();
    void chainTabOrder();
    // Step of every language switch; the three public procedures differ only in the word.
    void switchLanguage(const QString &jazyk);
    // The one procedure of the three styles.
    void switchStyle(Styles::Style style);
    void switchVehicle(int index);
    // The window grows or shrinks by the scale step; on a low screen a taller window sits at the
    // top.
    void scaleWindow(int step);

    ProgramState &m_state;
    ArchiveModel &m_model;
    Prompter &m_prompter;
    FileDialogs &m_dialogs;
    const Clock &m_clock;
    // Each part reads those declared above it, and so goes before them: the kept windows first,
    // then the units, the view with its widgets and last the commands.
    std::unique_ptr<Commands> m_commands;
    std::unique_ptr<MainView> m_view;
    std::unique_ptr<MainGraph> m_graph;
    std::unique_ptr<IndicatorBoxes> m_indicators;
    std::unique_ptr<FileCommands> m_file;
    std::unique_ptr<FuellingCommands> m_fuellings;
    std::unique_ptr<ExportImportCommands> m_exportImport;
    std::unique_ptr<ProgramInfoPanel> m_programInfo;
    std::unique_ptr<ClockAndTray> m_clockAndTray;
    std::unique_ptr<WhatIsItHelp> m_whatIsIt;
    std::unique_ptr<ProgramWindows> m_windows;

    bool Uz_mame_hlavny_formular = false;
};
