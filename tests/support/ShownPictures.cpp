#include "support/ShownPictures.h"

#include "platform/widgets/PictureLabel.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// A pixmap as a widget paints it: the part of the pixmap taken, and where it lands, in device
// pixels.
struct PaintedPixmap {
    QPixmap pixmap;
    QRect part;
    QRectF place;
};

// Takes down the pixmaps painted on it and paints nothing, so that a test sees what a widget
// draws its picture from, not only what comes out of it, which the painter scales to fit.
class PixmapRecorder : public QPaintEngine {
public:
    PixmapRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & QPaintEngine::DirtyTransform)
            m_transform = state.transform();
    }
    void drawPixmap(const QRectF &place, const QPixmap &pixmap, const QRectF &part) override
    {
        painted.push_back({pixmap, part.toAlignedRect(), m_transform.mapRect(place)});
    }
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF &, const QTextItem &) override {}
    Type type() const override { return QPaintEngine::User; }

    std::vector<PaintedPixmap> painted;

private:
    QTransform m_transform;
};

// A canvas of the widget's size at the device pixels of the widget's screen.
class PixmapRecording : public QPaintDevice {
public:
    explicit PixmapRecording(const QWidget &widget)
        : m_size(widget.size()), m_dpi(widget.logicalDpiX()), m_ratio(widget.devicePixelRatio())
    {
    }

    QPaintEngine *paintEngine() const override { return &m_recorder; }
    const std::vector<PaintedPixmap> &painted() const { return m_recorder.painted; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return std::lround(m_size.width() * m_ratio);
        case PdmHeight:
            return std::lround(m_size.height() * m_ratio);
        case PdmWidthMM:
            return std::lround(m_size.width() * 25.4 / m_dpi);
        case PdmHeightMM:
            return std::lround(m_size.height() * 25.4 / m_dpi);
        case PdmNumColors:
            return 1 << 24;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return m_dpi;
        case PdmDevicePixelRatio:
            return int(std::ceil(m_ratio));
        case PdmDevicePixelRatioScaled:
            return int(std::lround(m_ratio * devicePixelRatioFScale()));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        case PdmDevicePixelRatioF_EncodedA:
        case PdmDevicePixelRatioF_EncodedB:
            return encodeMetricF(metric, m_ratio);
#endif
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    QSize m_size;
    int m_dpi;
    qreal m_ratio;
    mutable PixmapRecorder m_recorder;
};

std::string sizeText(QSize size)
{
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

QImage imageOf(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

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
    const QImage image = imageOf(canvas);
    QRect part;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                part |= QRect(x, y, 1, 1);
    return part;
}

// Counts the paints of the widgets it watches.
class PaintCount : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

} // namespace

void expectPictureShownAt(QWidget *shown, QSize size)
{
    ASSERT_TRUE(shown);
    SCOPED_TRACE(shown->objectName().toStdString());
    const qreal ratio = shown->devicePixelRatio();
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    QIcon picture;
    const auto *label = qobject_cast<const QLabel *>(shown);
    if (const auto *own = qobject_cast<const PictureLabel *>(shown))
        picture = own->picture();
    else if (const auto *button = qobject_cast<const QAbstractButton *>(shown)) {
        EXPECT_EQ(button->iconSize(), size);
        picture = button->icon();
    }
    ASSERT_FALSE(picture.isNull()) << "neither a picture's label nor a button with a picture";

    const QIcon::Mode mode = shown->isEnabled() ? QIcon::Normal : QIcon::Disabled;
    QPixmap made = picture.pixmap(size, ratio, mode);
    // A button of a window not shown is laid out nowhere yet and paints no picture; its style
    // will draw the icon's pixmap for the screen at the icon size, as here.
    if (label || shown->isVisible()) {
        // What the widget paints its picture from, as its window paints it on its screen: the
        // picture drawn for this very ratio, one of its pixels on each device pixel, not a
        // pixmap made for another screen that the painter scales, nor a smaller one blown up.
        PixmapRecording recording(*shown);
        shown->render(&recording, QPoint(), QRegion(), QWidget::DrawChildren);
        ASSERT_EQ(recording.painted().size(), 1u);
        const PaintedPixmap &painted = recording.painted().front();
        const QPixmap drawn = made;
        made = painted.pixmap.copy(painted.part);
        EXPECT_EQ(sizeText(painted.place.size().toSize()), sizeText(pixels));
        EXPECT_TRUE(imageOf(made) == imageOf(drawn))
            << "painted from a pixmap scaled to " << ratio << ", not drawn for it";
    }
    ASSERT_FALSE(made.isNull());
    EXPECT_EQ(sizeText(made.deviceIndependentSize().toSize()), sizeText(size));
    EXPECT_EQ(made.devicePixelRatio(), ratio);
    EXPECT_EQ(sizeText(made.size()), sizeText(pixels));

    // A label is painted as it stands, without its background; a button's style draws the
    // icon's pixmap for the screen at the icon size, as here, wherever the button is laid out.
    const QRect part =
        label ? paintedPart(shown, shown->size(),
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

void onScreensOfTwoScales(QWidget *window, const std::function<void()> &checks)
{
    ASSERT_TRUE(window);
    QList<QScreen *> screens = QGuiApplication::screens();
    std::sort(screens.begin(), screens.end(), [](const QScreen *a, const QScreen *b) {
        return a->devicePixelRatio() < b->devicePixelRatio();
    });
    ASSERT_FALSE(screens.isEmpty());
    QScreen *monitor = screens.front();
    QScreen *laptop = screens.back();
    ASSERT_LT(monitor->devicePixelRatio(), laptop->devicePixelRatio())
        << "needs two screens of different scales, as the OnScreensOfTwoScales entries give";

    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    for (QScreen *screen : {monitor, laptop, monitor}) {
        SCOPED_TRACE(screen->name().toStdString());
        // Dragged there, as a user does: the window system tells the window its new screen.
        window->move(screen->availableGeometry().topLeft() + QPoint(40, 40));
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->screen() == screen; }));
        ASSERT_EQ(window->devicePixelRatio(), screen->devicePixelRatio());
        QCoreApplication::processEvents();
        checks();

        // And comes to rest there: a picture drawn for its screen is not drawn and painted again
        // and again while nothing changes. A window whose layout follows the new screen may
        // still be laid out anew and painted once more first (the calendar on Qt 6.8).
        bool rested = false;
        for (int tries = 0; tries < 10 && !rested; ++tries) {
            QCoreApplication::processEvents();
            PaintCount paints;
            for (PictureLabel *label : window->findChildren<PictureLabel *>())
                label->installEventFilter(&paints);
            QTest::qWait(100);
            rested = paints.count == 0;
        }
        EXPECT_TRUE(rested) << "pictures painted again and again while nothing changed";
    }
}
