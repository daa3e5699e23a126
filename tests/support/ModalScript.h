#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QWidget;

// Plays the user of the modal windows a test opens: each step waits until the window of its
// name is the active modal one, then acts on it. A step may open further modal windows.
class ModalScript : public QObject {
public:
    ModalScript();
    void then(const char *windowName, std::function<void(QWidget *)> action);
    // The names of the steps not played yet.
    QStringList pending() const;

private:
    void poll();

    struct Step {
        QString window;
        std::function<void(QWidget *)> action;
    };
    QList<Step> m_steps;
};
