/*
 * Lists the vehicles of the archive and lets the user choose, add, edit, delete, export and import
 * them. A row of the table is used directly as the vehicle's index in the model; since sorting can
 * change that index, a vehicle is found again by its name and plate. The vehicle and archive name
 * dialogs report through Zaznam_OK, which is cleared before each of them. When the last vehicle is
 * deleted the program is reset at once, but the archive's file is dealt with only when the window
 * closes, in FormCloseQuery(). The window also refuses to close while there are vehicles and none
 * is current.
 */
#include "dialogs/windows/uInfCar.h"

#include "archive/ArchiveCommands.h"
#include "dialogs/VehicleListModel.h"
#include "dialogs/windows/uArchiveName.h"
#include "dialogs/windows/uNewCar.h"
#include "localisation/LanguageTables.h"
#include "platform/FileSystem.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/Prompter.h"
#include "platform/widgets/RowList.h"
#include "state/MainWindowServices.h"
#include "state/ProgramState.h"
#include "state/widgets/Fields.h"

#include <QFile>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QTableView>

TformInfCar::TformInfCar(ProgramState &state, Prompter &prompter, MainWindowServices &main,
                         TformNewCar &newCar, TformArchiveName &archiveName, QWidget *parent)
    : QDialog(parent), m_state(state), m_prompter(prompter), m_main(main), m_newCar(newCar),
      m_archiveName(archiveName)
{
    setObjectName(QStringLiteral("formInfCar"));
    auto *grid = new QGridLayout(this);
    listAutafIC = new QTableView(this);
    listAutafIC->setObjectName(QStringLiteral("listAutafIC"));
    m_rows = new VehicleListModel(state.model, listAutafIC);
    listAutafIC->setModel(m_rows);
    makeRowList(listAutafIC);
    listAutafIC->setColumnWidth(0, 255);
    listAutafIC->setColumnWidth(1, 135);
    listAutafIC->setMinimumWidth(255 + 135 + 20);
    listAutafIC->installEventFilter(this);
    connect(listAutafIC, &QAbstractItemView::doubleClicked, this,
            &TformInfCar::listAutafICDblClick);
    // The list spans nine rows beside the eight buttons, which take one row each in the second
    // column.
    grid->addWidget(listAutafIC, 0, 0, 9, 1);

    struct Button {
        const char *name;
        void (TformInfCar::*click)();
    };
    const Button buttons[] = {
        {"cmdZvolitfIC", &TformInfCar::cmdZvolitfICClick},
        {"cmdNovyfIC", &TformInfCar::cmdNovyfICClick},
        {"cmdUpravitfIC", &TformInfCar::cmdUpravitfICClick},
        {"cmdOdstranitfIC", &TformInfCar::cmdOdstranitfICClick},
        {"cmdExportfIC", &TformInfCar::cmdExportfICClick},
        {"cmdImportfIC", &TformInfCar::cmdImportfICClick},
        {"cmdOdstranitVsfIC", &TformInfCar::cmdOdstranitVsfICClick},
        {"cmdZrusitfIC", &TformInfCar::cmdZrusitfICClick},
    };
    int row = 0;
    for (const Button &b : buttons) {
        auto *button = new FlatButton(this);
        button->setObjectName(QString::fromLatin1(b.name));
        grid->addWidget(button, row++, 1);
        if (b.click)
            connect(button, &QPushButton::clicked, this, b.click);
    }
}

void TformInfCar::refreshList()
{
    m_rows->refresh();
}

int TformInfCar::selectedRow() const
{
    const QModelIndexList rows = listAutafIC->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

// A row out of range, such as -1, clears the selection instead of leaving the old one.
void TformInfCar::selectRow(int row)
{
    if (row < 0 || row >= m_rows->rowCount()) {
        listAutafIC->clearSelection();
        return;
    }
    listAutafIC->selectRow(row);
}

void TformInfCar::selectVehicle(const QString &name, const QString &plate)
{
    selectRow(findVehicle(m_state.model, name, plate));
}

void TformInfCar::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The rows are refreshed first, because selectRow() checks its argument against their number.
    refreshList();
    listAutafIC->setShowGrid(m_state.settings.GridTable);
    ArchiveModel &m = m_state.model;
    // An imported vehicle goes before the current one, and only when both its name and plate are
    // known. Both are cleared below, so the next showing starts from the current vehicle again.
    if (!m.ImportedVehicleName.isEmpty() && !m.ImportedVehiclePlate.isEmpty())
        selectVehicle(m.ImportedVehicleName, m.ImportedVehiclePlate);
    else if (m.Vozidlo >= 0)
        selectRow(m.Vozidlo);
    m.ImportedVehicleName.clear();
    m.ImportedVehiclePlate.clear();
    listAutafIC->setFocus();
}

