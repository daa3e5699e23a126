#pragma once

#include <QIcon>
#include <QLabel>
#include <QSize>

// A label that shows a picture at a size of the window's pixels, drawn at the device pixels of
// the screen it is on, and drawn again when it comes onto a screen of another scale or the
// desktop's theme changes. Another window that shows the same picture at its own size (the
// legend) takes the picture itself, not the pixmap made for this label.
class PictureLabel : public QLabel {
    Q_OBJECT

public:
    explicit PictureLabel(QWidget *parent = nullptr);

    void setPicture(const QIcon &picture, QSize size);
    QIcon picture() const { return m_picture; }

protected:
    bool event(QEvent *event) override;

private:
    void draw();

    QIcon m_picture;
    QSize m_size;
    qreal m_ratio = 0;
};
