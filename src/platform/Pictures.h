#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

#include <functional>

class QPaintDevice;
class QPainter;

// A picture by name: our own drawing (":/pictures/<name>.svg") for the program's own subjects,
// else the icon theme's picture of that freedesktop name where the theme draws one under that
// very name, else our own drawing of that name (":/pictures/theme/<name>.svg"), so that the
// commands keep the desktop's look where its theme has them and no button is blank where it does
// not. The choice is made anew whenever the icon theme changes, so a window painted after a
// change shows the new theme's picture or ours, never a stale or a blank one. Where the desktop
// names no icon theme of its own, Adwaita, which the program depends on, draws the themed ones.
QIcon picture(const char *name);

// A picture drawn by code: draw paints it on a square of design pixels, and it is scaled to the
// size it is shown at, so it stays sharp on a scaled screen.
QIcon drawnPicture(std::function<void(QPainter &)> draw, int design);

// The pixmap a window shows of a picture at size (in the window's pixels), drawn at the device
// pixels of where it is shown: on a scaled screen two or one and a half per window pixel.
QPixmap picturePixmap(const QIcon &picture, QSize size, const QPaintDevice &shownOn,
                      QIcon::Mode mode = QIcon::Normal);
