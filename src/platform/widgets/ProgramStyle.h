#pragma once

#include <QProxyStyle>

// The program's look over the system's style, where the program differs from it: password
// edits show "*" for every character typed, Alt alone opens the menu bar for the keyboard, and
// the rows of lists are as tall as their text, so the small windows show many of them.
class ProgramStyle : public QProxyStyle {
    Q_OBJECT
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr,
                  const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
};

// Puts the program's style in force; call before any window is created.
void installProgramStyle();
