#include "platform/widgets/LinkLabel.h"

#include <QDesktopServices>
#include <QEvent>

LinkLabel::LinkLabel(const char *name, const QString &text, const QUrl &target, QWidget *parent)
    : QLabel(parent), m_text(text), m_target(target)
{
    setObjectName(QString::fromLatin1(name));
    setTextFormat(Qt::RichText);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QLabel::linkActivated, this, [this] { QDesktopServices::openUrl(m_target); });
    render();
}

void LinkLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        render();
}

void LinkLabel::render()
{
    setText(QStringLiteral("<a href=\"") + m_target.toString().toHtmlEscaped() +
            QStringLiteral("\" style=\"color: ") + palette().color(QPalette::Link).name() +
            QStringLiteral("\">") + m_text.toHtmlEscaped() + QStringLiteral("</a>"));
}
