/*
 * Checks the "What is it?" help at three depths: the table of explanations alone, the exact
 * wording given for chosen controls, and the way from a right click to the message for the table's
 * rows. The two window tests share a fixture that builds and shows the program, then read what the
 * prompter recorded. That record is shared state, so it is emptied before each use of the help.
 * The control has to be set before the click on the popup's item, either directly or by the right
 * click's signal.
 */
#include "mainwindow/windows/WhatIsItHelp.h"

#include "archive/UserSetup.h"
#include "localisation/LanguageTables.h"
#include "mainwindow/WhatIsItTable.h"
#include "mainwindow/windows/ProgramWindows.h"
#include "mainwindow/windows/uMain.h"
#include "support/TestProgram.h"

#include <QAction>
#include <QMenu>
#include <QSet>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

TEST(WhatIsItTable, EveryControlOnceAndEveryExplanationInTheThreeLanguages)
{
    QSet<QString> controls;
    for (const WhatIsItTable::Row &row : WhatIsItTable::rows()) {
        EXPECT_FALSE(controls.contains(QLatin1String(row.control))) << row.control;
        controls.insert(QLatin1String(row.control));
        // The language tables are asked directly, so no program is built and no language switched.
        for (const QString *jazyk : {&Jazyk_anglicky, &Jazyk_slovensky, &Jazyk_cesky})
            EXPECT_FALSE(languageTable(*jazyk)
                             .text(QStringLiteral("MessageTable.") + QLatin1String(row.slot))
                             .isEmpty())
                << row.slot;
    }
    // The set holds distinct names, so adding or removing a row means changing this number too.
    EXPECT_EQ(controls.size(), 56);
}

namespace {

class WhatIsItTest : public ::testing::Test, protected TestProgram {
protected:
    void SetUp() override
    {
        build();
        main->FormShow();
    }

    // The message of the control as the popup opened on it gives it.
    QString explain(const char *window, const char *control)
    {
        QList<QWidget *> windows = main->windows().all();
        // The list of windows leaves out the main one, which is put first here.
        windows.prepend(main.get());
        for (QWidget *w : windows)
            if (w->objectName() == QLatin1String(window)) {
                // The search is for QObject, not QWidget, because some controls are actions.
                QObject *o = w->findChild<QObject *>(QLatin1String(control));
                if (!o)
                    return QStringLiteral("no such control");
                // Without this policy Qt never emits customContextMenuRequested, so a right click
                // could not reach the help. An action has no policy of its own and passes.
                if (auto *widget = qobject_cast<QWidget *>(o);
                    widget && widget->contextMenuPolicy() != Qt::CustomContextMenu)
                    return QStringLiteral("no popup");
                prompter.shown.clear();
                main->whatIsIt().setPopupComponent(o);
                main->whatIsIt().pWhatIsItClick();
                // Two messages would come out joined by a bar and none as an empty string, so an
                // exact comparison fails on both.
                return prompter.texts().join(u'|');
            }
        return QStringLiteral("no such window");
    }
};

} // namespace

TEST_F(WhatIsItTest, TheThreeFormsNameTheControlAsItStandsNow)
{
    // The forms differ before the line break: "Save changes:" ends in its colon, the list of cars
    // has no name at all, and "VK: " keeps a space after the colon.
    EXPECT_EQ(explain("formMain", "tSave"),
              QStringLiteral("What is it?: Save changes:\r\nThis will save the archive to Source "
                             "file.\r\n(See Vendrako information - Archive information.)"));
    EXPECT_EQ(explain("formMain", "comboCars"),
              QStringLiteral("What is it?:\r\nThis will portray a list of all registered vehicles "
                             "in the archive."));
    EXPECT_EQ(explain("formMain", "boxMemory"),
              QStringLiteral("What is it?: VK: \r\nInternal program clipboard. This portrayes "
                             "copied data in the clipboard.\r\n(See Vendrako - Usual functions.)"));
    // Each call of explain empties the record, so this is the message of boxMemory.
    EXPECT_EQ(prompter.shown.last().kind, Prompter::Kind::Information);
    // Windows of other units carry it by their controls' names.
    EXPECT_TRUE(
        explain("formHeuristics", "boxSensitivityfH")
            .startsWith(QStringLiteral("What is it?: Sensitivity: \r\nProcess of control")));
    EXPECT_TRUE(explain("formDiary", "picCalendar")
                    .startsWith(QStringLiteral("What is it?: Calendar:\r\nThis will open")));
    EXPECT_TRUE(explain("formCalculator", "lblMemory")
                    .startsWith(QStringLiteral("What is it?:\r\nInternal calculator memory.")));

    // Nothing is kept: the next use speaks the language switched to.
    main->action(Command::mCzech)->trigger();
    EXPECT_TRUE(explain("formMain", "tCopy")
                    .startsWith(QStringLiteral("Co je to?: Kopírovat (\"F5\"):\r\n")));
    EXPECT_TRUE(explain("formMain", "boxMemory").startsWith(QStringLiteral("Co je to?: VK: \r\n")));
}

TEST_F(WhatIsItTest, EveryRowFindsItsControlInItsWindow)
{
    QList<QWidget *> windows = main->windows().all();
    windows.prepend(main.get());
    auto *popup = main->findChild<QMenu *>(QStringLiteral("pMenuWhatIsIt"));
    ASSERT_TRUE(popup);
    int opened = 0;
    // aboutToShow comes before the menu is visible, so the closing is queued for the event loop;
    // otherwise the open menu could wait for a user.
    QObject::connect(popup, &QMenu::aboutToShow, popup, [popup, &opened] {
        ++opened;
        QTimer::singleShot(0, popup, &QMenu::close);
    });
    QStringList missing;
    for (const WhatIsItTable::Row &row : WhatIsItTable::rows()) {
        // A list's header is its one sort mark, named after the first of the two pictures.
        if (QLatin1String(row.control).startsWith(QLatin1String("imSipka_P")))
            continue;
        for (QWidget *w : windows) {
            if (w->objectName() != QLatin1String(row.window))
                continue;
            QObject *control = w->findChild<QObject *>(QLatin1String(row.control));
            // A toolbar's button is an action; the right click goes to the button showing it.
            QWidget *clicked = qobject_cast<QWidget *>(control);
            // The first tool button showing the action is taken and its menus are passed over.
            // With no button, clicked stays null and the row is reported as missing.
            if (auto *action = qobject_cast<QAction *>(control))
                for (QObject *o : action->associatedObjects())
                    if (qobject_cast<QToolButton *>(o) && !clicked)
                        clicked = static_cast<QWidget *>(o);
            // The right click opens the popup, and its item explains this row's control.
            const int before = opened;
            prompter.shown.clear();
            if (clicked) {
                // Unlike explain, this leaves it to the signal's handler to set the control, so
                // the connection itself is tested.
                emit clicked->customContextMenuRequested(QPoint(1, 1));
                main->whatIsIt().pWhatIsItClick();
            }
            // With 3 popups opened before, exactly 4 must be counted now. The size is tested
            // first, so last() is read only when one message exists; only its end is compared, as
            // the title and name precede the explanation.
            if (opened != before + 1 || prompter.shown.size() != 1 ||
                !prompter.last().endsWith(state.messages[row.slot]))
                missing << QLatin1String(row.window) + u'.' + QLatin1String(row.control);
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(u' ').toStdString();
}
