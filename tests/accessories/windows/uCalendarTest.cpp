/*
 * Puts the calendar window through its paces against a clock that stands at 24 December 2025, so
 * every expected day name, holiday and name day can be written out. A test sets the interface
 * language, shows the window through the fixture, then reads the labels and fields back by their
 * object names. The tests keep two things apart: the interface language, which sets the captions
 * and day names, and the chosen calendar, Slovak or Czech, which sets the holidays and name days.
 * The texts opened by a click on a header strip are collected by the fake prompter and compared
 * there.
 */
#include "accessories/windows/uCalendar.h"

#include "accessories/CalendarTables.h"
#include "localisation/LanguageTables.h"
#include "localisation/widgets/WindowTexts.h"
#include "state/ProgramState.h"
#include "support/FakeClock.h"
#include "support/FakePrompter.h"
#include "support/ShownPictures.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The window is declared last because it is built from the three members above it; it is also
// destroyed first, while they still exist.
class CalendarWindowTest : public ::testing::Test {
protected:
    // Reads a label or, where no label has that name, a line edit. The name must belong to one of
    // the two.
    QString text(const char *name) const
    {
        if (auto *label = window.findChild<QLabel *>(QString::fromLatin1(name)))
            return label->text();
        return window.findChild<QLineEdit *>(QString::fromLatin1(name))->text();
    }
    QComboBox *combo() const
    {
        return window.findChild<QComboBox *>(QStringLiteral("comboCalendarfC"));
    }
    // The language goes into the settings before the window is shown: the Czech test expects the
    // calendar to match it at once, with no choice made in the combo.
    void open(const QString &jazyk)
    {
        state.settings.Jazyk = jazyk;
        applyWindowTexts(&window, languageTable(jazyk));
        window.show();
    }

    ProgramState state;
    FakePrompter prompter;
    // A Wednesday. The list of coming days starts with tomorrow, so its first row must read "Th:"
    // with the holiday of 25 December.
    FakeClock clock{QDate(2025, 12, 24)};
    TformCalendar window{state, prompter, clock};
};

} // namespace

TEST_F(CalendarWindowTest, ShowsTodayInTheLanguageAndSwitchesTheTableOnly)
{
    open(Jazyk_anglicky);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Vendrako - Calendar"));
    EXPECT_EQ(combo()->itemText(0), QStringLiteral("Slovak calendar"));
    EXPECT_EQ(combo()->currentIndex(), 0);
    EXPECT_EQ(text("lblDatumfC"), QStringLiteral("24."));
    EXPECT_EQ(text("lblDatum2fC"), QStringLiteral("December 2025"));
    EXPECT_EQ(text("lblSviatokfC"), QStringLiteral("Štedrý deň"));
    EXPECT_EQ(text("lblMenofS"), QStringLiteral("Adam, Eva"));
    EXPECT_EQ(text("txtSearchfC"), QStringLiteral("Adam, Eva"));
    // The search field opens filled with today's names, yet no search results are shown for them.
    EXPECT_TRUE(text("lblFind1fC").isEmpty());
    EXPECT_EQ(text("lblDay1"), QStringLiteral("Th:"));
    EXPECT_EQ(text("lblName1"), QStringLiteral("1. sviatok vianočný"));
    EXPECT_EQ(text("lblName2"), QStringLiteral("Štefan"));
    auto *states = window.findChild<QHeaderView *>(QStringLiteral("headStatneS"));
    EXPECT_FALSE(states->isHidden());
    // isHidden() tells only of the strip's own flag. Here the strip itself is not hidden but its
    // parent is, so outside the diagnostic mode neither is seen.
    EXPECT_FALSE(states->parentWidget()->isVisibleTo(&window));

    combo()->setCurrentIndex(1);
    // The handler is called by hand after the index is set in code; in the next test a key press
    // on the combo is enough.
    window.comboCalendarfCChange(1);
    EXPECT_TRUE(window.Prepiname_kalendar);
    EXPECT_EQ(text("lblDatum2fC"), QStringLiteral("December 2025"));
    // The captions stay English while the holidays and name days turn Czech.
    EXPECT_EQ(text("lblDay1"), QStringLiteral("Th:"));
    EXPECT_EQ(text("lblSviatokfC"), QStringLiteral("Štědrý den"));
    EXPECT_EQ(text("lblName1"), QStringLiteral("1. svátek vánoční"));
    EXPECT_EQ(text("lblName2"), QStringLiteral("Štěpán"));
    EXPECT_TRUE(states->isHidden());

    window.findChild<QLineEdit *>(QStringLiteral("txtSearchfC"))->setText(QStringLiteral("štěp"));
    // Lower-case "štěp" finds both names. They come in order of date, October before December, not
    // of the alphabet, which would put Štěpán first.
    EXPECT_EQ(text("lblFind1fC"), QStringLiteral("a. Štěpánka: 31.10."));
    EXPECT_EQ(text("lblFind2fC"), QStringLiteral("b. Štěpán: 26.12."));
    window.accept();
    // Closing resets the calendar switch and empties the search with its results.
    EXPECT_FALSE(window.Prepiname_kalendar);
    EXPECT_TRUE(text("txtSearchfC").isEmpty());
    EXPECT_TRUE(text("lblFind1fC").isEmpty());
}

