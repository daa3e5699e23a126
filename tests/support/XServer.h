#pragma once

#include <QImage>

// The session's X server, as a desktop session test sees and uses it beside the program.

// What the X server shows, where a nested compositor draws its output too: the test sees
// whether a window is on the screen as the user does, whatever the window system tells the
// program.
QImage screenPixels();

// How many pixels of two pictures of the screen differ by more than a shade.
qsizetype differingPixels(const QImage &a, const QImage &b);

// Asks the X window to close as a window manager does for its close box.
bool askToClose(unsigned long window);
