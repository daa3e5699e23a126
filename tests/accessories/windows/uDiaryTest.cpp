/*
 * Tests the diary window together with the two files it leaves behind: the diary itself and the
 * autostart entry that runs the program at login. A test writes a diary file or types remarks,
 * calls the button handlers, and closes the window by reject() or by Save and Close; then it reads
 * back the files, the list and the messages shown. Answers to the window's questions have to be
 * queued in the fake prompter before the call that asks them. The fixture keeps one window for a
 * whole test, so several tests open it again to see what a new show reads from the disk. Many
 * cases make a save fail, by a missing folder, a locked one or a file in the way, and check what
 * is reported and what stays on the disk.
 */
#include "accessories/windows/uDiary.h"

#include "accessories/DiaryFile.h"
#include "accessories/windows/uCalendar.h"
#include "localisation/LanguageTables.h"
#include "localisation/widgets/WindowTexts.h"
#include "state/ProgramState.h"
#include "state/widgets/Fields.h"
#include "support/FakeClock.h"
#include "support/FakePrompter.h"
#include "support/FatStick.h"
#include "support/LockedFolder.h"
#include "support/Messages.h"
#include "support/ShownPictures.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <sys/stat.h>

namespace {

QStringList strings(std::initializer_list<const char *> texts)
{
    QStringList out;
    for (const char *t : texts)
        out << QString::fromUtf8(t);
    return out;
}

// Members are built in the order they are declared: the diary window comes last because it takes
// all the others but the folder and the date, the calendar window included.
class DiaryTest : public ::testing::Test {
protected:
    // Both paths lead into the temporary folder, so no test touches the user's own autostart.
    // SetUp runs after the windows are built, so the diary can learn these paths only later, not
    // in its constructor.
    void SetUp() override
    {
        state.diaryPath = dir.path(DiaryFileName);
        state.autostartPath = dir.path(QStringLiteral("autostart/Vendrako.desktop"));
        state.messages = englishMessages();
        applyWindowTexts(&diary, languageTable(Jazyk_anglicky));
    }

    // A failed ASSERT leaves only this function; the test that called it runs on.
    void open()
    {
        diary.show();
        ASSERT_TRUE(diary.isVisible());
    }
    // Fills the two fields but inserts nothing: until cmdVlozitfDClick() the text counts as a
    // pending remark. The date is set in code, so tests of a mistyped date send key presses
    // instead.
    void type(const char *text, QDate day)
    {
        diary.findChild<DateField *>(QStringLiteral("txtDatumfD"))->setDate(day);
        diary.findChild<EntryField *>(QStringLiteral("txtPoznamkafD"))
            ->setText(QString::fromUtf8(text));
    }
    QStringList texts() const
    {
        QStringList out;
        for (const Diar &r : diary.remarks())
            out << r.Text;
        return out;
    }
    QString counter() const
    {
        return diary.findChild<QLabel *>(QStringLiteral("lblZnakyfD"))->text();
    }
    void tick(int row) { diary.list()->item(row, 0)->setCheckState(Qt::Checked); }
    // Gives -1 when no row is selected and also when more than one is.
    int selected() const
    {
        const QModelIndexList s = diary.list()->selectionModel()->selectedRows();
        return s.size() == 1 ? s.first().row() : -1;
    }

    const QDate today{2026, 5, 10};
    TempDir dir;
    ProgramState state;
    FakePrompter prompter;
    FakeClock clock{today};
    TformCalendar calendar{state, prompter, clock};
    TformDiary diary{state, prompter, clock, calendar};
};

} // namespace

