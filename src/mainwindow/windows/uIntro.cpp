/*
 * Shows a frameless picture with a title in the middle of the primary screen and hides it when a
 * modal window appears. The constructor registers the widget as an event filter on the
 * application, so eventFilter() sees the events of the program's other windows too.
 */
#include "mainwindow/windows/uIntro.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

TformIntro::TformIntro(QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::SplashScreen)
{
    setObjectName(QStringLiteral("formIntro"));
    setFixedSize(262, 262);
    setStyleSheet(QStringLiteral("background: black;"));

    auto *picIntrofI = new QLabel(this);
    picIntrofI->setObjectName(QStringLiteral("picIntrofI"));
    picIntrofI->setGeometry(3, 3, 256, 256);
    picIntrofI->setPixmap(QPixmap(QStringLiteral(":/pictures/intro.jpg")));

    auto *lblTitulokfI = new QLabel(QStringLiteral("Zu_Vendrako"), this);
    lblTitulokfI->setObjectName(QStringLiteral("lblTitulokfI"));
    lblTitulokfI->setGeometry(4, 4, 254, 34);
    lblTitulokfI->setAlignment(Qt::AlignCenter);
    lblTitulokfI->setStyleSheet(QStringLiteral(
        "background: transparent; color: white; font-size: 20px; font-weight: bold;"));

    // On a 1920 by 1080 screen at the origin the centres are (959, 539) and (130, 130), so the
    // window goes to (829, 409).
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    qApp->installEventFilter(this);
}

bool TformIntro::eventFilter(QObject *watched, QEvent *event)
{
    // isWidgetType() has to come before the static_cast, as the filter also receives events of
    // objects that are not widgets.
    if (event->type() == QEvent::Show && watched != this && watched->isWidgetType()) {
        const auto *window = static_cast<QWidget *>(watched);
        if (window->isWindow() && window->isModal())
            hide();
    }
    return QWidget::eventFilter(watched, event);
}
