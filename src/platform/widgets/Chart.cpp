#include "platform/widgets/Chart.h"

#include "platform/ChartPainter.h"

#include <QPainter>

Chart::Chart(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Chart::setScene(ChartScene scene)
{
    m_scene = std::move(scene);
    update();
}

void Chart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (contentsRect() != rect())
        p.fillRect(rect(), m_scene.background);
    ChartPainter::paint(p, m_scene, contentsRect());
}
