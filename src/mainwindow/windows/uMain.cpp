/*
 * Builds the commands, the view and the working units of the main window and passes many calls
 * straight on to them. Its own methods keep the shared ProgramState and ArchiveModel in step with
 * what is shown. Menu items and the vehicle chooser lead through connectCommands to
 * switchLanguage, switchStyle and switchVehicle, which record the choice and refresh what depends
 * on it. FormShow sets the defaults and loads the archive once per window. Signals tell other
 * windows when the vehicle view, vehicle order or currency has changed.
 */
#include "mainwindow/windows/uMain.h"

#include "accessories/DiaryFile.h"
#include "accessories/windows/uDiary.h"
#include "archive/Consumption.h"
#include "localisation/LanguageTables.h"
#include "localisation/QtTranslations.h"
#include "localisation/widgets/MenuAccelerators.h"
#include "localisation/widgets/WindowStyles.h"
#include "localisation/widgets/WindowTexts.h"
#include "mainwindow/ArchiveView.h"
#include "mainwindow/CommandTable.h"
#include "mainwindow/FuelTableModel.h"
#include "mainwindow/windows/ClockAndTray.h"
#include "mainwindow/windows/Commands.h"
#include "mainwindow/windows/ExportImportCommands.h"
#include "mainwindow/windows/FileCommands.h"
#include "mainwindow/windows/FuellingCommands.h"
#include "mainwindow/windows/IndicatorBoxes.h"
#include "mainwindow/windows/MainGraph.h"
#include "mainwindow/windows/MainView.h"
#include "mainwindow/windows/ProgramInfoPanel.h"
#include "mainwindow/windows/ProgramWindows.h"
#include "mainwindow/windows/WhatIsItHelp.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/Prompter.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QTableView>
#include <QToolButton>

namespace {

// Added to the height by cmdLogDown and taken away by cmdLogUp: 447 becomes 587, then 447 again.
constexpr int kScaleStep = 140;

// The language items with their words, and the style items with their styles.
const std::pair<Command, const QString *> kLanguages[] = {{Command::mEnglish, &Jazyk_anglicky},
                                                          {Command::mSlovak, &Jazyk_slovensky},
                                                          {Command::mCzech, &Jazyk_cesky}};
// connectCommands walks this table to wire the items, and switchStyle walks it again to find the
// item to tick. kLanguages serves the same two ends.
const std::pair<Command, Styles::Style> kStyles[] = {{Command::mSimple, Styles::Style::Simple},
                                                     {Command::mModern, Styles::Style::Modern},
                                                     {Command::mClassic, Styles::Style::Classic}};

} // namespace

TformMain::TformMain(ProgramState &state, Prompter &prompter, FileDialogs &dialogs,
                     const Clock &clock, QWidget *parent)
    : QMainWindow(parent), m_state(state), m_model(state.model), m_prompter(prompter),
      m_dialogs(dialogs), m_clock(clock)
{
    setObjectName(QStringLiteral("formMain"));
    setWindowTitle(QStringLiteral("Vendrako"));
    m_commands = std::make_unique<Commands>(*this);
    // The commands exist before the view because MainView is handed one of their actions.
    m_view = std::make_unique<MainView>(*this, m_model, m_commands->action(Command::mProtection));
    setFixedSize(667, 447);
    // Centres the window without its frame. In an available area of 1920 by 1040 at the origin the
    // centres are (959, 519) and (333, 223), so it moves to (626, 296).
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // Each unit gets this window and can reach the others through its accessors, which dereference
    // these pointers. A unit's constructor can therefore use only what was created above it.
    m_graph = std::make_unique<MainGraph>(*this);
    m_indicators = std::make_unique<IndicatorBoxes>(*this);
    m_windows = std::make_unique<ProgramWindows>(*this);
    m_file = std::make_unique<FileCommands>(*this);
    m_fuellings = std::make_unique<FuellingCommands>(*this);
    m_exportImport = std::make_unique<ExportImportCommands>(*this);
    m_programInfo = std::make_unique<ProgramInfoPanel>(*this);
    m_clockAndTray = std::make_unique<ClockAndTray>(*this);
    m_whatIsIt = std::make_unique<WhatIsItHelp>(*this);
    connectCommands();
    chainTabOrder();

    m_model.onModified = [this] {
        m_commands->setEnabled(Command::mSave, true);
        m_view->stInfo->setText(m_state.messages["Status_Modified"]);
    };
    // The state of a window just created: no archive, nothing to save.
    m_commands->disableStateCommands();
    // Last, so that every control of every window is there to carry the help.
    m_whatIsIt->attach(*m_windows);
}

