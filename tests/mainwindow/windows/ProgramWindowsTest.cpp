#include "mainwindow/windows/ProgramWindows.h"

#include "archive/UserSetup.h"
#include "dialogs/windows/uInfCar.h"
#include "localisation/LanguageTables.h"
#include "mainwindow/windows/uMain.h"
#include "platform/widgets/TitleRoom.h"
#include "support/FakeFileDialogs.h"
#include "support/FakePrompter.h"
#include "support/ModalScript.h"
#include "support/TempDir.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

TEST(ProgramWindows, EveryWindowFollowsTheLanguageSwitch)
{
    TempDir dir;
    ProgramState state;
    state.settingsPath = dir.path(QStringLiteral("VKUserSetup.zvk"));
    FakePrompter prompter;
    FakeFileDialogs dialogs;
    TformMain main(state, prompter, dialogs);
    main.FormShow();
    const QList<QWidget *> &windows = main.windows().all();
    ASSERT_FALSE(windows.isEmpty());

    for (const auto &[item, jazyk] :
         {std::pair{Command::mCzech, &Jazyk_cesky}, std::pair{Command::mSlovak, &Jazyk_slovensky},
          std::pair{Command::mEnglish, &Jazyk_anglicky}}) {
        main.action(item)->trigger();
        for (const QWidget *w : windows) {
            const QString title =
                languageTable(*jazyk).text(w->objectName() + QStringLiteral(".Title"));
            EXPECT_FALSE(title.isEmpty()) << w->objectName().toStdString();
            EXPECT_EQ(w->windowTitle(), title) << w->objectName().toStdString();
        }
    }
}

// Under a window manager a window narrower than its title shows it cut; the Slovak and Czech
// titles are the longer ones.
TEST(ProgramWindows, EveryWindowIsWideEnoughForItsTitleInEachLanguage)
{
    TempDir dir;
    ProgramState state;
    state.settingsPath = dir.path(QStringLiteral("VKUserSetup.zvk"));
    FakePrompter prompter;
    FakeFileDialogs dialogs;
    TformMain main(state, prompter, dialogs);
    main.FormShow();

    for (Command command :
         {Command::mSlovak, Command::mCzech, Command::mEnglish, Command::mSlovak}) {
        const char *item = commandName(command);
        main.action(command)->trigger();
        for (QWidget *w : main.windows().all())
            EXPECT_GE(w->width(), titleRoom(w)) << item << ' ' << w->objectName().toStdString();
        // These two size themselves as they are shown.
        for (const char *name : {"formModificationCurr", "formTimeStatistics"}) {
            QWidget *w = main.windows().window(QString::fromLatin1(name));
            ASSERT_NE(w, nullptr) << name;
            w->show();
            QCoreApplication::processEvents();
            EXPECT_GE(w->width(), titleRoom(w)) << item << ' ' << name;
            w->hide();
        }
    }
}

TEST(ProgramWindows, TheCommandsAndEveryConversionPanelOpenTheirWindows)
{
    TempDir dir;
    ProgramState state;
    state.settingsPath = dir.path(QStringLiteral("VKUserSetup.zvk"));
    state.diaryPath = dir.path(QStringLiteral("VKDiary.zvk"));
    state.notepadPath = dir.path(QStringLiteral("VKNotepad.zvk"));
    FakePrompter prompter;
    FakeFileDialogs dialogs;
    TformMain main(state, prompter, dialogs);
    main.FormShow();

    const auto opens = [](const char *window, const std::function<void()> &act) {
        ModalScript script;
        bool shown = false;
        script.then(window, [&shown](QWidget *w) {
            shown = true;
            static_cast<QDialog *>(w)->reject();
        });
        act();
        return shown;
    };
    for (const auto &[command, window] :
         {std::pair{Command::mCalculator, "formCalculator"},
          std::pair{Command::mDiary, "formDiary"}, std::pair{Command::mNotepad, "formNotepad"},
          std::pair{Command::mTimerClock, "formTimerClock"},
          std::pair{Command::mSearch, "formFind"}})
        // An init-capture, since clang 14 cannot capture a structured binding.
        EXPECT_TRUE(opens(window, [&, command = command] { main.action(command)->trigger(); }))
            << commandName(command);
    for (const char *picture : {"picCalculatorfNR", "picCalculatorfNC", "picCalculatorfNN",
                                "picCalculatorfMC", "picCalculatorpCCfMC"}) {
        QToolButton *button = nullptr;
        for (QWidget *w : main.windows().all())
            if (!button)
                button = w->findChild<QToolButton *>(QString::fromLatin1(picture));
        ASSERT_NE(button, nullptr) << picture;
        EXPECT_TRUE(opens("formCalculator", [button] { button->click(); })) << picture;
    }
}

