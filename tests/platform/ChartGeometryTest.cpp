/*
 * Checks the arithmetic behind the charts without drawing anything: axis limits and ticks, bar and
 * point positions, pie slices and radius, and the placing of labels, marks and legend entries. The
 * functions take plain numbers, sizes or rectangles and return new values, so the tests share no
 * state and can run in any order. In the bar test the results build on one another: the end room
 * feeds the horizontal scale, and the scale's spacing feeds the bar width. Empty input, zero room
 * and values below zero are tried along with the ordinary cases.
 */
#include "platform/ChartGeometry.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace ChartGeometry;

namespace {

// Julian days are consecutive whole numbers, so ranges can be added to and compared as integers.
qint64 day(int y, int m, int d)
{
    return QDate(y, m, d).toJulianDay();
}

} // namespace

TEST(ChartGeometry, ValueAxisStartsAtZeroAndEndsALittleAboveTheHighestValue)
{
    struct Case {
        double highest, length, minSpacing, max, step;
    };
    // The tops in the first three rows fit 4 % of headroom, raised to the next fifth of a step:
    // 18500.5 * 1.04 = 19240.52, and the next multiple of 2000 / 5 = 400 is 19600. The step there
    // follows from the limit of ten: 300 / 20 would allow 15 steps, but 18500.5 / 10 is about
    // 1850, which rounds up to 2000.
    const Case cases[] = {
        {8.6, 37, 18, 9, 5},    // the main graph's small chart: 0 and 5 labelled
        {7.5, 400, 18, 7.8, 1}, // at most ten steps, however tall
        {18500.5, 300, 20, 19600, 2000},
        {6, 20, 18, 10, 10},          // room for one step: the top is that step
        {0, 100, 18, 1.04, 0.2},      // no values
        {-3, 100, 18, 1.04, 0.2},     // only values below the axis
        {0.001, 100, 18, 0.01, 0.01}, // nothing finer than hundredths
    };
    for (const Case &c : cases) {
        const ValueAxis a = valueAxis(c.highest, c.length, c.minSpacing);
        EXPECT_NEAR(a.max, c.max, 1e-9) << c.highest;
        EXPECT_NEAR(a.step, c.step, 1e-9) << c.highest;
        EXPECT_GE(a.max, c.highest);
        // The top may pass the last labelled step, so the bound lies a little above ten; the
        // nearest row reaches 19600 / 2000 = 9.8.
        EXPECT_LE(a.max / a.step, 10.3);
    }
}

// The last argument is the largest number of ticks allowed. In the first case half years would
// give six, from July 2020 to January 2023, so with room for five the step becomes a year and
// three remain. Ticks stand on calendar boundaries and are not counted from the start of the
// range, whose two ends both belong to it.
TEST(ChartGeometry, DateTicksTakeTheFinestStepThatFits)
{
    // Years, when every half year would be one tick too many.
    EXPECT_EQ(dateTicks(day(2020, 2, 10), day(2023, 3, 1), 5),
              (QList<qint64>{day(2021, 1, 1), day(2022, 1, 1), day(2023, 1, 1)}));
    // Mondays over three weeks (1 January 2024 was a Monday).
    EXPECT_EQ(dateTicks(day(2024, 1, 3), day(2024, 1, 23), 4),
              (QList<qint64>{day(2024, 1, 8), day(2024, 1, 15), day(2024, 1, 22)}));
    // First days of the months.
    EXPECT_EQ(dateTicks(day(2021, 3, 5), day(2021, 9, 1), 7),
              (QList<qint64>{day(2021, 4, 1), day(2021, 5, 1), day(2021, 6, 1), day(2021, 7, 1),
                             day(2021, 8, 1), day(2021, 9, 1)}));
    // Every second month starts in January.
    EXPECT_EQ(dateTicks(day(2021, 2, 1), day(2021, 8, 31), 4),
              (QList<qint64>{day(2021, 3, 1), day(2021, 5, 1), day(2021, 7, 1)}));
    // Decades in twenties.
    EXPECT_EQ(dateTicks(day(1990, 1, 1), day(2070, 6, 1), 5),
              (QList<qint64>{day(2000, 1, 1), day(2020, 1, 1), day(2040, 1, 1), day(2060, 1, 1)}));
    // Single days.
    EXPECT_EQ(
        dateTicks(day(2024, 5, 30), day(2024, 6, 2), 10),
        (QList<qint64>{day(2024, 5, 30), day(2024, 5, 31), day(2024, 6, 1), day(2024, 6, 2)}));
    // A range that ends before it starts has no ticks, and neither has one without room.
    EXPECT_TRUE(dateTicks(day(2024, 1, 2), day(2024, 1, 1), 10).isEmpty());
    EXPECT_TRUE(dateTicks(day(2024, 1, 1), day(2024, 3, 1), 0).isEmpty());
}