TformMain::~TformMain()
{
    // The clock's tick and the tray's menu reach into the kept windows: they stop before any
    // of those goes.
    m_clockAndTray.reset();
    // The model is only referenced here and may outlive the window; a later change would otherwise
    // call into a destroyed object.
    m_model.onModified = nullptr;
}

void TformMain::connectCommands()
{
    m_commands->on(Command::mExit, this, [this] { close(); });
    // Picking the language in force switches nothing, but its tick is set again, because
    // triggering a checkable item can clear it. The styles below follow the same rule.
    for (const auto &[name, word] : kLanguages) {
        m_commands->on(name, this, [this, name = name, word = word] {
            if (m_state.settings.Jazyk != *word)
                switchLanguage(*word);
            else
                action(name)->setChecked(true);
        });
    }
    for (const auto &[name, style] : kStyles) {
        m_commands->on(name, this, [this, name = name, style = style] {
            if (m_state.settings.Styl == Styles::wordOf(style))
                action(name)->setChecked(true);
            else
                switchStyle(style);
        });
    }
    // The chooser switches the vehicle only when its list closes, never while it is browsed.
    connect(m_view->comboCars, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        // An index of -1 means no entry, and choosing the vehicle already shown does not rebuild
        // the view.
        if (index >= 0 && index != m_model.Vozidlo)
            switchVehicle(index);
    });
    connect(m_view->cmdLogDown, &QPushButton::clicked, this, &TformMain::cmdLogDownClick);
    connect(m_view->cmdLogUp, &QPushButton::clicked, this, &TformMain::cmdLogUpClick);
    // F10 opens the menu bar, as Alt does.
    auto *menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, [this] {
        QMenuBar *bar = menuBar();
        if (!bar->actions().isEmpty())
            bar->setActiveAction(bar->actions().first());
    });
}

