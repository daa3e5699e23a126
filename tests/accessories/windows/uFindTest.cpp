/*
 * Drives the find window through its public members and child widgets over a small temporary tree,
 * with the real search running between turns of the Qt event loop. A search starts in
 * FindButtonClick and comes back at once, so a test either waits for searchFinish through
 * waitForFinish or ends the search itself by Stop or by closing the window. The window keeps a
 * reference to the ProgramState, whose language and diagnostic flag the tests change while it is
 * closed and expect to see at the next show. Results are read back as text from the found table
 * and the status line.
 */
#include "accessories/windows/uFind.h"

#include "accessories/FindFiles.h"
#include "archive/UserSetup.h"
#include "localisation/LanguageTables.h"
#include "localisation/widgets/WindowTexts.h"
#include "platform/FileSearch.h"
#include "state/ProgramState.h"
#include "support/ShownPictures.h"
#include "support/SlowFolder.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Holds a window that is built but not shown, so each test decides what the state contains before
// the first show.
class FindWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The file sizes come from the length of the relative path: "a/one.vks" has 9 characters,
        // so 9 * 700 = 6300 bytes, shown as 7KB because the window rounds 6.15 up. The lengths 11
        // and 13 give 7700 and 9100 bytes, hence 8KB and 9KB. Renaming a file here changes the
        // sizes that the sorting test expects.
        for (const char *name : {"a/one.vks", "a/b/two.vks", "a/b/three.VKS", "c/VKDiary.zvk"}) {
            const QString path = dir.path(QString::fromLatin1(name));
            QDir().mkpath(QFileInfo(path).path());
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(int(qstrlen(name)) * 700, 'x'));
        }
    }
    // The temporary tree stands in for a volume.
    void searchTheTree()
    {
        // Each call adds another entry for the root of the tree, so the last index is the one that
        // has just been added.
        window.volumeList()->addItem(dir.path(QString()));
        window.volumeList()->setCurrentIndex(window.volumeList()->count() - 1);
        window.FindButtonClick();
    }
    // A folder that takes seconds to walk, with a match only below it.
    void searchSlowly()
    {
        const QString slow = dir.path(QStringLiteral("slow"));
        // The filter is set directly instead of through comboFileChange, since no file type of the
        // list has these patterns. The part after the semicolon is what would match found.vks.
        window.FindFilter = fillSlowFolder(slow) + QStringLiteral(";*.vks");
        QDir().mkpath(slow + QStringLiteral("/below"));
        // Opening the unnamed QFile creates an empty file, and its destruction at the end of the
        // statement closes it.
        QFile(slow + QStringLiteral("/below/found.vks")).open(QIODevice::WriteOnly);
        window.volumeList()->addItem(slow);
        window.volumeList()->setCurrentIndex(window.volumeList()->count() - 1);
        window.FindButtonClick();
    }
    // Runs the event loop until the search has finished. The busy check keeps it from waiting for
    // a signal that has already gone out, and after ten seconds the timer gives up, so a search
    // that hangs shows as failed expectations and not as a test that never ends.
    void waitForFinish()
    {
        QEventLoop loop;
        QObject::connect(&window.search(), &FileSearch::searchFinish, &loop, &QEventLoop::quit);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        if (window.search().isBusy())
            loop.exec();
    }
    // Gives null for a name that no push button of the window has, and the callers use the result
    // without a check, so the name must be the exact object name.
    QPushButton *button(const char *name) const
    {
        return window.findChild<QPushButton *>(QString::fromLatin1(name));
    }
    // Joins one column from top to bottom with blanks, so that a single comparison covers both the
    // texts and their order.
    QString column(int c) const
    {
        QStringList out;
        for (int r = 0; r < window.found().rowCount(); ++r)
            out << window.found().text(r, c);
        return out.join(u' ');
    }

    // The order matters for destruction: the window goes first, while the state it refers to and
    // the folder it searches still exist.
    TempDir dir;
    ProgramState state;
    TformFind window{state};
};

} // namespace

