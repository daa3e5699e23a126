#include "accessories/windows/uCalendar.h"

#include "accessories/CalendarTables.h"
#include "localisation/widgets/WindowTexts.h"
#include "localisation/LanguageTables.h"
#include "state/ProgramState.h"
#include "support/FakeClock.h"
#include "support/FakePrompter.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

class CalendarWindowTest : public ::testing::Test {
protected:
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
    void open(const QString &jazyk)
    {
        state.settings.Jazyk = jazyk;
        applyWindowTexts(&window, languageTable(jazyk));
        window.show();
    }

    ProgramState state;
    FakePrompter prompter;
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
    EXPECT_TRUE(text("lblFind1fC").isEmpty());
    EXPECT_EQ(text("lblDay1"), QStringLiteral("Th:"));
    EXPECT_EQ(text("lblName1"), QStringLiteral("1. sviatok vianočný"));
    EXPECT_EQ(text("lblName2"), QStringLiteral("Štefan"));
    auto *states = window.findChild<QHeaderView *>(QStringLiteral("headStatneS"));
    EXPECT_FALSE(states->isHidden());
    EXPECT_FALSE(states->parentWidget()->isVisibleTo(&window));

    combo()->setCurrentIndex(1);
    window.comboCalendarfCChange(1);
    EXPECT_TRUE(window.Prepiname_kalendar);
    EXPECT_EQ(text("lblDatum2fC"), QStringLiteral("December 2025"));
    EXPECT_EQ(text("lblDay1"), QStringLiteral("Th:"));
    EXPECT_EQ(text("lblSviatokfC"), QStringLiteral("Štědrý den"));
    EXPECT_EQ(text("lblName1"), QStringLiteral("1. svátek vánoční"));
    EXPECT_EQ(text("lblName2"), QStringLiteral("Štěpán"));
    EXPECT_TRUE(states->isHidden());

    window.findChild<QLineEdit *>(QStringLiteral("txtSearchfC"))->setText(QStringLiteral("štěp"));
    EXPECT_EQ(text("lblFind1fC"), QStringLiteral("a. Štěpánka: 31.10."));
    EXPECT_EQ(text("lblFind2fC"), QStringLiteral("b. Štěpán: 26.12."));
    window.accept();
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
    EXPECT_TRUE(states->parentWidget()->isVisibleTo(&window));
    EXPECT_EQ(states->model()->headerData(0, Qt::Horizontal).toString(),
              QStringLiteral("Státní svátky a dny pracovního volna"));
    window.headStatneSSectionClick(1);
    window.headCirkevneSvSectionClick(2);
    EXPECT_EQ(prompter.texts(), QStringList({SlovakMemorialDaysList(), ChurchMovableFeastsList()}));
    EXPECT_TRUE(ChurchMovableFeastsList().startsWith(
        QStringLiteral("Cirkevné pohyblivé sviatky:\r\n\r\nPrvá adventná nedeľa\r\n")));
}
