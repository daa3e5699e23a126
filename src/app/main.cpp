/*
 * Starts the program in a fixed order, each step able to end it before the next. A command-line
 * query is answered without a display; then come the application, the check for a running copy,
 * the diary start and at last the main window behind the intro.
 */
#include "accessories/DiaryFile.h"
#include "archive/UserSetup.h"
#include "localisation/QtTranslations.h"
#include "mainwindow/CommandLine.h"
#include "mainwindow/windows/ProgramStart.h"
#include "mainwindow/windows/uIntro.h"
#include "mainwindow/windows/uMain.h"
#include "platform/Clock.h"
#include "platform/Installation.h"
#include "platform/SingleInstance.h"
#include "platform/widgets/ChoiceAccessible.h"
#include "platform/widgets/FileDialogs.h"
#include "platform/widgets/PopupKeys.h"
#include "platform/widgets/ProgramStyle.h"
#include "platform/widgets/Prompter.h"
#include "platform/widgets/SizeAcrossScreens.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Answered before the application, which cannot start without a display.
    if (const std::optional<QByteArray> answer = CommandLine::printedAnswer(argc, argv)) {
        std::fwrite(answer->constData(), 1, size_t(answer->size()), stdout);
        // Output may still sit in the buffer, so a failed write can show up only at the flush; it
        // gives exit code 1.
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    CommandLine::DisplayStart display;
    QApplication app(argc, argv);
    // Reached only with a display, as the QApplication constructor ends the process without one.
    display.reached();
    installChoiceAccessible();
    installPopupKeys();
    installSizeAcrossScreens();
    QApplication::setApplicationName(QStringLiteral("Vendrako"));
    // The task bar groups the windows under the installed launcher and shows its icon.
    QGuiApplication::setDesktopFileName(Installation::desktopId());
    QApplication::setWindowIcon(Installation::programIcon());
    installProgramStyle();

    MessageBoxPrompter prompter;
    const QString startupLanguage = readStartupLanguage(userSetupPath());
    followQtTranslation(startupLanguage);

    // Lives until main returns, so it covers the whole event loop.
    SingleInstance instance;
    if (!instance.tryAcquire()) {
        prompter.information(nullptr, ProgramStart::runningAlreadyText(startupLanguage));
        return 0;
    }

    const bool diaryStart = ProgramStart::isDiaryStartSwitch(QApplication::arguments());
    if (diaryStart && ProgramStart::diaryStartMode(prompter, startupLanguage, diaryFilePath(),
                                                   systemClock()) == ProgramStart::DiaryStart::End)
        return 0;

    auto *intro = new TformIntro;
    intro->show();
    // Lets the intro paint before the main window's construction holds up the event loop.
    QApplication::processEvents();

    ProgramState state;
    QtFileDialogs dialogs;
    // Declared after the state, prompter and dialogs it is given, and so destroyed before them.
    TformMain formMain(state, prompter, dialogs);
    formMain.show();
    // The main window, shown later, would otherwise cover the intro.
    intro->raise();
    formMain.FormShow();

    // The intro stays half a second after the main window is ready.
    ProgramStart::runLateSteps(&formMain, 500, [&formMain, intro, diaryStart] {
        formMain.hideIntroPanel();
        // Gone before the reminder asks, not once its question is answered.
        delete intro;
        formMain.nacitanie_poznamok(diaryStart);
    });
    return app.exec();
}
