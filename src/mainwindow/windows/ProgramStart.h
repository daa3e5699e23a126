#pragma once

#include <QString>

#include <functional>

class Clock;
class Prompter;
class QObject;

// What the program start decides before any window exists: the second copy, and the diary
// start mode that shows the program only for a remark that wants attention.
namespace ProgramStart {

// The message of a second copy, in the start-up language.
QString runningAlreadyText(const QString &jazyk);

enum class DiaryStart { Go, End };
// The diary start mode: reads the diary, asks its question in the diary's own language, and
// says whether the program goes on. The remarks due are those due on the clock's day.
DiaryStart diaryStartMode(Prompter &prompter, const QString &startupLanguage,
                          const QString &diaryPath, const Clock &clock);

// "/D" in any letter case as the first parameter.
bool isDiaryStartSwitch(const QStringList &arguments);

// The start's late steps (the intro goes, the diary reminder asks) run `delayMs` after the
// main window is ready, while `context` lives, and once no modal window is open.
void runLateSteps(QObject *context, int delayMs, std::function<void()> steps);

} // namespace ProgramStart
