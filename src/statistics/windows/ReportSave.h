#pragma once

#include "archive/ArchiveModel.h"

#include <QList>
#include <QString>

#include <functional>

class FileDialogs;
class Prompter;
class QWidget;
struct ProgramState;

// The save icons of a report: the save dialog with its title, folder, proposed name and filter,
// the accept rule of every save dialog, and the writer of the chosen format.
namespace ReportSave {

enum class Format { Html, Text };

// The message that names a file the report could not be written to.
struct FailureSlots {
    const char *text;
    const char *end;
};

// The head line of a report file: the archive's name in the language in force.
QString head(const ProgramState &state);

// Writes a finished page to `path`; a failure is shown with the writer's message. False then.
bool write(QWidget *window, const ProgramState &state, Prompter &prompter, const QString &path,
           const QString &page, FailureSlots failure);

// Runs the save dialog titled `title` and hands the chosen path to `writer`.
void run(QWidget *window, ProgramState &state, Prompter &prompter, FileDialogs &dialogs,
         Format format, const QString &title, const QString &fileName,
         const std::function<void(const QString &path)> &writer);

// The save of a two-column report.
void run(QWidget *window, ProgramState &state, Prompter &prompter, FileDialogs &dialogs,
         Format format, const QString &fileName, const QList<ReportList> &rows,
         FailureSlots failure);

} // namespace ReportSave
