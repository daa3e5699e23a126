/*
 * Makes a flat picture button, owned by the parent it is given.
 */
#include "platform/widgets/ClickableImage.h"

QToolButton *clickableImage(const char *name, const QIcon &picture, QWidget *parent)
{
    auto *image = new QToolButton(parent);
    image->setObjectName(QString::fromLatin1(name));
    image->setIcon(picture);
    image->setIconSize(QSize(24, 24));
    image->setAutoRaise(true);
    // A tool button's default focus policy leaves out clicks.
    image->setFocusPolicy(Qt::StrongFocus);
    return image;
}
