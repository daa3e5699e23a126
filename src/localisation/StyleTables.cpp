#include "localisation/StyleTables.h"

#include "archive/UserSetup.h"
#include "platform/ChartScene.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>

#include <utility>

namespace Styles {

namespace {

const std::pair<const char *, Role> kRoleNames[] = {
    {"FrameColor", Role::FrameColor},
    {"FaceColor", Role::FaceColor},
    {"FieldColor", Role::FieldColor},
    {"LabelFontColor", Role::LabelFontColor},
    {"FieldFontColor", Role::FieldFontColor},
    {"CaptionFontColor", Role::CaptionFontColor},
    {"ButtonHotColor", Role::ButtonHotColor},
    {"ButtonHotColorOperator", Role::ButtonHotColorOperator},
    {"ButtonHotColorStop", Role::ButtonHotColorStop},
    {"ClockFontColor", Role::ClockFontColor},
    {"PickerTitleColor", Role::PickerTitleColor},
    {"ListHotTracking", Role::ListHotTracking},
    {"CalcEntryFontColor", Role::CalcEntryFontColor},
    {"AboutTextColor", Role::AboutTextColor},
    {"DisabledLabelFontColor", Role::DisabledLabelFontColor},
    {"DisabledFieldFontColor", Role::DisabledFieldFontColor},
    {"HighlightColor", Role::HighlightColor},
    {"HighlightTextColor", Role::HighlightTextColor},
};

const std::pair<const char *, Store::Kind> kSpecialProperties[] = {
    {"Background", Store::Kind::Background},   {"FontColor", Store::Kind::Font},
    {"HotTrackColor", Store::Kind::HotTrack},  {"Visible", Store::Kind::Visible},
    {"Checked", Store::Kind::Checked},         {"SeriesColor", Store::Kind::SeriesColor},
    {"GradientEnd", Store::Kind::GradientEnd}, {"LegendColor", Store::Kind::LegendColor},
    {"MarksColor", Store::Kind::MarksColor},
};

// The colour of a special row that follows the main graph's colour choice.
const QString kGraphColor = QStringLiteral("GraphColor");

struct Tables {
    QJsonObject colors; // name: "#RRGGBB", a role of the system's palette, or "" for none
    QJsonObject roles;  // role: the colour name (or the switch) of each style word
    QJsonArray graphColors;
    QHash<QString, QJsonObject> windows; // window: its rows
};

const Tables &tables()
{
    static const Tables t = [] {
        Tables t;
        const QString folder = QStringLiteral(":/style");
        const QStringList files = QDir(folder).entryList({QStringLiteral("*.json")}, QDir::Files);
        for (const QString &name : files) {
            QFile file(folder + u'/' + name);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
            const QString window = name.chopped(5);
            if (window == QStringLiteral("StylePalette")) {
                t.colors = object.value(QStringLiteral("Colors")).toObject();
                t.roles = object.value(QStringLiteral("Roles")).toObject();
                t.graphColors = object.value(QStringLiteral("GraphColors")).toArray();
            } else {
                t.windows.insert(window, object);
            }
        }
        return t;
    }();
    return t;
}

std::optional<Role> roleOf(const QString &name)
{
    for (const auto &[text, role] : kRoleNames)
        if (name == QLatin1String(text))
            return role;
    return std::nullopt;
}

QString nameOf(Role role)
{
    for (const auto &[text, r] : kRoleNames)
        if (r == role)
            return QString::fromLatin1(text);
    return QString();
}

// A role of the system's palette, "Button" or "Disabled Text".
QColor systemColor(const QString &name, const QPalette &system)
{
    const QStringList parts = name.split(u' ');
    const QMetaEnum groups = QMetaEnum::fromType<QPalette::ColorGroup>();
    const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
    bool groupOk = true;
    bool roleOk = false;
    const int group = parts.size() == 2
                          ? groups.keyToValue(parts[0].toLatin1().constData(), &groupOk)
                          : int(QPalette::Active);
    const int role = roles.keyToValue(parts.last().toLatin1().constData(), &roleOk);
    if (parts.size() > 2 || !groupOk || !roleOk)
        return QColor();
    return system.color(QPalette::ColorGroup(group), QPalette::ColorRole(role));
}

// A colour as the tables write it: a name of the colour table or a "#RRGGBB" of its own.
QColor colorOf(const QString &text, const QPalette &system)
{
    return text.startsWith(u'#') ? QColor::fromString(text) : namedColor(text, system);
}

std::optional<Store> specialStore(const QJsonObject &row, Style style, quint8 grafColorIndex,
                                  const QPalette &system)
{
    const QString property = row.value(QStringLiteral("property")).toString();
    const QJsonValue value = row.value(wordOf(style));
    for (const auto &[name, kind] : kSpecialProperties) {
        if (property != QLatin1String(name))
            continue;
        Store s{row.value(QStringLiteral("component")).toString(), kind};
        if (kind == Store::Kind::Visible || kind == Store::Kind::Checked) {
            s.on = value.toBool();
            return s;
        }
        const QString color = value.toString();
        s.color = color == kGraphColor ? graphColor(grafColorIndex) : colorOf(color, system);
        // A graph colour index past the ten leaves the series as they are.
        if (color == kGraphColor && !s.color.isValid())
            return std::nullopt;
        if (kind == Store::Kind::Font)
            s.disabled = roleColor(style, Role::DisabledLabelFontColor, system);
        return s;
    }
    return std::nullopt;
}

} // namespace

const QString &wordOf(Style style)
{
    switch (style) {
    case Style::Simple:
        return Styl_jednoduchy;
    case Style::Modern:
        return Styl_moderny;
    case Style::Classic:
        break;
    }
    return Styl_klasicky;
}

std::optional<Style> styleOf(const QString &styl)
{
    for (Style s : {Style::Simple, Style::Modern, Style::Classic})
        if (styl == wordOf(s))
            return s;
    return std::nullopt;
}

QPalette systemColors()
{
    return QGuiApplication::palette();
}

QColor namedColor(const QString &name, const QPalette &system)
{
    const QString value = tables().colors.value(name).toString();
    if (value.isEmpty())
        return QColor();
    return value.startsWith(u'#') ? QColor::fromString(value) : systemColor(value, system);
}

QColor roleColor(Style style, Role role, const QPalette &system)
{
    const QJsonObject values = tables().roles.value(nameOf(role)).toObject();
    return colorOf(values.value(wordOf(style)).toString(), system);
}

bool listHotTracking(Style style)
{
    return tables()
        .roles.value(nameOf(Role::ListHotTracking))
        .toObject()
        .value(wordOf(style))
        .toBool();
}

QColor graphColor(int grafColorIndex)
{
    const QJsonArray &colors = tables().graphColors;
    if (grafColorIndex < 0 || grafColorIndex >= colors.size())
        return QColor();
    return namedColor(colors.at(grafColorIndex).toString());
}

QPalette windowPalette(Style style, const QPalette &system)
{
    QPalette p = system;
    p.setResolveMask(0);
    if (style == Style::Classic)
        return p;
    const auto color = [&](Role role) { return roleColor(style, role, system); };
    const QColor face = color(Role::FaceColor);
    p.setColor(QPalette::Window, color(Role::FrameColor));
    p.setColor(QPalette::WindowText, color(Role::LabelFontColor));
    p.setColor(QPalette::Base, color(Role::FieldColor));
    p.setColor(QPalette::AlternateBase, color(Role::FieldColor));
    p.setColor(QPalette::Text, color(Role::FieldFontColor));
    p.setColor(QPalette::Button, face);
    p.setColor(QPalette::ButtonText, color(Role::FieldFontColor));
    // The bevels of frames and buttons, drawn from the face as the system draws them.
    p.setColor(QPalette::Light, face.lighter(150));
    p.setColor(QPalette::Midlight, face.lighter(125));
    p.setColor(QPalette::Mid, face.darker(150));
    p.setColor(QPalette::Dark, face.darker(200));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Highlight, color(Role::HighlightColor));
    p.setColor(QPalette::HighlightedText, color(Role::HighlightTextColor));
    p.setColor(QPalette::PlaceholderText, color(Role::DisabledFieldFontColor));
    p.setColor(QPalette::Disabled, QPalette::WindowText, color(Role::DisabledLabelFontColor));
    p.setColor(QPalette::Disabled, QPalette::Text, color(Role::DisabledFieldFontColor));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, color(Role::DisabledFieldFontColor));
    return p;
}

