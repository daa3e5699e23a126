#pragma once

#include "platform/ChartScene.h"

#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QString>

// The measures of a chart picture, apart from the painting: axes and their ticks, where
// points, bars and slices go, and how labels are kept from covering each other.
namespace ChartGeometry {

// Text grows with the picture, so that a large export stays readable; a chart of the size of
// a window keeps its fonts as they are set.
double textScale(QSizeF size);

// The value axis runs from 0 to a little above the highest value, in fifths of its step, and
// at least to one step; the step is 1, 2 or 5 times a power of ten, its ticks at least
// minSpacing pixels apart over length and no more than ten.
struct ValueAxis {
    double max = 1;
    double step = 1;
};
ValueAxis valueAxis(double highest, double length, double minSpacing);

// The Julian days of the date ticks in [first, last]: the finest of single days, every second
// day, Mondays, every second Monday, the first of every 1, 2, 3 or 6 months, and 1 January of
// every 1, 2, 5, 10, ... years that gives at most maxTicks ticks.
QList<qint64> dateTicks(qint64 first, qint64 last, int maxTicks);

// The corners of a stairs line through the points: each value holds until the next point.
QPolygonF stairs(const QPolygonF &points);

// The mapping of the points' x onto pixels. The first point goes to left + endRoom and the
// last to right - endRoom; a single x goes to the middle.
struct XScale {
    double first = 0;
    double last = 0;
    double left = 0;
    double right = 0;
    double endRoom = 0;
    double map(double x) const;
    double unmap(double pixel) const;
};
XScale xScale(double first, double last, double left, double right, double endRoom);

// The room a series needs at both ends of the horizontal axis: half a bar slot for bars (so
// the outer bars stand whole inside the plot), the pointer for points, nothing otherwise.
double endRoom(SeriesKind kind, int count, double width, double pointerRadius);

// A bar takes 70 % of an even share of the plot's width, less where two bars stand closer
// (closest: the smallest distance between neighbours that are apart, in pixels; 0 for none).
double barWidth(int count, double width, double closest);

// Every how many slots a category label can be shown without touching its neighbour.
int labelStep(double slotWidth, double labelWidth);

// The pie's slices, in degrees counter-clockwise from three o'clock: each starts where the one
// before it ends, the first at the rotation. Negative values count by their size; a total of
// zero gives no slices.
struct PieSlice {
    double start = 0;
    double span = 0;
};
QList<PieSlice> pieSlices(const QList<double> &values, int rotation);
qsizetype biggestSlice(const QList<double> &values); // -1 without values

// The pie's horizontal radius in a plot of the given size: the marks need leftWidth and
// rightWidth beside it and markHeight above and below, beyond their arrow; a 3D pie is squashed
// to tilt and stands thicknessRatio of its radius deep. Zoom scales the result, an exploded
// slice shrinks it so the slice stays in.
struct PieRoom {
    double leftWidth = 0;
    double rightWidth = 0;
    double markHeight = 0;
    double arrow = 0;
    double tilt = 1;
    double thicknessRatio = 0; // of the radius
    int zoom = 100;
    int explode = 0;
};
double pieRadius(QSizeF plot, const PieRoom &room);

// The oblique depth of a 3D plot, to the right and up: the given per cent of a measure that
// grows with the plot's smaller side, at most a third of that side.
QPointF depthOffset(QSizeF plot, int depthPercent);

// Moves label centres apart so that neighbours stand at least `height` apart while keeping
// them inside [low, high] as far as there is room; the order of the labels is kept.
QList<double> spreadApart(const QList<double> &centres, double height, double low, double high);

// Places the rectangles in turn, each moved up until it covers none placed before it.
QList<QRectF> stackApart(const QList<QRectF> &rects, double gap);

// The number of entries on each row when entries of these widths flow into rows of maxWidth.
QList<int> flowRows(const QList<double> &widths, double maxWidth);

} // namespace ChartGeometry
