#pragma once

#include <QIcon>

// A picture by name: our own drawing (":/pictures/<name>.svg") for the program's own subjects,
// else the icon theme's picture of that freedesktop name where the theme draws one, else our own
// drawing of that name (":/pictures/theme/<name>.svg"), so that the commands keep the desktop's
// look where its theme has them and no button is blank where it does not. Where the desktop
// names no icon theme of its own, Adwaita, which the program depends on, draws the themed ones.
QIcon picture(const char *name);
