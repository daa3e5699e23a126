#pragma once

#include <QIcon>
#include <QStyle>

// A picture of the desktop's icon theme by its freedesktop name, or Qt's own when the theme
// lacks it.
QIcon themeIcon(const char *name, QStyle::StandardPixmap fallback);
