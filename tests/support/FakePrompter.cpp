#include "support/FakePrompter.h"

#include <QStringList>

void FakePrompter::show(QWidget *, Kind kind, const QString &text)
{
    shown.append({kind, text, false});
}

Prompter::Answer FakePrompter::ask(QWidget *, Kind kind, Buttons buttons, const QString &text)
{
    shown.append({kind, text, true});
    if (whileAsking)
        whileAsking(text);
    if (answers.isEmpty())
        return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    return answers.takeFirst();
}

QStringList FakePrompter::texts() const
{
    QStringList out;
    for (const Shown &s : shown)
        out << s.text;
    return out;
}
