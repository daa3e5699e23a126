#pragma once

#include <QColor>
#include <QList>
#include <QPalette>
#include <QString>

#include <optional>

struct ChartScene;
struct UserSetup;

// The three looks of every window. Both halves are data, in the files of localisation/style:
// StylePalette.json holds the colour of every role in each style, and each window's file
// ("formCosts.json") which of its components take which role, with the window's special rows.
// The style switch applies them by component name, as the language switch applies the texts,
// so a window brings its rows with its file and no code names its components.
namespace Styles {

enum class Style { Simple, Modern, Classic };

// The style of a settings word: "jednoduchy", "moderny" or "klasicky"; none for another word.
std::optional<Style> styleOf(const QString &styl);
// The settings word of the style.
const QString &wordOf(Style style);

enum class Role {
    FrameColor,
    FaceColor,
    FieldColor,
    LabelFontColor,
    FieldFontColor,
    CaptionFontColor,
    ButtonHotColor,
    ButtonHotColorOperator,
    ButtonHotColorStop,
    ClockFontColor,
    PickerTitleColor,
    ListHotTracking,
    CalcEntryFontColor,
    AboutTextColor,
    // No row names these; the windows take them for what no role covers.
    DisabledLabelFontColor,
    DisabledFieldFontColor,
    HighlightColor,
    HighlightTextColor,
};

// The system's colours, which the classic style takes.
QPalette systemColors();

// A colour of the palette's table by its name ("clTeal"). The system's colours ("clBtnFace",
// "clWindow", ...) are those of `system`. "clNone" and unknown names give an invalid colour.
QColor namedColor(const QString &name, const QPalette &system = QPalette());
// The role's colour in the style; invalid for clNone, the flat button that does not light up.
QColor roleColor(Style style, Role role, const QPalette &system);
// Whether report lists show the hand cursor over their rows.
bool listHotTracking(Style style);
// The colour of the main graph's series in the classic style; invalid past the ten colours.
QColor graphColor(int grafColorIndex);

// The palette of a whole window, which its components that no row names follow: the frame as
// the background, the roles' colours for fields, buttons and texts, and colours for selected,
// disabled and placeholder texts that read on them. The classic palette is the system's.
QPalette windowPalette(Style style, const QPalette &system);

// What a style procedure sets on one component.
struct Store {
    enum class Kind {
        Background,
        Font,
        HotTrack,    // a flat button's colour under the mouse
        PickerTitle, // the title of a date field's drop-down calendar
        HandCursor,  // over the rows of a list
        Visible,
        Checked,
        SeriesColor, // every series of a chart
        GradientEnd, // of a chart's back, or of a wave panel
        LegendColor,
        MarksColor,
    };
    QString component;
    Kind kind = Kind::Background;
    QColor color = QColor();    // invalid for clNone
    QColor disabled = QColor(); // Font: the colour while the component is disabled
    bool link = false;          // Font: links take the colour too
    bool on = false;            // HandCursor, Visible, Checked
};

// What a role of the rows sets on a component in the style; none for the roles no row names.
std::optional<Store> roleStore(Role role, Style style, const QPalette &system);

// Every store of the window in the style, from the window's rows: its roles first, then its
// special rows. A window without a file has none. A store writes a fixed value, so applying a
// style twice gives what applying it once gives.
QList<Store> windowStores(const QString &window, Style style, quint8 grafColorIndex,
                          const QPalette &system);

// One store on a chart's scene: background, title and axes (Font), series, gradient, legend
// and marks.
void applyToChart(ChartScene &scene, const Store &store);
// The style's colours on a chart of a window, as the window's rows give them. A chart builds
// every scene it shows through this, so a refill keeps the style in force; the main graph calls
// styleChart(scene, "formMain", "grafSpotreba", settings) and the style switch does the same
// for the chart on screen. A style word that names no style changes nothing.
void styleChart(ChartScene &scene, const QString &window, const QString &chart,
                const UserSetup &settings, const QPalette &system = systemColors());

} // namespace Styles