void TformMain::chainTabOrder()
{
    // Tab goes as the window is read: the record commands down its left side, the vehicle
    // chooser and the table beside them, the graph's pictures; the toolbar at the top is for the
    // mouse, as its commands are in the menus.
    QList<QWidget *> chain;
    // One action can sit in a menu and on a toolbar, so the cast picks the tool buttons out of the
    // objects that carry it. With TabFocus the keyboard reaches them, while a mouse click leaves
    // the focus where it was.
    for (const ToolButtonRow &b : recordToolBars()) {
        QAction *button = action(*b.button);
        for (QObject *o : button->associatedObjects())
            if (auto *w = qobject_cast<QToolButton *>(o)) {
                w->setFocusPolicy(Qt::TabFocus);
                chain << w;
            }
    }
    chain << m_view->comboCars << m_view->listTabulka << m_graph->pictures() << m_view->cmdLogDown;
    // setTabOrder joins two widgets at a time: for A, B, C the calls are (A, B) and (B, C).
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// Reads the language from the settings, so during switchLanguage it still answers in the old one
// until Jazyk is assigned.
QString TformMain::windowText(const QString &key) const
{
    return languageTable(m_state.settings.Jazyk).text(key);
}

void TformMain::FormShow()
{
    if (Uz_mame_hlavny_formular)
        return;
    setWindowTitle(QStringLiteral("Vendrako"));
    // Fills the messages, from which the three figures below take their text, so it has to come
    // before them.
    anglicky_j();
    for (QLabel *figure : {m_view->stSpotreba, m_view->stKolisanie, m_view->stMPG})
        figure->setText(m_state.messages["Status_Inaccessible"]);
    // The defaults stand before the load, so that it can replace them; the style is applied
    // afterwards from whatever Styl then holds.
    m_state.settings.Styl = Styl_klasicky;
    m_model.Mena = Curr_EUR_EU;
    nacitanie_archivu();
    zobrazenie_stylu();
    m_commands->setEnabled(Command::mSave, false);
    Uz_mame_hlavny_formular = true;
}

void TformMain::hideIntroPanel()
{
    m_view->panelUvod->hide();
}

// Reads the diary first in both modes, so damage ends in a warning and the diary window stays
// closed, even in diary start mode. On a normal start the question appears only if dueRemarks
// finds something for today.
void TformMain::nacitanie_poznamok(bool diaryStartMode)
{
    const DiaryRead diary = readDiary(m_state.diaryPath);
    if (diary.result == DiaryRead::Result::FileDamaged) {
        m_prompter.warning(this, m_state.messages["Msg_DiaryFileDamaged"]);
        return;
    }
    if (diary.result == DiaryRead::Result::RemarksAreaDamaged) {
        m_prompter.warning(this, m_state.messages["Msg_RemarksAreaDamaged"]);
        return;
    }
    if (diaryStartMode) {
        m_windows->diary->exec();
        return;
    }
    const DueRemarks due = dueRemarks(diary.remarks, m_clock.today());
    if (!due.any())
        return;
    // Each word that reminder() can return needs a message under Msg_ plus that word. The byte
    // array is kept in a variable because constData() points into it.
    const QByteArray slot = QByteArrayLiteral("Msg_") + due.reminder();
    if (m_prompter.ask(this, Prompter::Kind::Warning, Prompter::Buttons::YesNo,
                       m_state.messages[slot.constData()]) == Prompter::Answer::Yes)
        m_windows->diary->exec();
}

// Asks about saving first; a cancelled answer returns before the timer clock is consulted. Keeping
// the clock gives false even when the save question was settled, and after both steps only GoOn
// lets the window close.
bool TformMain::FormCloseQuery()
{
    const FileCommands::SaveAnswer save = m_file->askSaveBeforeExit();
    if (save == FileCommands::SaveAnswer::Cancelled)
        return false;
    if (m_clockAndTray->keepTimerClock())
        return false;
    return save == FileCommands::SaveAnswer::GoOn;
}

bool TformMain::AskSaveChanges()
{
    return m_file->AskSaveChanges();
}

const FuelCommands::SortFlags &TformMain::fuellingSortFlags() const
{
    return m_fuellings->sortFlags();
}

QMenu *TformMain::createPopupMenu()
{
    // Qt returns null when the window has no toolbars or dock widgets to list, and that result is
    // passed on.
    QMenu *menu = QMainWindow::createPopupMenu();
    if (menu)
        markAccelerators(menu);
    return menu;
}

// Ignoring the event keeps the window open. The user setup is written only after FormCloseQuery
// agrees, so a refused close does not write it.
void TformMain::closeEvent(QCloseEvent *event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    ulozit_UserSetup();
    event->accept();
}

void TformMain::nacitanie_archivu()
{
    m_file->nacitanie_archivu();
}

void TformMain::reloadArchive(const QString &path)
{
    m_file->reloadArchive(path);
}

void TformMain::ulozit_Archiv(const QString &path, bool existed)
{
    m_file->ulozit_Archiv(path, existed);
}

void TformMain::ulozit_UserSetup()
{
    m_file->ulozit_UserSetup();
}

// Empties the model before the graph is redrawn, which would otherwise still find the old archive.
// The signal goes out last, when this window is already cleared.
void TformMain::reset_programu()
{
    resetArchive(m_model);
    m_state.exchange.Editovanie = false;
    showProtectionIcons(false);
    m_commands->disableStateCommands();
    m_view->clear(m_state.messages);
    setWindowTitle(QStringLiteral("Vendrako"));
    m_graph->redraw();
    emit programReset();
}

void TformMain::zoradenie_vozidiel()
{
    sortVehicles(m_model);
    emit vehiclesSorted();
}

// The caller sets DeleteVehicleIndex beforehand. Only the model is changed here; the view is not
// refreshed.
void TformMain::vymazanie_casti_pola()
{
    removeVehicle(m_model, m_model.DeleteVehicleIndex);
}

// Shows the vehicle at m_model.Vozidlo, so that index must be set before the call, as
// switchVehicle does. Listeners of archiveShown run before the figures and currency headings are
// refreshed and must not count on them. The consumption step also updates the graph and the
// indicators.
void TformMain::zobrazenie_archivu()
{
    m_view->showVehicle();
    emit archiveShown();
    showProtectionIcons(m_model.Zasifrovane);
    vypocet_spotrieb();
    zobrazenie_meny();
    setWindowTitle(
        ArchiveView::windowCaption(m_model, windowText(QStringLiteral("formMain.BackUpSuffix"))));
}

// Sorts the current vehicle's records inside the model, so Vozidlo must be a valid index.
// Zoradovacie_Pole_Z is cleared before the rows are shown again, so nothing it held carries over.
void TformMain::zoradenie_tabulky()
{
    ArchiveView::sortFuellings(m_model.TabArray[m_model.Vozidlo]);
    m_view->Zoradovacie_Pole_Z.clear();
    m_view->showFuellings();
}

void TformMain::zobrazenie_meny()
{
    const std::optional<ArchiveView::CurrencyCaption> caption =
        ArchiveView::currencyCaption(m_model.Mena);
    // A currency without a caption leaves both headings as they were and sends no signal.
    if (!caption)
        return;
    m_view->fuelTable->setHeaderData(3, Qt::Horizontal,
                                     m_state.messages.priceCaption(caption->symbol));
    m_view->fuelTable->setHeaderData(4, Qt::Horizontal, caption->perLitre);
    emit currencyShown(caption->symbol);
}

// A stored word that matches no style changes nothing. A known one is applied even if it is
// already in Styl, which FormShow relies on.
void TformMain::zobrazenie_stylu()
{
    if (const std::optional<Styles::Style> style = Styles::styleOf(m_state.settings.Styl))
        switchStyle(*style);
}

void TformMain::styl_jednoduchy()
{
    switchStyle(Styles::Style::Simple);
}
void TformMain::styl_moderny()
{
    switchStyle(Styles::Style::Modern);
}
void TformMain::styl_klasicky()
{
    switchStyle(Styles::Style::Classic);
}

// Stores the style's word first, because the graph is then given that stored word. The tick is set
// here too, so the menu also follows a style that came from the settings and not from a click.
void TformMain::switchStyle(Styles::Style style)
{
    m_state.settings.Styl = Styles::wordOf(style);
    const quint8 graphColor = m_state.settings.GrafColorIndex;
    applyWindowStyle(this, style, graphColor);
    m_windows->applyStyle(style, graphColor);
    m_graph->showStyle(m_state.settings.Styl);
    for (const auto &[item, itemStyle] : kStyles)
        if (itemStyle == style)
            action(item)->setChecked(true);
}

void TformMain::vypocet_spotrieb()
{
    const QString inaccessible = m_state.messages["Status_Inaccessible"];
    // The earlier statistic texts go in as input and are then replaced by the result. Flags and
    // texts are in the model before the graph and the checks below run.
    const Consumption::Texts t = Consumption::texts(m_model, m_state.ActualKM_Spotreba,
                                                    inaccessible, m_model.StatisticTexts);
    m_model.Mam_statistiku = t.Mam_statistiku;
    m_model.Mam_statistiku2 = t.Mam_statistiku2;
    m_model.StatisticTexts = t.StatisticTexts;
    m_view->stSpotreba->setText(t.stSpotreba);
    m_view->stKolisanie->setText(t.stKolisanie);
    // Without a value the label keeps its present text.
    if (t.stMPG)
        m_view->stMPG->setText(*t.stMPG);
    zobrazenie_grafu();
    kontrola_oleja();
    kontrola_ostatnych_vymien();
}

void TformMain::zobrazenie_grafu()
{
    m_graph->zobrazenie_grafu();
}

void TformMain::zmena_grafu()
{
    m_graph->zmena_grafu();
}

void TformMain::kontrola_oleja()
{
    m_indicators->kontrola_oleja();
}

void TformMain::kontrola_ostatnych_vymien()
{
    m_indicators->kontrola_ostatnych_vymien();
}

void TformMain::anglicky_j()
{
    switchLanguage(Jazyk_anglicky);
}
void TformMain::slovensky_j()
{
    switchLanguage(Jazyk_slovensky);
}
void TformMain::cesky_j()
{
    switchLanguage(Jazyk_cesky);
}

// Fills the messages first, since the view is translated with them. The backup suffix is read
// straight from the new table because Jazyk still holds the old language at that point. The
// currency headings come last, as the price caption is built from the new messages.
void TformMain::switchLanguage(const QString &jazyk)
{
    const LanguageTable &table = languageTable(jazyk);
    m_state.messages.fill(table);
    followQtTranslation(jazyk);
    applyWindowTexts(this, table);
    if (m_model.BackUp_Opened)
        setWindowTitle(ArchiveView::windowCaption(
            m_model, table.text(QStringLiteral("formMain.BackUpSuffix"))));
    m_view->translate(jazyk, m_state.messages);
    m_graph->translate(jazyk);
    m_programInfo->translate(jazyk);
    m_windows->applyTexts(table);
    m_windows->applyDateLanguage(jazyk);
    for (const auto &[item, word] : kLanguages)
        if (jazyk == *word)
            action(item)->setChecked(true);
    m_state.settings.Jazyk = jazyk;
    zobrazenie_meny();
}

void TformMain::setVehicleCommandsEnabled(bool on)
{
    m_commands->setEnabled(Enabling::Vehicle, on);
}

void TformMain::setCommandEnabled(Command command, bool on)
{
    m_commands->setEnabled(command, on);
}

void TformMain::runCommand(Command command)
{
    // Takes the same path as a click on the menu item; Qt ignores the trigger while the action is
    // disabled.
    action(command)->trigger();
}

void TformMain::markCostClipboard(const QString &hint)
{
    m_view->showClipboardMark(m_view->stNakladyM, m_state.messages["Clip_CostMark"], hint);
}

void TformMain::disablePaste()
{
    m_commands->setEnabled(Command::mPaste, false);
    m_view->clearClipboardMarks();
    emit pasteDisabled();
}

void TformMain::exportVehicle(int vehicle, const QString &dialogTitle)
{
    m_exportImport->exportVehicle(vehicle, dialogTitle);
}

// The index must be in range, which the chooser checks. It is stored before zobrazenie_archivu,
// which reads it from the model.
void TformMain::switchVehicle(int index)
{
    m_model.Vozidlo = index;
    m_model.Mame_auticko = true;
    setVehicleCommandsEnabled(true);
    m_view->showCount(0);
    zobrazenie_archivu();
}

void TformMain::scaleWindow(int step)
{
    setFixedHeight(height() + step);
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = frameGeometry();
    // Shrinking, or any step on a screen higher than 600 pixels, centres the window with its
    // frame. Growing on a screen of 600 or less keeps x and moves to the top edge, since 587
    // pixels plus the title bar leave hardly any room.
    if (step < 0 || screen->geometry().height() > 600)
        move(area.center() - QPoint(frame.width() / 2, frame.height() / 2));
    else
        move(x(), 0);
}

void TformMain::cmdLogDownClick()
{
    scaleWindow(kScaleStep);
    m_view->cmdLogUp->show();
    m_view->cmdLogUp->raise();
}

void TformMain::cmdLogUpClick()
{
    // The button goes before the window shrinks, the reverse of the order in cmdLogDownClick.
    m_view->cmdLogUp->hide();
    scaleWindow(-kScaleStep);
}

void TformMain::showProtectionIcons(bool visible)
{
    m_view->showProtectionIcons(visible);
}

void TformMain::mNewClick()
{
    m_fuellings->mNewClick();
}

void TformMain::mEditClick()
{
    m_fuellings->mEditClick();
}

void TformMain::listTabulkaColumnClick(int column)
{
    m_fuellings->listTabulkaColumnClick(column);
}

void TformMain::listTabulkaDblClick()
{
    m_fuellings->listTabulkaDblClick();
}

QAction *TformMain::action(Command command) const
{
    return m_commands->action(command);
}

QTableView *TformMain::fuelTable() const
{
    return m_view->listTabulka;
}

int TformMain::selectedRecord() const
{
    return m_fuellings->selectedRecord();
}

void TformMain::selectRow(int row)
{
    m_view->listTabulka->selectRow(row);
}
