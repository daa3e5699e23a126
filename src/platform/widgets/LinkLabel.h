#pragma once

#include <QLabel>
#include <QUrl>

// A label that shows an address and, clicked, opens it with the desktop's own handler. The link
// takes the palette's link colour, so the style switch colours it like any label.
class LinkLabel : public QLabel {
public:
    LinkLabel(const char *name, const QString &text, const QUrl &target, QWidget *parent);

protected:
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void render();

    QString m_text;
    QUrl m_target;
};
