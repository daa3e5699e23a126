#include "platform/widgets/Chart.h"
#include "platform/ChartPainter.h"

#include <QDate>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <functional>

namespace {

const SeriesKind AllKinds[] = {SeriesKind::Area, SeriesKind::Bar, SeriesKind::Line,
                               SeriesKind::Point, SeriesKind::Pie};

ChartScene sceneOf(SeriesKind kind, int points = 30, bool view3D = false)
{
    ChartScene s;
    s.title = QStringLiteral("Fuel consumption");
    s.view3D = view3D;
    s.background = QColor(128, 128, 128);
    s.textColor = QColor(192, 192, 192);
    ChartSeries series;
    series.kind = kind;
    series.stairs = kind == SeriesKind::Area || kind == SeriesKind::Line;
    series.color = QColor(0, 128, 0);
    const QDate start(2023, 1, 1);
    for (int i = 0; i < points; ++i)
        series.points.append({double(start.addDays(i * 17).toJulianDay()),
                              5 + (i % 7) * 0.6,
                              QString::number(i + 1) + QStringLiteral(" Fabia"),
                              {}});
    s.series.append(series);
    return s;
}

ChartScene withoutPoints(ChartScene s)
{
    for (ChartSeries &series : s.series)
        series.points.clear();
    return s;
}

qsizetype differingPixels(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size())
        return x.width() * x.height();
    qsizetype n = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            n += p[col] != q[col];
    }
    return n;
}

} // namespace

TEST(Chart, EverySeriesKindIsDrawnAtEverySize)
{
    const QSize sizes[] = {{643, 81},   {643, 136},  {640, 480},
                           {1055, 815}, {815, 1055}, {1600, 1200}};
    for (SeriesKind kind : AllKinds)
        for (bool view3D : {false, true})
            for (QSize size : sizes) {
                const ChartScene s = sceneOf(kind, 30, view3D);
                const QImage drawn = ChartPainter::image(s, size);
                ASSERT_EQ(drawn.size(), size);
                // The series covers a fair part of the picture, beyond the title and axes.
                EXPECT_GT(differingPixels(drawn, ChartPainter::image(withoutPoints(s), size)),
                          size.width() * size.height() / 200)
                    << int(kind) << " " << view3D << " " << size.width() << "x" << size.height();
            }
}

TEST(Chart, EachBarAndPointerStyleHasItsOwnShape)
{
    const QSize size(400, 300);
    for (bool view3D : {false, true}) {
        QList<QImage> bars;
        for (BarStyle style :
             {BarStyle::Rectangle, BarStyle::RectGradient, BarStyle::Pyramid, BarStyle::InvPyramid,
              BarStyle::Cylinder, BarStyle::Ellipse, BarStyle::Arrow}) {
            ChartScene s = sceneOf(SeriesKind::Bar, 8, view3D);
            s.series[0].barStyle = style;
            bars.append(ChartPainter::image(s, size));
        }
        QList<QImage> pointers;
        for (PointerStyle style : {PointerStyle::Square, PointerStyle::Triangle,
                                   PointerStyle::Diamond, PointerStyle::Circle}) {
            ChartScene s = sceneOf(SeriesKind::Point, 8, view3D);
            s.series[0].pointer = style;
            pointers.append(ChartPainter::image(s, size));
        }
        for (const QList<QImage> &pictures : {bars, pointers})
            for (qsizetype i = 0; i < pictures.size(); ++i)
                for (qsizetype j = 0; j < i; ++j)
                    EXPECT_GT(differingPixels(pictures[i], pictures[j]), 50)
                        << view3D << " " << i << " " << j;
    }
}

TEST(Chart, EverySettingShowsInThePicture)
{
    using Change = std::function<void(ChartScene &)>;
    const std::pair<SeriesKind, Change> changes[] = {
        {SeriesKind::Area, [](ChartScene &s) { s.view3D = true; }},
        {SeriesKind::Bar, [](ChartScene &s) { s.view3D = true; }},
        {SeriesKind::Line, [](ChartScene &s) { s.view3D = true; }},
        {SeriesKind::Point, [](ChartScene &s) { s.view3D = true; }},
        {SeriesKind::Pie, [](ChartScene &s) { s.view3D = true; }},
        {SeriesKind::Area, [](ChartScene &s) { s.series[0].stairs = false; }},
        {SeriesKind::Area, [](ChartScene &s) { s.series[0].color = Qt::red; }},
        {SeriesKind::Bar, [](ChartScene &s) { s.series[0].colorEachPoint = true; }},
        {SeriesKind::Bar, [](ChartScene &s) { s.axis = HorizontalAxis::Labels; }},
        {SeriesKind::Bar, [](ChartScene &s) { s.series[0].marksVisible = true; }},
        {SeriesKind::Pie, [](ChartScene &s) { s.series[0].rotation = 45; }},
        {SeriesKind::Pie, [](ChartScene &s) { s.series[0].explodeBiggest = 10; }},
        {SeriesKind::Pie, [](ChartScene &s) { s.zoom = 60; }},
        {SeriesKind::Pie, [](ChartScene &s) { s.series[0].marksVisible = true; }},
        {SeriesKind::Pie, [](ChartScene &s) { s.legendVisible = true; }},
        {SeriesKind::Pie, [](ChartScene &s) { s.gradientEnd = Qt::black; }},
        {SeriesKind::Bar, [](ChartScene &s) { s.wallColor = Qt::white; }},
        {SeriesKind::Line, [](ChartScene &s) { s.title = QStringLiteral("Fuelling"); }},
        {SeriesKind::Line, [](ChartScene &s) { s.textColor = Qt::yellow; }},
    };
    for (const auto &[kind, change] : changes) {
        const ChartScene before = sceneOf(kind, 8);
        ChartScene after = before;
        change(after);
        EXPECT_GT(differingPixels(ChartPainter::image(before, {640, 480}),
                                  ChartPainter::image(after, {640, 480})),
                  20)
            << int(kind);
    }
}

