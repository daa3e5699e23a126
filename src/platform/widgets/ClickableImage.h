#pragma once

#include <QIcon>
#include <QToolButton>

// A picture that acts when clicked, and from the keyboard when focused; its hint is its tool tip.
QToolButton *clickableImage(const char *name, const QIcon &picture, QWidget *parent);
