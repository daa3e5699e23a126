/*
 * Checks the decisions taken at program start: which language to use, whether a start in diary
 * mode goes on or ends, and when postponed steps may run. The tests call free functions and feed
 * them files in a temporary folder, a prompter with prepared answers and a clock set to a fixed
 * day. The startup language comes from the user setup, while the diary names its own for its
 * questions.
 */
#include "mainwindow/windows/ProgramStart.h"

#include "accessories/DiaryFile.h"
#include "archive/DataFormats.h"
#include "archive/UserSetup.h"
#include "support/FakeClock.h"
#include "support/FakePrompter.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using ProgramStart::DiaryStart;

namespace {

// A day long past, so that the clock and not the day of the run decides.
const QDate kToday(2024, 2, 29);

// One remark as a diary line: the date, the text and a mark, /ZuT once it was read and /ZuF
// before.
QByteArray remark(QDate day, bool read)
{
    return DataFormats::formatDate(day).toLatin1() + ";Servis" + (read ? "/ZuT" : "/ZuF");
}

} // namespace

TEST(ProgramStart, TheStartupLanguageComesFromLineTwoAlone)
{
    TempDir dir;
    const QString path = dir.path(UserSetupFileName);
    // Without a file the reader falls back to English, as it does further below for a word it does
    // not know. Junk on the other lines must not disturb it.
    EXPECT_EQ(readStartupLanguage(path), Jazyk_anglicky);
    dir.write(UserSetupFileName, invertedLines({"", "cesky", "x", "0", "bad"}));
    EXPECT_EQ(readStartupLanguage(path), Jazyk_cesky);
    dir.write(UserSetupFileName, invertedLines({"", "nemecky"}));
    EXPECT_EQ(readStartupLanguage(path), Jazyk_anglicky);
    EXPECT_EQ(ProgramStart::runningAlreadyText(Jazyk_slovensky),
              QStringLiteral("Zu_Vendrako\r\n\r\nProgram je už spustený."));
}

TEST(ProgramStart, TheDiarySwitchInAnyCase)
{
    EXPECT_TRUE(
        ProgramStart::isDiaryStartSwitch({QStringLiteral("vendrako"), QStringLiteral("/d")}));
    EXPECT_TRUE(
        ProgramStart::isDiaryStartSwitch({QStringLiteral("vendrako"), QStringLiteral("/D")}));
    EXPECT_FALSE(
        ProgramStart::isDiaryStartSwitch({QStringLiteral("vendrako"), QStringLiteral("/X")}));
    EXPECT_FALSE(ProgramStart::isDiaryStartSwitch({QStringLiteral("vendrako")}));
}