TEST(Chart, PieMarksCanShowTheirShares)
{
    ChartScene s = sceneOf(SeriesKind::Pie, 4);
    s.series[0].marksVisible = true;
    const QImage labels = ChartPainter::image(s, {640, 480});
    s.series[0].marks = MarksStyle::LabelPercent;
    EXPECT_GT(differingPixels(labels, ChartPainter::image(s, {640, 480})), 20);
}

TEST(Chart, ValuesSharesAndDatesAreWrittenInTheFormsHandedIn)
{
    const ChartForms forms = {
        [](double value) { return QStringLiteral("v") + QString::number(qRound(value)); },
        [](QDate date) { return QStringLiteral("d") + QString::number(date.year()); }};
    ChartScene dates = sceneOf(SeriesKind::Bar, 4);
    dates.forms = forms;
    const QByteArray axes = ChartPainter::svg(dates, {800, 600});
    EXPECT_TRUE(axes.contains(">v0<")) << axes.toStdString();
    EXPECT_TRUE(axes.contains(">d2023<")) << axes.toStdString();

    // Four points of 5, 5.6, 6.2 and 6.8: the first is 21 % of their total.
    ChartScene pie = sceneOf(SeriesKind::Pie, 4);
    pie.forms = forms;
    pie.series[0].marksVisible = true;
    pie.series[0].marks = MarksStyle::Percent;
    EXPECT_TRUE(ChartPainter::svg(pie, {800, 600}).contains(">v21 %<"));
    pie.series[0].marks = MarksStyle::Value;
    EXPECT_TRUE(ChartPainter::svg(pie, {800, 600}).contains(">v6<"));
}

TEST(Chart, AChartWithNothingToShowDrawsItsTitleAlone)
{
    const QSize size(643, 136);
    const QImage titleOnly = ChartPainter::image(withoutPoints(sceneOf(SeriesKind::Area)), size);
    ChartScene untitled = withoutPoints(sceneOf(SeriesKind::Area));
    untitled.title.clear();
    EXPECT_GT(differingPixels(titleOnly, ChartPainter::image(untitled, size)), 0);

    ChartScene noSeries = sceneOf(SeriesKind::Area);
    noSeries.series.clear();
    ChartScene inactive = sceneOf(SeriesKind::Bar);
    inactive.series[0].active = false;
    ChartScene zeroPie = sceneOf(SeriesKind::Pie, 3);
    for (ChartPoint &p : zeroPie.series[0].points)
        p.value = 0;
    ChartScene zoomedOut = sceneOf(SeriesKind::Pie);
    zoomedOut.zoom = 0;
    for (const ChartScene &s : {noSeries, inactive, zeroPie, zoomedOut})
        EXPECT_EQ(differingPixels(ChartPainter::image(s, size), titleOnly), 0);
}

