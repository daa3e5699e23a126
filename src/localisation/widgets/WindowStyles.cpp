/*
 * Carries a style's stores from the tables to the widgets of a window. applyWindowStyle takes them
 * in their order and sends each one of three ways: the window's own background row sets the whole
 * palette, a chart's stores gather on a copy of its scene, and the others go through apply to the
 * setter for their kind. Most colours end as palette roles set on the component itself, which hold
 * against the palette it inherits from the window.
 */
#include "localisation/widgets/WindowStyles.h"

#include "platform/widgets/Chart.h"
#include "platform/ColorContrast.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/WavePanel.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGuiApplication>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <initializer_list>

namespace {

using Styles::Store;

// Sets the roles in every colour group, and the text roles' disabled colour when there is one.
void setColors(QWidget *w, std::initializer_list<QPalette::ColorRole> roles, const QColor &c,
               const QColor &disabled = QColor())
{
    // Starting from the widget's present palette keeps the roles set by earlier stores, so a
    // background and a font add up on one component.
    QPalette p = w->palette();
    for (QPalette::ColorRole role : roles) {
        // This writes every colour group, the disabled one included, so the disabled colour has to
        // follow it.
        p.setColor(role, c);
        if (disabled.isValid())
            p.setColor(QPalette::Disabled, role, disabled);
    }
    w->setPalette(p);
}

// The system's colours in every role, so a part of a window keeps them whatever the window has.
QPalette systemPalette()
{
    QPalette p = Styles::systemColors();
    for (int g = 0; g < QPalette::NColorGroups; ++g)
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto group = QPalette::ColorGroup(g);
            const auto role = QPalette::ColorRole(r);
            // Writing a colour back over itself marks the role as set. Roles left unset would be
            // taken from the parent's palette when the widget gets this one.
            p.setColor(group, role, p.color(group, role));
        }
    return p;
}

void setBackground(QWidget *w, const QColor &c)
{
    // The role depends on what the widget paints with: combo and spin boxes use both Base and
    // Button, lists and line edits Base.
    if (qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractSpinBox *>(w)) {
        setColors(w, {QPalette::Base, QPalette::Button}, c);
    } else if (qobject_cast<QAbstractScrollArea *>(w) || qobject_cast<QLineEdit *>(w)) {
        setColors(w, {QPalette::Base}, c);
    } else {
        setColors(w, {w->backgroundRole()}, c);
        // A plain child widget does not paint its background unless told to, and the colour would
        // not show.
        w->setAutoFillBackground(true);
    }
}

void setFont(QWidget *w, const Store &s)
{
    if (qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractSpinBox *>(w))
        setColors(w, {QPalette::Text, QPalette::ButtonText}, s.color, s.disabled);
    else if (qobject_cast<QAbstractScrollArea *>(w) || qobject_cast<QLineEdit *>(w))
        setColors(w, {QPalette::Text}, s.color, s.disabled);
    else
        setColors(w, {w->foregroundRole()}, s.color, s.disabled);
    // Links are drawn with roles of their own and would not follow the text colour.
    if (s.link)
        setColors(w, {QPalette::Link, QPalette::LinkVisited}, s.color);
}

// The drop-down calendar keeps the system's colours but for its title, whose texts must read on
// the title's colour.
void setPickerTitle(QWidget *w, const QColor &c)
{
    auto *calendar = w->findChild<QCalendarWidget *>();
    if (!calendar)
        return;
    calendar->setPalette(systemPalette());
    // This is the object name Qt gives the calendar's title bar, which paints its back with
    // Highlight and its texts with HighlightedText.
    auto *title = calendar->findChild<QWidget *>(QStringLiteral("qt_calendar_navigationbar"));
    if (!title)
        return;
    setColors(title, {QPalette::Highlight}, c);
    setColors(title, {QPalette::HighlightedText}, readableOn(c));
}