TEST(ChartGeometry, DateTicksNeverExceedTheirRoomNorLeaveTheRange)
{
    // A Saturday in the middle of a month, so a tick at the start of a week, month or year cannot
    // fall on the first day by chance.
    const qint64 start = day(2003, 7, 19);
    // The spans are in days, from a single day to more than fifty years, so the coarse steps are
    // reached as well as the fine ones.
    for (qint64 span : {0, 1, 6, 13, 40, 95, 400, 1000, 5000, 20000})
        for (int room : {1, 2, 3, 5, 8, 12}) {
            const QList<qint64> ticks = dateTicks(start, start + span, room);
            EXPECT_LE(ticks.size(), room) << span << " " << room;
            for (qsizetype i = 0; i < ticks.size(); ++i) {
                EXPECT_GE(ticks[i], start);
                EXPECT_LE(ticks[i], start + span);
                if (i > 0) {
                    EXPECT_GT(ticks[i], ticks[i - 1]);
                }
            }
        }
}

TEST(ChartGeometry, StairsHoldEachValueUntilTheNextPoint)
{
    // Between two points a corner is added at the new x with the old y, such as (10, 5), so three
    // points become five.
    EXPECT_EQ(stairs(QPolygonF({{0, 5}, {10, 3}, {20, 4}})),
              QPolygonF({{0, 5}, {10, 5}, {10, 3}, {20, 3}, {20, 4}}));
    EXPECT_EQ(stairs(QPolygonF({{7, 1}})), QPolygonF({{7, 1}}));
    EXPECT_TRUE(stairs(QPolygonF()).isEmpty());
}

TEST(ChartGeometry, BarsStandWholeInsideThePlotWithoutTouching)
{
    const double width = 400;
    // Half of one bar's share of the width is kept free at each end: 400 / 4 / 2 = 50. The scale
    // then spreads 0 to 3 over 50 to 350, which is 100 for each unit.
    const double room = endRoom(SeriesKind::Bar, 4, width, 4);
    EXPECT_DOUBLE_EQ(room, 50);
    const XScale xs = xScale(0, 3, 0, width, room);
    const double w = barWidth(4, width, xs.map(1) - xs.map(0));
    EXPECT_DOUBLE_EQ(w, 70);
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(xs.map(i), 50 + 100 * i);
    // The outer bars reach from 50 - 35 = 15 to 350 + 35 = 385, inside the 400.
    EXPECT_GE(xs.map(0) - w / 2, 0);
    EXPECT_LE(xs.map(3) + w / 2, width);
    EXPECT_DOUBLE_EQ(xs.unmap(xs.map(2.5)), 2.5);

    // Two close dates narrow every bar, down to half its width and no further.
    EXPECT_DOUBLE_EQ(barWidth(10, 1000, 60), 51);
    // A bar normally takes 70 % of its share, here 70 of 100. A gap of 60 gave 51, which is 85 %
    // of it; a gap of 10 would give 8.5, so the lower limit of 35 holds.
    EXPECT_DOUBLE_EQ(barWidth(10, 1000, 10), 35);
    // A gap of zero means there is no distance to respect, so the bar keeps its full width.
    EXPECT_DOUBLE_EQ(barWidth(10, 1000, 0), 70);
    EXPECT_DOUBLE_EQ(barWidth(0, 1000, 0), 0);

    // One point, or all points on one day, stand in the middle.
    EXPECT_DOUBLE_EQ(xScale(5, 5, 100, 300, endRoom(SeriesKind::Bar, 2, 200, 4)).map(5), 200);
    // Areas and lines reach both ends; points keep their pointer inside.
    EXPECT_DOUBLE_EQ(endRoom(SeriesKind::Area, 9, 300, 4), 0);
    EXPECT_DOUBLE_EQ(endRoom(SeriesKind::Line, 9, 300, 4), 0);
    // The result is the 4 passed in plus one; for areas and lines that argument has no effect.
    EXPECT_DOUBLE_EQ(endRoom(SeriesKind::Point, 9, 300, 4), 5);
    EXPECT_DOUBLE_EQ(xScale(0, 10, 0, 100, 0).map(10), 100);
}

