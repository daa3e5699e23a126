#pragma once

#include <QSize>

class QWidget;

// Checks that a label's picture or a button's icon comes out where the window shows it at size
// (in the window's pixels): made at the device pixels of its screen (two or one and a half for
// each window pixel on a scaled screen), not a smaller pixmap blown up, and what the widget
// paints covers that place, not a quarter of it, nor nothing.
void expectPictureShownAt(QWidget *shown, QSize size);
