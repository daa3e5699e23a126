/*
 * Paints a chart scene through QPainter and also delivers it as a finished raster image or an SVG
 * document. A short-lived Painter makes one picture: it fills the background, takes the title off
 * the top of the area and the legend off the bottom, and gives what is left to a pie or to a chart
 * with axes. Scales, ticks, slices and label positions come from ChartGeometry; the code here
 * turns them into shapes. Drawing runs from back to front, so the order of the calls decides what
 * covers what. The legend and the plot both ask pointColor, which keeps their colours in step.
 */
#include "platform/ChartPainter.h"

#include "platform/ChartGeometry.h"
#include "platform/ColorContrast.h"

#include <QBuffer>
#include <QDate>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSvgGenerator>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

using namespace ChartGeometry;

namespace ChartPainter {

namespace {

// Twenty colours that stay apart from each other, the strong ten first.
constexpr std::array<QRgb, 20> Palette = {
    0x1f77b4, 0xff7f0e, 0x2ca02c, 0xd62728, 0x9467bd, 0x8c564b, 0xe377c2,
    0x7f7f7f, 0xbcbd22, 0x17becf, 0xaec7e8, 0xffbb78, 0x98df8a, 0xff9896,
    0xc5b0d5, 0xc49c94, 0xf7b6d2, 0xc7c7c7, 0xdbdb8d, 0x9edae5,
};

// Straight interpolation on every channel, alpha included: t = 0 gives a, t = 1 gives b. Keep t
// within 0 to 1, since fromRgbF takes channels in that range.
QColor mix(const QColor &a, const QColor &b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor lit(const QColor &c)
{
    return mix(c, Qt::white, 0.35);
}

QColor shaded(const QColor &c)
{
    return mix(c, Qt::black, 0.3);
}

QColor outline(const QColor &c)
{
    return mix(c, Qt::black, 0.45);
}

// The font comes back sized in pixels. One set in points reports no pixel size and is converted at
// 96 to the inch, so 9 pt becomes 12 px, or 24 px at scale 2, whatever the resolution of the
// device.
QFont scaledFont(QFont font, double scale)
{
    const double pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96 / 72;
    // At least one pixel, because Qt refuses a pixel size of zero or less.
    font.setPixelSize(std::max(1, int(std::lround(pixels * scale))));
    return font;
}

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

// Twice the signed area: positive when the corners run clockwise on screen.
double orientation(const QPolygonF &poly)
{
    // With y growing downwards, the square (0,0), (1,0), (1,1), (0,1) sums to +2; the same corners
    // in reverse give -2.
    double a = 0;
    for (qsizetype i = 0; i < poly.size(); ++i) {
        const QPointF &p = poly[i];
        // The modulo joins the last corner to the first, so callers pass outlines without
        // repeating the first point.
        const QPointF &q = poly[(i + 1) % poly.size()];
        a += p.x() * q.y() - q.x() * p.y();
    }
    return a;
}

QPolygonF rectPolygon(const QRectF &r)
{
    return QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
}

// The edge from a to b swept along d. The far corners come in reverse order, b + d before a + d,
// or the outline would cross itself.
QPolygonF quad(QPointF a, QPointF b, QPointF d)
{
    return QPolygonF({a, b, b + d, a + d});
}

// The outline around the points (monotone chain).
QPolygonF convexHull(QList<QPointF> pts)
{
    // The chains below rely on this order, by x and then by y.
    std::sort(pts.begin(), pts.end(), [](QPointF a, QPointF b) {
        return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
    });
    // The sign tells which way the path o, a, b turns; zero means the three lie on one line.
    auto cross = [](QPointF o, QPointF a, QPointF b) {
        return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
    };
    QList<QPointF> hull(2 * pts.size());
    qsizetype k = 0;
    for (qsizetype i = 0; i < pts.size(); ++i) {
        // Drops the last corner while it would bend inwards. The "<= 0" also drops points in the
        // middle of a straight edge and repeated points.
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0)
            --k;
        hull[k++] = pts[i];
    }
    // The way back along the other side. t keeps the first chain from being popped: its last point
    // is where this one starts.
    for (qsizetype i = pts.size() - 2, t = k + 1; i >= 0; --i) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0)
            --k;
        hull[k++] = pts[i];
    }
    // The way back ends on the starting point, so the last entry repeats the first and is cut off.
    // An empty list stays empty, and a single point leaves no outline.
    hull.resize(std::max<qsizetype>(0, k - 1));
    return QPolygonF(hull);
}

// Draws one scene once. It keeps references to the painter and the scene and a pointer into the
// scene's series, so all of them must outlive it; paint() uses it as a temporary.
class Painter {
public:
    Painter(QPainter &p, const ChartScene &scene, const QRectF &rect)
        : p(p), s(scene), r(rect), f(textScale(rect.size())),
          titleFont(scaledFont(scene.titleFont, f)), labelFont(scaledFont(scene.labelFont, f)),
          lm(labelFont, p.device()), pad(4 * f)
    {
        // The first active series is the one shown; later active ones are passed over. Without
        // any, series stays null and run() stops after the title.
        for (const ChartSeries &c : s.series)
            if (c.active) {
                series = &c;
                break;
            }
    }

    void run();

private:
    QPainter &p;
    const ChartScene &s;
    const QRectF r;
    // Members are initialised in the order they are declared: f has to stand before the fonts and
    // pad that are scaled by it, and labelFont before lm, which measures it.
    const double f;
    const QFont titleFont;
    const QFont labelFont;
    const QFontMetricsF lm;
    const double pad;
    // Null when no series is active. run() checks this once; the legend, pie and axes code uses it
    // unchecked.
    const ChartSeries *series = nullptr;

    void background();
    QColor backgroundAt(QPointF at) const;
    QRectF title(QRectF area);
    QRectF legend(QRectF area);
    // The plot of a chart with axes: the front plane, where values are measured, the depth to
    // the back wall, and the value axis with its captions.
    struct Frame {
        // The zoomed plot without the strips for captions: half a text line at the top, a tick and
        // a line at the bottom.
        QRectF room;
        QRectF front;
        // Points right and up, so its y is negative; null in a flat chart.
        QPointF depth;
        ValueAxis axis;
        // The values that get a grid line and a caption, with their texts at the same index in
        // valueTexts.
        QList<double> values;
        QStringList valueTexts;
        // Width of the widest value text; the captions are right-aligned in a column this wide.
        double valueWidth = 0;
        double yOf(double value) const;
    };
    std::optional<Frame> frame(QRectF plot) const;
    QColor axisColor() const;
    void walls(const Frame &fr);
    void captions(const Frame &fr, const XScale &xs, const QPolygonF &pts);
    void axesChart(QRectF plot);
    void valueMarks(const QList<QPointF> &anchors);
    void pie(QRectF plot);

