/*
 * Gives one shared popup menu to the controls named in the help table and explains the one it was
 * opened on. attach() finds each control by window name and object name and connects its right
 * click, which records the control and then opens the menu. The menu's item leads to
 * pWhatIsItClick(), which looks the recorded control up in the same table and shows the message
 * built from its row. That recorded control is the only link between the two steps, so it has to
 * be set before the menu opens.
 */
#include "mainwindow/windows/WhatIsItHelp.h"

#include "localisation/Accelerators.h"
#include "mainwindow/WhatIsItTable.h"
#include "mainwindow/windows/ProgramWindows.h"
#include "mainwindow/windows/uMain.h"
#include "platform/Pictures.h"
#include "platform/widgets/Prompter.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QToolButton>
#include <QWidget>

namespace {

// A toolbar's buttons are actions: the button that shows one takes the right click, not the
// toolbar that holds them all.
QWidget *clickedWidget(QObject *control)
{
    // An action is not a widget, so the first tool button associated with it stands in for it. An
    // action without such a button gives null, and attach() passes over its row.
    if (auto *action = qobject_cast<QAction *>(control)) {
        for (QObject *o : action->associatedObjects())
            if (auto *button = qobject_cast<QToolButton *>(o))
                return button;
        return nullptr;
    }
    return qobject_cast<QWidget *>(control);
}

QString hintOf(const QObject *control)
{
    if (const auto *action = qobject_cast<const QAction *>(control))
        return action->toolTip();
    if (const auto *w = qobject_cast<const QWidget *>(control))
        return w->toolTip();
    return {};
}

QString boxCaptionOf(const QObject *control)
{
    const auto *box = qobject_cast<const QGroupBox *>(control);
    return box ? box->title() : QString();
}

} // namespace

WhatIsItHelp::WhatIsItHelp(TformMain &main)
    : QObject(&main), m_main(main), pMenuWhatIsIt(new QMenu(&main))
{
    pMenuWhatIsIt->setObjectName(QStringLiteral("pMenuWhatIsIt"));
    pWhatIsIt = pMenuWhatIsIt->addAction(picture("help-browser"), QString());
    pWhatIsIt->setObjectName(QStringLiteral("pWhatIsIt"));
    connect(pWhatIsIt, &QAction::triggered, this, &WhatIsItHelp::pWhatIsItClick);
}

void WhatIsItHelp::attach(const ProgramWindows &windows)
{
    for (const WhatIsItTable::Row &row : WhatIsItTable::rows()) {
        QWidget *window = windows.window(QString::fromLatin1(row.window));
        QObject *control =
            window ? window->findChild<QObject *>(QString::fromLatin1(row.control)) : nullptr;
        QWidget *widget = control ? clickedWidget(control) : nullptr;
        if (!widget)
            continue;
        widget->setContextMenuPolicy(Qt::CustomContextMenu);
        // Qt emits this signal only under the CustomContextMenu policy set just before. The
        // control is captured beside the widget because the two differ for an action, and the
        // table knows the name of the control.
        connect(widget, &QWidget::customContextMenuRequested, this,
                [this, control, widget](const QPoint &pos) {
                    setPopupComponent(control);
                    // A scroll area reports the position in its viewport.
                    auto *area = qobject_cast<QAbstractScrollArea *>(widget);
                    pMenuWhatIsIt->exec((area ? area->viewport() : widget)->mapToGlobal(pos));
                });
    }
}

void WhatIsItHelp::pWhatIsItClick()
{
    // The QPointer reads null before the first popup and after the control has been destroyed.
    const QObject *control = m_popupComponent;
    if (!control)
        return;
    const QString name = control->objectName();
    const ProgramState &state = m_main.state();
    // The message names the item as it reads, without the mark of its letter.
    const QString caption = withoutAccelerator(pWhatIsIt->text());
    for (const WhatIsItTable::Row &row : WhatIsItTable::rows()) {
        if (name != QLatin1String(row.control))
            continue;
        const QString controlText =
            row.form == WhatIsItTable::Form::Box ? boxCaptionOf(control) : hintOf(control);
        // The box stands over the window that holds the control.
        const auto *widget = qobject_cast<const QWidget *>(control);
        // An action fails the cast to a widget, so its message stands over the main window.
        m_main.prompter().information(
            widget ? widget->window() : &m_main,
            WhatIsItTable::message(row.form, caption, controlText, state.messages[row.slot]));
    }
}
