#pragma once

#include "platform/widgets/FileDialogs.h"

#include <QList>
#include <QStringList>

// Plays the user of a file dialog: offers the queued paths to the accept rule one after the
// other until one stands; an empty queue cancels the dialog.
class FakeFileDialogs : public FileDialogs {
public:
    QStringList paths;
    QList<Setup> setups; // every dialog shown

    void open(QWidget *, const Setup &setup, const AcceptRule &accept) override;
    void save(QWidget *, const Setup &setup, const AcceptRule &accept) override;
};
