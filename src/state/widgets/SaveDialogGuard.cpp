/*
 * Turns a path chosen in a save dialog into a write or a return to the dialog. Each path passes
 * through acceptSaveChoice to runSaveDialogGuard, which acts on the step ArchiveCommands decides;
 * the verdict goes back as the return value and in ReExecuteDialog.
 */
#include "state/widgets/SaveDialogGuard.h"

#include "archive/ArchiveCommands.h"
#include "archive/ArchiveModel.h"
#include "localisation/MessageTable.h"
#include "platform/widgets/Prompter.h"

// True means the writer was called; it returns nothing, so a failed write does not show here.
bool runSaveDialogGuard(QWidget *parent, Prompter &prompter, const MessageTable &messages,
                        const QString &chosenPath, const QString &extension,
                        const std::function<void(const QString &path, bool existed)> &writer)
{
    using Step = ArchiveCommands::SaveTarget::Step;
    const ArchiveCommands::SaveTarget target =
        ArchiveCommands::SaveDialogGuard(chosenPath, extension, messages);
    switch (target.step) {
    case Step::Reserved:
        prompter.warning(parent, messages["Msg_ReservedFileName"]);
        return false;
    case Step::AskOverwrite:
        if (prompter.ask(parent, Prompter::Kind::Confirmation, Prompter::Buttons::YesNo,
                         target.question) != Prompter::Answer::Yes)
            return false;
        // The writer gets target.path, which may differ from chosenPath by the added extension.
        writer(target.path, true);
        return true;
    case Step::Write:
        writer(target.path, false);
        return true;
    }
    return false;
}

bool acceptSaveChoice(QWidget *parent, Prompter &prompter, const MessageTable &messages,
                      DialogExchange &exchange, const QString &chosenPath, const QString &extension,
                      const std::function<void(const QString &path, bool existed)> &writer)
{
    const bool accepted =
        runSaveDialogGuard(parent, prompter, messages, chosenPath, extension, writer);
    // A No to overwriting gives false above, so this becomes true.
    exchange.ReExecuteDialog = !accepted;
    return accepted;
}

// The callback holds references to these arguments, so it must not outlive this call.
void runGuardedSaveDialog(QWidget *parent, FileDialogs &dialogs, Prompter &prompter,
                          const MessageTable &messages, DialogExchange &exchange,
                          const FileDialogs::Setup &setup, const QString &extension,
                          const std::function<void(const QString &path, bool existed)> &writer)
{
    // Without this, a dialog closed before any choice would keep an earlier refusal's true.
    exchange.ReExecuteDialog = false;
    dialogs.save(parent, setup, [&](const QString &path) {
        return acceptSaveChoice(parent, prompter, messages, exchange, path, extension, writer);
    });
}
