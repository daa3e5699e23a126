#include "platform/ChartGeometry.h"

#include <QDate>

#include <algorithm>
#include <cmath>

namespace ChartGeometry {

double textScale(QSizeF size)
{
    return std::clamp(std::min(size.width() / 640.0, size.height() / 480.0), 1.0, 2.5);
}

ValueAxis valueAxis(double highest, double length, double minSpacing)
{
    // More than ten steps make a ladder, not a scale.
    const double spacing = std::max({minSpacing, length / 10, 1.0});
    const int intervals = std::max(1, int(std::floor(length / spacing)));
    if (!(highest > 0) || !std::isfinite(highest))
        highest = 1;
    // Below hundredths the labels would all read the same.
    const double raw = std::max(highest / intervals, 0.01);
    double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (;; magnitude *= 10)
        for (double m : {1.0, 2.0, 5.0}) {
            const double step = m * magnitude;
            if (step < raw * (1 - 1e-12))
                continue;
            // The top keeps a little room over the highest value, in fifths of a step so that
            // a small chart is not half empty for the sake of a round label; but it reaches
            // at least one step, or the axis would show no value besides 0.
            const double fine = step / 5;
            return {std::max(step, std::ceil(highest * 1.04 / fine - 1e-9) * fine), step};
        }
}

namespace {

enum class Unit { Day, Week, Month, Year };

struct DateStep {
    Unit unit;
    int count;
};

bool onTick(QDate d, DateStep s)
{
    switch (s.unit) {
    case Unit::Day:
        return d.toJulianDay() % s.count == 0;
    case Unit::Week:
        // Julian day 0 was a Monday.
        return d.dayOfWeek() == 1 && (d.toJulianDay() / 7) % s.count == 0;
    case Unit::Month:
        return d.day() == 1 && (d.month() - 1) % s.count == 0;
    case Unit::Year:
        return d.day() == 1 && d.month() == 1 && d.year() % s.count == 0;
    }
    return false;
}

QDate nextCandidate(QDate d, DateStep s)
{
    switch (s.unit) {
    case Unit::Day:
    case Unit::Week:
        return d.addDays(1);
    case Unit::Month:
        return QDate(d.year(), d.month(), 1).addMonths(1);
    case Unit::Year:
        return QDate(d.year() + 1, 1, 1);
    }
    return d.addDays(1);
}

// The ticks of one step in [first, last], or nothing when there are more than maxTicks.
std::optional<QList<qint64>> ticksOf(qint64 first, qint64 last, int maxTicks, DateStep s)
{
    QList<qint64> ticks;
    QDate d = QDate::fromJulianDay(first);
    if (s.unit == Unit::Month && d.day() != 1)
        d = nextCandidate(d, s);
    if (s.unit == Unit::Year && (d.day() != 1 || d.month() != 1))
        d = nextCandidate(d, s);
    const qint64 stride = s.unit == Unit::Day ? s.count : s.unit == Unit::Week ? 7 : 0;
    while (d.isValid() && d.toJulianDay() <= last) {
        if (onTick(d, s)) {
            ticks.append(d.toJulianDay());
            if (ticks.size() > maxTicks)
                return std::nullopt;
            if (stride > 0) {
                d = d.addDays(stride);
                continue;
            }
        }
        d = nextCandidate(d, s);
    }
    return ticks;
}

} // namespace

QList<qint64> dateTicks(qint64 first, qint64 last, int maxTicks)
{
    if (maxTicks < 1 || last < first)
        return {};
    QList<DateStep> steps = {{Unit::Day, 1},   {Unit::Day, 2},   {Unit::Week, 1},
                             {Unit::Week, 2},  {Unit::Month, 1}, {Unit::Month, 2},
                             {Unit::Month, 3}, {Unit::Month, 6}};
    for (int years = 1; years <= 10000; years *= 10)
        for (int m : {1, 2, 5})
            steps.append({Unit::Year, years * m});
    for (DateStep s : steps)
        if (auto ticks = ticksOf(first, last, maxTicks, s))
            return *ticks;
    return {};
}

QPolygonF stairs(const QPolygonF &points)
{
    QPolygonF out;
    for (qsizetype i = 0; i < points.size(); ++i) {
        if (i > 0)
            out.append(QPointF(points[i].x(), points[i - 1].y()));
        out.append(points[i]);
    }
    return out;
}

double XScale::map(double x) const
{
    if (last == first)
        return (left + right) / 2;
    return left + endRoom + (x - first) / (last - first) * (right - left - 2 * endRoom);
}

double XScale::unmap(double pixel) const
{
    const double inner = right - left - 2 * endRoom;
    if (last == first || inner <= 0)
        return first;
    return first + (pixel - left - endRoom) / inner * (last - first);
}

XScale xScale(double first, double last, double left, double right, double endRoom)
{
    return {first, last, left, right, std::min(endRoom, (right - left) / 2)};
}

double endRoom(SeriesKind kind, int count, double width, double pointerRadius)
{
    switch (kind) {
    case SeriesKind::Bar:
        return count > 0 ? width / count / 2 : 0;
    case SeriesKind::Point:
        return pointerRadius + 1;
    default:
        return 0;
    }
}

double barWidth(int count, double width, double closest)
{
    if (count <= 0)
        return 0;
    const double even = 0.7 * width / count;
    // Bars that stand closer than usual are narrowed rather than run into each other, but only
    // to half their width, so one pair of close dates leaves the others readable.
    const double w = closest > 0 ? std::clamp(0.85 * closest, even / 2, even) : even;
    return std::max(1.0, w);
}

int labelStep(double slotWidth, double labelWidth)
{
    if (slotWidth <= 0)
        return 1;
    return std::max(1, int(std::ceil(labelWidth / slotWidth)));
}

QList<PieSlice> pieSlices(const QList<double> &values, int rotation)
{
    double total = 0;
    for (double v : values)
        total += std::fabs(v);
    if (!(total > 0))
        return {};
    QList<PieSlice> slices;
    double start = rotation;
    for (double v : values) {
        const double span = std::fabs(v) / total * 360;
        slices.append({start, span});
        start += span;
    }
    return slices;
}

qsizetype biggestSlice(const QList<double> &values)
{
    qsizetype best = -1;
    for (qsizetype i = 0; i < values.size(); ++i)
        if (best < 0 || std::fabs(values[i]) > std::fabs(values[best]))
            best = i;
    return best;
}

double pieRadius(QSizeF plot, const PieRoom &room)
{
    const double aside = ((room.leftWidth > 0 ? room.leftWidth + room.arrow : 0) +
                          (room.rightWidth > 0 ? room.rightWidth + room.arrow : 0)) /
                         2;
    const double above = room.markHeight > 0 ? room.markHeight + room.arrow : 0;
    const double byWidth = plot.width() / 2 - aside;
    const double byHeight = (plot.height() / 2 - above) / (room.tilt + room.thicknessRatio / 2);
    // Marks too wide for the plot give way to a pie that can still be seen; they are cut.
    const double least = std::min(byHeight, std::min(plot.width(), plot.height()) / 4);
    const double r =
        std::max({0.0, std::min(byWidth, byHeight), least}) * std::max(0, room.zoom) / 100.0;
    return r / (1 + std::max(0, room.explode) / 100.0);
}

QPointF depthOffset(QSizeF plot, int depthPercent)
{
    // The depth grows slower than the plot: a large picture would look like a block of wood.
    const double side = std::max(0.0, std::min(plot.width(), plot.height()));
    const double depth =
        std::min(side / 3, std::sqrt(60 * side) * std::max(0, depthPercent) / 100.0);
    return {depth * 0.8, -depth * 0.6};
}

QList<double> spreadApart(const QList<double> &centres, double height, double low, double high)
{
    QList<double> out = centres;
    const qsizetype n = out.size();
    if (n == 0)
        return out;
    // Forward, each label at least one height below the one before and not above low;
    // then backward from high; when there is too little room the first label wins the top.
    QList<qsizetype> order(n);
    for (qsizetype i = 0; i < n; ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return out[a] < out[b]; });
    double floor = low;
    for (qsizetype i : order) {
        out[i] = std::max(out[i], floor);
        floor = out[i] + height;
    }
    double ceiling = high;
    for (qsizetype k = n - 1; k >= 0; --k) {
        const qsizetype i = order[k];
        out[i] = std::min(out[i], ceiling);
        ceiling = out[i] - height;
    }
    if (out[order[0]] < low) {
        double y = low;
        for (qsizetype i : order) {
            out[i] = std::max(out[i], y);
            y = out[i] + height;
        }
    }
    return out;
}

QList<QRectF> stackApart(const QList<QRectF> &rects, double gap)
{
    QList<QRectF> placed;
    for (QRectF r : rects) {
        for (bool moved = true; moved;) {
            moved = false;
            for (const QRectF &p : placed)
                if (r.intersects(p)) {
                    r.moveBottom(p.top() - gap);
                    moved = true;
                }
        }
        placed.append(r);
    }
    return placed;
}

QList<int> flowRows(const QList<double> &widths, double maxWidth)
{
    QList<int> rows;
    double used = 0;
    for (double w : widths) {
        if (rows.isEmpty() || (used > 0 && used + w > maxWidth)) {
            rows.append(0);
            used = 0;
        }
        ++rows.last();
        used += w;
    }
    return rows;
}

} // namespace ChartGeometry