TEST_F(DiaryTest, InsertTrimsAndSortsAndSaveAndCloseWritesTheFileAndTheStartEntry)
{
    open();
    type("  a  ", today.addDays(-1));
    // The counter takes the text as typed: two spaces, the letter and two spaces make 5, though
    // the remark is stored as "a".
    EXPECT_EQ(counter(), QStringLiteral("5"));
    diary.cmdVlozitfDClick();
    type("first", today);
    diary.cmdVlozitfDClick();
    type("second", today);
    diary.cmdVlozitfDClick();
    // The newest day comes first; remarks of the same day keep the order in which they were
    // inserted.
    EXPECT_EQ(texts(), strings({"first", "second", "a"}));
    EXPECT_TRUE(diary.DiaryModified);
    EXPECT_EQ(counter(), QStringLiteral("0"));

    // Changed after the remarks were inserted: the file's first line must name the language in
    // force at the save.
    state.settings.Jazyk = Jazyk_cesky;
    diary.cmdZavrietfDClick();
    EXPECT_FALSE(diary.isVisible());
    // Insert has emptied the text field, so there is no pending remark to ask about.
    EXPECT_TRUE(prompter.shown.isEmpty());
    // The file holds the language, the number of remarks and then a line for each: date, text, and
    // ZuT for a ticked remark or ZuF for one that is not.
    EXPECT_EQ(dir.read(DiaryFileName),
              invertedLines({"cesky", "3", "10.05.2026;first/ZuF", "10.05.2026;second/ZuF",
                             "09.05.2026;a/ZuF"}));
    const QByteArray entry = dir.read(QStringLiteral("autostart/Vendrako.desktop"));
    // With remarks saved, the entry starts the program with /d. Hidden=true would mark an entry
    // that runs nothing.
    EXPECT_TRUE(entry.contains(" /d\n"));
    EXPECT_FALSE(entry.contains("Hidden=true"));

    // The next show selects today's first remark.
    open();
    EXPECT_EQ(diary.list()->selectionModel()->selectedRows().value(0).row(), 0);
}

TEST_F(DiaryTest, RefusedTextsAndAPendingRemark)
{
    open();
    // Spaces alone count as no text, since the remark is trimmed.
    type("   ", today);
    diary.cmdVlozitfDClick();
    type("Győr", today);
    diary.cmdVlozitfDClick();
    ASSERT_EQ(prompter.shown.size(), 2);
    EXPECT_EQ(prompter.shown[0].text, QStringLiteral("Insert text of the remark."));
    // The message names the one letter that cannot be stored, so the user knows what to replace.
    EXPECT_EQ(prompter.shown[1].text,
              QStringLiteral("The diary cannot store the letter \"ő\".\r\nReplace it in the text "
                             "of the remark."));
    EXPECT_TRUE(diary.remarks().isEmpty());

    // Yes to the pending ő stops the save, so the text can be mended.
    prompter.answers = {Prompter::Answer::Yes};
    diary.cmdZavrietfDClick();
    EXPECT_TRUE(diary.isVisible());

    type("kept", today);
    diary.cmdVlozitfDClick();
    type("pending", today);
    // No drops the pending text and the save goes on, so the file gets "kept" alone.
    prompter.answers = {Prompter::Answer::No};
    diary.cmdZavrietfDClick();
    EXPECT_EQ(prompter.last(),
              QStringLiteral("Do you also want to add a not inserted remark to the register?"));
    EXPECT_FALSE(diary.isVisible());
    EXPECT_EQ(dir.read(DiaryFileName), invertedLines({"anglicky", "1", "10.05.2026;kept/ZuF"}));
}

TEST_F(DiaryTest, ATickIsKeptOnlyBySaveAndClose)
{
    dir.write(DiaryFileName, invertedLines({"anglicky", "1", "01.05.2026;old/ZuF"}));
    open();
    tick(0);
    diary.reject();
    EXPECT_FALSE(diary.isVisible());
    // A tick alone does not count as a change to the diary: closing asks nothing and the tick is
    // lost.
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_FALSE(readDiary(state.diaryPath).remarks[0].Read);

    open();
    // The second show reads the file again, so the tick thrown away above must not come back with
    // the window.
    EXPECT_EQ(diary.list()->item(0, 0)->checkState(), Qt::Unchecked);
    tick(0);
    diary.cmdZavrietfDClick();
    EXPECT_TRUE(readDiary(state.diaryPath).remarks[0].Read);
}