std::optional<Store> roleStore(Role role, Style style, const QPalette &system)
{
    Store s{QString(), Store::Kind::Background, roleColor(style, role, system)};
    switch (role) {
    case Role::FrameColor:
    case Role::FaceColor:
    case Role::FieldColor:
        return s;
    case Role::LabelFontColor:
    case Role::CaptionFontColor:
    case Role::ClockFontColor:
    case Role::AboutTextColor:
        s.kind = Store::Kind::Font;
        s.disabled = roleColor(style, Role::DisabledLabelFontColor, system);
        s.link = role == Role::AboutTextColor;
        return s;
    case Role::FieldFontColor:
    case Role::CalcEntryFontColor:
        s.kind = Store::Kind::Font;
        s.disabled = roleColor(style, Role::DisabledFieldFontColor, system);
        return s;
    case Role::ButtonHotColor:
    case Role::ButtonHotColorOperator:
    case Role::ButtonHotColorStop:
        s.kind = Store::Kind::HotTrack;
        return s;
    case Role::PickerTitleColor:
        s.kind = Store::Kind::PickerTitle;
        return s;
    case Role::ListHotTracking:
        s.kind = Store::Kind::HandCursor;
        s.color = QColor();
        s.on = listHotTracking(style);
        return s;
    case Role::DisabledLabelFontColor:
    case Role::DisabledFieldFontColor:
    case Role::HighlightColor:
    case Role::HighlightTextColor:
        break;
    }
    return std::nullopt;
}