void TformInfCar::cmdZvolitfICClick()
{
    const int row = selectedRow();
    if (row < 0) {
        listAutafIC->setFocus();
        return;
    }
    ArchiveModel &m = m_state.model;
    // The index and the flag are set before the main window shows the archive, as it is to show
    // this vehicle. Ending through done() goes past FormCloseQuery(), which has nothing to ask
    // once a vehicle is chosen.
    m.Vozidlo = row;
    m.Mame_auticko = true;
    m_main.setVehicleCommandsEnabled(true);
    m_main.zobrazenie_archivu();
    done(QDialog::Accepted);
}

void TformInfCar::cmdNovyfICClick()
{
    ArchiveModel &m = m_state.model;
    DialogExchange &ex = m_state.exchange;
    // Without a current vehicle the archive is named first, and cancelling that ends the command
    // before a vehicle is entered.
    if (!m.Mame_auticko) {
        ex.Zaznam_OK = false;
        m_archiveName.exec();
        if (!ex.Zaznam_OK) {
            listAutafIC->setFocus();
            return;
        }
    }
    m_newCar.fill(nullptr);
    m_newCar.setWindowTitle(
        languageTable(m_state.settings.Jazyk).text(QStringLiteral("formInfCar.NewVehicleTitle")));
    if (m.vehicleCount() > 0)
        listAutafIC->clearSelection();
    // Cleared a second time: the archive name dialog may have just set it, and a cancelled vehicle
    // dialog would then count as stored.
    ex.Zaznam_OK = false;
    ex.Editovanie = false;
    m_newCar.exec();
    if (ex.Zaznam_OK) {
        // The new vehicle is expected at the end of the list. It is copied before the sort moves
        // it, so that its name and plate can find it afterwards.
        const hlavne_udaje added = m.Hlavicka.last();
        if (m.vehicleCount() > 1)
            m_main.zoradenie_vozidiel();
        refreshList();
        m.MarkArchiveModified();
        m_main.setCommandEnabled(Command::mSaveArchiveAs, true);
        selectVehicle(added.Name, added.Plate);
        // The archive holds a vehicle again: closing must not offer to erase the file of the
        // archive whose vehicles were deleted before.
        Posledne_bolo_zmazane = false;
        m_deletedArchivePath.clear();
    }
    listAutafIC->setFocus();
    // The first vehicle of an archive becomes current at once.
    if (m.vehicleCount() == 1)
        cmdZvolitfICClick();
}

void TformInfCar::cmdUpravitfICClick()
{
    const int row = selectedRow();
    if (row < 0) {
        listAutafIC->setFocus();
        return;
    }
    ArchiveModel &m = m_state.model;
    DialogExchange &ex = m_state.exchange;
    m_newCar.fill(&m.Hlavicka[row]);
    m_newCar.setWindowTitle(
        languageTable(m_state.settings.Jazyk).text(QStringLiteral("formInfCar.EditVehicleTitle")));
    ex.Zaznam_OK = false;
    // Editovanie and Edit_index tell the dialog which vehicle it replaces; Editovanie is dropped
    // again at the end, whether or not the edit was stored.
    ex.Editovanie = true;
    ex.Edit_index = row;
    m_newCar.exec();
    if (ex.Zaznam_OK) {
        if (m.vehicleCount() > 1)
            m_main.zoradenie_vozidiel();
        refreshList();
        m.MarkArchiveModified();
    }
    // The sort may have moved the vehicle, so it is looked up by what the dialog's fields hold and
    // not by the old row.
    selectVehicle(m_newCar.field("txtVozidlofNC")->text(), m_newCar.field("txtSPZfNC")->text());
    ex.Editovanie = false;
    listAutafIC->setFocus();
}