TEST_F(DiaryTest, TheCloseQueryOfAModifiedDiary)
{
    // Oldest first on purpose, and only yesterday's remark is ticked (ZuT).
    const QByteArray file =
        invertedLines({"anglicky", "2", "09.05.2026;yesterday/ZuT", "10.05.2026;today/ZuF"});
    dir.write(DiaryFileName, file);
    open();
    // A file that is not newest first shows in file order until a command sorts it.
    EXPECT_EQ(texts(), strings({"yesterday", "today"}));
    diary.cmdVymazatVsetkofDClick();
    // The ticked remark of yesterday goes; today's, not ticked, stays.
    EXPECT_EQ(texts(), strings({"today"}));

    prompter.answers = {Prompter::Answer::Cancel};
    diary.reject();
    EXPECT_TRUE(diary.isVisible());
    EXPECT_EQ(prompter.last(),
              QStringLiteral("Diary has been modified!\r\nDo you want to save changes?"));
    // No closes without saving. The file must keep its bytes, and the next show lists both remarks
    // again.
    prompter.answers = {Prompter::Answer::No};
    diary.reject();
    EXPECT_FALSE(diary.isVisible());
    EXPECT_EQ(dir.read(DiaryFileName), file);

    open();
    // Row 1 is "today", as the list is again in the order of the file.
    diary.list()->selectRow(1);
    diary.cmdUpravitfDClick();
    // Edit takes the remark out of the list and puts its text into the field, where it is pending
    // until it is inserted again.
    EXPECT_EQ(texts(), strings({"yesterday"}));
    EXPECT_EQ(diary.findChild<EntryField *>(QStringLiteral("txtPoznamkafD"))->text(),
              QStringLiteral("today"));
    EXPECT_FALSE(diary.findChild<QWidget *>(QStringLiteral("cmdUpravitfD"))->isEnabled());
    // Yes answers whether to save the changes, No whether to add the pending remark. So "today",
    // taken out for the edit and not put back, is missing from the saved file.
    prompter.answers = {Prompter::Answer::Yes, Prompter::Answer::No};
    diary.reject();
    EXPECT_FALSE(diary.isVisible());
    EXPECT_EQ(dir.read(DiaryFileName),
              invertedLines({"anglicky", "1", "09.05.2026;yesterday/ZuT"}));
}

// Cancel and the window's close box throw the entry away with the date typed into it: the
// diary changed before is saved on Yes, and nothing is said of that date.
TEST_F(DiaryTest, CancelSavesTheChangedDiaryOnYesWhateverTheDateTyped)
{
    // A day past the month's end, a day February does not have, and a date cut short with a month
    // of 13.
    for (const char *typed : {"35.11.2026", "30 Feb 2026", "5.13"}) {
        open();
        type("kept", today);
        // Inserted while the date is still good, so the diary is already modified when the bad
        // date is typed.
        diary.cmdVlozitfDClick();
        auto *field = diary.findChild<DateField *>(QStringLiteral("txtDatumfD"));
        field->setFocus(Qt::TabFocusReason);
        for (QChar c : QString::fromUtf8(typed)) {
            // The characters go to the field one by one as key presses, since setDate() could not
            // leave a text there that is no date.
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(field, &key);
        }
        // Makes sure the bad text really stands in the field; otherwise the silence checked below
        // would prove nothing.
        ASSERT_EQ(field->typedText(), QString::fromUtf8(typed));
        prompter.shown.clear();
        prompter.answers = {Prompter::Answer::Yes};
        diary.reject();
        // Lets events still waiting in the queue run, so that a late message about the date would
        // be seen in the list below.
        QApplication::processEvents();
        EXPECT_EQ(
            prompter.texts(),
            QStringList{QStringLiteral("Diary has been modified!\r\nDo you want to save changes?")})
            << typed;
        EXPECT_FALSE(diary.isVisible()) << typed;
        EXPECT_EQ(texts(), strings({"kept"})) << typed;
        EXPECT_EQ(readDiary(state.diaryPath).remarks.size(), 1) << typed;
        // The next round must start from an empty diary, or the counts of one remark would not
        // hold.
        QFile::remove(state.diaryPath);
    }
}

