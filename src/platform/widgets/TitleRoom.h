#pragma once

class QWidget;

// The width a window needs for its whole title on a window manager's title bar: the title in the
// bold title font with the window's icon, its buttons and the bar's margins.
int titleRoom(const QWidget *window);

// Keeps `window` at least that wide: when its title changes (a language switch) and when it sizes
// itself. A window widened for a long title goes back to its own width for a shorter one.
void keepTitleRoom(QWidget *window);

class QHeaderView;

// The width column `logical` of a list's header needs for its whole title: its widest line in the
// header's font, the style's margins, and the sort mark where the header shows one.
int columnTitleRoom(const QHeaderView *header, int logical);
