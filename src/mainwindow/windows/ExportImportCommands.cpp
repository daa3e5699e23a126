/*
 * Writes one vehicle of the archive to a file of its own and brings such a file back in. Export
 * runs from an optional password window through the save dialog to writeExport; import runs
 * through the open dialog of FileCommands, which calls back importVehicle with the chosen path.
 * The vehicle number and the import's success are kept in members, because the dialog callbacks
 * carry just a path. The windows run on the way report through flags in the shared state, which
 * are set before exec and read after it.
 */
#include "mainwindow/windows/ExportImportCommands.h"

#include "archive/ArchiveCommands.h"
#include "archive/ArchiveFile.h"
#include "archive/ExportFile.h"
#include "archive/VehicleImport.h"
#include "archive/windows/uExportProtection.h"
#include "archive/windows/uImportProtection.h"
#include "dialogs/VehicleListModel.h"
#include "dialogs/windows/uArchiveName.h"
#include "dialogs/windows/uInfCar.h"
#include "dialogs/windows/uModificationCurr.h"
#include "mainwindow/windows/Commands.h"
#include "mainwindow/windows/FileCommands.h"
#include "mainwindow/windows/MainView.h"
#include "mainwindow/windows/ProgramWindows.h"
#include "mainwindow/windows/uMain.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/widgets/FileDialogs.h"
#include "platform/widgets/Prompter.h"
#include "state/widgets/SaveDialogGuard.h"

#include <QApplication>
#include <QLabel>
#include <QTableView>

ExportImportCommands::ExportImportCommands(TformMain &main) : QObject(&main), m_main(main)
{
    const Commands &c = main.commands();
    c.on(Command::mExport, this, &ExportImportCommands::mExportClick);
    c.on(Command::mImport, this, &ExportImportCommands::mImportClick);
}

QWidget *ExportImportCommands::parentWindow() const
{
    // A box must belong to the modal window on top, if there is one, or it could open behind the
    // window that blocks the input.
    QWidget *modal = QApplication::activeModalWidget();
    return modal ? modal : &m_main;
}

void ExportImportCommands::mExportClick()
{
    exportVehicle(m_main.state().model.Vozidlo,
                  m_main.windowText(QStringLiteral("formMain.SvDlgExportVehicle.Title")));
}

void ExportImportCommands::exportVehicle(int vehicle, const QString &dialogTitle)
{
    ProgramState &state = m_main.state();
    ArchiveModel &model = state.model;
    // With three vehicles 0 to 2 pass; -1 or 3 ends the export without a message.
    if (vehicle < 0 || vehicle >= model.vehicleCount())
        return;
    if (state.settings.ExportWithPassword) {
        // Cleared first, so that a window closed without accepting reads as a refusal and an
        // earlier acceptance does not count again.
        model.ExportAccepted = false;
        m_main.windows().exportProtection->exec();
        if (!model.ExportAccepted)
            return;
    } else {
        // ExportProtected has to be reset here, since writeExport reads it and it may still be set
        // from an earlier export with a password.
        model.ExportAccepted = true;
        model.ExportProtected = false;
    }
    m_exportVehicle = vehicle;
    m_main.fileDialogs().save(parentWindow(),
                              {dialogTitle, Paths::dialogFolder(model.Source_FilePath),
                               ArchiveCommands::ExportFilter,
                               exportFileName(model.Hlavicka[vehicle])},
                              [this](const QString &path) {
                                  // The flag is cleared for this choice, and the callback's result
                                  // comes from it rather than from what SvDlgExportVehicleCanClose
                                  // returns.
                                  m_main.state().exchange.ReExecuteDialog = false;
                                  SvDlgExportVehicleCanClose(path);
                                  return !m_main.state().exchange.ReExecuteDialog;
                              });
}

bool ExportImportCommands::SvDlgExportVehicleCanClose(const QString &path)
{
    ProgramState &state = m_main.state();
    return acceptSaveChoice(parentWindow(), m_main.prompter(), state.messages, state.exchange, path,
                            Export_ExtensionName,
                            [this](const QString &target, bool) { writeExport(target); });
}

void ExportImportCommands::writeExport(const QString &path)
{
    const ProgramState &state = m_main.state();
    const ArchiveModel &model = state.model;
    // On failure the user gets a warning naming the path, and the status line keeps its old text.
    if (!ExportFile::save(model, m_exportVehicle, path, model.ExportProtected,
                          model.ExportPassword)) {
        m_main.prompter().warning(
            parentWindow(),
            state.messages.namingFile("Msg_ExportSaveFailed", path, "Msg_ExportSaveFailedEnd"));
        return;
    }
    m_main.view().stInfo->setText(state.messages["Status_Exported"]);
}

void ExportImportCommands::mImportClick()
{
    ProgramState &state = m_main.state();
    ArchiveModel &model = state.model;
    // Taken before the dialog, because a successful import sets Mame_auticko and the test further
    // down would then no longer know that the archive is new.
    const bool noArchive = !model.Mame_auticko;
    const QString nameBefore = model.ArchiveName;
    if (noArchive) {
        state.exchange.Zaznam_OK = false;
        model.ImportujemeAN = true;
        m_main.windows().archiveName->exec();
        if (!state.exchange.Zaznam_OK) {
            m_main.view().listTabulka->setFocus();
            return;
        }
    }
    // importVehicle sets this as its last step while runOpenDialog is running, so a cancelled
    // dialog, a bad file or a refused question all leave it false.
    m_imported = false;
    m_main.files().runOpenDialog(FileCommands::OpenUse::Import);
    // The name was asked for the archive the import would start; without it there is none.
    if (noArchive && !m_imported)
        model.ArchiveName = nameBefore;
    // The imported vehicle is shown in the vehicle list once the open dialog has closed.
    TformInfCar *list = m_main.windows().infCar;
    // An import can also be started while the list is open; it is then already refreshed and must
    // not be run a second time.
    if (m_imported && !list->isVisible())
        list->exec();
}

