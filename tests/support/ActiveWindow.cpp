#include "support/ActiveWindow.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

bool activate(QWidget *window)
{
    // The offscreen platform holds the window it activated last for the active one, though the
    // window was hidden since, and so tells the application nothing when it is activated again:
    // a window of a moment between them makes it a change the platform tells.
    if (QGuiApplication::focusWindow() &&
        QGuiApplication::focusWindow() == window->windowHandle() && !window->isActiveWindow()) {
        QWidget between;
        between.show();
        if (!QTest::qWaitFor([&between] { return between.isActiveWindow(); }))
            return false;
    }
    window->activateWindow();
    // The platform tells it by an event, after those it has queued already.
    QCoreApplication::processEvents();
    return QTest::qWaitFor([window] { return window->isActiveWindow(); });
}
