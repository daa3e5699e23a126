#pragma once

#include <QByteArray>
#include <QString>

// The entry that starts the program with the desktop: a desktop entry in the user's autostart
// folder. While the diary holds remarks it runs the program with "/d"; without remarks the same
// entry stays, hidden, so the desktop no longer runs it.
namespace Autostart {

// "Vendrako.desktop" in the user's autostart folder.
QString entryPath();

// The entry's bytes for the program at programPath; an installed copy's entry names its icon.
QByteArray entry(const QString &programPath, bool diaryHoldsRemarks, bool installed = false);

// Writes the entry for the program at programPath, installed or not; false when the folder or
// the file cannot be written, which the diary passes over without a word.
bool writeEntry(const QString &path, const QString &programPath, bool diaryHoldsRemarks);

// False when an entry at path says otherwise than writeEntry would write there: an older entry
// that a failed write left, which would go on running the diary that has no remarks any more, or
// stay hidden from one that has. No entry at all, also where its folder cannot be, runs nothing,
// as a hidden one does: it agrees only with a diary that has no remarks.
bool entryAgrees(const QString &path, const QString &programPath, bool diaryHoldsRemarks);

} // namespace Autostart
