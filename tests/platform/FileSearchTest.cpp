/*
 * Checks the search that looks for files and folders by mask and reports through signals while the
 * caller carries on. The fixture adds up what the progress signals bring and counts the begin and
 * finish signals, so the tests can compare totals once a search has ended. A search ends in one of
 * three ways: by itself, by abort(), which still reports a finish, or by stop(), which reports
 * nothing more. Names, locations and boundaries are set before start(), and the same object can be
 * started again afterwards.
 */
#include "platform/FileSearch.h"

#include "support/SlowFolder.h"
#include "support/TempDir.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class FileSearchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QObject::connect(&search, &FileSearch::searchBegin, [this] { ++begins; });
        QObject::connect(&search, &FileSearch::progress, [this](const SearchProgress &p) {
            EXPECT_EQ(finishes, 0) << "progress after the finish";
            // Each signal carries what is new since the one before, so counts are added and
            // matches appended.
            folders += p.folders;
            lastFolder = p.lastFolder;
            found.append(p.matches);
        });
        QObject::connect(&search, &FileSearch::searchFinish, [this] { ++finishes; });
    }

    QString path(const QString &relative) const { return dir.path(relative); }
    // Makes the parent folders first, since QFile does not. A failed ASSERT here leaves this
    // helper alone; the calling test goes on.
    void makeFile(const QString &relative, int bytes = 0)
    {
        QDir().mkpath(QFileInfo(path(relative)).path());
        QFile f(path(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(bytes, 'x'));
    }
    void waitForFinish()
    {
        QEventLoop loop;
        QObject::connect(&search, &FileSearch::searchFinish, &loop, &QEventLoop::quit);
        // A search that hangs ends the wait after ten seconds, and the expectations then fail
        // instead of the run standing still.
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        // If the finish has already come, no signal would end the loop, so it is not entered.
        if (search.isBusy())
            loop.exec();
    }
    // The pointer leads into found and is valid until that list changes; a name that was not found
    // gives null.
    const FoundEntry *entry(const QString &name) const
    {
        for (const FoundEntry &e : found)
            if (e.name == name)
                return &e;
        return nullptr;
    }

    // Declared before the search, so it is destroyed after it and the folder outlasts the object
    // that walks it.
    TempDir dir;
    FileSearch search;
    int begins = 0;
    int finishes = 0;
    int folders = 0;
    QString lastFolder;
    QList<FoundEntry> found;
};

} // namespace

TEST(FileSearchMasks, MatchWildCardsWithoutRegardToLetterCase)
{
    // A mask has to cover the whole name; * also stands for nothing, ? for exactly one character.
    // The long s and the Kelvin sign fold to s and k in Unicode, yet must not match them here.
    const struct {
        const char *name;
        const char *mask;
        bool matches;
    } cases[] = {
        {"auto.vks", "*.vks", true},
        {"AUTO.VKS", "*.vks", true},
        {"auto.vks.bak", "*.vks", false},
        {"auto.vksx", "*.vks", false},
        {".vks", "*.vks", true},
        {"VKDiary.zvk", "VKDiary.zvk", true},
        {"vkdiary.zvk", "VKDiary.zvk", true},
        {"VKDiary.zvk~", "VKDiary.zvk", false},
        {"ab.c", "a?.c", true},
        {"a.c", "a?.c", false},
        {"xaxbx", "*a*b*", true},
        {"xaxb", "*a*bx", false},
        {"Čierny.vks", "čIERNY.*", true},
        {"car.vkſ", "*.vks", false},
        {"car.vkſ", "*.VKS", false},
        {"car.v\u212As", "*.vks", false},
        {"Ťava.vks", "ťAVA.vks", true},
        {"", "*", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FileSearchMasks::matches(QString::fromUtf8(c.name), QString::fromUtf8(c.mask)),
                  c.matches)
            << c.name << " " << c.mask;
    // Spaces around a mask are dropped, and so is the empty one between two semicolons.
    EXPECT_EQ(FileSearchMasks::split(QStringLiteral("*.vks; *.bak;;VKDiary.zvk ")),
              (QStringList{QStringLiteral("*.vks"), QStringLiteral("*.bak"),
                           QStringLiteral("VKDiary.zvk")}));
}

TEST_F(FileSearchTest, FindsFilesAndFoldersBelowTheStartWithoutFollowingLinksOrLeavingTheVolume)
{
    makeFile(QStringLiteral("tree/a/x.vks"), 1);
    makeFile(QStringLiteral("tree/a/b/y.VKS"), 2048);
    makeFile(QStringLiteral("tree/a/b/note.txt"));
    makeFile(QStringLiteral("tree/c/VKDiary.zvk"), 1025);
    makeFile(QStringLiteral("tree/other volume/z.vks"));
    // A folder whose own name fits a mask is reported as a match and walked as well.
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("tree/d.vks"))));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("tree/a")), path(QStringLiteral("tree/link"))));

    search.setFileNames(QStringLiteral("*.vks;VKDiary.zvk"));
    // The same start is given twice, the second time with a closing slash, to show that the two
    // are recognised as one.
    search.setLocations({path(QStringLiteral("tree")), path(QStringLiteral("tree/"))});
    search.setBoundaries({path(QStringLiteral("tree/other volume"))});
    search.start();
    EXPECT_EQ(begins, 1); // raised inside the start
    EXPECT_TRUE(search.isBusy());
    search.start(); // ignored while busy
    EXPECT_EQ(begins, 1);
    waitForFinish();

    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(search.isBusy());
    EXPECT_FALSE(search.wasAborted());
    // tree, a, a/b, c and d.vks; the link and the other volume are not entered, and the start
    // given twice is walked once.
    EXPECT_EQ(folders, 5);
    QStringList names;
    for (const FoundEntry &e : found)
        names << e.name;
    // Sorted because the order of the walk is not part of what is promised; capitals sort before
    // small letters, so VKDiary.zvk comes first.
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("VKDiary.zvk"), QStringLiteral("d.vks"),
                                  QStringLiteral("x.vks"), QStringLiteral("y.VKS")}));
    // An ASSERT, because the lines below dereference the result.
    ASSERT_NE(entry(QStringLiteral("y.VKS")), nullptr);
    EXPECT_EQ(entry(QStringLiteral("y.VKS"))->folder, path(QStringLiteral("tree/a/b")));
    EXPECT_EQ(entry(QStringLiteral("y.VKS"))->size, 2048);
    EXPECT_FALSE(entry(QStringLiteral("y.VKS"))->isFolder);
    EXPECT_TRUE(entry(QStringLiteral("d.vks"))->isFolder);
    EXPECT_TRUE(entry(QStringLiteral("x.vks"))->modified.isValid());
}

