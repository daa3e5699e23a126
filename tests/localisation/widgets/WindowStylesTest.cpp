#include "localisation/widgets/WindowStyles.h"

#include "localisation/StyleTables.h"

#include "archive/ChangeIndicators.h"
#include "mainwindow/windows/IndicatorBoxes.h"
#include "mainwindow/windows/ProgramWindows.h"
#include "mainwindow/windows/uMain.h"
#include "platform/widgets/Chart.h"
#include "platform/widgets/FlatButton.h"
#include "statistics/windows/CostGraphPanel.h"
#include "statistics/windows/uStatistics.h"
#include "support/TestProgram.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCalendarWidget>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Styles::Style;

namespace {

const QColor kBlack(0x00, 0x00, 0x00);
const QColor kTeal(0x00, 0x80, 0x80);
const QColor kLime(0x00, 0xFF, 0x00);
const QColor kYellow(0xFF, 0xFF, 0x00);
const QColor kAqua(0x00, 0xFF, 0xFF);
const QColor kGreen(0x00, 0x80, 0x00);
const QColor kOlive(0x80, 0x80, 0x00);
const QColor kMaroon(0x80, 0x00, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);

class WindowStylesTest : public ::testing::Test, protected TestProgram {
protected:
    void SetUp() override
    {
        build();
        main->FormShow();
    }

    // The main window and every window it keeps.
    QList<QWidget *> windows() const
    {
        QList<QWidget *> all = main->windows().all();
        all.prepend(main.get());
        return all;
    }
    QWidget *window(const QString &name) const
    {
        for (QWidget *w : windows())
            if (w->objectName() == name)
                return w;
        return nullptr;
    }
    template <typename T = QWidget> T *component(const QString &window, const QString &name) const
    {
        QWidget *w = this->window(window);
        return w ? w->findChild<T *>(name) : nullptr;
    }
    // The user's choice from the Style menu.
    void choose(Command item) const { main->action(item)->trigger(); }

    // Everything a style may set on the components the rows name, window by window.
    QStringList look() const
    {
        QStringList out;
        for (QWidget *w : windows()) {
            for (const Styles::Store &s :
                 Styles::windowStores(w->objectName(), Style::Modern, 1, Styles::systemColors())) {
                QObject *o =
                    s.component == w->objectName() ? w : w->findChild<QObject *>(s.component);
                QString line = w->objectName() + u'.' + s.component + u':';
                if (auto *action = qobject_cast<QAction *>(o))
                    line +=
                        QString::number(action->isVisible()) + QString::number(action->isChecked());
                if (auto *menu = qobject_cast<QMenu *>(o))
                    line += QString::number(menu->menuAction()->isVisible());
                if (auto *widget = qobject_cast<QWidget *>(o)) {
                    const QPalette p = widget->palette();
                    for (int g : {QPalette::Active, QPalette::Disabled})
                        for (int r = 0; r < QPalette::NColorRoles; ++r)
                            line += p.color(QPalette::ColorGroup(g), QPalette::ColorRole(r))
                                        .name(QColor::HexArgb);
                    line += QString::number(widget->autoFillBackground()) +
                            QString::number(widget->isHidden());
                }
                if (auto *button = qobject_cast<FlatButton *>(o))
                    line += button->hotTrackColor().name(QColor::HexArgb);
                if (auto *view = qobject_cast<QAbstractItemView *>(o))
                    line += QString::number(view->viewport()->cursor().shape());
                out.append(line);
            }
        }
        return out;
    }
};

} // namespace