TEST(ProgramWindows, TheShortReportAndTheNotesOpenFromTheMenuAndTheVehicleList)
{
    TempDir dir;
    ProgramState state;
    state.settingsPath = dir.path(QStringLiteral("VKUserSetup.zvk"));
    FakePrompter prompter;
    FakeFileDialogs dialogs;
    TformMain main(state, prompter, dialogs);
    main.FormShow();
    for (const char *name : {"Auto", "Bus"}) {
        hlavne_udaje h;
        h.Name = QString::fromLatin1(name);
        h.Plate = QStringLiteral("BA-1");
        state.model.addVehicle(h);
    }
    state.model.Vozidlo = 1;
    state.model.Mame_auticko = true;
    main.setVehicleCommandsEnabled(true);

    ModalScript script;
    QStringList shown;
    const auto readTitle = [&shown](const char *label) {
        return [&shown, label](QWidget *w) {
            shown << w->findChild<QLabel *>(QString::fromLatin1(label))->text();
            static_cast<QDialog *>(w)->reject();
        };
    };
    script.then("formCarReport", readTitle("stCarfCR"));
    main.action(Command::mCarReport)->trigger();
    script.then("formCarComments", readTitle("stCarpCfIC"));
    main.action(Command::mCarComments)->trigger();
    // A double click on a row of the vehicle list reports that row's vehicle.
    script.then("formInfCar", [](QWidget *w) {
        auto *list = static_cast<TformInfCar *>(w);
        list->selectRow(0);
        list->listAutafICDblClick();
        list->close();
    });
    script.then("formCarReport", readTitle("stCarfCR"));
    main.action(Command::mInfAboutCar)->trigger();
    EXPECT_TRUE(script.pending().isEmpty());
    EXPECT_EQ(shown, QStringList({QStringLiteral("Bus [BA-1]"), QStringLiteral("Bus [BA-1]"),
                                  QStringLiteral("Auto [BA-1]")}));
}

TEST(ProgramWindows, EveryTextFindsItsComponent)
{
    TempDir dir;
    ProgramState state;
    state.settingsPath = dir.path(QStringLiteral("VKUserSetup.zvk"));
    FakePrompter prompter;
    FakeFileDialogs dialogs;
    TformMain main(state, prompter, dialogs);
    QList<QWidget *> windows = main.windows().all();
    windows.prepend(&main);
    QStringList missing;
    for (QWidget *w : windows)
        for (const LanguageTable::WindowText &t :
             languageTable(Jazyk_anglicky).windowTexts(w->objectName()))
            // File dialogs are made when they are shown, and take their titles then; a list's
            // header is its one sort mark, named after the first of the two pictures.
            if (!t.component.isEmpty() && !t.component.startsWith(QLatin1String("OpDlg")) &&
                !t.component.startsWith(QLatin1String("SvDlg")) &&
                !t.component.startsWith(QLatin1String("imSipka_P")) &&
                !w->findChild<QObject *>(t.component))
                missing << w->objectName() + u'.' + t.component;
    missing.removeDuplicates();
    EXPECT_TRUE(missing.isEmpty()) << missing.join(u' ').toStdString();
}
