#pragma once

#include <QSize>

#include <functional>

class QWidget;

// Checks that a picture's label or a button's picture comes out where the window shows it at
// size (in the window's pixels): painted from the picture drawn at the device pixels of its
// screen (two or one and a half for each window pixel on a scaled screen), not a smaller pixmap
// blown up nor one made for another screen, and what the widget paints covers that place, not a
// quarter of it, nor nothing.
void expectPictureShownAt(QWidget *shown, QSize size);

// Shows the window on a screen of the lowest scale, drags it onto one of a higher scale and back,
// as from a monitor to a laptop beside it, and runs checks on each. Fails where the screens are
// all of one scale: the test runs on the two screens of support/TwoScreens.json, which Qt scales
// apart (QT_SCREEN_SCALE_FACTORS).
void onScreensOfTwoScales(QWidget *window, const std::function<void()> &checks);
