/*
 * Builds the whole program on a fixed day and drives the variables panel of its main window
 * through clicks, language switches and scripted dialogs. The fixture shows the main window and
 * turns on the mode the panel belongs to; each test then reads the table through its item model.
 * Paths for file dialogs and answers for message boxes are queued in dialogs and prompter before
 * the handler that needs them is called, and what was asked is checked afterwards. Reports are
 * read back from a temporary folder.
 */
#include "mainwindow/windows/ProgramInfoPanel.h"

#include "archive/ArchiveFile.h"
#include "archive/UserSetup.h"
#include "dialogs/windows/uCosts.h"
#include "mainwindow/windows/MainGraph.h"
#include "mainwindow/windows/ProgramWindows.h"
#include "mainwindow/windows/uAbout.h"
#include "mainwindow/windows/uMain.h"
#include "statistics/windows/uCarComments.h"
#include "statistics/windows/uCarReport.h"
#include "support/ModalScript.h"
#include "support/TestProgram.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class ProgramInfoPanelTest : public ::testing::Test, protected TestProgram {
protected:
    ProgramInfoPanelTest() : TestProgram(QDate(2026, 12, 14)) {}
    void SetUp() override
    {
        build();
        main->FormShow();
        // The panel and the picture that opens it are hidden while this mode is off, so every test
        // starts with it switched on.
        emit main->windows().about->zuMasterChanged(true);
    }

    ProgramInfoPanel &panel() const { return main->programInfo(); }
    QAbstractItemModel *list() const { return panel().table()->model(); }
    QAbstractItemModel *fileLines() const { return panel().fileView()->model(); }
    QString cell(int row, int column) const { return list()->index(row, column).data().toString(); }
    // Counts rows with an empty name, whatever their value column holds. The count tells the
    // orders apart: 23 blanks in program order, one after sorting by name, none after a recount in
    // name order.
    int blankRows() const
    {
        int n = 0;
        for (int r = 0; r < list()->rowCount(); ++r)
            n += cell(r, 0).isEmpty() ? 1 : 0;
        return n;
    }
    QList<Vypisova_tabulka> shownRows() const
    {
        QList<Vypisova_tabulka> rows;
        for (int r = 0; r < list()->rowCount(); ++r)
            rows.append({cell(r, 0), cell(r, 1)});
        return rows;
    }
    // Takes the first row whose name matches exactly, case included. A missing name gives a marker
    // text, so it cannot be mistaken for a row with an empty value.
    QString valueOf(const char *name) const
    {
        for (int r = 0; r < list()->rowCount(); ++r)
            if (cell(r, 0) == QLatin1String(name))
                return cell(r, 1);
        return QStringLiteral("(missing)");
    }
};

} // namespace

TEST_F(ProgramInfoPanelTest, AlignAndReCountSwitchBetweenProgramAndNameOrder)
{
    QToolButton *picSumarum = main->findChild<QToolButton *>(QStringLiteral("picSumarum"));
    ASSERT_TRUE(picSumarum->isVisibleTo(main.get()));
    picSumarum->click();
    ASSERT_TRUE(panel().panel()->isVisibleTo(main.get()));
    EXPECT_EQ(blankRows(), 23);
    EXPECT_EQ(valueOf("Zotriedenie_Active"), QStringLiteral("True"));

    // This handler flips the order each time: from program order to name order here, and back
    // again below. The recount between them drops the blank row but keeps the name order.
    panel().cmdPInfoClick();
    EXPECT_EQ(blankRows(), 1);
    EXPECT_TRUE(cell(list()->rowCount() - 1, 0).isEmpty());
    panel().cmdPrepocitatpInfoClick();
    EXPECT_EQ(blankRows(), 0);
    EXPECT_EQ(valueOf("Zotriedenie_Active"), QStringLiteral("False"));
    panel().cmdPInfoClick();
    EXPECT_EQ(blankRows(), 23);

    // The text report of the name order: one blank line, just before the banner.
    panel().cmdPInfoClick();
    dialogs.paths = {dir.path(QStringLiteral("info"))};
    panel().imTextSavepInfoClick();
    EXPECT_EQ(dialogs.setups.last().fileName, QStringLiteral("I Archive (26-12-14)"));
    EXPECT_EQ(dialogs.setups.last().title, QStringLiteral("Vendrako - Save Info table as text"));
    // The text ends in a line break, so splitting leaves an empty last element: the banner is
    // second from the end and the blank line third. Trimming removes the carriage return that the
    // split leaves behind.
    const QList<QByteArray> lines = dir.read(QStringLiteral("info.txt")).split('\n');
    EXPECT_TRUE(lines.first().startsWith("Variables "));
    EXPECT_TRUE(lines[lines.size() - 3].trimmed().isEmpty());
    EXPECT_TRUE(lines[lines.size() - 2].startsWith("[Zu_Vendrako...   www.vendrako.sk]"));

    // The mode switched off hides the panel and both pictures.
    emit main->windows().about->zuMasterChanged(false);
    EXPECT_FALSE(panel().panel()->isVisibleTo(main.get()));
    EXPECT_FALSE(picSumarum->isVisibleTo(main.get()));
}

