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
        if (!m_picture.isNull() && pixmap().devicePixelRatio() != devicePixelRatio())
            draw();
        break;
    default:
        break;
    }
    return QLabel::event(event);
}