TEST_F(CalendarWindowTest, TheCzechInterfaceShowsTheCzechCalendarAndTheListsOpenInTheDiagnosticMode)
{
    state.ZuMaster = true;
    open(Jazyk_cesky);
    EXPECT_EQ(combo()->currentIndex(), 1);
    EXPECT_EQ(combo()->itemText(0), QStringLiteral("Slovenský kalendář"));
    EXPECT_EQ(text("lblDatum2fC"), QStringLiteral("Prosinec 2025"));
    EXPECT_EQ(text("lblDay1"), QStringLiteral("Čt:"));
    auto *states = window.findChild<QHeaderView *>(QStringLiteral("headStatneS"));
    auto *church = window.findChild<QHeaderView *>(QStringLiteral("headCirkevneSv"));
    EXPECT_TRUE(church->isVisible());
    EXPECT_EQ(states->model()->headerData(0, Qt::Horizontal).toString(),
              QStringLiteral("Státní svátky a dny pracovního volna"));
    // The state holidays are Slovak: their strip shows once the Slovak calendar is chosen.
    EXPECT_FALSE(states->isVisible());
    QTest::keyClick(combo(), Qt::Key_Up);
    EXPECT_EQ(combo()->currentIndex(), 0);
    EXPECT_TRUE(states->isVisible());
    // A click lands on the strip where the window shows it.
    auto click = [this](QHeaderView *strip, int section) {
        const QPoint at(strip->sectionViewportPosition(section) + strip->sectionSize(section) / 2,
                        strip->viewport()->height() / 2);
        // mouseClick() hands the event straight to the widget and would reach a covered strip too,
        // so the window is asked first what lies at that point.
        EXPECT_EQ(window.childAt(strip->viewport()->mapTo(&window, at)), strip->viewport());
        QTest::mouseClick(strip->viewport(), Qt::LeftButton, {}, at);
    };
    click(states, 1);
    click(church, 2);
    // The prompter keeps the texts in the order of the clicks. They stay Slovak under the Czech
    // interface.
    EXPECT_EQ(prompter.texts(), QStringList({SlovakMemorialDaysList(), ChurchMovableFeastsList()}));
    EXPECT_TRUE(ChurchMovableFeastsList().startsWith(
        QStringLiteral("Cirkevné pohyblivé sviatky:\r\n\r\nPrvá adventná nedeľa\r\n")));
}

TEST_F(CalendarWindowTest, ANamePastedAsLettersAndMarksApartIsFound)
{
    open(Jazyk_cesky);
    auto *search = window.findChild<QLineEdit *>(QStringLiteral("txtSearchfC"));
    search->clear();
    // Each caron is a character of its own here: six characters that must become the four of
    // "Štěp" before the names can match.
    QApplication::clipboard()->setText(QStringLiteral("S\u030Cte\u030Cp"));
    QTest::keyClick(search, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(search->text(), QStringLiteral("\u0160t\u011Bp"));
    EXPECT_EQ(text("lblFind1fC"), QStringLiteral("a. Štěpánka: 31.10."));
}

// The calendar's own drawings at their size, drawn anew for a scaled screen (the test runs
// again at scales 2 and 1.5), not a pixmap of the unscaled size blown up.
TEST_F(CalendarWindowTest, ShowsEveryPictureAtItsSize)
{
    open(Jazyk_slovensky);
    int shown = 0;
    for (QLabel *label : window.findChildren<QLabel *>())
        if (!label->pixmap().isNull()) {
            expectPictureShownAt(label, QSize(32, 32));
            ++shown;
        }
    // The count keeps the loop from passing when no label has a picture at all.
    EXPECT_EQ(shown, 3);
}