void setVisible(QObject *o, bool on)
{
    // A menu is a widget too, so it must be tested first: setVisible on the menu itself would open
    // it, while its action shows or hides the entry.
    if (auto *menu = qobject_cast<QMenu *>(o))
        menu->menuAction()->setVisible(on);
    else if (auto *action = qobject_cast<QAction *>(o))
        action->setVisible(on);
    else if (auto *w = qobject_cast<QWidget *>(o))
        w->setVisible(on);
}

void apply(QObject *o, const Store &s)
{
    // Visible and Checked are handled before the cast to QWidget, as their target may be an
    // action, which is no widget.
    if (s.kind == Store::Kind::Visible) {
        setVisible(o, s.on);
        return;
    }
    if (s.kind == Store::Kind::Checked) {
        // setChecked emits toggled but not triggered, so slots on triggered do not run when a
        // style is applied.
        if (auto *action = qobject_cast<QAction *>(o))
            action->setChecked(s.on);
        return;
    }
    auto *w = qobject_cast<QWidget *>(o);
    if (!w)
        return;
    switch (s.kind) {
    case Store::Kind::Background:
        setBackground(w, s.color);
        break;
    case Store::Kind::Font:
        setFont(w, s);
        break;
    case Store::Kind::HotTrack:
        if (auto *button = qobject_cast<FlatButton *>(w))
            button->setHotTrackColor(s.color);
        break;
    case Store::Kind::PickerTitle:
        setPickerTitle(w, s.color);
        break;
    case Store::Kind::HandCursor:
        if (auto *view = qobject_cast<QAbstractItemView *>(w)) {
            if (s.on)
                view->viewport()->setCursor(Qt::PointingHandCursor);
            else
                view->viewport()->unsetCursor();
        }
        break;
    case Store::Kind::GradientEnd:
        if (auto *wave = qobject_cast<WavePanel *>(w))
            wave->setTargetColor(s.color);
        break;
    // The kinds left, such as SeriesColor, concern charts alone, which applyWindowStyle handles
    // before it calls apply.
    default:
        break;
    }
}

} // namespace

void applyWindowStyle(QWidget *window, Styles::Style style, quint8 grafColorIndex)
{
    const QPalette system = Styles::systemColors();
    // A chart takes all its stores on one copy of its scene.
    QHash<Chart *, ChartScene> charts;
    for (const Store &s :
         Styles::windowStores(window->objectName(), style, grafColorIndex, system)) {
        if (s.component == window->objectName()) {
            // The row's colour is not used here: a background row for the window stands for the
            // full palette of the style. Rows of other kinds on the window itself do nothing.
            if (s.kind == Store::Kind::Background) {
                window->setPalette(Styles::windowPalette(style, system));
                // The bars would otherwise inherit the palette the window has just been given.
                for (QWidget *bar : window->findChildren<QMenuBar *>())
                    bar->setPalette(systemPalette());
                for (QWidget *bar : window->findChildren<QToolBar *>())
                    bar->setPalette(systemPalette());
            }
            continue;
        }
        QObject *o = window->findChild<QObject *>(s.component);
        if (!o)
            continue;
        if (auto *chart = qobject_cast<Chart *>(o)) {
            // The first store for a chart copies its scene and later ones change that copy, so a
            // chart with five stores gets one setScene at the end.
            auto it = charts.find(chart);
            if (it == charts.end())
                it = charts.insert(chart, chart->scene());
            Styles::applyToChart(*it, s);
            continue;
        }
        apply(o, s);
    }
    for (auto it = charts.begin(); it != charts.end(); ++it)
        it.key()->setScene(*it);
}

void applyStyleRole(QWidget *component, Styles::Role role, Styles::Style style)
{
    // A role without a store leaves the component as it is. apply does not read the store's
    // component name, so the widget passed in is the target.
    if (const std::optional<Store> s = Styles::roleStore(role, style, Styles::systemColors()))
        apply(component, *s);
}
