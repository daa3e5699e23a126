/*
 * Drives the main window's graph from outside and checks what it draws, stores and exports. The
 * fixture writes a one-vehicle archive and a settings file that points to it, then builds the
 * program, so the data reaches the graph through the normal start. Tests trigger menu commands and
 * read the results from the graph's scene, the chart widget, the settings, the clipboard and the
 * recorded messages and dialogs. start() has to come first in a test, because the other helpers
 * work through the built main window. restart() closes that window and builds another, which shows
 * what survives in the settings file.
 */
#include "mainwindow/windows/MainGraph.h"

#include "archive/ArchiveFile.h"
#include "archive/DataFormats.h"
#include "mainwindow/windows/uMain.h"
#include "platform/widgets/Chart.h"
#include "support/TestProgram.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// One vehicle; with the actual window of 3000 km the newest fuelling's consumption differs
// from the average.
ArchiveModel oneVehicle(QList<FuelRecord> fuellings)
{
    ArchiveModel m;
    m.Mena = Curr_EUR_EU;
    m.ArchiveName = QStringLiteral("Rodina");
    hlavne_udaje h;
    h.Name = QStringLiteral("Fabia");
    h.Plate = QStringLiteral("BA-1");
    h.TankVolume = 50;
    h.LastUpdate = DataFormats::wallClock(QDate(2024, 1, 1), QTime(10, 0));
    m.addVehicle(h);
    // Index 0 is the vehicle just added, here and in Vozidlo below, which makes it the current
    // one.
    m.TabArray[0] = std::move(fuellings);
    m.Vozidlo = 0;
    return m;
}

// Newest first, the order of TabArray. The litres of one fuelling are measured over the distance
// to the next: 40 l over 12000 - 10000 = 2000 km gives 2.0 per 100 km, and 35 l over 2500 km gives
// 1.4. The newest 30 l have no distance yet, so three fuellings give two consumption points.
const QList<FuelRecord> kThree = {FuelRecord{QDate(2024, 3, 21), 14500, 30, 48, 1.6},
                                  FuelRecord{QDate(2024, 3, 11), 12000, 35, 56, 1.6},
                                  FuelRecord{QDate(2024, 3, 1), 10000, 40, 64, 1.6}};

// Keeps the order of the points and drops their x, so a whole series can be compared with a plain
// list.
QList<double> values(const ChartSeries &s)
{
    QList<double> v;
    for (const ChartPoint &p : s.points)
        v << p.value;
    return v;
}

// The accessors go through main on each call instead of keeping pointers, so they reach the new
// window after restart(). References taken from them before a restart must not be used after it.
class MainGraphTest : public ::testing::Test, protected TestProgram {
protected:
    void start(const QList<FuelRecord> &fuellings = kThree, UserSetup setup = {})
    {
        // Both files must exist before build() and FormShow(), since the window finds the archive
        // through Source_FilePath in the settings. A failed ASSERT leaves only this helper, not
        // the calling test, which then goes on.
        const QString archive = dir.path(QStringLiteral("auta.vks"));
        ArchiveModel m = oneVehicle(fuellings);
        ASSERT_EQ(ArchiveFile::save(m, archive), ArchiveFile::SaveResult::Saved);
        setup.Source_FilePath = archive;
        ASSERT_TRUE(saveUserSetup(state.settingsPath, setup));
        build();
        main->FormShow();
        // A message at start would mean that the load did not go smoothly, and it would also upset
        // the tests that count messages or read the last one.
        ASSERT_TRUE(prompter.shown.isEmpty()) << prompter.last().toStdString();
    }

    // The main window closes and writes the settings; another starts from them.
    void restart()
    {
        ASSERT_TRUE(main->close());
        build();
        main->FormShow();
    }