bool ExportImportCommands::importContent(const QString &path, QByteArray &content, LineEnds &ends)
{
    ProgramState &state = m_main.state();
    ArchiveModel &model = state.model;
    std::optional<QByteArray> bytes = FileSystem::readFile(path);
    // A file that can't be read counts as damaged and gets the same message.
    const ArchiveFile::FirstLine first =
        bytes ? ArchiveFile::firstLine(*bytes) : ArchiveFile::FirstLine::Damaged;
    if (first == ArchiveFile::FirstLine::Damaged) {
        m_main.prompter().warning(parentWindow(), state.messages["Msg_ImportFileDamaged"]);
        return false;
    }
    if (first == ArchiveFile::FirstLine::Plain) {
        model.ImportPassword = QStringLiteral("0");
        content = std::move(*bytes);
        ends = LineEnds::AsLineOne;
        return true;
    }
    state.OpenDialogFileName = path;
    // The window has to clear ImportPending once it has deciphered the file. If it is still set
    // afterwards, the user gave up, and the import ends without a message.
    model.ImportPending = true;
    model.ProtectionMode = QStringLiteral("OpenDialog");
    m_main.windows().importProtection->exec();
    if (model.ImportPending) {
        model.ImportPassword = QStringLiteral("0");
        model.ImportPending = false;
        return false;
    }
    // Moves the deciphered content out and leaves the model's copy empty, so it does not stay in
    // memory with the archive.
    content = std::exchange(model.DecipheredImport, QByteArray());
    ends = LineEnds::CrLf;
    return true;
}

bool ExportImportCommands::importVehicle(const QString &path)
{
    ProgramState &state = m_main.state();
    ArchiveModel &model = state.model;
    const MessageTable &messages = state.messages;
    Prompter &prompter = m_main.prompter();

    QByteArray content;
    LineEnds ends = LineEnds::AsLineOne;
    if (!importContent(path, content, ends))
        return false;
    std::optional<ExportFile::ExportedVehicle> vehicle = ExportFile::read(std::move(content), ends);
    if (!vehicle) {
        prompter.warning(parentWindow(), messages["Msg_ImportFileDamaged"]);
        return false;
    }
    // Stored before the questions, because the currency window and a new archive both depend on
    // it; it stays set even if the import is then refused.
    model.Mena_importu = vehicle->Mena;

    const int existing =
        VehicleImport::findSameVehicle(model, vehicle->header.Name, vehicle->header.Plate);
    // A negative position means that no such vehicle exists, and nothing is asked. Any answer but
    // Yes ends the import with the archive's vehicles unchanged.
    if (existing >= 0 &&
        prompter.ask(parentWindow(), Prompter::Kind::Confirmation, Prompter::Buttons::YesNo,
                     VehicleImport::replaceQuestion(*vehicle, model.Hlavicka[existing],
                                                    messages)) != Prompter::Answer::Yes)
        return false;

    const bool newArchive = !model.Mame_auticko;
    // A new archive has no currency to differ from. Case is ignored: "EUR" and "eur" count as the
    // same and need no conversion.
    if (!newArchive && model.Mena.compare(model.Mena_importu, Qt::CaseInsensitive) != 0) {
        if (prompter.ask(parentWindow(), Prompter::Kind::Confirmation, Prompter::Buttons::YesNo,
                         messages["Msg_ImportOtherCurrency"]) != Prompter::Answer::Yes)
            return false;
        // Same pattern as the password window: the flag is set before and still set after it when
        // the user gave up the conversion.
        model.Menime_menu_autu = true;
        m_main.windows().modificationCurr->exec();
        if (model.Menime_menu_autu) {
            model.Menime_menu_autu = false;
            return false;
        }
        // The conversion works on the vehicle just read and not on the archive, so an overflow can
        // be reported and the import dropped with nothing to undo.
        if (!VehicleImport::convert(*vehicle, model.ImportRate)) {
            prompter.error(parentWindow(), messages["Msg_ConversionOverflow"]);
            return false;
        }
    }

    // From here on nothing can refuse the import, so every check and question belongs above this
    // line. The position tells whether a vehicle is replaced (0 or more) or added (negative).
    VehicleImport::insert(model, std::move(*vehicle), existing);
    TformInfCar *list = m_main.windows().infCar;
    list->refreshList();
    model.MarkArchiveModified();
    m_main.commands().setEnabled(Command::mSaveArchiveAs, true);
    m_main.view().stInfo->setText(messages["Status_Imported"]);
    // A new archive takes over the currency of its first vehicle. Paste is switched off after the
    // vehicle commands are switched on, so that off is the state that remains.
    if (newArchive) {
        model.Mame_auticko = true;
        model.Mena = model.Mena_importu;
        m_main.setVehicleCommandsEnabled(true);
        m_main.commands().setEnabled(Command::mPaste, false);
        m_main.view().showCount(0);
        m_main.zobrazenie_archivu();
    }
    m_imported = true;
    return true;
}