TEST(ChartGeometry, CategoryLabelsSkipSlotsTheyWouldCover)
{
    EXPECT_EQ(labelStep(50, 20), 1);
    // A label of 45 over slots of 20 covers 2.25 of them, so every third slot is labelled. A slot
    // without width falls back to 1.
    EXPECT_EQ(labelStep(20, 45), 3);
    EXPECT_EQ(labelStep(0, 45), 1);
}

TEST(ChartGeometry, PieSlicesFollowEachOtherFromTheRotation)
{
    // Slices are turned into pairs of start and span, which are compared exactly; the values are
    // chosen to give whole degrees.
    auto spans = [](const QList<PieSlice> &slices) {
        QList<std::pair<double, double>> out;
        for (const PieSlice &s : slices)
            out.append({s.start, s.span});
        return out;
    };
    using Spans = QList<std::pair<double, double>>;
    EXPECT_EQ(spans(pieSlices({1, 1, 2}, 0)), (Spans{{0, 90}, {90, 90}, {180, 180}}));
    EXPECT_EQ(spans(pieSlices({1, 1, 2}, 30)), (Spans{{30, 90}, {120, 90}, {210, 180}}));
    // Values count by their size without the sign: 1 of 4 is 90 degrees.
    EXPECT_EQ(spans(pieSlices({-1, 3}, 0)), (Spans{{0, 90}, {90, 270}}));
    // A zero value keeps an empty slice, so the slices still match the values by index. Angles are
    // not wrapped at 360.
    EXPECT_EQ(spans(pieSlices({0, 5}, 358)), (Spans{{358, 0}, {358, 360}}));
    EXPECT_TRUE(pieSlices({0, 0}, 0).isEmpty());
    EXPECT_TRUE(pieSlices({}, 0).isEmpty());

    // The sign is ignored here too, so -7 wins; a tie goes to the first value, and an empty list
    // gives -1.
    EXPECT_EQ(biggestSlice({3, -7, 5}), 1);
    EXPECT_EQ(biggestSlice({4, 4}), 0);
    EXPECT_EQ(biggestSlice({}), -1);
}

TEST(ChartGeometry, PieRadiusLeavesRoomForMarksZoomAndExplosion)
{
    const QSizeF plot(400, 300);
    EXPECT_DOUBLE_EQ(pieRadius(plot, {}), 150);
    PieRoom zoomed;
    zoomed.zoom = 40;
    EXPECT_DOUBLE_EQ(pieRadius(plot, zoomed), 60);
    zoomed.zoom = 0;
    EXPECT_DOUBLE_EQ(pieRadius(plot, zoomed), 0);
    PieRoom exploded;
    exploded.explode = 10;
    // Room is left for a slice pushed out by 10 % of the radius: radius * 1.1 = 150.
    EXPECT_DOUBLE_EQ(pieRadius(plot, exploded), 150 / 1.1);

    // Marks beside the pie take their widths and arrows; above and below their height.
    PieRoom marks;
    marks.leftWidth = 60;
    marks.rightWidth = 100;
    marks.markHeight = 20;
    marks.arrow = 8;
    // Across, 400 - 68 - 108 leaves a radius of 112; upwards, 150 - 28 leaves 122. The smaller one
    // counts.
    EXPECT_DOUBLE_EQ(pieRadius(plot, marks), 200 - (68 + 108) / 2.0);
    marks.markHeight = 100;
    // Taller marks make the height decide: 150 - (100 + 8) = 42.
    EXPECT_DOUBLE_EQ(pieRadius(plot, marks), 150 - 108);

    // A squashed 3D pie fits a low plot by its height and thickness.
    PieRoom tilted;
    tilted.tilt = 0.6;
    tilted.thicknessRatio = 0.2;
    // The pie takes 2 * 0.6 + 0.2 = 1.4 radii of height, so 140 allows a radius of 100, well
    // within the width.
    EXPECT_DOUBLE_EQ(pieRadius(QSizeF(800, 140), tilted), 70 / 0.7);

    // Marks too wide for the plot still leave a pie to see.
    PieRoom wide;
    wide.leftWidth = wide.rightWidth = 190;
    // The marks alone would leave at most (400 - 380) / 2 = 10, so the lower limit applies, half
    // of the free radius of 150.
    EXPECT_DOUBLE_EQ(pieRadius(plot, wide), 75);
}

