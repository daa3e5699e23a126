#include "mainwindow/windows/ProgramStart.h"

#include "accessories/DiaryFile.h"
#include "archive/UserSetup.h"
#include "localisation/LanguageTables.h"
#include "localisation/QtTranslations.h"
#include "platform/Clock.h"
#include "platform/widgets/Prompter.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>

namespace ProgramStart {

namespace {

QString text(const QString &jazyk, const char *key)
{
    return languageTable(jazyk).text(QStringLiteral("ProgramMain.") + QLatin1String(key));
}

} // namespace

QString runningAlreadyText(const QString &jazyk)
{
    return QStringLiteral("Zu_Vendrako\r\n\r\n") + text(jazyk, "RunningAlready");
}

bool isDiaryStartSwitch(const QStringList &arguments)
{
    return arguments.size() > 1 && arguments.at(1).toUpper() == QStringLiteral("/D");
}

DiaryStart diaryStartMode(Prompter &prompter, const QString &startupLanguage,
                          const QString &diaryPath, const Clock &clock)
{
    const DiaryRead diary = readDiary(diaryPath);
    // Once the diary's first line is read it names the language, English for any other word.
    const QString language = diary.opened ? knownLanguage(diary.language) : startupLanguage;
    if (diary.result == DiaryRead::Result::FileDamaged) {
        prompter.warning(nullptr, text(language, "DiaryDamaged"));
        return DiaryStart::End;
    }
    if (diary.result == DiaryRead::Result::RemarksAreaDamaged)
        return DiaryStart::End;
    const DueRemarks due = dueRemarks(diary.remarks, clock.today());
    if (!due.any())
        return DiaryStart::End;
    // The question's buttons speak its language.
    followQtTranslation(language);
    return prompter.ask(nullptr, Prompter::Kind::Information, Prompter::Buttons::YesNo,
                        text(language, due.reminder())) == Prompter::Answer::Yes
               ? DiaryStart::Go
               : DiaryStart::End;
}

void runLateSteps(QObject *context, int delayMs, std::function<void()> steps)
{
    QTimer::singleShot(delayMs, context, [context, steps = std::move(steps)]() mutable {
        // A window the user opened meanwhile runs its own loop, which would otherwise ask the
        // reminder inside it: the steps wait until it is closed.
        if (QApplication::activeModalWidget())
            runLateSteps(context, 100, std::move(steps));
        else
            steps();
    });
}

} // namespace ProgramStart
