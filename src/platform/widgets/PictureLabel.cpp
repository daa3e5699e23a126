#include "platform/widgets/PictureLabel.h"

#include "platform/Pictures.h"

#include <QEvent>

PictureLabel::PictureLabel(QWidget *parent) : QLabel(parent) {}

void PictureLabel::setPicture(const QIcon &picture, QSize size)
{
    m_picture = picture;
    m_size = size;
    draw();
}

void PictureLabel::draw()
{
    m_ratio = devicePixelRatio();
    setPixmap(m_picture.isNull() ? QPixmap() : picturePixmap(m_picture, m_size, *this));
}

bool PictureLabel::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ThemeChange:
    case QEvent::StyleChange:
        draw();
        break;
    case QEvent::Paint:
        // Qt 6.4 tells a widget of no change of its screen's scale; it is seen where it paints.
        // The label's own pixmap() is no witness of the scale drawn for: a Qt that keeps it as an
        // icon hands it back at the application's ratio, which on a monitor beside a HiDPI
        // laptop is never the monitor's, and each paint would draw and paint it again.
        if (!m_picture.isNull() && m_ratio != devicePixelRatio())
            draw();
        break;
    default:
        break;
    }
    return QLabel::event(event);
}
