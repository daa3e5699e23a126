#pragma once

#include "platform/widgets/Prompter.h"

#include <QList>
#include <QString>

#include <functional>

// Answers the program's questions from a queue and keeps every text it was shown.
class FakePrompter : public Prompter {
public:
    struct Shown {
        Kind kind;
        QString text;
        bool question;
    };

    QList<Answer> answers; // taken front first; an empty queue answers Cancel
    QList<Shown> shown;
    // Called with each question while it is open, before its answer is taken: what happens
    // meanwhile, a kill or a failing disk, happens there.
    std::function<void(const QString &question)> whileAsking;

    void show(QWidget *, Kind kind, const QString &text) override;
    Answer ask(QWidget *, Kind kind, Buttons buttons, const QString &text) override;

    QStringList texts() const;
    QString last() const { return shown.isEmpty() ? QString() : shown.last().text; }
};
