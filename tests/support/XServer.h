#pragma once

#include <QImage>

// The session's X server, as a desktop session test sees and uses it beside the program.

// What the X server shows, where a nested compositor draws its output too: the test sees
// whether a window is on the screen as the user does, whatever the window system tells the
// program.
QImage screenPixels();

// Whether the picture of the screen holds `part` somewhere, pixel for pixel within a shade: a
// window's part as the window draws it, wherever its compositor placed it.
bool screenShows(const QImage &screen, const QImage &part);

// Asks the X window to close as a window manager does for its close box.
bool askToClose(unsigned long window);
