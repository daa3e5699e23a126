#include "archive/SaveDialogGuard.h"

#include "archive/ArchiveCommands.h"
#include "localisation/MessageTable.h"
#include "platform/Prompter.h"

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
        writer(target.path, true);
        return true;
    case Step::Write:
        writer(target.path, false);
        return true;
    }
    return false;
}
