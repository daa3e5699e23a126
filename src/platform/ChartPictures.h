#pragma once

#include "platform/ChartScene.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <memory>

class QMimeData;

// The pictures of a chart: a bitmap, or a vector picture written as an SVG document, drawn from
// the chart's scene at the picture's own size.
namespace ChartPictures {

enum class Kind { Bitmap, Vector };

// The file's content: a BMP picture on white, or an SVG document; empty when the picture cannot
// be drawn.
QByteArray fileContent(const ChartScene &scene, Kind kind, QSize size);

// Writes the picture atomically; false when it could not be written, the old file then stays.
bool writeFile(const QString &path, const ChartScene &scene, Kind kind, QSize size);

// What the clipboard is given: the bitmap, and for the vector kind the SVG document beside it
// for the programs that take only pictures. Nothing when the picture cannot be drawn.
std::unique_ptr<QMimeData> clipboardContent(const ChartScene &scene, Kind kind, QSize size);

inline const QString SvgMimeType = QStringLiteral("image/svg+xml");

} // namespace ChartPictures