TEST_F(FindWindowTest, EachShowOffersTheFileTypesOfTheDiagnosticModeAndStartsAtSourceFiles)
{
    window.show();
    EXPECT_EQ(window.fileTypes()->count(), 7);
    EXPECT_EQ(window.fileTypes()->currentText(), QStringLiteral("Source files (\" *.vks \")"));
    EXPECT_EQ(window.FindFilter, QStringLiteral("*.vks"));
    // Leaves the filter at something other than the source files, so that the later check proves
    // that a new show sets it back.
    window.comboFileChange(4);
    EXPECT_EQ(window.FindFilter, QStringLiteral("VKDiary.zvk"));

    window.close();
    // Both are changed with the window closed. The next show has to fill the list again, now with
    // two more types and with Czech captions.
    state.ZuMaster = true;
    state.settings.Jazyk = Jazyk_cesky;
    window.show();
    EXPECT_EQ(window.fileTypes()->count(), 9);
    EXPECT_EQ(window.fileTypes()->itemText(8), QString::fromUtf8("Kompletní vyhledávání..."));
    EXPECT_EQ(window.FindFilter, QStringLiteral("*.vks"));

    // The first click turns the search of all volumes on, which disables the single choice and
    // shows the label. The second click undoes it.
    window.allVolumes()->click();
    EXPECT_FALSE(window.volumeList()->isEnabled());
    EXPECT_TRUE(window.findChild<QLabel *>(QStringLiteral("lblDiskyfF"))->isVisible());
    window.allVolumes()->click();
    EXPECT_TRUE(window.volumeList()->isEnabled());
}

