/*
 * Puts a report page into a file the user picks. The two-column run looks up a dialog title and
 * calls the general run, which sets up the guarded save dialog; the chosen path comes back through
 * the writer callback, which builds the page and hands it to write. The general run knows nothing
 * of the page, so a window with its own report layout passes its own writer.
 */
#include "statistics/windows/ReportSave.h"

#include "state/widgets/SaveDialogGuard.h"
#include "localisation/LanguageTables.h"
#include "state/ProgramState.h"
#include "platform/widgets/FileDialogs.h"
#include "platform/Paths.h"
#include "platform/widgets/Prompter.h"
#include "statistics/ReportWriters.h"

namespace ReportSave {

QString head(const ProgramState &state)
{
    return languageTable(state.settings.Jazyk).text(QStringLiteral("Reports.ArchiveNameLabel")) +
           state.model.ArchiveName;
}

bool write(QWidget *window, const ProgramState &state, Prompter &prompter, const QString &path,
           const QString &page, FailureSlots failure)
{
    // Success is silent. A failure is reported here from the caller's two message slots and the
    // path, so callers need not show anything more for a false result.
    if (ReportWriters::writeFile(path, page))
        return true;
    prompter.warning(window, state.messages.namingFile(failure.text, path, failure.end));
    return false;
}

void run(QWidget *window, ProgramState &state, Prompter &prompter, FileDialogs &dialogs,
         Format format, const QString &title, const QString &fileName,
         const std::function<void(const QString &path)> &writer)
{
    const bool html = format == Format::Html;
    const FileDialogs::Setup setup{title, Paths::dialogFolder(state.model.Source_FilePath),
                                   html ? ReportWriters::HtmlFilter : ReportWriters::TextFilter,
                                   fileName};
    runGuardedSaveDialog(window, dialogs, prompter, state.messages, state.exchange, setup,
                         html ? ReportWriters::HtmlExtension : ReportWriters::TextExtension,
                         [&writer](const QString &chosen, bool) { writer(chosen); });
}

void run(QWidget *window, ProgramState &state, Prompter &prompter, FileDialogs &dialogs,
         Format format, const QString &fileName, const QList<ReportList> &rows,
         FailureSlots failure)
{
    const bool html = format == Format::Html;
    const LanguageTable &texts = languageTable(state.settings.Jazyk);
    // The lambda holds rows, failure and the other arguments by reference, so it must be called
    // before this function returns.
    run(window, state, prompter, dialogs, format,
        texts.text(html ? QStringLiteral("Reports.SaveHtmlTitle")
                        : QStringLiteral("Reports.SaveTextTitle")),
        fileName, [&](const QString &path) {
            // The report speaks the language in force when it is written.
            const LanguageTable &now = languageTable(state.settings.Jazyk);
            const QString page =
                html ? ReportWriters::html(rows, now.text(QStringLiteral("Reports.HtmlTitle")),
                                           head(state))
                     : ReportWriters::text(rows, head(state));
            // The result is dropped because the writer callback returns nothing and write has
            // already shown the failure.
            write(window, state, prompter, path, page, failure);
        });
}

} // namespace ReportSave
