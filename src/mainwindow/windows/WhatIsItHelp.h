#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class ProgramWindows;
class QAction;
class QMenu;
class QWidget;
class TformMain;

// The "What is it?" help: the main window's popup menu with its one item, carried by every
// control of the help table, and the message that explains the control it was opened on.
class WhatIsItHelp : public QObject {
public:
    explicit WhatIsItHelp(TformMain &main);

    // Gives the popup to every control of the table that the program's windows hold; a control
    // a window does not have is passed over.
    void attach(const ProgramWindows &windows);

    // Explains the control the popup was opened on.
    void pWhatIsItClick();

    // The control the popup is opened on now, as the platform would set it.
    void setPopupComponent(QObject *control) { m_popupComponent = control; }

private:
    TformMain &m_main;
    QMenu *pMenuWhatIsIt;
    QAction *pWhatIsIt;
    QPointer<QObject> m_popupComponent;
};
