/*
 * A timer steps a phase, and each repaint builds the gradient afresh from that phase and the
 * target colour.
 */
#include "platform/widgets/WavePanel.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

WavePanel::WavePanel(QWidget *parent) : QWidget(parent)
{
    m_timer.setInterval(50);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // Sixty ticks of 50 ms make one full sine period, about 3 s, so the wrap to 0 shows no
        // jump.
        m_phase = (m_phase + 1) % 60;
        update();
    });
}

void WavePanel::setTargetColor(const QColor &c)
{
    m_target = c;
    update();
}

void WavePanel::setAnimated(bool on)
{
    // Stopping keeps the phase, so the wave freezes and later resumes there.
    if (on)
        m_timer.start();
    else
        m_timer.stop();
}

void WavePanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Black at the bottom, the target at the top; the middle stop breathes with the phase.
    QLinearGradient g(0, height(), 0, 0);
    // Stays within 0.2 (phase 45) and 0.8 (phase 15), so the middle stop never reaches the end
    // stops.
    const double wave = 0.5 + 0.3 * std::sin(m_phase * 2 * M_PI / 60);
    g.setColorAt(0, Qt::black);
    g.setColorAt(wave, QColor::fromRgbF(m_target.redF() * 0.5, m_target.greenF() * 0.5,
                                        m_target.blueF() * 0.5));
    g.setColorAt(1, m_target);
    p.fillRect(rect(), g);
}