TEST_F(FindWindowTest, TheBackupChoiceFindsBothKindsOfBackupAndSaysSoInEachLanguage)
{
    // "car.vkb.txt" is the near miss: it contains ".vkb" but does not end in it, so neither of the
    // searches below may list it.
    for (const char *name : {"d/auto.bak", "d/car.vkb", "d/car.vkb.txt"}) {
        QDir().mkpath(dir.path(QStringLiteral("d")));
        QFile f(dir.path(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const struct {
        const char *jazyk;
        const char *caption;
    } languages[] = {{"anglicky", "BackUp files (\" *.bak *.vkb \")"},
                     {"slovensky", "Zálohové súbory (\" *.bak *.vkb \")"},
                     {"cesky", "Zálohové soubory (\" *.bak *.vkb \")"}};
    for (const auto &l : languages) {
        state.settings.Jazyk = QString::fromLatin1(l.jazyk);
        window.show();
        EXPECT_EQ(window.fileTypes()->itemText(1), QString::fromUtf8(l.caption)) << l.jazyk;
        window.close();
    }
    const struct {
        int item;
        const char *found;
    } searches[] = {{1, "auto.bak car.vkb"},
                    {6, "auto.bak car.vkb one.vks three.VKS two.vks VKDiary.zvk"}};
    window.show();
    for (const auto &s : searches) {
        window.comboFileChange(s.item);
        searchTheTree();
        waitForFinish();
        // The order in which folders are walked is not fixed, so the list is sorted before it is
        // compared. Both rounds expect rising order from one click, so the direction must not
        // carry over from the search before.
        window.FoundFilesColumnClick(0);
        EXPECT_EQ(column(0), QString::fromLatin1(s.found)) << s.item;
    }
}

TEST_F(FindWindowTest, ASearchListsItsFindsWithASummaryAndSortsByColumn)
{
    window.show();
    searchTheTree();
    // The event loop has not run since the click, so the buttons still show a search in progress.
    EXPECT_FALSE(button("FindButton")->isEnabled());
    EXPECT_TRUE(button("StopButton")->isEnabled());
    waitForFinish();
    EXPECT_TRUE(button("FindButton")->isEnabled());
    EXPECT_FALSE(button("StopButton")->isEnabled());
    // The four folders of the summary are the root, a, a/b and c. VKDiary.zvk is not counted, as
    // the filter is still "*.vks".
    ASSERT_EQ(window.found().rowCount(), 3);
    EXPECT_TRUE(window.status()->text().startsWith(
        QStringLiteral("4 folder(s) searched and 3 file(s) found - ")))
        << window.status()->text().toStdString();
    EXPECT_TRUE(window.status()->text().endsWith(QStringLiteral(" second(s)")));

    // Sizes: one.vks 7 KB, two.vks 8 KB, three.VKS 9 KB.
    window.FoundFilesColumnClick(2);
    EXPECT_EQ(column(2), QStringLiteral("7KB 8KB 9KB"));
    window.FoundFilesColumnClick(2);
    EXPECT_EQ(column(2), QStringLiteral("9KB 8KB 7KB"));
    // The first click on another column starts in rising order again, although the column before
    // was left falling.
    window.FoundFilesColumnClick(0);
    EXPECT_EQ(column(0), QStringLiteral("one.vks three.VKS two.vks"));
    EXPECT_EQ(window.found().text(0, 1), dir.path(QStringLiteral("a")));

    // A new show keeps the results and the status line.
    const QString status = window.status()->text();
    window.close();
    window.show();
    EXPECT_EQ(window.found().rowCount(), 3);
    EXPECT_EQ(window.status()->text(), status);
}

TEST_F(FindWindowTest, StopEndsTheSearchWithTheAbortedSummary)
{
    window.show();
    searchSlowly();
    // Stop has to end the search before it returns: the busy check follows with no turn of the
    // event loop between.
    window.StopButtonClick();
    EXPECT_FALSE(window.search().isBusy());
    EXPECT_TRUE(window.status()->text().startsWith(QStringLiteral("Searching aborted - ")))
        << window.status()->text().toStdString();
    EXPECT_TRUE(window.status()->text().contains(QStringLiteral(" and 0 file(s) found")))
        << window.status()->text().toStdString();
    EXPECT_EQ(window.found().rowCount(), 0);
    EXPECT_TRUE(button("FindButton")->isEnabled());

    // Closing during a search stops it.
    window.show();
    searchSlowly();
    window.close();
    EXPECT_FALSE(window.search().isBusy());
    EXPECT_TRUE(window.status()->text().startsWith(QStringLiteral("Searching aborted - ")))
        << window.status()->text().toStdString();
    // Delivers whatever the stopped search may still have had queued. None of it may add a row
    // afterwards.
    QEventLoop().processEvents();
    EXPECT_EQ(window.found().rowCount(), 0);
}

// The status line is put together from the last search's figures, so the language switch puts it
// together again in the new language.
TEST_F(FindWindowTest, TheLastSummaryFollowsTheLanguageSwitch)
{
    // Takes the first word after the last " - ", so "... found - N second(s)" gives N. The time
    // differs from run to run, so the test reads it from the English line and expects the same
    // figure in the Slovak one.
    const auto afterSeconds = [](const QString &status) {
        return status.section(QStringLiteral(" - "), -1).section(u' ', 0, 0);
    };
    window.show();
    searchTheTree();
    waitForFinish();
    const QString seconds = afterSeconds(window.status()->text());
    window.close();
    applyWindowTexts(&window, languageTable(Jazyk_slovensky));
    EXPECT_EQ(window.status()->text(),
              QString::fromUtf8("4 adresár(ov) prehľadaných a 3 súbor(ov) nájdených - ") + seconds +
                  QStringLiteral(" sec."));

    window.show();
    searchTheTree();
    // Stopped before the event loop could run, so even this small tree ends as aborted. How far
    // the walk came is open, so only the start and the end of the line are compared below.
    window.StopButtonClick();
    window.close();
    applyWindowTexts(&window, languageTable(Jazyk_cesky));
    EXPECT_TRUE(window.status()->text().startsWith(QString::fromUtf8("Hledání přerušeno - ")))
        << window.status()->text().toStdString();
    EXPECT_TRUE(window.status()->text().endsWith(QStringLiteral(" sec.")));
}

// The eyes at their size, on a scaled screen too.
TEST_F(FindWindowTest, ShowsEveryPictureAtItsSize)
{
    for (const char *name : {"imEyeLOpen", "imEyeROpen", "imEyeLClosed", "imEyeRClosed"})
        expectPictureShownAt(window.findChild<QLabel *>(QString::fromLatin1(name)), QSize(32, 24));
}
