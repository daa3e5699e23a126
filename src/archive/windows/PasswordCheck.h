#pragma once

#include "archive/uZu_Universal_Unit.h"

class Prompter;
class QLineEdit;
class QWidget;

// What a password window that opens a protected file does on OK: an entry too short to test only
// takes the focus back; a file that cannot be read shows its damaged-file message, a wrong
// password the window's wrong-password message, each in an error box. The caller counts the
// wrong try and keeps the content of a right one.
ProtectedFileTest checkFilePassword(QWidget *window, Prompter &prompter, QLineEdit *edit,
                                    const QString &path, const QString &damagedMessage,
                                    const QString &wrongMessage);
