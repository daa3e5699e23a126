#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

// A background that shows a gradient from black to a target colour, running from bottom to
// top and moving slowly while the animation is on.
class WavePanel : public QWidget {
    Q_OBJECT
public:
    explicit WavePanel(QWidget *parent = nullptr);

    void setTargetColor(const QColor &c);
    void setAnimated(bool on);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_target{Qt::red};
    QTimer m_timer;
    int m_phase = 0; // 0..59: the wave moves one step a tick
};
