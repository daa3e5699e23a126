/*
 * Turns the menu commands, header clicks, double clicks and hot keys of the fuelling table into
 * work on the current vehicle's list of fuellings. The table may show the list in another order
 * than the stored one, so a selected row is first translated into an index of the stored list.
 * New, edit, paste and delete then refresh the table, recompute the consumption and mark the
 * archive modified. New and edit share one dialog and talk to it through the exchange fields of
 * the program state, which must be set before it runs and read after it.
 */
#include "mainwindow/windows/FuellingCommands.h"

#include "archive/DataFormats.h"
#include "dialogs/FieldChecks.h"
#include "dialogs/windows/uInfCar.h"
#include "dialogs/windows/uNewRecord.h"
#include "mainwindow/FuelTableModel.h"
#include "mainwindow/windows/Commands.h"
#include "mainwindow/windows/MainView.h"
#include "mainwindow/windows/ProgramWindows.h"
#include "mainwindow/windows/uMain.h"
#include "platform/widgets/Prompter.h"
#include "platform/widgets/RowList.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>

FuellingCommands::FuellingCommands(TformMain &main) : QObject(&main), m_main(main)
{
    const Commands &c = main.commands();
    c.on(Command::mNew, this, &FuellingCommands::mNewClick);
    c.on(Command::mEdit, this, &FuellingCommands::mEditClick);
    c.on(Command::mCopy, this, &FuellingCommands::mCopyClick);
    c.on(Command::mPaste, this, &FuellingCommands::mPasteClick);
    c.on(Command::mDelete, this, &FuellingCommands::mDeleteClick);
    QTableView *table = main.view().listTabulka;
    connect(table->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &FuellingCommands::listTabulkaColumnClick);
    connect(table, &QTableView::doubleClicked, this, [this] { listTabulkaDblClick(); });
    // The filter sees the table's key presses before the table does, so eventFilter can turn
    // Insert and Delete into commands.
    table->installEventFilter(this);
}

int FuellingCommands::selectedRecord() const
{
    const ArchiveModel &model = m_main.state().model;
    const int row = m_main.view().selectedRow();
    // The vehicle is tested before TabArray is indexed with it; -1 is what the callers test for
    // before they touch a fuelling.
    if (row < 0 || model.Vozidlo < 0)
        return -1;
    return FuelCommands::SelectedRecordIndex(model.TabArray[model.Vozidlo],
                                             m_main.view().Zoradovacie_Pole_Z, row);
}

void FuellingCommands::mNewClick()
{
    ProgramState &state = m_main.state();
    ArchiveModel &model = state.model;
    // Without a vehicle there is no list to add to, so this window opens instead. The command ends
    // there, and the user has to choose it again to enter a fuelling.
    if (!model.Mame_auticko) {
        m_main.windows().infCar->exec();
        return;
    }
    // This comes before the proposed day is worked out, because sorting may change which fuelling
    // is first. An empty list gives a null date, so first() is never called on it.
    m_main.zoradenie_tabulky();
    const QList<FuelRecord> &fuellings = model.TabArray[model.Vozidlo];
    const QDate day = Fields::newEntryDate(fuellings.isEmpty() ? QDate() : fuellings.first().Date,
                                           state.settings.ShowLastDate, m_main.clock().today());
    TformNewRecord *dialog = m_main.windows().newRecord;
    dialog->prepareNew(day);
    dialog->setWindowTitle(m_main.windowText(QStringLiteral("formMain.NewRecordTitle")));
    DialogExchange &ex = state.exchange;
    // Cleared before the dialog runs, so that a true value afterwards can only come from this run.
    ex.Zaznam_OK = false;
    ex.Editovanie = false;
    dialog->exec();
    if (!ex.Zaznam_OK)
        return;
    // Zaznamy is the new fuelling's index only until the next sort moves it. A copy is therefore
    // taken first and its new place looked up by value.
    const FuelRecord stored = model.TabArray[model.Vozidlo][model.Zaznamy];
    m_main.zoradenie_tabulky();
    m_main.view().showRow(int(model.TabArray[model.Vozidlo].indexOf(stored)));
    m_main.view().showCount(model.Pocet_zaznamov(model.Vozidlo));
    m_main.vypocet_spotrieb();
    for (Command command : {Command::mArchiveName, Command::mModificationCurr,
                            Command::mAcFuelConsumption, Command::mProtection})
        m_main.commands().setEnabled(command, true);
    model.MarkArchiveModified();
}

void FuellingCommands::mEditClick()
{
    const int j = selectedRecord();
    if (j < 0)
        return;
    ProgramState &state = m_main.state();
    ArchiveModel &model = state.model;
    const hlavne_udaje &vehicle = model.Hlavicka[model.Vozidlo];
    TformNewRecord *dialog = m_main.windows().newRecord;
    // Any odometer unit other than 0 reaches the dialog as true.
    dialog->prepareEdit(model.TabArray[model.Vozidlo][j], vehicle.OdometerUnit != 0);
    dialog->setWindowTitle(m_main.windowText(QStringLiteral("formMain.EditRecordTitle")));
    DialogExchange &ex = state.exchange;
    ex.Zaznam_OK = false;
    ex.Editovanie = true;
    ex.Edit_index = j;
    dialog->exec();
    if (ex.Zaznam_OK) {
        // As for a new fuelling, the copy is taken at the old index before the sort can move the
        // edited one elsewhere.
        const FuelRecord stored = model.TabArray[model.Vozidlo][j];
        m_main.zoradenie_tabulky();
        m_main.view().showRow(int(model.TabArray[model.Vozidlo].indexOf(stored)));
        m_main.vypocet_spotrieb();
        model.MarkArchiveModified();
    }
    // Reset after a cancelled dialog as well, so that the edit mode does not outlast this command.
    ex.Editovanie = false;
}