TEST_F(DiaryTest, ADamagedFileIsNeverErasedAndMovesAsideForANewList)
{
    // The first remark is well formed, but the second has its date as year-month-day instead of
    // day.month.year. One bad line is enough for the whole file to count as damaged.
    const QByteArray damaged =
        invertedLines({"anglicky", "2", "09.05.2026;dobre/ZuT", "2026-03-02;a/ZuF"});
    dir.write(DiaryFileName, damaged);
    const QString copy = dir.path(QStringLiteral("VKDiary-damaged.zvk"));
    open();
    EXPECT_EQ(prompter.last().toStdString(),
              (QStringLiteral("Source area for remarks is either damaged or it has been externally "
                              "modified!\r\nThe file stays as it is. When you save the diary, the "
                              "damaged file is kept as \"") +
               copy + QStringLiteral("\"."))
                  .toStdString());
    // Not even the readable remark is shown: a list with half of the file could be saved over the
    // rest.
    EXPECT_TRUE(diary.remarks().isEmpty());
    // Nothing was changed, so closing asks no question and writes nothing.
    diary.reject();
    EXPECT_EQ(dir.read(DiaryFileName), damaged);

    // Save and Close with nothing changed leaves the file, and the start entry, as they are.
    open();
    diary.cmdZavrietfDClick();
    EXPECT_FALSE(diary.isVisible());
    EXPECT_EQ(dir.read(DiaryFileName), damaged);
    EXPECT_FALSE(QFile::exists(copy));
    EXPECT_FALSE(QFile::exists(state.autostartPath));

    // A new list goes into the diary file, the damaged bytes beside it.
    open();
    type("nová", today);
    diary.cmdVlozitfDClick();
    diary.cmdZavrietfDClick();
    EXPECT_FALSE(diary.isVisible());
    EXPECT_EQ(dir.read(QStringLiteral("VKDiary-damaged.zvk")), damaged);
    // The diary file is readable again and holds only the new remark; nothing is carried over from
    // the damaged one.
    EXPECT_EQ(readDiary(state.diaryPath).remarks.size(), 1);
    EXPECT_FALSE(dir.read(QStringLiteral("autostart/Vendrako.desktop")).contains("Hidden=true"));
}

// On a FAT stick the damaged diary can get no second name, and its copy neither its permissions
// nor its times: the new remark is saved all the same, and the damaged bytes are kept beside it.
TEST_F(DiaryTest, ADamagedDiaryIsReplacedOnAFileSystemWithoutLinksThatRefusesPermissions)
{
    const QByteArray damaged = invertedLines({"anglicky", "1", "2026-03-02;a/ZuF"});
    dir.write(DiaryFileName, damaged);
    // The permissions are set before the FatStick is put in place, as from then on such calls are
    // meant to be refused.
    ASSERT_EQ(::chmod(QFile::encodeName(state.diaryPath).constData(), 0644), 0);
    FatStick stick(EPERM);
    open();
    type("nová", today);
    diary.cmdVlozitfDClick();
    // Forgets the message about the damage that opening has already shown, so the list below tells
    // only of the save.
    prompter.shown.clear();
    diary.cmdZavrietfDClick();
    EXPECT_EQ(prompter.texts(), QStringList());
    EXPECT_FALSE(diary.isVisible());
    // The refused permissions must not count as a failed save: the flag is cleared just as after
    // an ordinary one.
    EXPECT_FALSE(diary.DiaryModified);
    EXPECT_EQ(dir.read(QStringLiteral("VKDiary-damaged.zvk")), damaged);
    const DiaryRead saved = readDiary(state.diaryPath);
    ASSERT_EQ(saved.remarks.size(), 1);
    EXPECT_EQ(saved.remarks[0].Text, QStringLiteral("nová"));
}