// Shared by the deletion of the only vehicle and of all vehicles. The path is taken before the
// reset, so it does not depend on what the reset leaves in the model. The flag makes
// FormCloseQuery() ask about the file.
void TformInfCar::lastVehicleDeleted()
{
    m_deletedArchivePath = m_state.model.Source_FilePath;
    m_main.reset_programu();
    refreshList();
    Posledne_bolo_zmazane = true;
}

void TformInfCar::cmdOdstranitfICClick()
{
    const int row = selectedRow();
    if (row < 0) {
        listAutafIC->setFocus();
        return;
    }
    ArchiveModel &m = m_state.model;
    const hlavne_udaje &h = m.Hlavicka[row];
    const QString question = m_state.messages["Msg_DeleteVehicleAsk"] + vehicleTitle(h) +
                             m_state.messages["Msg_DeleteVehicleAskEnd"];
    if (m_prompter.ask(this, Prompter::Kind::Confirmation, Prompter::Buttons::YesNo, question) !=
        Prompter::Answer::Yes)
        return;
    // The only vehicle is not cut out of the lists: the whole program is reset instead, and the
    // question about the file waits until the window closes.
    if (m.vehicleCount() == 1) {
        lastVehicleDeleted();
        listAutafIC->setFocus();
        return;
    }
    // Tells vymazanie_casti_pola() which vehicle to take out, so it must be set before the call.
    m.DeleteVehicleIndex = row;
    m_main.vymazanie_casti_pola();
    refreshList();
    selectListRow(listAutafIC, row);
    // Keeps Vozidlo on the same vehicle after the ones behind the deleted row moved up. With
    // vehicle 3 current, deleting row 1 makes it 2 and deleting row 5 leaves it at 3; deleting row
    // 3 itself makes the first vehicle current.
    if (row == m.Vozidlo) {
        m.Vozidlo = 0;
        m_main.zobrazenie_archivu();
        selectRow(0);
    } else if (row < m.Vozidlo) {
        --m.Vozidlo;
    }
    m.MarkArchiveModified();
    listAutafIC->setFocus();
}

void TformInfCar::cmdOdstranitVsfICClick()
{
    if (selectedRow() < 0) {
        listAutafIC->setFocus();
        return;
    }
    // Both questions must be answered with Yes; any other answer to either one ends the command
    // with nothing deleted. The selected row is only required, it does not limit what is deleted.
    for (const char *slot : {"Msg_DeleteAllVehiclesAsk", "Msg_DeleteAllVehiclesConfirm"})
        if (m_prompter.ask(this, Prompter::Kind::Confirmation, Prompter::Buttons::YesNo,
                           m_state.messages[slot]) != Prompter::Answer::Yes)
            return;
    lastVehicleDeleted();
    listAutafIC->setFocus();
}

void TformInfCar::cmdExportfICClick()
{
    const int row = selectedRow();
    if (row >= 0) {
        const hlavne_udaje &h = m_state.model.Hlavicka[row];
        m_main.exportVehicle(
            row,
            languageTable(m_state.settings.Jazyk).text(QStringLiteral("formInfCar.ExportTitle")) +
                vehicleTitle(h));
    }
    listAutafIC->setFocus();
}

void TformInfCar::cmdImportfICClick()
{
    m_main.runCommand(Command::mImport);
    ArchiveModel &m = m_state.model;
    // The name and plate show that a vehicle came in. They are cleared afterwards in any case, so
    // that showEvent() does not select it again later.
    if (!m.ImportedVehicleName.isEmpty() && !m.ImportedVehiclePlate.isEmpty()) {
        selectVehicle(m.ImportedVehicleName, m.ImportedVehiclePlate);
        // The archive holds a vehicle again, as after New.
        Posledne_bolo_zmazane = false;
        m_deletedArchivePath.clear();
    }
    m.ImportedVehicleName.clear();
    m.ImportedVehiclePlate.clear();
    listAutafIC->setFocus();
}

void TformInfCar::cmdZrusitfICClick()
{
    // With vehicles in the list one of them has to be chosen before the window may go. Otherwise
    // close() leads through reject() to FormCloseQuery().
    if (m_rows->rowCount() > 0 && !m_state.model.Mame_auticko) {
        m_prompter.information(this, m_state.messages["Msg_SelectVehicle"]);
        return;
    }
    close();
}

