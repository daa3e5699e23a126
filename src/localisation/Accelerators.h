#pragma once

#include <QString>
#include <QStringList>

// The captions of one menu, each marked with an accelerator of its own, so that Alt and the
// letter open a menu of the menu bar and the letter alone chooses an item of an open menu: the
// first letter of one of its words that no caption before it took, else any letter of it not yet
// taken, a to z in either case, so that the letter is on every keyboard. A caption that finds no
// free letter moves one before it to another of that one's letters; only when the captions have
// too few letters between them does one get none. An "&" of a caption stays one.
QStringList withAccelerators(const QStringList &captions);

// A marked caption as the user reads it: without the mark of its letter, "&&" as one "&".
QString withoutAccelerator(const QString &text);
