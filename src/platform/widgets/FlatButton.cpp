#include "platform/widgets/FlatButton.h"

#include "platform/ColorContrast.h"
#include "platform/Pictures.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QPainter>

FlatButton::FlatButton(QWidget *parent) : QPushButton(parent)
{
    // Enter belongs to the edits of a window, never to whichever button is first.
    setAutoDefault(false);
    setAttribute(Qt::WA_Hover);
}

FlatButton::FlatButton(const QString &text, QWidget *parent) : FlatButton(parent)
{
    setText(text);
}

FlatButton::State FlatButton::state() const
{
    if (!isEnabled())
        return State::Disabled;
    if (isDown())
        return State::Pressed;
    if (m_underMouse && m_hot.isValid())
        return State::Hot;
    return State::Normal;
}

void FlatButton::setHotTrackColor(const QColor &c)
{
    m_hot = c;
    update();
}

void FlatButton::setShadowColor(const QColor &c)
{
    m_shadow = c;
    update();
}

QSize FlatButton::sizeHint() const
{
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, this->text());
    return {std::max(75, text.width() + 16), std::max(25, text.height() + 10)};
}

void FlatButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const State s = state();
    const QRect r = rect().adjusted(0, 0, -1, -1);
    QColor face = s == State::Hot ? m_hot : palette().color(QPalette::Button);
    if (s == State::Pressed)
        face = face.darker(115);
    p.fillRect(rect(), face);

    // Raised while idle, sunken while pressed.
    const QColor light = face.lighter(150);
    const QColor shadow = m_shadow.isValid() ? m_shadow : palette().color(QPalette::Dark);
    p.setPen(s == State::Pressed ? shadow : light);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(s == State::Pressed ? light : shadow);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());

    // The text stays readable on the hot colour, whatever the style makes it.
    const QColor textColor = palette().color(QPalette::ButtonText);
    const QColor ink = s == State::Disabled
                           ? palette().color(QPalette::Disabled, QPalette::ButtonText)
                       : s == State::Hot ? readableOn(face, textColor)
                                         : textColor;
    p.setPen(ink);
    const QRect textRect = s == State::Pressed ? rect().translated(1, 1) : rect();
    if (!icon().isNull()) {
        const QSize iconSize = this->iconSize();
        const QPixmap pm =
            picturePixmap(icon(), iconSize, *this, isEnabled() ? QIcon::Normal : QIcon::Disabled);
        const int x = text().isEmpty() ? (width() - iconSize.width()) / 2 : 6;
        p.drawPixmap(textRect.x() + x, textRect.y() + (height() - iconSize.height()) / 2, pm);
    }
    p.drawText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, this->text());

    // The keyboard user must see which button Space or Enter presses: a dotted frame in the
    // text's colour reads on every face.
    if (hasFocus()) {
        p.setPen(QPen(ink, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

void FlatButton::keyPressEvent(QKeyEvent *event)
{
    // A button the Enter order reached is pressed by Enter, as by the space bar.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void FlatButton::enterEvent(QEnterEvent *event)
{
    m_underMouse = true;
    update();
    QPushButton::enterEvent(event);
}

void FlatButton::leaveEvent(QEvent *event)
{
    m_underMouse = false;
    update();
    QPushButton::leaveEvent(event);
}