TEST_F(WindowStylesTest, EveryWindowTakesTheColoursOfItsRows)
{
    choose(Command::mModern);
    for (QWidget *w : windows()) {
        EXPECT_EQ(w->palette().color(QPalette::Window), kBlack) << w->objectName().toStdString();
        EXPECT_FALSE(Styles::windowStores(w->objectName(), Style::Modern, 1, QPalette()).isEmpty())
            << w->objectName().toStdString();
    }

    // A sample of each window's components, every kind of component and role among them.
    const struct {
        const char *window;
        const char *component;
        QPalette::ColorRole role;
        QColor expected;
    } samples[] = {
        {"formMain", "listTabulka", QPalette::Base, kTeal},
        {"formMain", "listTabulka", QPalette::Text, kLime},
        {"formMain", "comboCars", QPalette::Button, kTeal},
        {"formMain", "stInfo", QPalette::WindowText, kLime},
        {"formMain", "boxSpotreba", QPalette::WindowText, kYellow},
        {"formMain", "cmdLogDown", QPalette::Button, kTeal},
        {"formProtection", "txtPasswordpPfP", QPalette::Base, kTeal},
        {"formProtection", "lblPasswordpPfP", QPalette::WindowText, kLime},
        {"formCalculator", "txtPriklad", QPalette::Text, kBlack},
        {"formCalculator", "lblMemory", QPalette::WindowText, kYellow},
        {"formCalculator", "c0_C", QPalette::Button, kTeal},
        {"formFind", "lblDiskyfF", QPalette::Base, kTeal},
        {"formFind", "stStatusfF", QPalette::WindowText, kYellow},
        {"formNotepad", "richMainfN", QPalette::Base, kTeal},
        {"formTimerClock", "stTimefTC", QPalette::WindowText, kAqua},
        {"formTimerClock", "txtHodinyfTC", QPalette::Text, kLime},
        {"formCalendar", "lblDay1", QPalette::WindowText, kYellow},
        {"formCalendar", "lblName3", QPalette::WindowText, kLime},
        {"formDiary", "listDiaryfD", QPalette::Base, kTeal},
        {"formDiary", "txtDatumfD", QPalette::Text, kLime},
        {"formStatistics", "listStatistics2", QPalette::Text, kLime},
        {"formStatistics", "stPomerfS", QPalette::WindowText, kLime},
        {"formHeuristics", "rbHighfH", QPalette::WindowText, kLime},
        {"formHeuristics", "boxSensitivityfH", QPalette::WindowText, kYellow},
        {"formFuelConsumption", "comboActualfFC", QPalette::Base, kTeal},
        {"formArchiveName", "txtArchiveNamefAN", QPalette::Text, kLime},
        {"formNewCosts", "boxConversionfNN", QPalette::WindowText, kYellow},
        {"formNewCosts", "txtCenapOCCfNN", QPalette::Base, kTeal},
        {"formCosts", "lblSumfC", QPalette::WindowText, kLime},
        {"formNewCar", "panelOCrCarfNC", QPalette::Window, kBlack},
        {"formNewCar", "comboTachIndexfNC", QPalette::ButtonText, kLime},
        {"formInfCar", "listAutafIC", QPalette::Base, kTeal},
        {"formNewRecord", "comboLitrefNR", QPalette::ButtonText, kLime},
        {"formNewRecord", "txtTachomfNR", QPalette::Base, kTeal},
        {"formOil", "comboKmTfO", QPalette::Button, kBlack},
        {"formOil", "boxVymenafO", QPalette::WindowText, kYellow},
        {"formOtherChanges", "listZobrazitfOCH", QPalette::Text, kLime},
        {"formTankCondition", "boxAktSpotrebafTC", QPalette::WindowText, kLime},
        {"formTankCondition", "boxVypocetfTC", QPalette::WindowText, kYellow},
    };
    for (const auto &s : samples) {
        const QWidget *w =
            component(QString::fromLatin1(s.window), QString::fromLatin1(s.component));
        ASSERT_TRUE(w) << s.window << "." << s.component;
        EXPECT_EQ(w->palette().color(s.role), s.expected) << s.window << "." << s.component;
    }
    EXPECT_TRUE(component(u"formNewCar"_s, u"panelOCrCarfNC"_s)->autoFillBackground());
    EXPECT_TRUE(component(u"formFind"_s, u"lblDiskyfF"_s)->autoFillBackground());

    // Flat buttons light up in their role's colour; report lists show the hand over their rows.
    const struct {
        const char *window;
        const char *button;
        QColor hot;
    } buttons[] = {
        {"formMain", "cmdLogDown", kGreen},     {"formCalculator", "cPlus", kOlive},
        {"formCalculator", "c5", kGreen},       {"formCalculator", "cC_B", kMaroon},
        {"formCosts", "cmdDeletefC", kMaroon},  {"formDiary", "cmdVymazatVsetkofD", kMaroon},
        {"formInfCar", "cmdExportfIC", kGreen}, {"formFind", "StopButton", kMaroon},
    };
    for (const auto &b : buttons)
        EXPECT_EQ(
            component<FlatButton>(QString::fromLatin1(b.window), QString::fromLatin1(b.button))
                ->hotTrackColor(),
            b.hot)
            << b.button;
    for (const char *list : {"listCosts", "listAutafIC", "listVymenaOlejafO", "listHeuristics"}) {
        bool found = false;
        for (QWidget *w : windows())
            if (auto *view = w->findChild<QAbstractItemView *>(QString::fromLatin1(list))) {
                found = true;
                EXPECT_EQ(view->viewport()->cursor().shape(), Qt::PointingHandCursor) << list;
            }
        EXPECT_TRUE(found) << list;
    }

    // A date field's calendar keeps the system's days under a title of the style's colour.
    QCalendarWidget *calendar =
        component(u"formNewRecord"_s, u"txtDatumfNR"_s)->findChild<QCalendarWidget *>();
    auto *title = calendar->findChild<QWidget *>(u"qt_calendar_navigationbar"_s);
    EXPECT_EQ(title->palette().color(QPalette::Highlight), kTeal);
    EXPECT_EQ(calendar->palette().color(QPalette::Base),
              Styles::systemColors().color(QPalette::Base));

    // Disabled texts take the style's colour for them; the menus keep the system's colours.
    EXPECT_EQ(component(u"formCosts"_s, u"lblSumfC"_s)
                  ->palette()
                  .color(QPalette::Disabled, QPalette::WindowText),
              kGreen);
    EXPECT_EQ(main->menuBar()->palette().color(QPalette::Window),
              Styles::systemColors().color(QPalette::Window));
}