    QString markText(qsizetype i, double total) const;
    QPen edgePen(const QColor &c, double extent) const;
    void markBox(const QRectF &box, const QString &text);
    void extrude(const QPolygonF &front, QPointF d, const QColor &c, const QBrush &frontBrush);
    void bar(QRectF rect, QPointF d, const QColor &c);
    void pointer(QPointF at, double radius, QPointF d, const QColor &c);
    void area(const QPolygonF &line, double base, QPointF d, const QColor &c);
    void line(const QPolygonF &line, QPointF d, const QColor &c);
    void polyline(const QPolygonF &points);
};

// title() and legend() each return the area that remains, so their order sets the layout. The
// saved state gives the caller's painter back its pen, brush, font and hints.
void Painter::run()
{
    p.save();
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    background();
    QRectF area = title(r.adjusted(pad, pad, -pad, -pad));
    if (series) {
        area = legend(area);
        if (series->kind == SeriesKind::Pie)
            pie(area);
        else
            axesChart(area);
    }
    p.restore();
}

void Painter::background()
{
    if (s.gradientEnd.isValid()) {
        // The radius is half the diagonal, so the end colour is reached just at the corners.
        // backgroundAt() computes the same gradient and has to change along with this one.
        const QPointF c = r.center();
        QRadialGradient g(c, std::hypot(r.width(), r.height()) / 2);
        g.setColorAt(0, s.background);
        g.setColorAt(1, s.gradientEnd);
        p.fillRect(r, g);
    } else {
        p.fillRect(r, s.background);
    }
}