TEST_F(ProgramInfoPanelTest, TheNameColumnShowsEveryNameWhole)
{
    main->findChild<QToolButton *>(QStringLiteral("picSumarum"))->click();
    QTableView *view = panel().table();
    const int width = view->columnWidth(0);
    EXPECT_GE(width, 180);
    EXPECT_LE(width, 300);
    // The size hint depends on the font, so the option takes it from the view; otherwise the names
    // could be measured in another font.
    QStyleOptionViewItem option;
    option.initFrom(view);
    for (int r = 0; r < list()->rowCount(); ++r) {
        const QModelIndex name = list()->index(r, 0);
        EXPECT_LE(view->itemDelegate()->sizeHint(option, name).width(), width)
            << cell(r, 0).toStdString();
    }
    EXPECT_EQ(valueOf("const Source_ExtensionName"), QStringLiteral(".vks"));
}

TEST_F(ProgramInfoPanelTest, TheLanguageAndStyleLabelsFollowTheLanguageSwitch)
{
    main->findChild<QToolButton *>(QStringLiteral("picSumarum"))->click();
    EXPECT_EQ(valueOf("Language"), QStringLiteral("anglicky"));
    main->action(Command::mSlovak)->trigger();
    // The switch changes the row's label and leaves its value as it was filled in: it still says
    // anglicky although Slovak has just been chosen.
    EXPECT_EQ(valueOf("Jazyk"), QStringLiteral("anglicky"));
    EXPECT_EQ(valueOf("Styl"), QStringLiteral("klasicky"));
    EXPECT_EQ(valueOf("Language"), QStringLiteral("(missing)"));
    panel().cmdPInfoClick();
    main->action(Command::mEnglish)->trigger();
    EXPECT_EQ(valueOf("Style"), QStringLiteral("klasicky"));
    panel().cmdPrepocitatpInfoClick();
    EXPECT_EQ(valueOf("Language"), QStringLiteral("anglicky"));
}

TEST_F(ProgramInfoPanelTest, ALanguageSwitchKeepsTheNameOrderOfTheListAndItsReport)
{
    panel().picSumarumClick();
    // After Align the name order closes with a blank row; after Re-count without one.
    for (const bool recount : {false, true}) {
        for (const Command language : {Command::mSlovak, Command::mEnglish, Command::mCzech}) {
            if (recount)
                panel().cmdPrepocitatpInfoClick();
            else {
                // One click flips the order, so a list already in name order lands in program
                // order, where the flag is true, and a second click brings it back. The first
                // round needs one click, the later ones two.
                panel().cmdPInfoClick();
                if (panel().Zotriedenie_Active)
                    panel().cmdPInfoClick();
            }
            main->action(language)->trigger();
            const QList<Vypisova_tabulka> shown = shownRows();
            // The labels change with the language, so the name order must be made again for the
            // new ones. Sorting what is shown may then change nothing except dropping the blank
            // row.
            const QList<Vypisova_tabulka> named = ProgramInfo::nameOrder(shown);
            EXPECT_EQ(shown, recount ? named : named + QList<Vypisova_tabulka>{{}})
                << int(language) << " " << recount;

            const QString name =
                QStringLiteral("info") + QString::number(int(language)) + (recount ? u'r' : u'a');
            dialogs.paths = {dir.path(name)};
            panel().imTextSavepInfoClick();
            const QList<QByteArray> lines = dir.read(name + QStringLiteral(".txt")).split('\n');
            ASSERT_GT(lines.size(), named.size());
            for (qsizetype r = 0; r < named.size(); ++r)
                EXPECT_TRUE(lines[r + 1].startsWith(named[r].Left.toLatin1() + ' '))
                    << named[r].Left.toStdString() << " in " << lines[r + 1].toStdString();
        }
    }
}

TEST_F(ProgramInfoPanelTest, AColumnWidthTheUserDraggedStays)
{
    panel().picSumarumClick();
    // Resizing the header section stands for the user's drag. The width must then survive a new
    // order, a recount, new labels and two more clicks on the panel's picture.
    panel().table()->horizontalHeader()->resizeSection(0, 277);
    panel().cmdPInfoClick();
    EXPECT_EQ(panel().table()->columnWidth(0), 277);
    panel().cmdPrepocitatpInfoClick();
    EXPECT_EQ(panel().table()->columnWidth(0), 277);
    main->action(Command::mCzech)->trigger();
    EXPECT_EQ(panel().table()->columnWidth(0), 277);
    panel().picSumarumClick();
    panel().picSumarumClick();
    EXPECT_EQ(panel().table()->columnWidth(0), 277);
}

