#pragma once

#include <QColor>
#include <QDate>
#include <QFont>
#include <QList>
#include <QString>

// What a chart shows, as plain data: the widget paints it, and a picture export paints a
// changed copy at its own size, so the chart on screen never changes for an export.

enum class SeriesKind { Area, Bar, Line, Point, Pie };

enum class BarStyle { Rectangle, RectGradient, Pyramid, InvPyramid, Cylinder, Ellipse, Arrow };

enum class PointerStyle { Square, Triangle, Diamond, Circle };

// The text of a value mark: the point's label, its value, its share of the series total in
// per cent, or the label followed by the share.
enum class MarksStyle { Label, Value, Percent, LabelPercent };

// The horizontal axis of area, bar, line and point series: dates (x is a Julian day) or one
// slot per point in order, captioned with the point's label.
enum class HorizontalAxis { Dates, Labels };

struct ChartPoint {
    double x = 0;
    double value = 0;
    QString label;
    QString legendText; // the label when empty
};

struct ChartSeries {
    SeriesKind kind = SeriesKind::Area;
    bool active = true;
    bool stairs = false; // area and line
    BarStyle barStyle = BarStyle::Rectangle;
    PointerStyle pointer = PointerStyle::Square;
    QColor color{Qt::red};
    bool colorEachPoint = false; // the palette's colours point by point; a pie always has them
    bool marksVisible = false;
    MarksStyle marks = MarksStyle::Label;
    int marksArrowLength = 8; // pixels between the point and its mark
    int rotation = 0;         // pie: degrees counter-clockwise
    int explodeBiggest = 0;   // pie: per cent of the radius the biggest slice moves out
    QList<ChartPoint> points;
};

// How a chart writes its values and dates. The program hands in its own forms; a chart handed
// none writes the system's.
struct ChartForms {
    static QString systemValue(double value);
    static QString systemDate(QDate date);

    QString (*value)(double) = systemValue; // the value axis and the value and share marks
    QString (*date)(QDate) = systemDate;    // the captions of a date axis
};

struct ChartScene {
    QString title; // its lines separated by line breaks
    QFont titleFont;
    QFont labelFont;             // axes, legend and marks
    QColor textColor{Qt::black}; // title and axes
    QColor background{240, 240, 240};
    QColor gradientEnd;         // when valid, the background runs to it from the centre
    QColor wallColor;           // when valid, the plot's walls are filled with it
    bool legendVisible = false; // entries for the points of the active series
    QColor legendColor{Qt::white};
    QColor marksColor{Qt::white}; // background of the value marks
    bool view3D = false;
    int depthPercent = 15;
    int zoom = 100; // per cent of the plot's full size
    HorizontalAxis axis = HorizontalAxis::Dates;
    QList<ChartSeries> series; // the first active one is drawn
    ChartForms forms;

    ChartScene();
};