void FuellingCommands::mCopyClick()
{
    const int j = selectedRecord();
    if (j < 0)
        return;
    const ProgramState &state = m_main.state();
    // The clipboard holds a copy of its own, so deleting the source fuelling or changing the
    // vehicle does not disturb it.
    RecordClipboard = state.model.TabArray[state.model.Vozidlo][j];
    m_main.commands().setEnabled(Command::mPaste, true);
    MainView &view = m_main.view();
    view.showClipboardMark(view.stZaznamyM, state.messages["Clip_RecordMark"],
                           FuelCommands::copyHint(*RecordClipboard, state.model.Mena));
}

void FuellingCommands::mPasteClick()
{
    ProgramState &state = m_main.state();
    ArchiveModel &model = state.model;
    if (!RecordClipboard || !model.Mame_auticko)
        return;
    const int v = model.Vozidlo;
    // A text from pasteRefusal is the reason shown to the user, and the list stays as it was; an
    // empty optional lets the paste go on.
    if (const std::optional<QString> refusal =
            FuelCommands::pasteRefusal(*RecordClipboard, model, v, state.messages)) {
        m_main.prompter().information(&m_main, *refusal);
        m_main.view().listTabulka->setFocus();
        return;
    }
    model.TabArray[v].append(*RecordClipboard);
    // The index of the last fuelling: pasting into a list of 4 makes the count 5 and Zaznamy 4.
    model.Zaznamy = model.Pocet_zaznamov(v) - 1;
    m_main.zoradenie_tabulky();
    m_main.view().showRow(int(model.TabArray[v].indexOf(*RecordClipboard)));
    m_main.view().showCount(model.Pocet_zaznamov(v));
    m_main.vypocet_spotrieb();
    model.Hlavicka[v].LastUpdate = DataFormats::wallClockNow();
    model.MarkArchiveModified();
}

void FuellingCommands::mDeleteClick()
{
    ProgramState &state = m_main.state();
    ArchiveModel &model = state.model;
    MainView &view = m_main.view();
    const int v = model.Vozidlo;
    if (v < 0)
        return;
    model.Zaznamy = model.Pocet_zaznamov(v) - 1;
    const int r = view.selectedRow();
    if (r < 0)
        return;
    // r is the row in the shown order and j the index in the stored list, and the removal needs
    // both. If row 1 shows the stored fuelling 4, entry 4 leaves the list and entry 1 leaves the
    // sort order.
    const int j = selectedRecord();
    QList<FuelRecord> &fuellings = model.TabArray[v];
    // With DeletingFree set the condition ends before the question is asked. Otherwise only Yes
    // deletes; closing the question another way keeps the fuelling.
    if (!state.settings.DeletingFree &&
        m_main.prompter().ask(
            &m_main, Prompter::Kind::Confirmation, Prompter::Buttons::YesNo,
            FuelCommands::deleteQuestion(fuellings[j], model.Mena, state.messages)) !=
            Prompter::Answer::Yes) {
        view.listTabulka->setFocus();
        return;
    }
    if (fuellings.size() == 1) {
        fuellings.clear();
        view.Zoradovacie_Pole_Z.clear();
    } else {
        fuellings.removeAt(j);
        if (!view.Zoradovacie_Pole_Z.isEmpty())
            view.Zoradovacie_Pole_Z.removeAt(r);
        model.Hlavicka[v].LastUpdate = DataFormats::wallClockNow();
    }
    // One row is in every order: the mark goes back over the date, the standard order's column.
    if (fuellings.size() < 2)
        view.showSortedBy(0, true);
    else
        view.showFuellings();
    // The same row number is selected again, which is now the fuelling that followed the deleted
    // one, if there was one.
    selectListRow(view.listTabulka, r);
    // Also after the last fuelling, so that no figure or indicator stays from before.
    m_main.vypocet_spotrieb();
    model.Zaznamy = model.Pocet_zaznamov(v) - 1;
    model.MarkArchiveModified();
    view.showCount(model.Pocet_zaznamov(v));
}

void FuellingCommands::listTabulkaColumnClick(int column)
{
    const ArchiveModel &model = m_main.state().model;
    const int v = model.Vozidlo;
    MainView &view = m_main.view();
    if (v < 0 || model.Pocet_zaznamov(v) < 2) {
        // The header turned its mark on the click; the table did not change.
        view.showSortMark();
        return;
    }
    // The direction of the header mark is read from the flags after the sort has had them, so
    // these two lines must keep their order.
    view.Zoradovacie_Pole_Z = FuelCommands::sortedByColumn(model.TabArray[v], column, m_sortFlags);
    view.showSortedBy(column, m_sortFlags.descending[std::size_t(column)]);
}

void FuellingCommands::listTabulkaDblClick()
{
    const int a = selectedRecord();
    if (a < 0)
        return;
    const ProgramState &state = m_main.state();
    const int v = state.model.Vozidlo;
    const QString text = FuelCommands::consumptionAt(
        state.model.TabArray[v], a, state.model.Hlavicka[v], state.ActualKM_Spotreba,
        state.model.Mena,
        m_main.view().fuelTable->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
        state.messages);
    if (!text.isEmpty())
        m_main.prompter().information(&m_main, text);
}

bool FuellingCommands::eventFilter(QObject *watched, QEvent *event)
{
    // Insert and Delete act on the table only while the hot keys are on; the F keys are the
    // menu's shortcuts and reach their commands whatever the setting.
    if (event->type() == QEvent::KeyPress && m_main.state().settings.UseHotkeys) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Insert) {
            mNewClick();
            // Returning true ends the event here, so the table does not act on the key as well.
            return true;
        }
        if (key == Qt::Key_Delete) {
            mDeleteClick();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