// A remark of today asks whether read or not, one of an earlier day only while unread, and one of
// tomorrow not at all. With today on 29 February 2024, the unread remark of yesterday is dated 28
// February and asks.
TEST(ProgramStart, TheDiaryStartModeShowsTheProgramOnlyForARemarkThatWantsAttention)
{
    const QDate today = kToday;
    const FakeClock clock(today);
    const struct {
        const char *what;
        QByteArray diary; // empty: no file
        int questions;
        const char *questionStart;
    } cases[] = {
        {"no diary", QByteArray(), 0, nullptr},
        {"only read remarks of earlier days",
         invertedLines({"anglicky", "1", remark(today.addDays(-2), true)}), 0, nullptr},
        {"an unread remark of tomorrow",
         invertedLines({"anglicky", "1", remark(today.addDays(1), false)}), 0, nullptr},
        {"an unread remark of yesterday",
         invertedLines({"anglicky", "1", remark(today.addDays(-1), false)}), 1,
         "Zu_Vendrako diary:\r\n\r\nYou have not read an old remark yet!"},
        {"a read remark of today, asked in the diary's language",
         invertedLines({"cesky", "1", remark(today, true)}), 1,
         "Zu_Vendrako diář:\r\n\r\nV diáři máte zapsanou připomínku!"},
        {"both",
         invertedLines({"slovensky", "2", remark(today, false), remark(today.addDays(-5), false)}),
         1, "Zu_Vendrako diár:\r\n\r\nV diári máte zapísanú pripomienku k dnešnému dňu a taktiež"},
        {"a remark without a date ends silently", invertedLines({"anglicky", "1", "x"}), 0,
         nullptr},
    };
    for (const auto &c : cases) {
        TempDir dir;
        if (!c.diary.isEmpty())
            dir.write(DiaryFileName, c.diary);
        // Both answers are tried for every diary: where a question is asked, Yes goes on and No
        // ends; without a question the start ends whatever answer is waiting.
        for (Prompter::Answer answer : {Prompter::Answer::Yes, Prompter::Answer::No}) {
            FakePrompter prompter;
            prompter.answers = {answer};
            const DiaryStart start = ProgramStart::diaryStartMode(prompter, Jazyk_anglicky,
                                                                  dir.path(DiaryFileName), clock);
            ASSERT_EQ(prompter.shown.size(), c.questions) << c.what;
            if (c.questions) {
                EXPECT_TRUE(prompter.last().startsWith(QString::fromUtf8(c.questionStart)))
                    << c.what;
                EXPECT_EQ(start, answer == Prompter::Answer::Yes ? DiaryStart::Go : DiaryStart::End)
                    << c.what;
            } else {
                EXPECT_EQ(start, DiaryStart::End) << c.what;
            }
        }
    }
}

TEST(ProgramStart, ADiaryWordNoneOfTheThreeAsksInEnglish)
{
    TempDir dir;
    dir.write(DiaryFileName, invertedLines({"nemecky", "1", remark(kToday, false)}));
    FakePrompter prompter;
    prompter.answers = {Prompter::Answer::No};
    // Slovak is passed in, so an English question shows that the unknown word picks English and
    // not the language handed over.
    ProgramStart::diaryStartMode(prompter, Jazyk_slovensky, dir.path(DiaryFileName),
                                 FakeClock(kToday));
    EXPECT_TRUE(prompter.last().startsWith(QStringLiteral("Zu_Vendrako diary:")));
}

TEST(ProgramStart, ADamagedDiaryIsReportedInTheStartupLanguage)
{
    TempDir dir;
    // The x stands where the number of remarks belongs, which makes the diary damaged. Czech is
    // passed in below, yet the message comes in the Slovak of line one.
    dir.write(DiaryFileName, invertedLines({"slovensky", "x"}));
    FakePrompter prompter;
    EXPECT_EQ(ProgramStart::diaryStartMode(prompter, Jazyk_cesky, dir.path(DiaryFileName),
                                           FakeClock(kToday)),
              DiaryStart::End);
    // The diary's own language is known once its first line was read.
    EXPECT_EQ(prompter.last(),
              QStringLiteral("Zu_Vendrako diár:\r\n\r\nSúbor pripomienok je buď poškodený "
                             "alebo bol vonkajšie zmenený!"));
}

TEST(ProgramStart, TheLateStepsWaitForAWindowOpenedMeanwhile)
{
    // A window opened from the menu at once, and closed a while after the steps' time.
    QDialog window;
    window.setModal(true);
    bool closed = false;
    // Nothing runs until the wait below turns the event loop. The steps then fall due at 50 ms
    // while the window is open, and it closes about 300 ms after opening. The closing timer must
    // be started before exec(), which blocks until the window is gone.
    QTimer::singleShot(0, &window, [&] {
        QTimer::singleShot(300, &window, [&] {
            closed = true;
            window.reject();
        });
        window.exec();
    });
    QObject context;
    bool ran = false;
    QWidget *modalAtRun = nullptr;
    ProgramStart::runLateSteps(&context, 50, [&] {
        ran = true;
        // Noted inside the step, because by the time of the checks the window could have closed
        // anyway.
        modalAtRun = QApplication::activeModalWidget();
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran; }, 3000));
    EXPECT_TRUE(closed);
    EXPECT_EQ(modalAtRun, nullptr);
}