    MainGraph &graph() const { return main->graph(); }
    const ChartScene &scene() const { return graph().scene(); }
    const ChartSeries &drawn() const
    {
        // The type of graph is chosen by marking one series active. The fallback to the first
        // series keeps the returned reference valid when none is marked, but the scene must hold
        // at least one series.
        for (const ChartSeries &s : scene().series)
            if (s.active)
                return s;
        return scene().series.first();
    }
    bool checked(Command item) const { return main->action(item)->isChecked(); }
    void trigger(Command item) const { main->action(item)->trigger(); }
    void trigger(const char *item) const
    {
        // Pop-up items are reached by object name rather than by a Command. The name must exist,
        // because findChild gives null for an unknown one and the result is used at once.
        main->findChild<QAction *>(QString::fromLatin1(item))->trigger();
    }
};

} // namespace

TEST_F(MainGraphTest, ShowsTheConsumptionOrTheFuellingsOfTheCurrentVehicle)
{
    start();
    ASSERT_EQ(scene().series.size(), 4);
    const SeriesKind kinds[] = {SeriesKind::Area, SeriesKind::Bar, SeriesKind::Line,
                                SeriesKind::Point};
    // All four series carry the same points whichever is active, so changing the type needs no new
    // calculation of values.
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(scene().series[k].kind, kinds[k]);
        EXPECT_EQ(scene().series[k].active, k == 0);
        const QList<double> v = values(scene().series[k]);
        ASSERT_EQ(v.size(), 2);
        EXPECT_DOUBLE_EQ(v[0], 2.0);
        EXPECT_DOUBLE_EQ(v[1], 1.4);
    }
    EXPECT_TRUE(scene().series[0].stairs);
    EXPECT_TRUE(scene().series[2].stairs);
    EXPECT_EQ(scene().title, QStringLiteral("Fuel consumption"));
    EXPECT_TRUE(scene().view3D);
    EXPECT_EQ(drawn().color, QColor(0, 128, 0));
    // The widget has a scene of its own to draw from, so it is checked apart from the graph's
    // scene.
    EXPECT_EQ(graph().chart()->scene().series[0].points.size(), 2);
    EXPECT_EQ(graph().chart()->height(), 81);
    EXPECT_TRUE(checked(Command::mConsumptionG));

    trigger(Command::mFuellingG);
    EXPECT_EQ(graph().GrafShowIndex, 0);
    EXPECT_EQ(scene().title, QStringLiteral("Fuelling"));
    // Points run from oldest to newest, the reverse of the stored records. The newest fuelling
    // appears here, as its litres need no later distance.
    EXPECT_EQ(values(drawn()), (QList<double>{40, 35, 30}));
    // The x of a point is the Julian day number of its date, so gaps between points are
    // proportional to days.
    EXPECT_EQ(drawn().points.first().x, double(QDate(2024, 3, 1).toJulianDay()));
    // A change of language renames the graph at once and leaves the chosen quantity alone.
    main->action(Command::mSlovak)->trigger();
    EXPECT_EQ(scene().title, QStringLiteral("Čerpanie paliva"));
    main->findChild<QToolButton *>(QStringLiteral("imGrafShow"))->click();
    EXPECT_EQ(scene().title, QStringLiteral("Spotreba paliva"));
    EXPECT_TRUE(checked(Command::mConsumptionG));

    // The average since the oldest fuelling once the actual consumption is off.
    state.settings.ShowActualGraph = false;
    // The setting was changed directly, without a command, so the graph has to be told to redraw.
    main->zobrazenie_grafu();
    ASSERT_EQ(drawn().points.size(), 2);
    // The newest 30 l are left out: (40 + 35) l over 14500 - 10000 = 4500 km gives about 1.67,
    // where the actual consumption gave 1.4.
    EXPECT_DOUBLE_EQ(drawn().points[1].value, 100.0 * 75 / 4500);

    // No archive, no points; the quantity stays.
    main->reset_programu();
    EXPECT_TRUE(drawn().points.isEmpty());
    EXPECT_EQ(scene().title, QStringLiteral("Spotreba paliva"));
}

