#include "platform/widgets/LinkLabel.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFocusEvent>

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

void LinkLabel::focusInEvent(QFocusEvent *event)
{
    QLabel::focusInEvent(event);
    // A label whose link the keyboard reaches: Tab lands on the link itself, marked, rather than
    // on the label around it with no mark, one Tab before.
    const Qt::FocusReason reason = event->reason();
    if ((textInteractionFlags() & Qt::LinksAccessibleByKeyboard) &&
        (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason))
        focusNextPrevChild(reason == Qt::TabFocusReason);
}

void LinkLabel::render()
{
    setText(QStringLiteral("<a href=\"") + m_target.toString().toHtmlEscaped() +
            QStringLiteral("\" style=\"color: ") + palette().color(QPalette::Link).name() +
            QStringLiteral("\">") + m_text.toHtmlEscaped() + QStringLiteral("</a>"));
}