// The radial gradient's colour at a point: its start colour at the centre, its end colour at the
// corners.
QColor Painter::backgroundAt(QPointF at) const
{
    if (!s.gradientEnd.isValid())
        return s.background;
    const double radius = std::hypot(r.width(), r.height()) / 2;
    // In a 640 x 480 picture the radius is 400, so a point 100 pixels from the centre gets t =
    // 0.25. An empty rectangle has radius 0 and takes the start colour instead of dividing by it.
    const double t = radius > 0 ? std::clamp(QLineF(r.center(), at).length() / radius, 0.0, 1.0) : 0;
    // Hides the colour mix() above inside this method; it works on whole channel values from 0 to
    // 255.
    const auto mix = [t](int from, int to) { return int(std::lround(from + (to - from) * t)); };
    const QColor a = s.background.toRgb();
    const QColor b = s.gradientEnd.toRgb();
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

QRectF Painter::title(QRectF area)
{
    QString text = s.title;
    text.remove(u'\r');
    const QStringList lines = text.split(u'\n');
    // A title of nothing but white space takes no room. An empty line within a longer title still
    // takes its height.
    if (text.trimmed().isEmpty())
        return area;
    const QFontMetricsF tm(titleFont, p.device());
    p.setFont(titleFont);
    double y = area.top();
    for (const QString &l : lines) {
        const QString shown = tm.elidedText(l, Qt::ElideRight, area.width());
        // Each line takes the colour that reads on the background between its middle and its
        // ends, as the legend and the marks do on theirs.
        const double middle = area.center().x();
        const double half = tm.horizontalAdvance(shown) / 2;
        const double line = y + tm.height() / 2;
        int red = 0, green = 0, blue = 0;
        // The three samples are averaged into one colour, because a line has a single pen while
        // the gradient changes beneath it.
        for (double x : {middle - half, middle, middle + half}) {
            const QColor c = backgroundAt({x, line});
            red += c.red();
            green += c.green();
            blue += c.blue();
        }
        p.setPen(readableOn(QColor(red / 3, green / 3, blue / 3), s.textColor));
        p.drawText(QRectF(area.left(), y, area.width(), tm.height()), Qt::AlignCenter, shown);
        y += tm.lineSpacing();
    }
    // What follows starts half a pad below the last line.
    area.setTop(y + pad / 2);
    return area;
}

QRectF Painter::legend(QRectF area)
{
    if (!s.legendVisible || series->points.isEmpty())
        return area;
    const double box = 10 * f;
    const double rowHeight = std::max(lm.height(), box) + 2 * f;
    // The legend may take 40 % of the area's height. With f = 1, text 14 high and an area of 472,
    // a row is 16 and (188.8 - 8) / 16 leaves 11 rows.
    const double maxRows = std::floor((area.height() * 0.4 - 2 * pad) / rowHeight);
    // Too low for even one row: the plot gets the whole area.
    if (maxRows < 1)
        return area;
    QStringList texts;
    QList<double> widths;
    const double widest = area.width() - 2 * pad;
    for (const ChartPoint &pt : series->points) {
        const QString t = pt.legendText.isEmpty() ? pt.label : pt.legendText;
        const double room = widest - box - 4 * f;
        const QString shown = lm.elidedText(t, Qt::ElideRight, room);
        texts.append(shown);
        // Swatch, gap, text and the space before the next entry. The cap at widest lets even the
        // longest entry fit on a row of its own.
        widths.append(std::min(widest, box + 4 * f + lm.horizontalAdvance(shown) + 12 * f));
    }
    QList<int> rows = flowRows(widths, widest);
    // Rows that do not fit are dropped from the end, so the last points may go without an entry.
    if (rows.size() > maxRows)
        rows.resize(qsizetype(maxRows));
    double legendWidth = 0;
    // i runs on through all rows, since flowRows() gives just the count per row. The widest row
    // sets the width of the frame.
    for (qsizetype row = 0, i = 0; row < rows.size(); ++row) {
        double w = 0;
        for (int k = 0; k < rows[row]; ++k)
            w += widths[i++];
        legendWidth = std::max(legendWidth, w);
    }
    const double height = rows.size() * rowHeight + 2 * f;
    const QRectF frame(area.center().x() - (legendWidth + 2 * pad) / 2, area.bottom() - height,
                       legendWidth + 2 * pad, height);
    p.setPen(QPen(outline(s.legendColor), 1));
    p.setBrush(s.legendColor);
    p.drawRect(frame);
    p.setFont(labelFont);
    qsizetype i = 0;
    double y = frame.top() + f;
    for (int count : rows) {
        double x = frame.left() + pad;
        // i is not reset between rows: it is the index of the point as well as of its text, width
        // and colour.
        for (int k = 0; k < count; ++k, ++i) {
            const QColor c = pointColor(*series, i);
            const QRectF swatch(x, y + (rowHeight - box) / 2, box, box);
            p.setPen(QPen(outline(c), 1));
            p.setBrush(c);
            p.drawRect(swatch);
            p.setPen(readableOn(s.legendColor));
            p.drawText(QRectF(swatch.right() + 4 * f, y, widths[i], rowHeight),
                       Qt::AlignLeft | Qt::AlignVCenter, texts[i]);
            x += widths[i];
        }
        y += rowHeight;
    }
    // The plot ends one pad above the frame.
    area.setBottom(frame.top() - pad);
    return area;
}

QString Painter::markText(qsizetype i, double total) const
{
    const ChartPoint &pt = series->points[i];
    // Sizes count without their sign, as in the pie: -25 in a total of 100 reads as 25 per cent. A
    // total of zero gives a share of 0 rather than a division by it.
    const double share = total > 0 ? std::fabs(pt.value) / total * 100 : 0;
    switch (series->marks) {
    case MarksStyle::Label:
        return pt.label;
    case MarksStyle::Value:
        return s.forms.value(pt.value);
    case MarksStyle::Percent:
        return s.forms.value(share) + QStringLiteral(" %");
    case MarksStyle::LabelPercent:
        return pt.label + u' ' + s.forms.value(share) + QStringLiteral(" %");
    }
    return {};
}

// Expects labelFont to be set on the painter already: lm measures that font, and with another one
// the shortening would not match the drawn text.
void Painter::markBox(const QRectF &box, const QString &text)
{
    p.setPen(QPen(outline(s.marksColor), 1));
    p.setBrush(s.marksColor);
    p.drawRect(box);
    p.setPen(readableOn(s.marksColor));
    p.drawText(box, Qt::AlignCenter, lm.elidedText(text, Qt::ElideRight, box.width() - 2 * f));
}

// Shapes only a few pixels wide would show nothing but their outline.
QPen Painter::edgePen(const QColor &c, double extent) const
{
    if (extent < 4)
        return Qt::NoPen;
    return QPen(outline(c), 1);
}

// A flat shape pushed back by d: the faces that look up or right are drawn, then the front.
void Painter::extrude(const QPolygonF &front, QPointF d, const QColor &c, const QBrush &frontBrush)
{
    // The width of the whole shape decides about the edges, so all faces of one shape have them or
    // none has.
    p.setPen(edgePen(c, front.boundingRect().width()));
    if (!d.isNull()) {
        // Turns the normals outwards for outlines given in either direction.
        const double turn = orientation(front) > 0 ? 1 : -1;
        for (qsizetype i = 0; i < front.size(); ++i) {
            const QPointF a = front[i];
            const QPointF b = front[(i + 1) % front.size()];
            // The outward normal of a clockwise outline is (dy, -dx) along the edge.
            const QPointF n = QPointF(b.y() - a.y(), a.x() - b.x()) * turn;
            // A face shows when its normal points along the depth. With d = (8, -6), a top edge
            // with normal (0, -10) gives 60 and is drawn; a left edge with (-10, 0) gives -80 and
            // is skipped.
            if (n.x() * d.x() + n.y() * d.y() <= 0)
                continue;
            // Faces that look clearly upwards catch the light, slopes included; upright ones and
            // those near it lie in shade.
            p.setBrush(n.y() < -std::fabs(n.x()) * 0.2 ? lit(c) : shaded(c));
            p.drawPolygon(quad(a, b, d));
        }
    }
    // Last, because the front covers the faces where they meet.
    p.setBrush(frontBrush);
    p.drawPolygon(front);
}

// rect is the bar's front, from the value down to the floor, and d its depth, null in a flat
// chart. The style decides the shape; whatever lies behind is drawn before the front.
void Painter::bar(QRectF rect, QPointF d, const QColor &c)
{
    const QPen edge = edgePen(c, rect.width());
    const double cx = rect.center().x();
    switch (series->barStyle) {
    case BarStyle::Rectangle:
        extrude(rectPolygon(rect), d, c, c);
        return;
    case BarStyle::RectGradient: {
        QLinearGradient g(rect.bottomLeft(), rect.topLeft());
        g.setColorAt(0, c);
        g.setColorAt(1, mix(c, Qt::white, 0.7));
        // The gradient goes on the front alone; the other faces are shaded from the plain colour.
        extrude(rectPolygon(rect), d, c, g);
        return;
    }
    case BarStyle::Pyramid: {
        // The tip stands over the middle of the base, halfway into the depth.
        const QPointF apex = QPointF(cx, rect.top()) + d / 2;
        p.setPen(edge);
        if (!d.isNull()) {
            p.setBrush(shaded(c));
            p.drawPolygon(QPolygonF({rect.bottomRight(), rect.bottomRight() + d, apex}));
        }
        p.setBrush(c);
        p.drawPolygon(QPolygonF({rect.bottomLeft(), rect.bottomRight(), apex}));
        return;
    }
    case BarStyle::InvPyramid: {
        const QPointF apex = QPointF(cx, rect.bottom()) + d / 2;
        p.setPen(edge);
        if (!d.isNull()) {
            p.setBrush(lit(c));
            // Upside down, the base is on top and can be seen, unlike that of the upright pyramid.
            p.drawPolygon(quad(rect.topLeft(), rect.topRight(), d));
            p.setBrush(shaded(c));
            p.drawPolygon(QPolygonF({rect.topRight(), rect.topRight() + d, apex}));
        }
        p.setBrush(c);
        p.drawPolygon(QPolygonF({rect.topLeft(), rect.topRight(), apex}));
        return;
    }
    case BarStyle::Cylinder: {
        // A round bar standing in the middle of the depth; its caps are ellipses, the top one
        // centred on the value and the bottom one resting on the floor.
        const double capHeight = std::max(std::fabs(d.y()), rect.width() * 0.25);
        // Half a cap is kept free below, so the lower ellipse does not sink under the floor. With
        // d.y = -12, a bar 40 wide has a cap of 12 and rises by 6; one 80 wide has a cap of 20 and
        // rises by 10.
        const double bottom = std::min(rect.bottom() + d.y() / 2, rect.bottom() - capHeight / 2);
        // A bar lower than its cap shrinks to a flat disc instead of turning inside out.
        const double top = std::min(rect.top() + d.y() / 2, bottom);
        const QRectF body(rect.left() + d.x() / 2, top, rect.width(), bottom - top);
        QLinearGradient g(body.topLeft(), body.topRight());
        g.setColorAt(0, shaded(c));
        g.setColorAt(0.35, mix(c, Qt::white, 0.45));
        g.setColorAt(1, shaded(c));
        QPainterPath side;
        side.moveTo(body.topLeft());
        side.lineTo(body.bottomLeft());
        // Qt counts angles counter-clockwise from three o'clock: from 180 on by 180 follows the
        // lower half of the ellipse, from left to right.
        side.arcTo(QRectF(body.left(), body.bottom() - capHeight / 2, body.width(), capHeight), 180,
                   180);
        side.lineTo(body.topRight());
        side.closeSubpath();
        p.setPen(edge);
        p.setBrush(g);
        p.drawPath(side);
        p.setBrush(lit(c));
        // Drawn after the side, to cover its straight upper edge.
        p.drawEllipse(QRectF(body.left(), body.top() - capHeight / 2, body.width(), capHeight));
        return;
    }
    case BarStyle::Ellipse: {
        // The bright spot lies up and to the left of the middle.
        QRadialGradient g(rect.center() - QPointF(rect.width() / 5, rect.height() / 5),
                          std::max(rect.width(), rect.height()) * 0.7);
        g.setColorAt(0, mix(c, Qt::white, 0.55));
        g.setColorAt(1, c);
        p.setPen(edge);
        if (!d.isNull()) {
            QList<QPointF> rim;
            // Points around the front ellipse and the same ones pushed back: the hull around both
            // is the silhouette of the solid, which needs no separate faces.
            for (int k = 0; k < 48; ++k) {
                const double a = k * 2 * std::numbers::pi / 48;
                const QPointF q(rect.center().x() + rect.width() / 2 * std::cos(a),
                                rect.center().y() + rect.height() / 2 * std::sin(a));
                rim.append(q);
                rim.append(q + d);
            }
            p.setBrush(shaded(c));
            p.drawPolygon(convexHull(rim));
        }
        p.setBrush(g);
        p.drawEllipse(rect);
        return;
    }
    case BarStyle::Arrow: {
        // Half the shaft's width, so the shaft takes half of the bar.
        const double shaft = rect.width() / 4;
        // At most half the height, so a low bar still has some shaft under its head.
        const double head = std::min(rect.height() / 2, rect.width() * 0.8);
        const double neck = rect.top() + head;
        extrude(QPolygonF({QPointF(cx - shaft, rect.bottom()), QPointF(cx - shaft, neck),
                           QPointF(rect.left(), neck), QPointF(cx, rect.top()),
                           QPointF(rect.right(), neck), QPointF(cx + shaft, neck),
                           QPointF(cx + shaft, rect.bottom())}),
                d, c, c);
        return;
    }
    }
}

// at is the middle of the pointer and radius half its size. Round ones are finished first; the
// others become an outline for extrude().
void Painter::pointer(QPointF at, double radius, QPointF d, const QColor &c)
{
    const double x = at.x();
    const double y = at.y();
    const double k = radius;
    if (series->pointer == PointerStyle::Circle) {
        const QRectF disc(x - k, y - k, 2 * k, 2 * k);
        p.setPen(QPen(outline(c), 1));
        if (d.isNull()) {
            p.setBrush(c);
        } else {
            // In depth a round pointer is a ball.
            QRadialGradient g(at - QPointF(k / 3, k / 3), k * 1.3);
            g.setColorAt(0, mix(c, Qt::white, 0.7));
            g.setColorAt(1, c);
            p.setBrush(g);
        }
        p.drawEllipse(disc);
        return;
    }
    // Pointed shapes cover less than a square; they reach further to look as large.
    const double m = k * 1.3;
    QPolygonF shape;
    switch (series->pointer) {
    case PointerStyle::Square:
        shape = rectPolygon(QRectF(x - k, y - k, 2 * k, 2 * k));
        break;
    case PointerStyle::Triangle:
        shape = QPolygonF({QPointF(x, y - m), QPointF(x + m, y + k), QPointF(x - m, y + k)});
        break;
    case PointerStyle::Diamond:
        shape =
            QPolygonF({QPointF(x, y - m), QPointF(x + m, y), QPointF(x, y + m), QPointF(x - m, y)});
        break;
    // Circles have returned above; the case keeps the switch complete.
    case PointerStyle::Circle:
        break;
    }
    extrude(shape, d, c, c);
}

// top runs from left to right along the values and base is the y of the floor. The faces in depth
// come first, then the front, then the line along the top.
void Painter::area(const QPolygonF &top, double base, QPointF d, const QColor &c)
{
    if (top.isEmpty())
        return;
    // The extent is the average width per corner: 200 corners over 600 pixels give 3, under the
    // limit of edgePen(), so dense data get no edges that would blacken the surface.
    p.setPen(edgePen(c, (top.last().x() - top.first().x()) / top.size()));
    if (!d.isNull()) {
        // Left to right, since a face further right covers the ones before it.
        for (qsizetype i = 0; i + 1 < top.size(); ++i) {
            const QPointF a = top[i];
            const QPointF b = top[i + 1];
            if (a.x() == b.x() && b.y() < a.y())
                continue; // a rise faces left and is hidden
            // Two corners with the same x are a drop here, a face that looks right and lies in
            // shade; the rest are seen from above.
            p.setBrush(a.x() == b.x() ? shaded(c) : lit(c));
            p.drawPolygon(quad(a, b, d));
        }
        // The wall that closes the right end, from the last value down to the floor.
        p.setBrush(shaded(c));
        p.drawPolygon(quad(top.last(), QPointF(top.last().x(), base), d));
    }
    QPolygonF front = top;
    front.append(QPointF(top.last().x(), base));
    front.append(QPointF(top.first().x(), base));
    // The lighter end of the gradient is at the smallest y, which is the highest value.
    QLinearGradient g(0, base, 0, std::min_element(top.begin(), top.end(), [](auto a, auto b) {
                                      return a.y() < b.y();
                                  })->y());
    g.setColorAt(0, c);
    g.setColorAt(1, mix(c, Qt::white, 0.2));
    // The front is filled without a pen, so the outline below follows just the values and not the
    // sides or the floor.
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPolygon(front);
    p.setPen(QPen(outline(c), 1.2 * f));
    polyline(top);
}

// Segment by segment: stroking a long polyline as one outline with its joins takes the painter
// many times longer, and at chart sizes round caps join the segments as well.
void Painter::polyline(const QPolygonF &points)
{
    // Uses the pen set by the caller. A single point makes no segment and so draws nothing.
    QList<QLineF> segments;
    segments.reserve(points.size());
    for (qsizetype i = 0; i + 1 < points.size(); ++i)
        segments.append(QLineF(points[i], points[i + 1]));
    p.drawLines(segments);
}

// Needs at least one point, as the ribbon reads the first and the last; axesChart() has returned
// before this when the series is empty.
void Painter::line(const QPolygonF &points, QPointF d, const QColor &c)
{
    if (d.isNull()) {
        // The round caps are what joins the segments of polyline(); with flat caps the bends would
        // show gaps.
        p.setPen(QPen(c, 2 * f, Qt::SolidLine, Qt::RoundCap));
        polyline(points);
        return;
    }
    // A ribbon as deep as the plot.
    p.setPen(edgePen(c, (points.last().x() - points.first().x()) / points.size()));
    for (qsizetype i = 0; i + 1 < points.size(); ++i) {
        const QPointF a = points[i];
        const QPointF b = points[i + 1];
        // The upright parts, as in a stairs line, are darker, so they stand out from the treads.
        p.setBrush(a.x() == b.x() ? shaded(c) : c);
        p.drawPolygon(quad(a, b, d));
    }
}

// Lays out the chart with axes without drawing. The height is settled first, since the axis
// depends on it, then the width of the value texts, which sets the left edge. Returns nothing when
// less than two pixels would be left either way.
std::optional<Painter::Frame> Painter::frame(QRectF plot) const
{
    const ChartSeries &ser = *series;
    const double zoom = std::max(0, s.zoom) / 100.0;
    // Zoom scales the plot about its middle; at zero nothing is left and the checks below end the
    // drawing.
    plot =
        QRectF(plot.center() - QPointF(plot.width(), plot.height()) * zoom / 2, plot.size() * zoom);
    const double tick = 3 * f;
    const double lineHeight = lm.height();
    Frame fr;
    fr.room = plot.adjusted(0, lineHeight / 2, 0, -(tick + lineHeight));
    fr.depth = s.view3D ? depthOffset(fr.room.size(), s.depthPercent) : QPointF();
    const double marksRoom = ser.marksVisible ? ser.marksArrowLength * f + lineHeight + 4 * f : 0;
    // depth.y() is negative, so adding it keeps room for the back wall to rise. The marks get
    // their own room above that wall.
    const double height = fr.room.height() + fr.depth.y() - marksRoom;
    if (height < 2)
        return std::nullopt;
    // Starting from 0, negative values do not stretch the axis; if there are no others,
    // valueAxis() falls back to a highest value of 1.
    double highest = 0;
    for (const ChartPoint &pt : ser.points)
        highest = std::max(highest, pt.value);
    fr.axis = valueAxis(highest, height, lineHeight * 1.5);
    // Multiplying avoids the error that repeated adding would gather, and the small tolerance
    // keeps a last value that rounding puts just over the top. For a highest value of 87 over 300
    // pixels with text 14 high, the step is 10 and the top 92, so the captions run from 0 to 90.
    for (int k = 0; k * fr.axis.step <= fr.axis.max * (1 + 1e-9); ++k) {
        fr.values.append(k * fr.axis.step);
        fr.valueTexts.append(s.forms.value(fr.values.last()));
        fr.valueWidth = std::max(fr.valueWidth, lm.horizontalAdvance(fr.valueTexts.last()));
    }
    const double left = fr.valueWidth + tick + 2 * f;
    // The depth comes off the right side, where the back wall sticks out beyond the front.
    fr.front = QRectF(fr.room.left() + left, fr.room.bottom() - height,
                      fr.room.width() - left - fr.depth.x() - pad, height);
    if (fr.front.width() < 2)
        return std::nullopt;
    return fr;
}

double Painter::Frame::yOf(double value) const
{
    // Values outside the axis stay on its edge: a negative one lies on the floor. With the bottom
    // at 400, a height of 230 and a top of 92, the value 46 lands at 285. max is above zero, as
    // valueAxis() returns at least one step.
    return front.bottom() - std::clamp(value, 0.0, axis.max) / axis.max * front.height();
}

// Called before the data, which must cover the grid. With depth, the back wall, the left wall and
// the floor are drawn; the open front and right sides are not filled.
void Painter::walls(const Frame &fr)
{
    const QPointF d = fr.depth;
    const QRectF back = fr.front.translated(d);
    if (s.wallColor.isValid()) {
        p.setPen(QPen(axisColor(), 1));
        p.setBrush(s.wallColor);
        p.drawRect(d.isNull() ? fr.front : back);
        if (!d.isNull()) {
            // The left wall and the floor are a little darker than the back, the floor more so, to
            // tell the three apart.
            p.setBrush(mix(s.wallColor, Qt::black, 0.08));
            p.drawPolygon(quad(fr.front.topLeft(), fr.front.bottomLeft(), d));
            p.setBrush(mix(s.wallColor, Qt::black, 0.15));
            p.drawPolygon(quad(fr.front.bottomLeft(), fr.front.bottomRight(), d));
        }
    }
    // Without a wall colour the grid lies straight on the background and is a faint form of the
    // text colour.
    QColor grid = s.textColor;
    grid.setAlphaF(0.3f);
    p.setPen(QPen(s.wallColor.isValid() ? mix(s.wallColor, Qt::black, 0.2) : grid, 1));
    for (double v : fr.values) {
        // The line runs along the back wall; in depth a slanted piece on the left wall leads it to
        // the front edge, where captions() puts the tick.
        const double y = fr.yOf(v) + d.y();
        p.drawLine(QPointF(back.left(), y), QPointF(back.right(), y));
        if (!d.isNull())
            p.drawLine(QPointF(fr.front.left(), fr.yOf(v)), QPointF(back.left(), y));
    }
    if (!d.isNull()) {
        p.drawLine(back.topLeft(), back.bottomLeft());
        p.drawLine(back.bottomRight(), back.topRight());
        p.drawLine(fr.front.bottomRight(), back.bottomRight());
    }
    p.setPen(QPen(axisColor(), 1));
    p.drawLine(fr.front.topLeft(), fr.front.bottomLeft());
    p.drawLine(fr.front.bottomLeft(), fr.front.bottomRight());
}

// A darker shade of the wall where there is one; without it the text colour, which is meant to
// show on the background.
QColor Painter::axisColor() const
{
    return s.wallColor.isValid() ? outline(s.wallColor) : s.textColor;
}

// pts are the points' places in pixels; category labels take their x from them, while dates are
// placed through xs.
void Painter::captions(const Frame &fr, const XScale &xs, const QPolygonF &pts)
{
    const ChartSeries &ser = *series;
    const QRectF &front = fr.front;
    const double tick = 3 * f;
    const double lineHeight = lm.height();
    p.setFont(labelFont);
    for (qsizetype k = 0; k < fr.values.size(); ++k) {
        const double y = fr.yOf(fr.values[k]);
        p.setPen(QPen(axisColor(), 1));
        p.drawLine(QPointF(front.left() - tick, y), QPointF(front.left(), y));
        p.setPen(s.textColor);
        p.drawText(QRectF(fr.room.left(), y - lineHeight / 2, fr.valueWidth, lineHeight),
                   Qt::AlignRight | Qt::AlignVCenter, fr.valueTexts[k]);
    }
    // Left to right; a caption that would come too near the one before it is left out.
    double lastRight = -1e9;
    // Callers have to go from left to right, because the test looks back at one caption, the last
    // one drawn.
    auto caption = [&](double x, const QString &text) {
        const double w = lm.horizontalAdvance(text);
        // Shifted inwards at the edges of the picture, not of the plot; the tick stays at x. A
        // text wider than the picture starts at the left edge.
        const double left = std::max(r.left(), std::min(x - w / 2, r.right() - w));
        if (left < lastRight + lineHeight / 2)
            return;
        p.setPen(QPen(axisColor(), 1));
        p.drawLine(QPointF(x, front.bottom()), QPointF(x, front.bottom() + tick));
        p.setPen(s.textColor);
        p.drawText(QRectF(left, front.bottom() + tick, w, lineHeight), Qt::AlignCenter, text);
        lastRight = left + w;
    };
    const auto n = int(ser.points.size());
    if (s.axis == HorizontalAxis::Labels) {
        double widest = 0;
        for (const ChartPoint &pt : ser.points)
            widest = std::max(widest, lm.horizontalAdvance(pt.label));
        // Slots of 20 pixels and labels that need 64 give a step of 4, so labels 0, 4, 8 and so on
        // are shown. n is not zero here: axesChart() checks it.
        const int step = labelStep(front.width() / n, widest + lineHeight);
        for (int i = 0; i < n; i += step)
            caption(pts[i].x(), ser.points[i].label);
        return;
    }
    // A sample date gives the width for estimating how many ticks fit. Should a real text be
    // wider, caption() still leaves out those that come too close.
    const double dateWidth = lm.horizontalAdvance(QStringLiteral("28.12.2000"));
    const int maxTicks = int(front.width() / (dateWidth + lineHeight));
    // A single day gets its own tick. Otherwise the range runs to the edges of the plot, so ticks
    // may also fall in the end room beyond the first and last points; rounding inwards keeps them
    // inside.
    const QList<qint64> days =
        xs.first == xs.last ? QList<qint64>{qint64(xs.first)}
                            : dateTicks(qint64(std::ceil(xs.unmap(front.left()))),
                                        qint64(std::floor(xs.unmap(front.right()))), maxTicks);
    for (qint64 day : days)
        caption(xs.map(double(day)), s.forms.date(QDate::fromJulianDay(day)));
}

// Draws in the order walls, captions, data, marks. Each step uses the same frame and scale, which
// keeps points, ticks and grid in line.
void Painter::axesChart(QRectF plot)
{
    const ChartSeries &ser = *series;
    const auto n = int(ser.points.size());
    if (n == 0)
        return;
    const std::optional<Frame> fr = frame(plot);
    if (!fr)
        return;
    const QRectF &front = fr->front;
    const QPointF d = fr->depth;
    walls(*fr);

    const bool labels = s.axis == HorizontalAxis::Labels;
    // With labels the points stand at even distances by index, 0 to n - 1, and their own x is not
    // used.
    double first = 0;
    double last = n - 1;
    if (!labels) {
        // The range is searched for rather than read from the ends, so the points need not be in
        // order of x.
        first = last = ser.points.first().x;
        for (const ChartPoint &pt : ser.points) {
            first = std::min(first, pt.x);
            last = std::max(last, pt.x);
        }
    }
    const double radius = 4 * f;
    // Five bars in a plot 500 wide have an end room of 50, so their middles stand at 50, 150 and
    // so on to 450, and the outer bars are not cut.
    const XScale xs = xScale(first, last, front.left(), front.right(),
                             endRoom(ser.kind, n, front.width(), radius));
    QPolygonF pts;
    for (int i = 0; i < n; ++i)
        pts.append(QPointF(xs.map(labels ? i : ser.points[i].x), fr->yOf(ser.points[i].value)));
    captions(*fr, xs, pts);

    // Where the marks point to; bars move theirs into the depth below.
    QList<QPointF> anchors = pts;
    switch (ser.kind) {
    case SeriesKind::Area:
        area(ser.stairs ? stairs(pts) : pts, front.bottom(), d, ser.color);
        break;
    case SeriesKind::Line:
        line(ser.stairs ? stairs(pts) : pts, d, ser.color);
        break;
    case SeriesKind::Point: {
        // In depth a pointer is as deep as it is wide.
        const QPointF depth = d.isNull() ? d : d * (radius * 1.5 / std::hypot(d.x(), d.y()));
        // yOf() would put a value outside the axis on its edge, where a pointer would claim a
        // value that is not there, so it gets none.
        for (int i = 0; i < n; ++i)
            if (ser.points[i].value >= 0 && ser.points[i].value <= fr->axis.max)
                pointer(pts[i], radius, depth, pointColor(ser, i));
        break;
    }
    case SeriesKind::Bar: {
        double closest = 0;
        for (int i = 1; i < n; ++i) {
            const double gap = std::fabs(pts[i].x() - pts[i - 1].x());
            // Points on the same date are no neighbours to be narrowed for: a gap of half a pixel
            // or less is passed over.
            if (gap > 0.5 && (closest == 0 || gap < closest))
                closest = gap;
        }
        const double w = barWidth(n, front.width(), closest);
        for (int i = 0; i < n; ++i) {
            const QRectF rect(pts[i].x() - w / 2, pts[i].y(), w, front.bottom() - pts[i].y());
            // Zero and negative values end on the floor and have no bar, though they keep their
            // mark.
            if (rect.height() > 0)
                bar(rect, d, pointColor(ser, i));
            anchors[i] += d / 2; // the middle of the bar's top
        }
        break;
    }
    // run() sends pies to pie().
    case SeriesKind::Pie:
        break;
    }
    if (ser.marksVisible)
        valueMarks(anchors);
}

// Each mark stands above its point, raised further where it would cover one before it.
void Painter::valueMarks(const QList<QPointF> &anchors)
{
    double total = 0;
    for (const ChartPoint &pt : series->points)
        total += std::fabs(pt.value);
    const double arrow = series->marksArrowLength * f;
    const double h = lm.height() + 2 * f;
    QList<QRectF> boxes;
    QStringList texts;
    for (qsizetype i = 0; i < anchors.size(); ++i) {
        texts.append(markText(i, total));
        // No wider than the picture, which also keeps the two limits of the clamp below in order.
        const double w = std::min(lm.horizontalAdvance(texts.last()) + 4 * f, r.width());
        const double left = std::clamp(anchors[i].x() - w / 2, r.left(), r.right() - w);
        boxes.append(QRectF(left, anchors[i].y() - arrow - h, w, h));
    }
    // The result has the same order and length, so boxes[i] still belongs to texts[i] and
    // anchors[i].
    boxes = stackApart(boxes, f);
    p.setFont(labelFont);
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        p.setPen(QPen(outline(s.marksColor), 1));
        // Drawn before its own box, straight up from the point, also where the picture's edge has
        // shifted the box sideways.
        p.drawLine(anchors[i], QPointF(anchors[i].x(), boxes[i].bottom()));
        markBox(boxes[i], texts[i]);
    }
}

