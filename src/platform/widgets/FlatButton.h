#pragma once

#include <QColor>
#include <QPushButton>

// The flat button of every window: a plain face that takes the hot-track colour under the mouse,
// sinks when pressed and greys out when disabled. Face and text are the palette's Button and
// ButtonText, so the button follows its window's style; the style switch sets its hot colour.
class FlatButton : public QPushButton {
    Q_OBJECT
public:
    explicit FlatButton(QWidget *parent = nullptr);
    FlatButton(const QString &text, QWidget *parent = nullptr);

    enum class State { Normal, Hot, Pressed, Disabled };
    State state() const;

    QColor hotTrackColor() const { return m_hot; }
    void setHotTrackColor(const QColor &c); // an invalid colour: no hot tracking
    void setShadowColor(const QColor &c);   // an invalid colour: the palette's Dark

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QColor m_hot;
    QColor m_shadow;
    bool m_underMouse = false;
};