TEST_F(FileSearchTest, AbortStopsTheWalkAndFinishesBeforeItReturns)
{
    // Twenty folders with twenty subfolders each, 400 at the lower level.
    for (int i = 0; i < 400; ++i)
        ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("many/%1/%2").arg(i % 20).arg(i))));
    makeFile(QStringLiteral("many/0/0/a.vks"));
    // The slow folder is walked first, and for seconds: an abort that let the walk run on
    // would find the tree after it.
    search.setFileNames(fillSlowFolder(path(QStringLiteral("slow"))) + QStringLiteral(";*.vks"));
    search.setLocations({path(QStringLiteral("slow")), path(QStringLiteral("many"))});
    search.start();
    // The test sleeps without running an event loop, so the walk must go on independently of it.
    QThread::msleep(100); // the walk is in the slow folder
    ASSERT_TRUE(search.isBusy());
    search.abort();
    // No events have been processed since the start, so this finish was delivered from inside
    // abort().
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(search.isBusy());
    EXPECT_TRUE(search.wasAborted());
    EXPECT_LE(folders, 1);
    EXPECT_TRUE(found.isEmpty());
    // Nothing arrives after the finish, and the search can run again to its end.
    QEventLoop().processEvents();
    EXPECT_EQ(finishes, 1);
    // The totals are cleared by hand, as the fixture keeps adding across searches.
    finishes = 0;
    folders = 0;
    found.clear();
    search.setFileNames(QStringLiteral("*.vks"));
    search.setLocations({path(QStringLiteral("many"))});
    search.start();
    waitForFinish();
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(search.wasAborted());
    // The start itself, 20 folders and 400 below them make 421.
    EXPECT_EQ(folders, 421);
    EXPECT_EQ(found.size(), 1);
}

TEST_F(FileSearchTest, StopEndsTheWalkWithoutTheEventLoopAndDeliversNothingMore)
{
    search.setFileNames(fillSlowFolder(path(QStringLiteral("slow"))));
    search.setLocations({path(QStringLiteral("slow"))});
    search.start();
    QThread::msleep(100); // the walk is in the slow folder
    bool loopRan = false;
    // A timer of zero fires as soon as events are processed, so it reveals whether stop() runs the
    // event loop while it waits.
    QTimer::singleShot(0, [&loopRan] { loopRan = true; });
    search.stop();
    EXPECT_FALSE(loopRan);
    EXPECT_FALSE(search.isBusy());
    // Gives anything still queued a chance to arrive; the timer shows that events really were
    // processed.
    QEventLoop().processEvents();
    EXPECT_TRUE(loopRan);
    EXPECT_EQ(folders, 0);
    // Unlike abort(), stop() does not report a finish, so code waiting for that signal would wait
    // in vain.
    EXPECT_EQ(finishes, 0);
    // A stopped search starts again.
    makeFile(QStringLiteral("tree/x.vks"));
    search.setFileNames(QStringLiteral("*.vks"));
    search.setLocations({path(QStringLiteral("tree"))});
    search.start();
    waitForFinish();
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(search.wasAborted());
    EXPECT_EQ(found.size(), 1);
}