TEST_F(DiaryTest, AnEmptiedDiaryWhoseFileWillNotGoIsAFailedSave)
{
    QDir().mkpath(dir.path(QStringLiteral("locked")));
    state.diaryPath = dir.path(QStringLiteral("locked/") + DiaryFileName);
    const QByteArray old = invertedLines({"anglicky", "1", "09.05.2026;a/ZuT"});
    // The folder and its file have to be there before the lock, which is meant to stop any change
    // to the folder's names.
    dir.write(QStringLiteral("locked/") + DiaryFileName, old);
    LockedFolder lock(dir.path(QStringLiteral("locked")));
    // Where the lock does not hold, the file could be deleted after all and the failure looked for
    // here would not happen.
    if (!lock.locked())
        GTEST_SKIP() << "the folder cannot be locked here";
    open();
    diary.list()->selectRow(0);
    // Deleting the only remark leaves an empty diary, and saving an empty diary means removing its
    // file.
    diary.cmdVymazatfDClick();
    // Meant for the query that follows the notice of the failed save: the window may close with
    // the change unsaved.
    prompter.answers = {Prompter::Answer::No};
    diary.cmdZavrietfDClick();
    EXPECT_EQ(prompter.texts(), (QStringList{state.messages["Msg_DiarySaveFailed"],
                                             state.messages["Msg_DiaryModified"]}));
    // The flag stays set because the deletion never reached the disk.
    EXPECT_TRUE(diary.DiaryModified);
    EXPECT_EQ(dir.read(QStringLiteral("locked/") + DiaryFileName), old);
    // The remark is still on the disk, so the start entry still runs the diary.
    const QByteArray entry = dir.read(QStringLiteral("autostart/Vendrako.desktop"));
    EXPECT_TRUE(entry.contains(" /d\n"));
    EXPECT_FALSE(entry.contains("Hidden=true"));
}

TEST_F(DiaryTest, AnEntryThatStillRunsTheEmptiedDiaryIsAFailedSave)
{
    const QByteArray old = invertedLines({"anglicky", "1", "09.05.2026;a/ZuT"});
    dir.write(DiaryFileName, old);
    open();
    // Nothing is modified, yet Save and Close writes the start entry when there is none. It must
    // exist before its folder is locked.
    diary.cmdZavrietfDClick(); // the entry says: remarks wait
    ASSERT_FALSE(dir.read(QStringLiteral("autostart/Vendrako.desktop")).contains("Hidden=true"));
    // Only the entry's folder is locked. The diary file lies outside it and can still be removed,
    // so just one half of the save fails.
    LockedFolder lock(dir.path(QStringLiteral("autostart")));
    if (!lock.locked())
        GTEST_SKIP() << "the folder cannot be locked here";
    open();
    diary.list()->selectRow(0);
    diary.cmdVymazatfDClick();
    prompter.answers = {Prompter::Answer::No};
    diary.cmdZavrietfDClick();
    EXPECT_FALSE(QFile::exists(state.diaryPath));
    // The message names the entry, not the diary file that was saved.
    EXPECT_EQ(prompter.texts(),
              (QStringList{QStringLiteral("The diary's start entry cannot be saved!\r\nFile \"") +
                               QDir::toNativeSeparators(state.autostartPath) +
                               QStringLiteral("\" cannot be written."),
                           state.messages["Msg_DiaryModified"]}));
    // The diary file is gone as it should be, but the entry would still start the program for it,
    // so the change does not count as saved.
    EXPECT_TRUE(diary.DiaryModified);

    // An entry that cannot be written but already says the same is no failure.
    prompter.shown.clear();
    // With the remark back in the file, the entry needed is the one already on the disk, and the
    // locked folder no longer matters.
    dir.write(DiaryFileName, old);
    open();
    diary.cmdZavrietfDClick();
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_FALSE(diary.isVisible());
}