// Lays out the slices and their marks, then draws the slices from far to near and the marks on
// top. Angles run counter-clockwise from three o'clock; since y grows downwards, every sine is
// negated on its way to the screen.
void Painter::pie(QRectF plot)
{
    const ChartSeries &ser = *series;
    QList<double> values;
    double total = 0;
    for (const ChartPoint &pt : ser.points) {
        values.append(pt.value);
        total += std::fabs(pt.value);
    }
    const QList<PieSlice> slices = pieSlices(values, ser.rotation);
    if (slices.isEmpty())
        return;
    const double arrow = ser.marksArrowLength * f;
    const double markHeight = lm.height() + 2 * f;
    // The angle of the slice's middle. It decides the side of the mark, the direction of the
    // explosion and the drawing order.
    auto mid = [&](qsizetype i) { return radians(slices[i].start + slices[i].span / 2); };
    QStringList texts;
    double leftWidth = 0;
    double rightWidth = 0;
    if (ser.marksVisible)
        for (qsizetype i = 0; i < values.size(); ++i) {
            texts.append(markText(i, total));
            // The same test as for Mark::right below: the room has to be reserved on the side
            // where the mark will stand.
            double &side = std::cos(mid(i)) >= 0 ? rightWidth : leftWidth;
            // 4 f of padding in the box and the 3 f between the elbow and the box.
            side = std::max(side, lm.horizontalAdvance(texts.last()) + 7 * f);
        }
    // Very long marks get at most 35 % of the width on either side and are shortened in markBox().
    leftWidth = std::min(leftWidth, plot.width() * 0.35);
    rightWidth = std::min(rightWidth, plot.width() * 0.35);
    const double tilt = s.view3D ? 0.6 : 1;
    const double thicknessRatio = s.view3D ? std::max(0, s.depthPercent) / 100.0 : 0;
    // -1 matches no slice, so nothing moves and no cut faces are drawn.
    const qsizetype biggest = ser.explodeBiggest > 0 ? biggestSlice(values) : -1;
    const double radius = pieRadius(
        plot.size(), {leftWidth, rightWidth, ser.marksVisible ? markHeight : 0, arrow, tilt,
                      thicknessRatio, s.zoom, biggest >= 0 ? ser.explodeBiggest : 0});
    if (radius < 1)
        return;
    const double rx = radius;
    const double ry = radius * tilt;
    const double thick = radius * thicknessRatio;
    // The pie moves away from the side with the wider marks.
    const QPointF centre = plot.center() + QPointF((leftWidth - rightWidth) / 2, -thick / 2);
    auto shift = [&](qsizetype i) {
        if (i != biggest)
            return QPointF();
        const double m = mid(i);
        // Along the squashed ellipse, so the movement looks level with the pie. At 20 per cent, a
        // slice whose middle is at 0 degrees moves right by a fifth of rx.
        return QPointF(std::cos(m) * rx, -std::sin(m) * ry) * (ser.explodeBiggest / 100.0);
    };
    // The point on the slice's outer edge at the given angle, with the explosion included.
    auto edge = [&](qsizetype i, double degrees) {
        const double a = radians(degrees);
        return centre + shift(i) + QPointF(std::cos(a) * rx, -std::sin(a) * ry);
    };

    // Back to front, so that nearer slices cover farther ones.
    QList<qsizetype> order;
    for (qsizetype i = 0; i < slices.size(); ++i)
        if (slices[i].span > 0)
            order.append(i);
    // A larger sine is higher on the screen and so farther away in a tilted pie.
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return std::sin(mid(a)) > std::sin(mid(b)); });
    const QPointF down(0, thick);
    for (qsizetype i : order) {
        const QColor c = pointColor(ser, i);
        const QPointF o = centre + shift(i);
        const QRectF oval(o.x() - rx, o.y() - ry, 2 * rx, 2 * ry);
        // The extent is the length of the outer arc, so a sliver is not drawn as a bare outline.
        p.setPen(edgePen(c, radians(slices[i].span) * rx));
        if (thick > 0) {
            // The cut faces show only through the gap of the exploded slice.
            p.setBrush(shaded(c));
            if (biggest >= 0)
                for (double a : {slices[i].start, slices[i].start + slices[i].span})
                    p.drawPolygon(quad(o, edge(i, a), down));
            // The rim shows on the near half only.
            const double a0 = std::fmod(std::fmod(slices[i].start, 360) + 360, 360);
            const double a1 = a0 + slices[i].span;
            // The near half is 180 to 360 degrees. A slice that starts before 360 may run past it
            // and meet that half again at 540 to 720: one from 300 to 580 shows its rim from 300
            // to 360 and from 540 to 580.
            for (double lo : {180.0, 540.0}) {
                const double from = std::max(a0, lo);
                const double to = std::min(a1, lo + 180);
                if (to <= from)
                    continue;
                QPainterPath rim;
                rim.arcMoveTo(oval, from);
                rim.arcTo(oval, from, to - from);
                // Back along the lower ellipse in the opposite direction, which closes the band.
                rim.arcTo(oval.translated(down), to, from - to);
                rim.closeSubpath();
                // Spans the whole oval and not just the slice, so the light falls by the place on
                // the pie and runs on from one slice to the next.
                QLinearGradient g(oval.topLeft(), oval.topRight());
                g.setColorAt(0, mix(c, Qt::black, 0.45));
                g.setColorAt(0.4, shaded(c));
                g.setColorAt(1, mix(c, Qt::black, 0.45));
                p.setBrush(g);
                p.drawPath(rim);
            }
        }
        // The top comes after the rim and the cut faces and covers their upper edges.
        QPainterPath top;
        top.moveTo(o);
        top.arcTo(oval, slices[i].start, slices[i].span);
        top.closeSubpath();
        p.setBrush(c);
        p.drawPath(top);
    }
    if (!ser.marksVisible)
        return;

    // Marks beside the pie, each side spread so that none covers another.
    struct Mark {
        // Index into slices and texts; the marks themselves are in drawing order.
        qsizetype slice;
        QPointF anchor;
        QPointF elbow;
        bool right;
    };
    QList<Mark> marks;
    for (qsizetype i : order) {
        const double m = mid(i);
        QPointF a = edge(i, slices[i].start + slices[i].span / 2);
        // On the near half the line starts at the lower edge of the rim, or it would cross the
        // side of the pie.
        if (std::sin(m) < 0)
            a += down;
        const QPointF u(std::cos(m), -std::sin(m));
        marks.append({i, a, a + u * arrow, u.x() >= 0});
    }
    p.setFont(labelFont);
    for (bool right : {false, true}) {
        QList<qsizetype> side;
        QList<double> centres;
        for (qsizetype k = 0; k < marks.size(); ++k)
            if (marks[k].right == right) {
                side.append(k);
                centres.append(marks[k].elbow.y());
            }
        // One height plus f apart and with half a box kept free at both ends, so whole boxes stay
        // within the plot where there is room. Results come in the order of the input, which
        // side[j] relies on.
        const QList<double> spread = spreadApart(
            centres, markHeight + f, plot.top() + markHeight / 2, plot.bottom() - markHeight / 2);
        for (qsizetype j = 0; j < side.size(); ++j) {
            const Mark &mk = marks[side[j]];
            const QString &text = texts[mk.slice];
            const double room =
                right ? r.right() - mk.elbow.x() - 3 * f : mk.elbow.x() - 3 * f - r.left();
            // The text is limited by what is left between the elbow and the picture's edge, and is
            // not negative when the elbow lies beyond it.
            const double w = std::max(0.0, std::min(lm.horizontalAdvance(text) + 4 * f, room));
            const double left = right ? mk.elbow.x() + 3 * f : mk.elbow.x() - 3 * f - w;
            const QRectF box(left, spread[j] - markHeight / 2, w, markHeight);
            const QPointF end(right ? box.left() : box.right(), box.center().y());
            p.setPen(QPen(mix(s.marksColor, Qt::black, 0.5), 1));
            p.setBrush(Qt::NoBrush);
            // From the slice to the elbow, then to the near side of the box, at the height the
            // spreading gave it.
            p.drawPolyline(QPolygonF({mk.anchor, mk.elbow, end}));
            // A box no wider than its padding could hold no text; the line alone remains.
            if (w > 2 * f)
                markBox(box, text);
        }
    }
}

} // namespace