TEST_F(WindowStylesTest, ApplyingAStyleTwiceOrAfterOthersGivesTheSameLook)
{
    choose(Command::mModern);
    const QStringList modern = look();
    main->styl_moderny();
    EXPECT_EQ(look(), modern);
    choose(Command::mSimple);
    const QStringList simple = look();
    EXPECT_NE(simple, modern);
    choose(Command::mClassic);
    choose(Command::mModern);
    EXPECT_EQ(look(), modern);
    choose(Command::mSimple);
    EXPECT_EQ(look(), simple);
}

TEST_F(WindowStylesTest, TheSimpleStyleLightsNoButtonAndShowsNoHandOverLists)
{
    choose(Command::mSimple);
    for (QWidget *w : windows()) {
        for (const FlatButton *b : w->findChildren<FlatButton *>())
            EXPECT_FALSE(b->hotTrackColor().isValid()) << b->objectName().toStdString();
        for (const QAbstractItemView *v : w->findChildren<QAbstractItemView *>())
            EXPECT_NE(v->viewport()->cursor().shape(), Qt::PointingHandCursor)
                << v->objectName().toStdString();
    }
}

TEST_F(WindowStylesTest, TheIndicatorOfAllVehiclesChangesOnlyWhileNeutral)
{
    ArchiveModel &m = state.model;
    hlavne_udaje h;
    h.Name = u"Fabia"_s;
    m.addVehicle(h);
    // The oil change is long past its year: the field of all vehicles is red.
    m.OilArray[0] = {OilChange{QDate::currentDate().addYears(-2), 1000, 10000, 1}};
    m.TabArray[0] = {FuelRecord{QDate::currentDate(), 2000, 40, 60, 1.5}};
    m.Vozidlo = 0;
    m.Mame_auticko = true;
    main->zobrazenie_archivu();
    ASSERT_EQ(main->indicators().oilAll(), ChangeIndicators::AllVehicles::NotInOrder);
    ASSERT_EQ(main->indicators().otherChangesAll(), ChangeIndicators::AllVehicles::Neutral);
    const QLabel *lit = main->findChild<QLabel *>(u"stOilAll"_s);
    const QLabel *neutral = main->findChild<QLabel *>(u"stOVAll"_s);

    const struct {
        Command item;
        QColor neutral;
    } cases[] = {{Command::mModern, kBlack},
                 {Command::mClassic, Styles::systemColors().color(QPalette::Button)},
                 {Command::mSimple, kBlack},
                 {Command::mClassic, Styles::systemColors().color(QPalette::Button)}};
    for (const auto &c : cases) {
        choose(c.item);
        const char *item = commandName(c.item);
        EXPECT_EQ(neutral->palette().color(QPalette::Window), c.neutral) << item;
        EXPECT_FALSE(neutral->autoFillBackground()) << item;
        EXPECT_EQ(lit->palette().color(QPalette::Window), kRed) << item;
        EXPECT_TRUE(lit->autoFillBackground()) << item;
    }
}