TEST(ChartGeometry, DepthGoesUpAndRightAndStaysModest)
{
    EXPECT_EQ(depthOffset(QSizeF(600, 50), 0), QPointF(0, 0));
    const QPointF small = depthOffset(QSizeF(643, 50), 15);
    const QPointF large = depthOffset(QSizeF(1000, 700), 15);
    EXPECT_GT(small.x(), 0);
    // Screen coordinates grow downwards, so a negative y points up.
    EXPECT_LT(small.y(), 0);
    EXPECT_GT(large.x(), small.x());
    EXPECT_LT(std::hypot(large.x(), large.y()), 700 * 0.15);
    // However much depth is asked for, it stays within a third of the plot's side, 10 of 30.
    EXPECT_LE(
        std::hypot(depthOffset(QSizeF(30, 30), 100).x(), depthOffset(QSizeF(30, 30), 100).y()),
        10 + 1e-9);
}

TEST(ChartGeometry, SpreadLabelsKeepTheirOrderAndDoNotCoverEachOther)
{
    EXPECT_EQ(spreadApart({10, 11, 12}, 5, 0, 100), (QList<double>{10, 15, 20}));
    // Spreading downwards would put the second label at 103; it is held at 100 and pushes the
    // first back to 95.
    EXPECT_EQ(spreadApart({98, 99}, 5, 0, 100), (QList<double>{95, 100}));
    // Labels are spread by position but returned in the order they were given: 12 moves to 15
    // because of the 10, and the 50 stays first.
    EXPECT_EQ(spreadApart({50, 10, 12}, 5, 0, 100), (QList<double>{50, 10, 15}));
    EXPECT_EQ(spreadApart({40, 60}, 5, 0, 100), (QList<double>{40, 60}));
    EXPECT_TRUE(spreadApart({}, 5, 0, 100).isEmpty());
    // Too little room: the top one stays inside, none covers another.
    const QList<double> crowded = spreadApart({50, 50, 50, 50, 50}, 30, 0, 100);
    // Five labels 30 apart need 120 of the 100 available. The spacing is kept, so the lower ones
    // run past the end.
    EXPECT_EQ(crowded.first(), 0);
    for (qsizetype i = 1; i < crowded.size(); ++i)
        EXPECT_GE(crowded[i] - crowded[i - 1], 30);
}

TEST(ChartGeometry, StackedMarksRiseAboveTheOnesTheyWouldCover)
{
    const QList<QRectF> placed = stackApart({QRectF(0, 50, 40, 10), QRectF(30, 52, 40, 10),
                                             QRectF(100, 50, 40, 10), QRectF(10, 45, 40, 10)},
                                            1);
    EXPECT_EQ(placed[0], QRectF(0, 50, 40, 10));
    // The second mark overlaps the first, so its top goes to 50 - 1 - 10 = 39, with the gap of 1
    // between them.
    EXPECT_EQ(placed[1], QRectF(30, 39, 40, 10));
    EXPECT_EQ(placed[2], QRectF(100, 50, 40, 10)); // far enough away: stays
    // The fourth mark lies across both of the first two and has no exact position above; the
    // pairwise check covers it.
    for (qsizetype i = 0; i < placed.size(); ++i)
        for (qsizetype j = 0; j < i; ++j)
            EXPECT_FALSE(placed[i].intersects(placed[j])) << i << " " << j;
}

TEST(ChartGeometry, LegendEntriesFlowIntoRows)
{
    // Two entries of 50 fit into 120, a third would need 150. An entry wider than the row still
    // gets a row of its own, and one that fits exactly does not wrap.
    EXPECT_EQ(flowRows({50, 50, 50}, 120), (QList<int>{2, 1}));
    EXPECT_EQ(flowRows({150, 20}, 120), (QList<int>{1, 1}));
    EXPECT_EQ(flowRows({30, 30, 30}, 90), (QList<int>{3}));
    EXPECT_TRUE(flowRows({}, 90).isEmpty());
}

TEST(ChartGeometry, TextGrowsOnlyForPicturesLargerThanAWindow)
{
    // A low, wide picture does not shrink its text: the scale has a lower limit of 1.
    EXPECT_DOUBLE_EQ(textScale(QSizeF(643, 81)), 1);
    EXPECT_DOUBLE_EQ(textScale(QSizeF(640, 480)), 1);
    EXPECT_DOUBLE_EQ(textScale(QSizeF(800, 600)), 1.25);
    EXPECT_DOUBLE_EQ(textScale(QSizeF(1600, 1200)), 2.5);
    // Measured against 640 by 480 this would be 6.25; the scale stops at 2.5.
    EXPECT_DOUBLE_EQ(textScale(QSizeF(4000, 3000)), 2.5);
}