TEST_F(MainGraphTest, WritesItsValuesAndDatesInTheProgramsForms)
{
    start();
    // Comparing the function addresses shows that the chart uses the program's own formatting,
    // without relying on a sample value.
    EXPECT_EQ(scene().forms.value, &DataFormats::formatShortAmount);
    EXPECT_EQ(scene().forms.date, &DataFormats::formatDate);
}

TEST_F(MainGraphTest, OneFuellingLeavesTheGraphEmptyAndGivesNoPicture)
{
    start({kThree.first()});
    trigger(Command::mFuellingG);
    // A single fuelling could give one point of litres, yet the graph stays empty in this view
    // too.
    EXPECT_TRUE(drawn().points.isEmpty());
    for (const char *item : {"pBMPSave", "pKopirovatBMP640", "pGIFSave", "pKopirovatGIF1600"}) {
        trigger(item);
        EXPECT_EQ(prompter.last(), QStringLiteral("Insufficient numbers of correct records!"))
            << item;
        EXPECT_EQ(prompter.shown.last().kind, Prompter::Kind::Error);
    }
    EXPECT_EQ(prompter.shown.size(), 4);
    // No save dialog was opened, so the records are checked before a file name is asked for.
    EXPECT_TRUE(dialogs.setups.isEmpty());
}

TEST_F(MainGraphTest, TypeStyleDepthAndColourCommandsAndTheirSettingsLines)
{
    start();
    // Only bars and points have sub-styles, so the pop-up panel shows for these two types alone.
    // isVisibleTo() asks whether the panel would show if the main window did, which works although
    // this test never calls show().
    const auto expectVisible = [this](bool bar, bool point) {
        EXPECT_EQ(main->action(Command::mStyleBarG)->isVisible(), bar);
        EXPECT_EQ(main->action(Command::mStylePointG)->isVisible(), point);
        EXPECT_EQ(
            main->findChild<QWidget *>(QStringLiteral("panelGrafPopup"))->isVisibleTo(main.get()),
            bar || point);
    };
    expectVisible(false, false);

    trigger(Command::mBarG);
    EXPECT_TRUE(scene().series[1].active);
    EXPECT_EQ(&drawn(), &scene().series[1]);
    expectVisible(true, false);
    // The pop-up item runs its menu twin; both carry the mark.
    trigger("pPyramidBG");
    EXPECT_EQ(scene().series[1].barStyle, BarStyle::Pyramid);
    EXPECT_TRUE(checked(Command::mPyramidBG));
    EXPECT_TRUE(main->findChild<QAction *>(QStringLiteral("pPyramidBG"))->isChecked());
    trigger(Command::mArrowBG);
    EXPECT_TRUE(main->findChild<QAction *>(QStringLiteral("pArrowBG"))->isChecked());
    EXPECT_EQ(state.settings.GrafSubIndex, 6);

    // Point keeps the bar's sub-style until a point style is chosen.
    trigger(Command::mPointG);
    expectVisible(false, true);
    EXPECT_EQ(state.settings.GrafSubIndex, 6);
    // Index 6 means Arrow for bars but is no point style, so the pointer stays at its default,
    // Square.
    EXPECT_EQ(scene().series[3].pointer, PointerStyle::Square);
    trigger("pDiamondPG");
    EXPECT_EQ(scene().series[3].pointer, PointerStyle::Diamond);
    EXPECT_TRUE(checked(Command::mDiamondPG));
    // GrafSubIndex now holds the point style, but the bar series keeps its own style while the
    // window lives.
    EXPECT_EQ(scene().series[1].barStyle, BarStyle::Arrow);

    trigger(Command::mView3DG);
    EXPECT_FALSE(scene().view3D);
    EXPECT_FALSE(checked(Command::mView3DG));
    trigger(Command::mDarkRedG);
    // The colour goes to all the series, not just the active one, so it stays when the type
    // changes.
    for (const ChartSeries &s : scene().series)
        EXPECT_EQ(s.color, QColor(128, 0, 0));
    EXPECT_TRUE(checked(Command::mDarkRedG));

    restart();
    const UserSetup written = loadUserSetup(state.settingsPath);
    EXPECT_EQ(written.GrafTypeIndex, 3);
    // One sub-index is stored for both styled types. The last choice, Diamond with index 2, has
    // replaced the bar's 6.
    EXPECT_EQ(written.GrafSubIndex, 2);
    EXPECT_EQ(written.Graf3DIndex, 0);
    EXPECT_EQ(written.GrafColorIndex, 5);
    EXPECT_EQ(&drawn(), &scene().series[3]);
    EXPECT_EQ(drawn().pointer, PointerStyle::Diamond);
    EXPECT_FALSE(scene().view3D);
    EXPECT_EQ(drawn().color, QColor(128, 0, 0));
    for (Command item :
         {Command::mPointG, Command::mDiamondPG, Command::mDarkRedG, Command::mConsumptionG})
        EXPECT_TRUE(checked(item)) << commandName(item);
    EXPECT_FALSE(checked(Command::mView3DG));
    expectVisible(false, true);
}