QList<Store> windowStores(const QString &window, Style style, quint8 grafColorIndex,
                          const QPalette &system)
{
    QList<Store> out;
    const QJsonObject rows = tables().windows.value(window);
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        const std::optional<Role> role = roleOf(it.key());
        const std::optional<Store> store =
            role ? roleStore(*role, style, system) : std::optional<Store>();
        if (!store)
            continue;
        for (const QJsonValue &component : it.value().toArray()) {
            out.append(*store);
            out.last().component = component.toString();
        }
    }
    for (const QJsonValue &row : rows.value(QStringLiteral("Special")).toArray())
        if (const std::optional<Store> s =
                specialStore(row.toObject(), style, grafColorIndex, system))
            out.append(*s);
    return out;
}

void applyToChart(ChartScene &scene, const Store &store)
{
    switch (store.kind) {
    case Store::Kind::Background:
        scene.background = store.color;
        break;
    case Store::Kind::Font:
        scene.textColor = store.color;
        break;
    case Store::Kind::SeriesColor:
        for (ChartSeries &series : scene.series)
            series.color = store.color;
        break;
    case Store::Kind::GradientEnd:
        scene.gradientEnd = store.color;
        break;
    case Store::Kind::LegendColor:
        scene.legendColor = store.color;
        break;
    case Store::Kind::MarksColor:
        scene.marksColor = store.color;
        break;
    default:
        break;
    }
}

void styleChart(ChartScene &scene, const QString &window, const QString &chart,
                const UserSetup &settings, const QPalette &system)
{
    const std::optional<Style> style = styleOf(settings.Styl);
    if (!style)
        return;
    for (const Store &s : windowStores(window, *style, settings.GrafColorIndex, system))
        if (s.component == chart)
            applyToChart(scene, s);
}

} // namespace Styles
