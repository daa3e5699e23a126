#include "support/ShownPictures.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// The part of a canvas of the widget's size at its device pixels that the painting leaves not
// blank, in device pixels.
QRect paintedPart(const QWidget *shown, QSize size, const std::function<void(QPainter &)> &paint)
{
    const qreal ratio = shown->devicePixelRatio();
    QPixmap canvas((QSizeF(size) * ratio).toSize());
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    {
        QPainter p(&canvas);
        paint(p);
    }
    const QImage image = canvas.toImage().convertToFormat(QImage::Format_ARGB32);
    QRect part;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                part |= QRect(x, y, 1, 1);
    return part;
}

} // namespace

void expectPictureShownAt(QWidget *shown, QSize size)
{
    ASSERT_TRUE(shown);
    SCOPED_TRACE(shown->objectName().toStdString());
    const qreal ratio = shown->devicePixelRatio();
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    QPixmap made;
    if (const auto *label = qobject_cast<const QLabel *>(shown))
        made = label->pixmap();
    else if (const auto *button = qobject_cast<const QAbstractButton *>(shown)) {
        EXPECT_EQ(button->iconSize(), size);
        made = button->icon().pixmap(button->iconSize(), ratio);
    }
    ASSERT_FALSE(made.isNull());
    EXPECT_EQ(made.deviceIndependentSize().toSize(), size);
    EXPECT_EQ(made.devicePixelRatio(), ratio);
    EXPECT_EQ(made.size(), pixels);

    // A label is painted as it stands, without its background; a button's style draws the
    // icon's pixmap for the screen at the icon size, as here, wherever the button is laid out.
    const QRect part =
        qobject_cast<const QLabel *>(shown)
            ? paintedPart(shown, shown->size(),
                          [shown](QPainter &p) {
                              shown->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
                          })
            : paintedPart(shown, size, [&made](QPainter &p) { p.drawPixmap(QPoint(), made); });
    ASSERT_FALSE(part.isEmpty());
    const double covered =
        std::max(part.width() / double(pixels.width()), part.height() / double(pixels.height()));
    EXPECT_GE(covered, 0.6) << "painted " << part.width() << "x" << part.height() << " of "
                            << pixels.width() << "x" << pixels.height();
    EXPECT_LE(part.width(), pixels.width() + 1);
    EXPECT_LE(part.height(), pixels.height() + 1);
}
