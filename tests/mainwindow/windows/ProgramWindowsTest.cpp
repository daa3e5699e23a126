#include "mainwindow/windows/ProgramWindows.h"

#include "archive/UserSetup.h"
#include "dialogs/windows/uInfCar.h"
#include "localisation/LanguageTables.h"
#include "mainwindow/windows/uMain.h"
#include "platform/ListEntry.h"
#include "platform/widgets/PictureLabel.h"
#include "platform/widgets/TitleRoom.h"
#include "support/ModalScript.h"
#include "support/ShownPictures.h"
#include "support/TestProgram.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

TEST(ProgramWindows, EveryWindowFollowsTheLanguageSwitch)
{
    TestProgram program;
    TformMain &main = program.build();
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
    TestProgram program;
    TformMain &main = program.build();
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
    TestProgram program;
    program.state.diaryPath = program.dir.path(QStringLiteral("VKDiary.zvk"));
    program.state.notepadPath = program.dir.path(QStringLiteral("VKNotepad.zvk"));
    TformMain &main = program.build();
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
    TestProgram program;
    TformMain &main = program.build();
    main.FormShow();
    for (const char *name : {"Auto", "Bus"}) {
        hlavne_udaje h;
        h.Name = QString::fromLatin1(name);
        h.Plate = QStringLiteral("BA-1");
        program.state.model.addVehicle(h);
    }
    program.state.model.Vozidlo = 1;
    program.state.model.Mame_auticko = true;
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
    TestProgram program;
    TformMain &main = program.build();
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

namespace {

// Asks a list's model all it shows whenever the list or its header is hidden, as Qt 6.8's header
// does when ~QDialog hides the window; and names each list that was hidden, or whose model was
// destroyed, once its window was no longer whole: the window's own destructor had run by then
// and freed the members the model reads.
class ListsWhileGoing : public QObject {
public:
    void watch(QWidget *window, QAbstractItemView *list)
    {
        const Watched w{window, window->metaObject(), list};
        for (QObject *part : {static_cast<QObject *>(list), static_cast<QObject *>(header(list))}) {
            m_watched.insert(part, w);
            part->installEventFilter(this);
        }
        connect(list->model(), &QObject::destroyed, this, [this, w] { noteIfLate(w); });
    }

    QStringList late;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && m_watched.contains(watched)) {
            const Watched &w = m_watched[watched];
            if (!noteIfLate(w))
                askAll(w.list->model());
        }
        return false;
    }

private:
    struct Watched {
        QWidget *window;
        const QMetaObject *whole;
        QAbstractItemView *list;
    };

    static QHeaderView *header(QAbstractItemView *list)
    {
        return list->findChild<QHeaderView *>(QString(), Qt::FindDirectChildrenOnly);
    }

    bool noteIfLate(const Watched &w)
    {
        // A window being destroyed is, for each of its bases in turn, only that base.
        if (w.window->metaObject() == w.whole)
            return false;
        if (!late.contains(w.list->objectName()))
            late << w.list->objectName();
        return true;
    }

    static void askAll(const QAbstractItemModel *model)
    {
        for (int row = 0; row < model->rowCount(); ++row)
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex index = model->index(row, column);
                model->data(index);
                model->data(index, ListEntryRole);
            }
    }

    QHash<QObject *, Watched> m_watched;
};

} // namespace

TEST(ProgramWindows, EveryListThatReadsItsWindowGoesWhileTheWindowStandsWhole)
{
    struct Case {
        const char *window; // nullptr: the main window
        const char *list;
    };
    const Case cases[] = {
        {"formOil", "listVymenaOlejafO"},
        {"formOtherChanges", "listOstatneVymenyfOCH"},
        {"formOtherChanges", "listZobrazitfOCH"},
        {"formCosts", "listCosts"},
        {nullptr, "listTabulka"},
    };
    ListsWhileGoing lists;
    TestProgram program;
    std::unique_ptr<TformMain> &main = program.main;
    program.build().FormShow();
    ArchiveModel &m = program.state.model;
    hlavne_udaje h;
    h.Name = QStringLiteral("Fabia");
    h.Plate = QStringLiteral("BA-1");
    m.addVehicle(h);
    const QDate day(2024, 2, 1);
    m.TabArray[0] = {FuelRecord{day, 30000, 40, 60, 1.5}};
    m.Naklady[0] = {{QStringLiteral("Wash"), day, 8}};
    m.OilArray[0] = {OilChange{day, 29000, 10000, 1}};
    // Due by the last fuelling's reading, so that the due table has its row.
    m.ChangesArray[0] = {OtherChanges{day, QStringLiteral("Brakes"), 29000, 1000, 0}};
    m.Vozidlo = 0;
    m.Mame_auticko = true;
    main->setVehicleCommandsEnabled(true);
    main->zobrazenie_archivu();
    m.Saved = true;
    main->show();

    // Every window open as the program ends, the other changes' due table in front.
    for (const Case &c : cases) {
        QWidget *window = c.window ? main->windows().window(QString::fromLatin1(c.window))
                                   : static_cast<QWidget *>(main.get());
        ASSERT_NE(window, nullptr) << c.list;
        window->show();
        auto *list = window->findChild<QAbstractItemView *>(QString::fromLatin1(c.list));
        ASSERT_NE(list, nullptr) << c.list;
        lists.watch(window, list);
    }
    main->windows()
        .window(QStringLiteral("formOtherChanges"))
        ->findChild<QPushButton *>(QStringLiteral("cmdZobrazitfOCH"))
        ->click();
    for (const Case &c : cases) {
        auto *list = main->findChild<QAbstractItemView *>(QString::fromLatin1(c.list));
        EXPECT_EQ(list->model()->rowCount(), 1) << c.list;
    }

    main.reset();
    EXPECT_TRUE(lists.late.isEmpty()) << lists.late.join(u' ').toStdString();
}

// A window dragged from a monitor onto a laptop's screen of twice the scale and back draws every
// picture it shows for the screen it is on then (the test runs on two such screens): its own
// pictures' labels, its buttons' pictures and the legend's pictures of the other windows.
TEST(ProgramWindows, EveryPictureFollowsItsWindowOnScreensOfTwoScales)
{
    TestProgram program;
    program.state.diaryPath = program.dir.path(QStringLiteral("VKDiary.zvk"));
    TformMain &main = program.build();
    main.FormShow();

    // The main window's lights and toolbar, the legend's pictures, the find window's eyes, the
    // calendar's drawings and the diary's and the heuristics' picture buttons.
    const std::pair<const char *, int> windows[] = {{"formMain", 23},    {"formLegend", 18},
                                                    {"formFind", 2},     {"formDiary", 1},
                                                    {"formCalendar", 3}, {"formHeuristics", 2}};
    for (const auto &[name, count] : windows) {
        SCOPED_TRACE(name);
        QWidget *window = QLatin1String(name) == main.objectName()
                              ? &main
                              : main.windows().window(QString::fromLatin1(name));
        ASSERT_NE(window, nullptr);
        onScreensOfTwoScales(window, [window, count = count] {
            int shown = 0;
            for (PictureLabel *label : window->findChildren<PictureLabel *>())
                if (!label->picture().isNull() && label->isVisibleTo(window)) {
                    expectPictureShownAt(label, label->pixmap().deviceIndependentSize().toSize());
                    ++shown;
                }
            for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
                if (!button->icon().isNull() && button->isVisibleTo(window)) {
                    expectPictureShownAt(button, button->iconSize());
                    ++shown;
                }
            EXPECT_EQ(shown, count);
        });
        if (window != &main)
            window->hide();
    }
}
