#pragma once

#include <QString>

#include <functional>

class QWidget;

// Open and save dialogs with an accept rule: the dialog closes on the user's choice, the rule
// runs, and a rule that refuses the choice brings the dialog back for another one. Whatever the
// rule asks or reports is never shown over the dialog.
class FileDialogs {
public:
    struct Setup {
        QString title;
        QString folder;
        QString filter;   // "Description (*.ext)|*.ext", one pair a kind of file
        QString fileName; // proposed; empty proposes none
    };
    // Gives true when the choice stands; false shows the dialog again.
    using AcceptRule = std::function<bool(const QString &path)>;

    virtual ~FileDialogs() = default;
    virtual void open(QWidget *parent, const Setup &setup, const AcceptRule &accept) = 0;
    virtual void save(QWidget *parent, const Setup &setup, const AcceptRule &accept) = 0;
};

class QtFileDialogs : public FileDialogs {
public:
    void open(QWidget *parent, const Setup &setup, const AcceptRule &accept) override;
    void save(QWidget *parent, const Setup &setup, const AcceptRule &accept) override;
};
