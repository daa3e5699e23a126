#pragma once

#include <QString>

// Fills folder with files whose names keep each of the returned masks busy a while before they
// fail to match, so a search through it runs for seconds: it is surely still running when a
// test stops it, and a stop that waited for its end would show.
QString fillSlowFolder(const QString &folder);