TEST_F(MainGraphTest, StoredChoicesOutsideTheirStylesRanges)
{
    // The first three fields are the stored numbers; the rest is what the graph must make of them.
    // A sub-index counts only for the stored type and only within its range: 4 with type 1 gives
    // Cylinder, while 9 with type 1 leaves Rectangle, and 3 with type 2 changes neither style.
    struct Case {
        quint8 type, sub, depth;
        int active;
        BarStyle bar;
        PointerStyle pointer;
        bool view3D;
    };
    const Case cases[] = {
        {3, 5, 1, 3, BarStyle::Rectangle, PointerStyle::Square, true}, // a bar style's index
        {1, 9, 0, 1, BarStyle::Rectangle, PointerStyle::Square, false},
        {1, 4, 7, 1, BarStyle::Cylinder, PointerStyle::Square, true}, // 3D as at creation
        {2, 3, 1, 2, BarStyle::Rectangle, PointerStyle::Square, true},
    };
    for (const Case &c : cases) {
        UserSetup s;
        s.GrafTypeIndex = c.type;
        s.GrafSubIndex = c.sub;
        s.Graf3DIndex = c.depth;
        // Each round writes the archive and the settings anew at the same paths, so a case does
        // not inherit the choices of the one before.
        start(kThree, s);
        EXPECT_EQ(&drawn(), &scene().series[c.active]) << int(c.type);
        EXPECT_EQ(scene().series[1].barStyle, c.bar) << int(c.type);
        EXPECT_EQ(scene().series[3].pointer, c.pointer) << int(c.type);
        EXPECT_EQ(scene().view3D, c.view3D) << int(c.type);
        // What was read is written back as it was.
        restart();
        const UserSetup written = loadUserSetup(state.settingsPath);
        EXPECT_EQ(written.GrafSubIndex, c.sub);
        EXPECT_EQ(written.Graf3DIndex, c.depth);
    }
}

TEST_F(MainGraphTest, OnlyTheClassicStyleShowsTheChosenColour)
{
    start();
    trigger(Command::mDarkRedG);
    // Classic comes last to show that the chosen dark red returns after two styles that draw with
    // colours of their own. This works because the stored index stays 5 throughout.
    const std::pair<Command, QColor> styles[] = {{Command::mModern, QColor(0, 255, 0)},
                                                 {Command::mSimple, QColor(192, 192, 192)},
                                                 {Command::mClassic, QColor(128, 0, 0)}};
    for (const auto &[item, colour] : styles) {
        trigger(item);
        for (const ChartSeries &s : scene().series)
            EXPECT_EQ(s.color, colour) << commandName(item);
        EXPECT_EQ(main->action(Command::mColorG)->isVisible(), item == Command::mClassic);
        EXPECT_EQ(state.settings.GrafColorIndex, 5);
    }
}