void TformInfCar::listAutafICDblClick()
{
    // The report is optional: without a selected row or a function set in showCarReport the double
    // click does nothing.
    const int row = selectedRow();
    if (row >= 0 && showCarReport)
        showCarReport(row);
}

// True lets the window close. An empty list closes at once unless its vehicles were deleted here;
// then the user decides whether the file is erased, reloaded or left in question. A return of
// false on that path keeps Posledne_bolo_zmazane set, so the next attempt asks again.
bool TformInfCar::FormCloseQuery()
{
    ArchiveModel &m = m_state.model;
    if (m_rows->rowCount() == 0 && !Posledne_bolo_zmazane)
        return true;
    if (m_rows->rowCount() == 0) {
        const QString archive = m_deletedArchivePath;
        // With no file at the path there is nothing to erase or bring back, so the question is
        // dropped.
        if (!FileSystem::isFile(archive)) {
            Posledne_bolo_zmazane = false;
            return true;
        }
        switch (m_prompter.ask(this, Prompter::Kind::Warning, Prompter::Buttons::YesNoCancel,
                               m_state.messages["Msg_LastVehicleDeleted"])) {
        case Prompter::Answer::Yes: {
            const ArchiveCommands::ArchiveErase erased =
                ArchiveCommands::eraseArchive(archive, m_state.backupRecord);
            // An archive that stays on the disk stays in question: the window stays open.
            if (!erased.erased) {
                m_prompter.warning(
                    this, ArchiveCommands::eraseFailedNotice(ArchiveCommands::ErasedFile::Archive,
                                                             archive, m_state.messages));
                return false;
            }
            // By its whole path: the record lies in a folder the user does not see.
            if (!erased.recordWritten)
                m_prompter.warning(this, m_state.messages["Msg_BackUpForgetFailed"] +
                                             m_state.backupRecord.path() +
                                             m_state.messages["Msg_BackUpForgetFailedEnd"]);
            // Without a backup there is no second question.
            if (erased.backup.isEmpty())
                break;
            // The backup is removed only after a Yes, and the warning comes only when that removal
            // fails. Unlike a failure with the archive itself, it does not hold the window open.
            if (m_prompter.ask(this, Prompter::Kind::Warning, Prompter::Buttons::YesNo,
                               m_state.messages.namingFile("Msg_EraseBackUpToo", erased.backup,
                                                           "Msg_EraseBackUpTooEnd")) ==
                    Prompter::Answer::Yes &&
                !QFile::remove(erased.backup))
                m_prompter.warning(
                    this, ArchiveCommands::eraseFailedNotice(ArchiveCommands::ErasedFile::Backup,
                                                             erased.backup, m_state.messages));
            break;
        }
        case Prompter::Answer::No:
            // The archive that was open comes back as it is on disk; the settings of this
            // session stay.
            m_main.reloadArchive(archive);
            m_main.zobrazenie_stylu();
            break;
        case Prompter::Answer::Cancel:
            return false;
        }
        Posledne_bolo_zmazane = false;
        return true;
    }
    if (!m.Mame_auticko) {
        // The list holds vehicles here and none is current, so this call shows its message and
        // returns before close(); it cannot lead back into this method.
        cmdZrusitfICClick();
        return false;
    }
    return true;
}

// Escape and close() both arrive here, so the close query is asked in one place.
void TformInfCar::reject()
{
    if (FormCloseQuery())
        QDialog::reject();
}

// The keys act only while the list has the focus and UseHotkeys is on; returning true keeps them
// from the table.
bool TformInfCar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == listAutafIC && event->type() == QEvent::KeyPress &&
        m_state.settings.UseHotkeys) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Insert:
        case Qt::Key_F7:
            cmdNovyfICClick();
            return true;
        case Qt::Key_Delete:
        case Qt::Key_F8:
            cmdOdstranitfICClick();
            return true;
        case Qt::Key_F4:
            cmdUpravitfICClick();
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TformInfCar::done(int result)
{
    // Every way out passes here, so the main window also shows vehicles that were edited or
    // deleted before the user left without choosing. With no current vehicle there is nothing to
    // show.
    if (m_state.model.Mame_auticko)
        m_main.zobrazenie_archivu();
    QDialog::done(result);
}
