#pragma once

#include "platform/ChartScene.h"

#include <QWidget>

// The chart of the windows: it shows its scene at its own size, within its contents margins,
// and takes no mouse input. Pictures of it are drawn from a copy of the scene (ChartPainter),
// which leaves the chart on screen as it is.
class Chart : public QWidget {
    Q_OBJECT
public:
    explicit Chart(QWidget *parent = nullptr);

    const ChartScene &scene() const { return m_scene; }
    void setScene(ChartScene scene);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ChartScene m_scene;
};