TEST_F(DiaryTest, AFailedSaveIsReportedAndTheQueryAsksAgain)
{
    // The folder "missing" is never made, so the file cannot be written.
    state.diaryPath = dir.path(QStringLiteral("missing/") + DiaryFileName);
    open();
    type("x", today);
    diary.cmdVlozitfDClick();
    prompter.answers = {Prompter::Answer::No};
    diary.cmdZavrietfDClick();
    // Stops the test here if a message is lacking, as the lines below read the list by index.
    ASSERT_GE(prompter.shown.size(), 2);
    EXPECT_EQ(prompter.shown[0].text, QStringLiteral("Diary cannot be saved!\r\nFile "
                                                     "\"VKDiary.zvk\" is probably used by "
                                                     "another program."));
    EXPECT_EQ(prompter.shown[1].text,
              QStringLiteral("Diary has been modified!\r\nDo you want to save changes?"));
    // After No the window closes even though the save failed, and the diary stays marked as
    // modified.
    EXPECT_FALSE(diary.isVisible());
    EXPECT_TRUE(diary.DiaryModified);
    // No remark reached the disk, so the start entry runs nothing.
    EXPECT_TRUE(dir.read(QStringLiteral("autostart/Vendrako.desktop")).contains("Hidden=true"));
}

TEST_F(DiaryTest, WhenNeitherTheDiaryNorItsEntryCanBeSavedOneBoxNamesBoth)
{
    state.diaryPath = dir.path(QStringLiteral("missing/") + DiaryFileName);
    // A folder where the entry would go: it cannot be written, nor read as the entry it should be.
    ASSERT_TRUE(QDir().mkpath(state.autostartPath));
    open();
    type("x", today);
    diary.cmdVlozitfDClick();
    prompter.answers = {Prompter::Answer::No};
    diary.cmdZavrietfDClick();
    ASSERT_GE(prompter.shown.size(), 1);
    // Both failures share one box, parted by an empty line. The diary's comes first and the
    // entry's message has the path set into it.
    EXPECT_EQ(prompter.shown[0].text, state.messages["Msg_DiarySaveFailed"] +
                                          QStringLiteral("\r\n\r\n") +
                                          state.messages["Msg_StartEntrySaveFailed"] +
                                          QDir::toNativeSeparators(state.autostartPath) +
                                          state.messages["Msg_StartEntrySaveFailedEnd"]);
    EXPECT_TRUE(diary.DiaryModified);
}

// Where no entry can be made at all, a saved remark would never start the program at login.
TEST_F(DiaryTest, AStartEntryThatCannotBeMadeIsSaidOnceAndTheRemarkIsSaved)
{
    // Each row blocks the entry at another step. A file where a folder is needed,
    // "config/autostart" or "config" itself, leaves no place for the folder. A locked "config" or
    // "home" lets no folder be made below it. In the last row the autostart folder exists, but the
    // entry cannot be put into it.
    struct Case {
        const char *entry;  // the entry's path
        const char *file;   // a file in the way, or none
        const char *locked; // a folder that takes no new name, or none
    } cases[] = {
        {"config/autostart/Vendrako.desktop", "config/autostart", nullptr},
        {"config/autostart/Vendrako.desktop", "config", nullptr},
        {"config/autostart/Vendrako.desktop", nullptr, "config"},
        {"home/.config/autostart/Vendrako.desktop", nullptr, "home"},
        {"config/autostart/Vendrako.desktop", nullptr, "config/autostart"},
    };
    int row = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.entry) + ", a file at " + (c.file ? c.file : "none") +
                     ", locked " + (c.locked ? c.locked : "none"));
        // Every case works in a folder of its own, "1/", "2/" and so on, so that a file or lock of
        // one is not in the way of the next.
        const QString folder = QString::number(++row) + u'/';
        const auto at = [&](const char *path) { return dir.path(folder + QLatin1String(path)); };
        if (c.file) {
            // Makes only the folders above the blocking file, since the file has to take the last
            // name itself.
            ASSERT_TRUE(QDir().mkpath(QFileInfo(at(c.file)).path()));
            dir.write(folder + QLatin1String(c.file), "x");
        }
        // Declared inside the loop, so the lock is destroyed at the end of its round, also when
        // the round is cut short by continue.
        std::optional<LockedFolder> lock;
        if (c.locked) {
            ASSERT_TRUE(QDir().mkpath(at(c.locked)));
            lock.emplace(at(c.locked));
            if (!lock->locked())
                continue; // nothing to show where a folder cannot be locked
        }
        state.autostartPath = at(c.entry);
        // The diary path is the same for all cases. Without this the remark of the round before
        // would be read in, and the count of one below would fail.
        QFile::remove(state.diaryPath);
        prompter.shown.clear();
        open();
        type("Tyres", today);
        diary.cmdVlozitfDClick();
        prompter.answers = {Prompter::Answer::No};
        diary.cmdZavrietfDClick();
        // The entry's failure is told once and followed by the query; nothing says that the diary
        // could not be saved, because it was.
        EXPECT_EQ(
            prompter.texts(),
            (QStringList{QStringLiteral("The diary's start entry cannot be saved!\r\nFile \"") +
                             QDir::toNativeSeparators(state.autostartPath) +
                             QStringLiteral("\" cannot be written."),
                         state.messages["Msg_DiaryModified"]}));
        EXPECT_FALSE(diary.isVisible());
        // The remark is on the disk whatever became of the entry, even after No to the query.
        EXPECT_EQ(readDiary(state.diaryPath).remarks.size(), 1);
    }
}

