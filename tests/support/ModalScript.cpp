#include "support/ModalScript.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

ModalScript::ModalScript()
{
    poll();
}

void ModalScript::poll()
{
    // A fresh timer each time: a step's window runs its own event loop inside this call, and a
    // timer never fires again while its own call is still running.
    QTimer::singleShot(1, this, &ModalScript::poll);
    QWidget *modal = QApplication::activeModalWidget();
    if (m_steps.isEmpty() || !modal || modal->objectName() != m_steps.first().window)
        return;
    const Step step = m_steps.takeFirst();
    step.action(modal);
}

void ModalScript::then(const char *windowName, std::function<void(QWidget *)> action)
{
    m_steps.append({QString::fromLatin1(windowName), std::move(action)});
}

QStringList ModalScript::pending() const
{
    QStringList names;
    for (const Step &s : m_steps)
        names << s.window;
    return names;
}