TEST_F(MainGraphTest, TheTallerGraphCoversTheBoxesBelowIt)
{
    start();
    main->show();
    // The window is shown and its events are handled first, so that the positions read below come
    // from a finished layout.
    QCoreApplication::processEvents();
    QWidget *boxes[] = {main->findChild<QWidget *>(QStringLiteral("boxSpotreba")),
                        main->findChild<QWidget *>(QStringLiteral("boxMemory"))};
    QWidget *resize = main->findChild<QWidget *>(QStringLiteral("panelGrafResize"));
    auto *image = main->findChild<QToolButton *>(QStringLiteral("imGragResize"));
    const int top = graph().chart()->y();
    // The same button enlarges and shrinks the graph, from 81 to 136 pixels and back. The top edge
    // stays, so the extra 55 pixels fall over the boxes below, which are disabled meanwhile.
    image->click();
    EXPECT_EQ(graph().chart()->height(), 136);
    EXPECT_EQ(graph().chart()->y(), top);
    EXPECT_EQ(resize->y() + resize->height(), 136);
    for (QWidget *box : boxes)
        EXPECT_FALSE(box->isEnabled());
    // Enlarging the window moves the graph with the status row and keeps its height.
    main->cmdLogDownClick();
    QCoreApplication::processEvents();
    EXPECT_EQ(graph().chart()->y(), top + 140);
    EXPECT_EQ(graph().chart()->height(), 136);
    main->cmdLogUpClick();
    image->click();
    EXPECT_EQ(graph().chart()->height(), 81);
    for (QWidget *box : boxes)
        EXPECT_TRUE(box->isEnabled());
}

TEST_F(MainGraphTest, PicturesOfTheGraphNameTheVehicleAndLeaveTheGraphAsItWas)
{
    start();
    // A copy, not a reference, so it still holds the first state after the exports and the changes
    // of language.
    const ChartScene before = scene();
    const QSize onScreen = graph().chart()->size();
    trigger("pKopirovatGIF1600");
    EXPECT_EQ(prompter.last(), QStringLiteral("The graph has been copied to clipboard "
                                              "successfully.\r\n  Picture resolution: "
                                              "1600x1200 pixels"));
    // The clipboard owns this object and may delete it when its content changes, so it is read
    // before the next copy command.
    const QMimeData *held = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(held);
    // The GIF commands deliver SVG, whose title joins the vehicle's name and plate with the
    // quantity shown.
    EXPECT_TRUE(held->data(ChartPictures::SvgMimeType)
                    .contains("<title>Fabia [BA-1] - Fuel consumption</title>"));
    trigger("pKopirovatBMP800");
    EXPECT_EQ(qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData()).size(),
              QSize(800, 600));

    // The chosen path has no extension; the save adds .bmp here and .svg further down.
    dialogs.paths = {dir.path(QStringLiteral("graf"))};
    trigger("pBMPSave");
    ASSERT_EQ(dialogs.setups.size(), 1);
    EXPECT_EQ(dialogs.setups[0].fileName, QStringLiteral("G Fabia [BA-1]"));
    // The saved picture has a size of its own, unrelated to the 81-pixel-high chart on the screen.
    EXPECT_EQ(QImage(dir.path(QStringLiteral("graf.bmp"))).size(), QSize(1055, 815));

    main->action(Command::mSlovak)->trigger();
    dialogs.paths = {dir.path(QStringLiteral("graf"))};
    trigger("pGIFSave");
    EXPECT_EQ(dialogs.setups[1].filter, QStringLiteral("SVG File (*.svg)|*.svg"));
    const QByteArray svg = dir.read(QStringLiteral("graf.svg"));
    EXPECT_TRUE(svg.contains("<title>Fabia [BA-1] - Spotreba paliva</title>"));
    EXPECT_TRUE(svg.contains("width=\"1055\""));

    // Exporting must not resize the visible chart or change its points, even though the pictures
    // are much larger.
    EXPECT_EQ(graph().chart()->size(), onScreen);
    EXPECT_EQ(graph().chart()->scene().series[0].points.size(), before.series[0].points.size());
    EXPECT_EQ(graph().chart()->scene().title, QStringLiteral("Spotreba paliva"));
    main->action(Command::mEnglish)->trigger();
    EXPECT_EQ(graph().chart()->scene().title, before.title);
}