// The title keeps its colour where it reads on the background behind it; on a gradient that runs
// dark towards the edge, where the title stands, it turns light.
TEST(Chart, TheTitleReadsOnTheBackgroundBehindIt)
{
    // The mean lightness of the pixels the title changes: of its letters.
    const auto titleLightness = [](ChartScene scene, QSize size) {
        scene.series.clear();
        const QImage titled = ChartPainter::image(scene, size).convertToFormat(QImage::Format_RGB32);
        scene.title.clear();
        const QImage bare = ChartPainter::image(scene, size).convertToFormat(QImage::Format_RGB32);
        double sum = 0;
        qsizetype n = 0;
        for (int y = 0; y < titled.height(); ++y)
            for (int x = 0; x < titled.width(); ++x)
                if (titled.pixel(x, y) != bare.pixel(x, y)) {
                    sum += qGray(titled.pixel(x, y));
                    ++n;
                }
        return n ? sum / double(n) : -1.0;
    };
    const struct {
        const char *what;
        QColor background, gradientEnd, text;
        QSize size;
        bool light;
    } cases[] = {
        {"classic picture", QColor(240, 240, 240), Qt::black, Qt::black, {815, 1055}, true},
        {"plain light", QColor(240, 240, 240), QColor(), Qt::black, {815, 1055}, false},
        {"yellow on teal", QColor(0, 128, 128), Qt::black, Qt::yellow, {815, 1055}, true},
        {"dark on a light edge", Qt::black, Qt::white, Qt::black, {815, 1055}, false},
    };
    for (const auto &c : cases) {
        ChartScene scene = sceneOf(SeriesKind::Pie);
        scene.background = c.background;
        scene.gradientEnd = c.gradientEnd;
        scene.textColor = c.text;
        const double lightness = titleLightness(scene, c.size);
        ASSERT_GE(lightness, 0) << c.what;
        if (c.light)
            EXPECT_GT(lightness, 150) << c.what;
        else
            EXPECT_LT(lightness, 100) << c.what;
    }
}

TEST(Chart, OddDataIsDrawnWithinThePicture)
{
    // One point, all points on one day, values below the axis, huge values.
    std::vector<ChartScene> scenes;
    for (SeriesKind kind : AllKinds) {
        ChartScene one = sceneOf(kind, 1);
        ChartScene sameDay = sceneOf(kind, 5);
        for (ChartPoint &p : sameDay.series[0].points)
            p.x = QDate(2024, 2, 29).toJulianDay();
        ChartScene negative = sceneOf(kind, 5);
        negative.series[0].points[2].value = -7.5;
        ChartScene huge = sceneOf(kind, 5);
        huge.series[0].points[1].value = 999999999;
        for (ChartScene *s : {&one, &sameDay, &negative, &huge})
            for (bool view3D : {false, true}) {
                s->view3D = view3D;
                scenes.push_back(*s);
            }
    }
    for (const ChartScene &s : scenes)
        for (QSize size : {QSize(1, 1), QSize(40, 20), QSize(643, 81)})
            EXPECT_EQ(ChartPainter::image(s, size).size(), size);
}

TEST(Chart, APictureOfAnySizeLeavesTheChartOnScreenAsItIs)
{
    Chart chart;
    chart.resize(643, 81);
    chart.setScene(sceneOf(SeriesKind::Area, 10, true));
    chart.show();

    ChartScene picture = chart.scene();
    picture.title = QStringLiteral("Fabia [BA-1] - ") + picture.title;
    const QImage bitmap = ChartPainter::image(picture, {1600, 1200});
    const QByteArray svg = ChartPainter::svg(picture, {1055, 815});
    EXPECT_EQ(bitmap.size(), QSize(1600, 1200));
    EXPECT_FALSE(svg.isEmpty());

    EXPECT_EQ(chart.size(), QSize(643, 81));
    EXPECT_EQ(chart.scene().title, QStringLiteral("Fuel consumption"));
    // What the window shows is the scene at the window's size.
    EXPECT_EQ(
        differingPixels(chart.grab().toImage(), ChartPainter::image(chart.scene(), {643, 81})), 0);
    // Within its contents margins; the margin shows the background.
    chart.setContentsMargins(0, 0, 20, 0);
    const QImage shown = chart.grab().toImage();
    EXPECT_EQ(
        differingPixels(shown.copy(0, 0, 623, 81), ChartPainter::image(chart.scene(), {623, 81})),
        0);
    EXPECT_EQ(shown.pixel(633, 40), chart.scene().background.rgb());
}

TEST(Chart, TheSvgDocumentHoldsTheWholeChart)
{
    const QSize size(800, 600);
    for (SeriesKind kind : AllKinds) {
        const ChartScene s = sceneOf(kind, 12, true);
        const QByteArray document = ChartPainter::svg(s, size);
        QSvgRenderer renderer(document);
        ASSERT_TRUE(renderer.isValid()) << int(kind);
        EXPECT_EQ(renderer.viewBox(), QRect(QPoint(0, 0), size));
        EXPECT_TRUE(document.contains("Fuel consumption"));
        // Viewers take 96 pixels an inch: the document measures the picture's pixels.
        EXPECT_TRUE(document.contains("width=\"211.667mm\" height=\"158.75mm\""));

        // Drawn back, it shows the series as the bitmap does.
        auto drawSvg = [&](const QByteArray &svg) {
            QImage img(size, QImage::Format_RGB32);
            img.fill(Qt::white);
            QPainter p(&img);
            QSvgRenderer(svg).render(&p);
            return img;
        };
        EXPECT_GT(
            differingPixels(drawSvg(document), drawSvg(ChartPainter::svg(withoutPoints(s), size))),
            size.width() * size.height() / 200)
            << int(kind);
    }
}
