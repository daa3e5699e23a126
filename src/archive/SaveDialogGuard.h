#pragma once

#include <QString>

#include <functional>

class MessageTable;
class Prompter;
class QWidget;

// The accept rule of every save dialog: refuses the program's own file names, appends the
// extension where the name lacks it, asks before an existing file is replaced, then writes.
// False when the dialog is to be shown again.
bool runSaveDialogGuard(QWidget *parent, Prompter &prompter, const MessageTable &messages,
                        const QString &chosenPath, const QString &extension,
                        const std::function<void(const QString &path, bool existed)> &writer);