TEST_F(ProgramInfoPanelTest, TheReportsOfAnArchiveInAFolderOutsideTheCodePageAreWritten)
{
    state.model.Source_FilePath = dir.path(QStringLiteral("日本/auto.vks"));
    panel().picSumarumClick();
    dialogs.paths = {dir.path(QStringLiteral("info"))};
    panel().imTextSavepInfoClick();
    dialogs.paths = {dir.path(QStringLiteral("info"))};
    panel().imHTMLSavepInfoClick();
    EXPECT_EQ(prompter.texts(), QStringList());
    // Builds the path as a report should hold it, with the two characters outside Latin-1
    // replaced. The text report has one question mark for each, the HTML report a numeric
    // reference: U+65E5 is 26085 and U+672C is 26412.
    const auto written = [this](const char *as) {
        return QString(state.model.Source_FilePath)
            .replace(QStringLiteral("日本"), QLatin1String(as))
            .toLatin1();
    };
    EXPECT_TRUE(dir.read(QStringLiteral("info.txt")).contains(" " + written("??") + "\r\n"));
    EXPECT_TRUE(dir.read(QStringLiteral("info.html"))
                    .contains("<td nowrap>" + written("&#26085;&#26412;") + "</td>\r\n"));

    // A file that cannot be written keeps its message.
    dialogs.paths = {dir.path(QStringLiteral("none/info"))};
    panel().imHTMLSavepInfoClick();
    EXPECT_EQ(prompter.last(), QStringLiteral("Report of variables and values cannot be saved!\r\n"
                                              "File \"info.html\" is probably used by another "
                                              "program."));
}

TEST_F(ProgramInfoPanelTest, TheTableReadsTheStateOfTheOtherWindows)
{
    for (const char *name : {"Fabia", "Mini"}) {
        hlavne_udaje h;
        h.Name = QString::fromLatin1(name);
        state.model.addVehicle(h);
    }
    // Both costs belong to the vehicle at index 1, the one chosen below, so the sorted field has
    // length 2; the click on column 2 makes the price the sort key.
    state.model.Naklady[1] = {{QStringLiteral("Wash"), QDate(2024, 2, 10), 8},
                              {QStringLiteral("Tyres"), QDate(2024, 2, 1), 120}};
    state.model.Vozidlo = 1;
    state.model.Mame_auticko = true;
    main->zobrazenie_archivu();
    main->windows().costs->listCostsColumnClick(2);
    main->graph().mFuellingGClick();
    ModalScript script;
    // Both windows are modal and block the call that shows them, so their closing is scripted
    // beforehand. The later check on pending steps proves that each was really opened.
    for (const char *window : {"formCarReport", "formCarComments"})
        script.then(window, [](QWidget *w) { static_cast<QDialog *>(w)->reject(); });
    main->windows().carReport->showReport(1);
    main->windows().carComments->showNotes(1);
    ASSERT_TRUE(script.pending().isEmpty());

    panel().picSumarumClick();
    const std::pair<const char *, const char *> expected[] = {
        {"Tmp_N_Popis", "False"}, {"Tmp_N_Datum", "False"},
        {"Tmp_N_Cena", "True"},   {"Length(Zoradovacie_Pole_N)", "2"},
        {"GrafShowIndex", "0"},   {"CarCommentsIndex", "1"},
        {"CarReportIndex", "1"},  {"Vozidlo", "1"}};
    for (const auto &[name, value] : expected)
        EXPECT_EQ(valueOf(name), QLatin1String(value)) << name;
}