TEST_F(DiaryTest, TheNewRemarkIsSelectedAndADeleteLeavesNoneSelected)
{
    open();
    type("old", today.addDays(-3));
    diary.cmdVlozitfDClick();
    type("first", today);
    diary.cmdVlozitfDClick();
    type("second", today);
    diary.cmdVlozitfDClick();
    ASSERT_EQ(texts(), strings({"first", "second", "old"}));
    // "second" was inserted last and sorts below "first" of the same day, so row 1 is selected and
    // not the top row.
    EXPECT_EQ(selected(), 1);
    type("middle", today.addDays(-1));
    diary.cmdVlozitfDClick();
    // 9 May sorts after the two remarks of 10 May and before the one of 7 May, which makes it row
    // 2.
    EXPECT_EQ(selected(), 2);

    diary.list()->selectRow(3);
    diary.cmdVymazatfDClick();
    EXPECT_EQ(texts(), strings({"first", "second", "middle"}));
    // The selection does not slip to a neighbouring row after a delete.
    EXPECT_EQ(selected(), -1);
    // The list still answers to the keyboard with nothing selected: Home picks the first row.
    QTest::keyClick(diary.list(), Qt::Key_Home);
    EXPECT_EQ(selected(), 0);
}

TEST_F(DiaryTest, ADeleteRemovesOnlyARemarkTheUserPicked)
{
    dir.write(DiaryFileName, invertedLines({"anglicky", "3", "08.05.2026;c/ZuF", "07.05.2026;b/ZuF",
                                            "05.05.2026;a/ZuT"}));
    open();
    // 6 May falls between the 7 May and the 5 May of the file, so the new remark lands in row 2.
    type("new", today.addDays(-4));
    diary.cmdVlozitfDClick();
    ASSERT_EQ(texts(), strings({"c", "b", "new", "a"}));
    EXPECT_EQ(selected(), 2);
    // Delete asks nothing, so a second click must find nothing picked.
    diary.cmdVymazatfDClick();
    // The first call took "new", which Insert had selected. This one finds no selection and must
    // leave the other three alone.
    diary.cmdVymazatfDClick();
    EXPECT_EQ(texts(), strings({"c", "b", "a"}));
    EXPECT_EQ(selected(), -1);

    diary.list()->selectRow(0);
    // Edit takes out "c" and, like Delete, leaves nothing selected.
    diary.cmdUpravitfDClick();
    ASSERT_EQ(texts(), strings({"b", "a"}));
    EXPECT_EQ(selected(), -1);
    // Must do nothing: "c" is in the text field now, and no other remark was picked.
    diary.cmdVymazatfDClick();
    EXPECT_EQ(texts(), strings({"b", "a"}));

    // The row the user moves to is the one a Delete takes.
    QTest::keyClick(diary.list(), Qt::Key_Down);
    // With no row selected, Down goes to the first row, so the Delete below takes "b".
    ASSERT_EQ(selected(), 0);
    diary.cmdVymazatfDClick();
    EXPECT_EQ(texts(), strings({"a"}));
}