TEST_F(WindowStylesTest, AProtectedArchiveShowsTheIconOfTheStyleBesideTheCount)
{
    main->showProtectionIcons(true);
    const QLabel *modernIcon = main->findChild<QLabel *>(u"imProtectionA"_s);
    const QLabel *otherIcon = main->findChild<QLabel *>(u"imProtectionP"_s);
    for (Command item : {Command::mSimple, Command::mModern, Command::mClassic}) {
        choose(item);
        const bool modern = item == Command::mModern;
        EXPECT_EQ(modernIcon->isVisibleTo(main.get()), modern) << commandName(item);
        EXPECT_EQ(otherIcon->isVisibleTo(main.get()), !modern) << commandName(item);
    }
    main->showProtectionIcons(false);
    EXPECT_FALSE(otherIcon->isVisibleTo(main.get()));
}

TEST_F(WindowStylesTest, OnlyTheClassicStyleOffersAndAppliesTheGraphColour)
{
    state.settings.GrafColorIndex = 5; // dark red
    choose(Command::mModern);
    EXPECT_FALSE(main->action(Command::mColorG)->isVisible());
    EXPECT_TRUE(main->action(Command::mModern)->isChecked());
    EXPECT_FALSE(main->action(Command::mClassic)->isChecked());
    choose(Command::mClassic);
    EXPECT_TRUE(main->action(Command::mColorG)->isVisible());
    EXPECT_TRUE(main->action(Command::mDarkRedG)->isChecked());
    EXPECT_TRUE(main->action(Command::mClassic)->isChecked());
    EXPECT_FALSE(main->action(Command::mModern)->isChecked());
}

TEST_F(WindowStylesTest, TheChosenStyleIsWrittenAtExitAndAppliedAtTheNextStart)
{
    choose(Command::mModern);
    EXPECT_EQ(state.settings.Styl, Styl_moderny);
    ASSERT_TRUE(main->close());
    EXPECT_EQ(loadUserSetup(state.settingsPath).Styl, Styl_moderny);

    ProgramState next;
    next.settingsPath = state.settingsPath;
    TformMain second(next, prompter, dialogs);
    second.FormShow();
    EXPECT_EQ(next.settings.Styl, Styl_moderny);
    EXPECT_TRUE(second.action(Command::mModern)->isChecked());
    EXPECT_EQ(second.palette().color(QPalette::Window), kBlack);
    for (QWidget *w : second.windows().all())
        EXPECT_EQ(w->palette().color(QPalette::Window), kBlack) << w->objectName().toStdString();
}

TEST_F(WindowStylesTest, EveryComponentTheRowsNameIsInItsWindow)
{
    // Named by the diary's rows only; the diary itself has no such label.
    QStringList missing{u"formDiary.lblPoznamkafD"_s};
    for (const Style style : {Style::Simple, Style::Modern, Style::Classic})
        for (QWidget *w : windows())
            for (const Styles::Store &s :
                 Styles::windowStores(w->objectName(), style, 1, Styles::systemColors()))
                if (s.component != w->objectName() && !w->findChild<QObject *>(s.component) &&
                    !missing.contains(w->objectName() + u'.' + s.component))
                    missing << w->objectName() + u'.' + s.component;
    EXPECT_EQ(missing, QStringList{u"formDiary.lblPoznamkafD"_s});
}

TEST_F(WindowStylesTest, BothGraphsKeepTheStyleWhenTheyAreFilledAgain)
{
    choose(Command::mModern);
    ChartScene expected;
    Styles::styleChart(expected, u"formStatistics"_s, u"grafNaklady"_s, state.settings);
    auto *statistics = static_cast<TformStatistics *>(window(u"formStatistics"_s));
    statistics->costGraph()->zobrazenie_grafu2();
    const ChartScene &cost = statistics->costGraph()->chart()->scene();
    EXPECT_EQ(cost.background, expected.background);
    EXPECT_EQ(cost.textColor, expected.textColor);
    EXPECT_EQ(cost.legendColor, expected.legendColor);

    Styles::styleChart(expected, u"formMain"_s, u"grafSpotreba"_s, state.settings);
    main->zobrazenie_grafu();
    const ChartScene &graph = component<Chart>(u"formMain"_s, u"grafSpotreba"_s)->scene();
    EXPECT_EQ(graph.background, expected.background);
    for (const ChartSeries &s : graph.series)
        EXPECT_EQ(s.color, kLime);
}