TEST_F(ProgramInfoPanelTest, TheViewerShowsAProtectedFileUnderItsPasswordAndWritesNothing)
{
    ArchiveModel m;
    m.Mena = Curr_EUR_EU;
    m.ArchiveName = QStringLiteral("Rodina");
    m.ArchivePassword = QStringLiteral("heslo");
    m.Zasifrovane = true;
    ASSERT_EQ(ArchiveFile::save(m, dir.path(QStringLiteral("tajny.vks"))),
              ArchiveFile::SaveResult::Saved);
    const QStringList before = QDir(dir.path(QString())).entryList(QDir::Files);
    panel().picSumarumClick();
    panel().cmdShowFpInfoClick();
    EXPECT_FALSE(panel().passwordEdit()->isEnabled());

    // Too short a password opens no dialog; spaces never reach it.
    panel().passwordBox()->click();
    EXPECT_TRUE(panel().passwordEdit()->isEnabled());
    panel().passwordEdit()->setText(QStringLiteral(" he "));
    panel().cmdOKpInfoClick();
    EXPECT_TRUE(dialogs.setups.isEmpty());

    panel().passwordEdit()->setText(QStringLiteral("heslo"));
    // The first file does not exist, so the handler shows a message and asks again. Both picks go
    // through one dialog setup, which is why a single entry is recorded.
    dialogs.paths = {dir.path(QStringLiteral("none.vks")), dir.path(QStringLiteral("tajny.vks"))};
    panel().cmdOKpInfoClick();
    ASSERT_EQ(dialogs.setups.size(), 1);
    // Descriptions and patterns alternate between the bars, so n kinds give 2n - 1 bars: 5 bars
    // are three kinds, and the 9 further down are five.
    EXPECT_EQ(dialogs.setups.first().filter.count(u'|'), 5);
    // Both kinds of backup, as the restore dialog offers them.
    EXPECT_TRUE(dialogs.setups.first().filter.contains(
        QStringLiteral("|Vendrako File (*.bak *.vkb)|*.bak;*.vkb|")));
    EXPECT_EQ(prompter.texts(),
              QStringList{QStringLiteral("File \"") + dir.path(QStringLiteral("none.vks")) +
                          QStringLiteral("\" does not exist.")});
    ASSERT_EQ(fileLines()->rowCount(), 5);
    EXPECT_EQ(fileLines()->index(2, 0).data().toString(), QStringLiteral("Rodina"));
    EXPECT_EQ(fileLines()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("tajny.vks"));
    EXPECT_EQ(QDir(dir.path(QString())).entryList(QDir::Files), before);

    // A wrong password shows the damaged-file warning and leaves the list.
    panel().passwordEdit()->setText(QStringLiteral("hesla"));
    dialogs.paths = {dir.path(QStringLiteral("tajny.vks"))};
    panel().cmdOKpInfoClick();
    EXPECT_EQ(prompter.last(),
              QStringLiteral("The file is either damaged or it has been externally modified!"));
    EXPECT_EQ(fileLines()->rowCount(), 5);

    // Cleared so that the count below covers just the clicks on the title: the first shows the
    // full path, the one after reopening adds nothing.
    prompter.shown.clear();
    panel().listOpenFpInfoColumnClick();
    EXPECT_EQ(prompter.last(), dir.path(QStringLiteral("tajny.vks")));
    // Opened afresh, the viewer shows nothing and its title tells nothing.
    panel().cmdShowFpInfoClick();
    EXPECT_EQ(fileLines()->rowCount(), 0);
    panel().listOpenFpInfoColumnClick();
    EXPECT_EQ(prompter.shown.size(), 1);

    // Without a password the dialog offers five kinds, the settings file among them.
    dialogs.paths = {state.settingsPath};
    ASSERT_TRUE(saveUserSetup(state.settingsPath, UserSetup{}));
    panel().cmdOKpInfoClick();
    EXPECT_EQ(dialogs.setups.last().filter.count(u'|'), 9);
    EXPECT_TRUE(dialogs.setups.last().filter.contains(
        QStringLiteral("|Vendrako File (*.bak *.vkb)|*.bak;*.vkb|")));
    EXPECT_EQ(fileLines()->rowCount(), 17);
}

TEST_F(ProgramInfoPanelTest, TheResetAsksAndOffersToSaveUnsavedChangesFirst)
{
    // Language and style are moved away from the values a reset restores, so that both a refused
    // and a completed reset can be seen.
    main->action(Command::mSlovak)->trigger();
    state.settings.Styl = Styl_moderny;
    state.model.MarkArchiveModified();
    prompter.answers = {Prompter::Answer::No};
    panel().picResetClick();
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Naozaj chcete resetovať program?")});
    EXPECT_EQ(state.settings.Jazyk, Jazyk_slovensky);

    // Yes, then Cancel at the save question: nothing is reset.
    prompter.answers = {Prompter::Answer::Yes, Prompter::Answer::Cancel};
    panel().picResetClick();
    EXPECT_EQ(prompter.shown.size(), 3);
    EXPECT_FALSE(state.model.Saved);
    EXPECT_EQ(state.settings.Jazyk, Jazyk_slovensky);

    // No at the save question discards the changes and lets the reset go on, unlike Cancel; the
    // archive then counts as saved.
    prompter.answers = {Prompter::Answer::Yes, Prompter::Answer::No};
    panel().picResetClick();
    EXPECT_EQ(state.settings.Jazyk, Jazyk_anglicky);
    EXPECT_EQ(state.settings.Styl, Styl_klasicky);
    EXPECT_TRUE(main->action(Command::mClassic)->isChecked());
    EXPECT_TRUE(state.model.Saved);
}