TEST_F(DiaryTest, ARemarkTakenOutForAnEditGoesBackWhole)
{
    // A remark of another program may be longer than the 50 characters one can type.
    const QString text = QStringLiteral("Technical check and emission check before the month ends");
    // Keeps the text past the typing limit; a shorter one would pass even if the field cut it.
    ASSERT_GT(text.size(), 50);
    dir.write(DiaryFileName,
              invertedLines({"anglicky", "1", "01.05.2026;" + text.toLatin1() + "/ZuF"}));
    open();
    diary.list()->selectRow(0);
    diary.cmdUpravitfDClick();
    // The text goes from the list to the field and back. The limit on typing must cut it neither
    // when Edit fills the field nor when Insert reads it.
    diary.cmdVlozitfDClick();
    EXPECT_EQ(texts(), QStringList{text});
}

// Save and Close clicked with a date typed that reads as none: the refusal is said first and
// alone, nothing is asked of the remark it was for, and the focus is back in the field.
TEST_F(DiaryTest, SaveAndCloseWithADateThatReadsAsNoneSaysOnlyThatAndStaysOpen)
{
    open();
    diary.activateWindow();
    // The checks below depend on keyboard focus, which a widget has only in the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&diary));
    auto *date = diary.findChild<DateField *>(QStringLiteral("txtDatumfD"));
    auto *remark = diary.findChild<EntryField *>(QStringLiteral("txtPoznamkafD"));
    auto *save = diary.findChild<QWidget *>(QStringLiteral("cmdZavrietfD"));
    // The message quotes the text as it was typed, not a date made out of it.
    const QString refusal = state.messages["Msg_DataQuote"] + QStringLiteral("35.05.2026") +
                            state.messages["Msg_NotADate"];
    // Once with a remark waiting and once without: the refusal has to be the same.
    for (const char *pending : {"Tyres", ""}) {
        SCOPED_TRACE(pending);
        remark->setText(QString::fromUtf8(pending));
        date->setFocus(Qt::TabFocusReason);
        for (QChar c : QStringLiteral("35.05.2026")) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(date, &key);
        }
        prompter.shown.clear();
        // Two Yes answers are ready, so if a question were asked after the refusal, the remark
        // could be added and the file written, and the checks below would show it.
        prompter.answers = {Prompter::Answer::Yes, Prompter::Answer::Yes};
        // A click of the mouse rather than a call of the handler, so that the button is reached
        // the way a user reaches it, out of the date field.
        QTest::mouseClick(save, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(prompter.texts(), QStringList{refusal});
        EXPECT_TRUE(diary.isVisible());
        EXPECT_TRUE(date->hasFocus());
        // The text is left as typed for the user to correct.
        EXPECT_EQ(date->text(), QStringLiteral("35.05.2026"));
        EXPECT_TRUE(diary.remarks().isEmpty());
        EXPECT_FALSE(QFile::exists(state.diaryPath));
        // Escape drops the mistyped date: after the last round the save below brings no refusal.
        QTest::keyClick(date, Qt::Key_Escape);
    }

    // Mended, the remark is asked for and saved.
    remark->setText(QStringLiteral("Tyres"));
    prompter.shown.clear();
    prompter.answers = {Prompter::Answer::Yes};
    QTest::mouseClick(save, Qt::LeftButton);
    QApplication::processEvents();
    // With the date in order, the pending remark is the only thing asked about. Yes inserts it and
    // the save follows without a second query.
    EXPECT_EQ(prompter.texts(), QStringList{state.messages["Msg_AddPendingRemark"]});
    EXPECT_FALSE(diary.isVisible());
    EXPECT_EQ(texts(), strings({"Tyres"}));
}

// The calendar's page on the diary's button at its size, on a scaled screen too.
TEST_F(DiaryTest, ShowsEveryPictureAtItsSize)
{
    // The button is found by its name, so no count of pictures is needed as in the calendar's
    // test.
    expectPictureShownAt(diary.findChild<QToolButton *>(QStringLiteral("picCalendar")),
                         QSize(32, 32));
}
