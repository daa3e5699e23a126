#include "dialogs/windows/ChangeLight.h"

#include "platform/Pictures.h"
#include "platform/widgets/PictureLabel.h"

#include <QMouseEvent>

namespace {

constexpr int kSize = 16;
constexpr const char *kPictures[] = {"light-green", "light-orange", "light-red"};

} // namespace

ChangeLight::ChangeLight(const std::array<const char *, 3> &names, QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(kSize, kSize);
    for (std::size_t i = 0; i < m_pictures.size(); ++i) {
        auto *p = new PictureLabel(this);
        p->setObjectName(QString::fromLatin1(names[i]));
        p->setPicture(picture(kPictures[i]), QSize(kSize, kSize));
        p->setGeometry(0, 0, kSize, kSize);
        p->hide();
        m_pictures[i] = p;
    }
}

void ChangeLight::setState(std::optional<ChangeState> state)
{
    m_state = state;
    for (std::size_t i = 0; i < m_pictures.size(); ++i)
        m_pictures[i]->setVisible(state && std::size_t(*state) == i);
}

void ChangeLight::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_state && rect().contains(event->pos()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}
