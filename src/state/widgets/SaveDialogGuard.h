#pragma once

#include "platform/widgets/FileDialogs.h"

#include <QString>

#include <functional>

class MessageTable;
class Prompter;
class QWidget;
struct DialogExchange;

// The accept rule of every save dialog: refuses the program's own file names, appends the
// extension where the name lacks it, asks before an existing file is replaced, then writes.
// False when the dialog is to be shown again.
bool runSaveDialogGuard(QWidget *parent, Prompter &prompter, const MessageTable &messages,
                        const QString &chosenPath, const QString &extension,
                        const std::function<void(const QString &path, bool existed)> &writer);

// The guard as a dialog's close handler: ReExecuteDialog tells the dialog to come back.
bool acceptSaveChoice(QWidget *parent, Prompter &prompter, const MessageTable &messages,
                      DialogExchange &exchange, const QString &chosenPath, const QString &extension,
                      const std::function<void(const QString &path, bool existed)> &writer);

// The save dialog of `setup` with the guard as its accept rule.
void runGuardedSaveDialog(QWidget *parent, FileDialogs &dialogs, Prompter &prompter,
                          const MessageTable &messages, DialogExchange &exchange,
                          const FileDialogs::Setup &setup, const QString &extension,
                          const std::function<void(const QString &path, bool existed)> &writer);
