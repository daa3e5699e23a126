#pragma once

#include "mainwindow/FuelCommands.h"
#include "mainwindow/ProgramState.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

class FileDialogs;
class FlatButton;
class FuelTableModel;
class Prompter;
class QAction;
class QActionGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QTableView;
class QToolBar;
class TformArchiveName;
class TformInfCar;
class TformNewCar;
class TformNewRecord;
class TformProtection;

// The main window: the hub from which every command starts.
class TformMain : public QMainWindow {
    Q_OBJECT
public:
    TformMain(ProgramState &state, Prompter &prompter, FileDialogs &dialogs,
              QWidget *parent = nullptr);
    ~TformMain() override;

    ProgramState &state() { return m_state; }
    TformProtection *formProtection() const { return m_formProtection; }

    // The first show: defaults, settings, the archive of the last run. Later calls do nothing.
    void FormShow();
    // The intro is over: the intro panel goes away.
    void hideIntroPanel();
    // The start-up diary reminder; after the diary start mode it opens the diary at once.
    void nacitanie_poznamok(bool diaryStartMode);

    void nacitanie_archivu();
    void ulozit_Archiv(const QString &path, bool existed);
    void ulozit_UserSetup();
    void reset_programu();
    void zoradenie_vozidiel();
    void vymazanie_casti_pola();
    void zobrazenie_archivu();
    void zoradenie_tabulky();
    void zobrazenie_meny();
    void zobrazenie_stylu();
    void anglicky_j();
    void slovensky_j();
    void cesky_j();

    // The archive commands of the File menu.
    void mNewArchiveClick();
    void mOpenClick();
    void mOpenBFClick();
    void mSaveClick();
    void mSaveArchiveAsClick();
    void mArchiveClick();
    void mExitClick();
    void mProtectionClick();
    void cmdLogDownClick();
    void cmdLogUpClick();
    bool OpDlgArchiveCanClose(const QString &path);
    bool SvDlgSaveArchiveAsCanClose(const QString &path);

    // The unsaved-changes question before a command replaces the archive; false stops it.
    bool AskSaveChanges();

    // The commands that need a current vehicle.
    void setVehicleCommandsEnabled(bool on);
    // Opens the archive at path again, without touching the settings in force.
    void reloadArchive(const QString &path);
    void mInfAboutCarClick();
    void mArchiveNameClick();

    // The fuelling commands and the table's own interactions.
    void mNewClick();
    void mEditClick();
    void mCopyClick();
    void mPasteClick();
    void mDeleteClick();
    void listTabulkaColumnClick(int column);
    void listTabulkaDblClick();
    // The consumption figures of the current vehicle and of the archive.
    void vypocet_spotrieb();
    void zobrazenie_grafu();
    void kontrola_oleja();
    void kontrola_ostatnych_vymien();

    TformNewRecord *formNewRecord() const { return m_formNewRecord; }
    QTableView *fuelTable() const { return listTabulka; }
    // The fuelling the table's selected row shows, or -1.
    int selectedRecord() const;
    void selectRow(int row);

    TformInfCar *formInfCar() const { return m_formInfCar; }
    TformNewCar *formNewCar() const { return m_formNewCar; }

    // Shows or hides both protection icons.
    void showProtectionIcons(bool visible);

    // A menu item, toolbar button or component by its name, for the windows and tests.
    QAction *action(const char *name) const;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    void buildToolBars();
    void buildCentralArea();
    void connectCommands();

    // Step of every language switch; the three public procedures differ only in the word.
    void switchLanguage(const QString &jazyk);
    QString windowText(const QString &key) const;

    // The archive part of the loader, after the settings part has named the file.
    void loadArchiveOfLastRun();
    // The menus, status and view of an archive just read from a file.
    void showLoadedArchive();
    // Asks for the password of a protected archive; true when it was unlocked and read.
    bool unlockArchive(const QString &protectionMode);
    // The window grows or shrinks by the scale step; on a low screen a taller window sits at the
    // top.
    void scaleWindow(int step);
    void switchVehicle(int index);
    // The table shows the column-sorted copy while there is one, else the current vehicle's
    // fuellings; call after either changed its length or order.
    void showFuellings();
    // The open dialog of the open, restore and import commands, told apart by its filter.
    void runOpenDialog(const QString &filter, const QString &titleKey);
    bool runFileDialogHandler(bool (TformMain::*handler)(const QString &), const QString &path);

    ProgramState &m_state;
    ArchiveModel &m_model;
    Prompter &m_prompter;
    FileDialogs &m_dialogs;
    TformProtection *m_formProtection = nullptr;
    TformNewCar *m_formNewCar = nullptr;
    TformArchiveName *m_formArchiveName = nullptr;
    TformInfCar *m_formInfCar = nullptr;
    TformNewRecord *m_formNewRecord = nullptr;

    // The records box of copy and paste.
    std::optional<FuelRecord> RecordClipboard;
    // The fuellings as the table shows them while it is sorted by a column; empty otherwise.
    QList<FuelRecord> Zoradovacie_Pole_Z;
    FuelCommands::SortFlags m_sortFlags;

    bool Uz_mame_hlavny_formular = false;
    QString m_opDlgFilter;

    QHash<QString, QAction *> m_actions;
    QActionGroup *m_languageGroup = nullptr;
    QActionGroup *m_styleGroup = nullptr;
    QComboBox *comboCars = nullptr;
    QTableView *listTabulka = nullptr;
    FuelTableModel *m_fuelTable = nullptr;
    QLabel *lblZaznamyPocet = nullptr;
    QLabel *stInfo = nullptr;
    QLabel *stSpotreba = nullptr;
    QLabel *stKolisanie = nullptr;
    QLabel *lblKolisanie = nullptr;
    QLabel *stMPG = nullptr;
    QLabel *lblMPG = nullptr;
    QLabel *stZaznamyM = nullptr;
    QLabel *stNakladyM = nullptr;
    QLabel *imProtectionA = nullptr;
    QLabel *imProtectionP = nullptr;
    QWidget *panelUvod = nullptr;
    FlatButton *cmdLogDown = nullptr;
    FlatButton *cmdLogUp = nullptr;
};
