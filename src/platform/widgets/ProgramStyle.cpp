/*
 * Answers a few of the toolkit's style questions itself and passes the rest to the style beneath.
 */
#include "platform/widgets/ProgramStyle.h"

#include <QApplication>
#include <QFontMetrics>
#include <QWidget>

int ProgramStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                            QStyleHintReturn *returnData) const
{
    switch (hint) {
    case SH_LineEdit_PasswordCharacter:
        return u'*';
    case SH_MenuBar_AltKeyNavigation:
        return 1;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

int ProgramStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                              const QWidget *widget) const
{
    if (metric == PM_HeaderDefaultSectionSizeVertical) {
        // Asked without a widget, it measures the application's font; a font 16 pixels high gives
        // rows of 22.
        const QFontMetrics fm = widget ? widget->fontMetrics() : QFontMetrics(QApplication::font());
        return fm.height() + 6;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void installProgramStyle()
{
    // The application takes ownership of the style, so nothing here deletes it.
    QApplication::setStyle(new ProgramStyle);
}
