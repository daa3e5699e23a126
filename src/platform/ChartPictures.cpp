#include "platform/ChartPictures.h"

#include "platform/ChartPainter.h"
#include "platform/FileSystem.h"

#include <QBuffer>
#include <QImage>
#include <QMimeData>

namespace ChartPictures {

QByteArray fileContent(const ChartScene &scene, Kind kind, QSize size)
{
    if (kind == Kind::Vector)
        return ChartPainter::svg(scene, size);
    const QImage image = ChartPainter::image(scene, size);
    if (image.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "BMP"))
        return {};
    return bytes;
}

bool writeFile(const QString &path, const ChartScene &scene, Kind kind, QSize size)
{
    const QByteArray bytes = fileContent(scene, kind, size);
    return !bytes.isEmpty() && FileSystem::writeFileAtomically(path, bytes);
}

std::unique_ptr<QMimeData> clipboardContent(const ChartScene &scene, Kind kind, QSize size)
{
    const QImage image = ChartPainter::image(scene, size);
    if (image.isNull())
        return nullptr;
    auto data = std::make_unique<QMimeData>();
    data->setImageData(image);
    if (kind == Kind::Vector) {
        const QByteArray svg = ChartPainter::svg(scene, size);
        if (svg.isEmpty())
            return nullptr;
        data->setData(SvgMimeType, svg);
    }
    return data;
}

} // namespace ChartPictures