// Draws into rect on whatever device the painter is open on. The text scale follows from the size
// of rect.
void paint(QPainter &painter, const ChartScene &scene, const QRectF &rect)
{
    Painter(painter, scene, rect).run();
}

QImage image(const ChartScene &scene, QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    // A new QImage has undefined contents. White also lies under a background colour that lets
    // something through.
    img.fill(Qt::white);
    QPainter p(&img);
    paint(p, scene, QRectF(QPointF(0, 0), size));
    return img;
}

// The same drawing as image(), recorded as an SVG document of the given size and returned as its
// bytes.
QByteArray svg(const ChartScene &scene, QSize size)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator gen;
    gen.setOutputDevice(&buffer);
    gen.setSize(size);
    // The document's width and height are written in millimetres; at the 96 pixels an inch of
    // SVG viewers they measure the picture's size in pixels.
    gen.setResolution(96);
    gen.setViewBox(QRect(QPoint(0, 0), size));
    gen.setTitle(scene.title);
    {
        // The inner block ends the painter before the buffer is read, since the generator
        // completes the document when painting ends.
        QPainter p(&gen);
        p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
        paint(p, scene, QRectF(QPointF(0, 0), size));
    }
    return buffer.data();
}

// Slices take the palette even without colorEachPoint, or a pie would be one single disc. The
// palette repeats after its last colour: index 20 gets the same as index 0. The index must not be
// negative.
QColor pointColor(const ChartSeries &series, qsizetype index)
{
    if (series.kind != SeriesKind::Pie && !series.colorEachPoint)
        return series.color;
    return QColor(Palette[std::size_t(index) % Palette.size()]);
}

} // namespace ChartPainter
