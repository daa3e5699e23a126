#include "statistics/windows/CostGraphPanel.h"

#include "archive/DataFormats.h"
#include "localisation/widgets/WindowTexts.h"
#include "state/ProgramState.h"
#include "platform/widgets/Chart.h"
#include "support/FakeClock.h"
#include "support/FakeFileDialogs.h"
#include "support/FakePrompter.h"
#include "support/Messages.h"
#include "support/TempDir.h"

#include <QAction>
#include <QClipboard>
#include <QDate>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class CostGraphPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        state.messages = englishMessages();
        ArchiveModel &m = state.model;
        m.Mena = QStringLiteral("€");
        m.Source_FilePath = dir.path(QStringLiteral("auta.vks"));
        for (auto [name, price] : {std::pair{"Auto", 100}, {"Bus", 300}, {"Car", 200}}) {
            hlavne_udaje h;
            h.Name = QString::fromLatin1(name);
            h.Plate = QStringLiteral("BA-1");
            h.PurchasePrice = price;
            h.LastUpdate = DataFormats::wallClock(QDate(2024, 3, 5), QTime(14, 7, 9));
            m.addVehicle(h);
        }
        m.Vozidlo = 0;
        m.Mame_auticko = true;
        window.setObjectName(QStringLiteral("formStatistics"));
        window.resize(501, 584);
        panel = new CostGraphPanel(state, prompter, dialogs, clock, &window);
        panel->resize(window.size());
        applyWindowTexts(&window, languageTable(Jazyk_anglicky));
        window.show();
    }

    void open()
    {
        panel->setGraphTitle(state.settings.Jazyk);
        panel->open();
    }
    // The zoom-in played to its end.
    void openAndZoom()
    {
        open();
        for (int i = 0; i < 6; ++i)
            panel->tmrGrafTimer();
    }

    QToolButton *tool(const char *name) const
    {
        return window.findChild<QToolButton *>(QString::fromLatin1(name));
    }
    QStringList visibleTools() const
    {
        QStringList shown;
        for (const char *name : {"imBMPSave", "imGIFSave", "imCar_NiefD", "imCar_AnofD",
                                 "imAnimate_PfS", "imAnimate_AfS", "imBarType", "imHintType"})
            if (tool(name)->isVisible())
                shown << QString::fromLatin1(name);
        return shown;
    }
    const ChartSeries &pie() const { return panel->chart()->scene().series[0]; }
    const ChartSeries &bars() const { return panel->chart()->scene().series[1]; }
    void trigger(const char *item) const
    {
        window.findChild<QAction *>(QString::fromLatin1(item))->trigger();
    }

    TempDir dir;
    ProgramState state;
    FakePrompter prompter;
    FakeFileDialogs dialogs;
    FakeClock clock{QDate(2025, 11, 30)};
    QWidget window;
    CostGraphPanel *panel = nullptr;
};

QStringList labels(const ChartSeries &s)
{
    QStringList out;
    for (const ChartPoint &p : s.points)
        out << p.label;
    return out;
}

} // namespace

TEST_F(CostGraphPanelTest, WritesItsValuesInTheProgramsForm)
{
    open();
    EXPECT_EQ(panel->chart()->scene().forms.value, &DataFormats::formatShortAmount);
}

TEST_F(CostGraphPanelTest, TheZoomInEndsAtFullSizeWithTheToolsShown)
{
    open();
    EXPECT_EQ(panel->chart()->scene().zoom, 0);
    EXPECT_TRUE(panel->timer()->isActive());
    EXPECT_EQ(panel->timer()->interval(), 200);
    EXPECT_TRUE(visibleTools().isEmpty());
    for (int zoom : {20, 40, 60, 80, 100}) {
        panel->tmrGrafTimer();
        EXPECT_EQ(panel->chart()->scene().zoom, zoom);
        EXPECT_TRUE(visibleTools().isEmpty());
    }
    panel->tmrGrafTimer();
    EXPECT_FALSE(panel->timer()->isActive());
    EXPECT_EQ(panel->chart()->scene().zoom, 100);
    // The bars' tools are shown on their hidden panel.
    EXPECT_EQ(visibleTools(),
              (QStringList{QStringLiteral("imBMPSave"), QStringLiteral("imGIFSave"),
                           QStringLiteral("imCar_NiefD"), QStringLiteral("imAnimate_PfS")}));
    EXPECT_FALSE(tool("imBarType")->isHidden());
    EXPECT_EQ(tool("imAnimate_PfS")->toolTip(), QStringLiteral("Animate."));

    // Left halfway through the zoom-in, the panel stops; it starts from nothing again.
    panel->leave();
    open();
    panel->tmrGrafTimer();
    panel->tmrGrafTimer();
    panel->leave();
    EXPECT_FALSE(panel->timer()->isActive());
    EXPECT_EQ(panel->timer()->interval(), 200);
    EXPECT_TRUE(visibleTools().isEmpty());
    EXPECT_TRUE(panel->VehicleCosts.isEmpty());
    open();
    EXPECT_EQ(panel->chart()->scene().zoom, 0);
    EXPECT_EQ(panel->GraphZoomSteps, 0);
    EXPECT_TRUE(panel->timer()->isActive());
}

TEST_F(CostGraphPanelTest, TheRotationStopsWhereThePieStandsAndLeavingEndsIt)
{
    openAndZoom();
    panel->imAnimate_PfSClick();
    EXPECT_TRUE(panel->timer()->isActive());
    EXPECT_EQ(panel->timer()->interval(), 100);
    EXPECT_EQ(pie().explodeBiggest, 10);
    EXPECT_TRUE(tool("imAnimate_AfS")->isVisible());
    EXPECT_FALSE(tool("imAnimate_PfS")->isVisible());
    for (int i = 0; i < 3; ++i)
        panel->tmrGrafTimer();
    EXPECT_EQ(pie().rotation, 6);
    EXPECT_EQ(panel->chart()->scene().zoom, 100);

    // The bars do not stop the pie.
    panel->cmdGraphTypepGfSClick();
    panel->tmrGrafTimer();
    panel->cmdGraphTypepGfSClick();
    EXPECT_EQ(pie().rotation, 8);
    EXPECT_TRUE(tool("imAnimate_AfS")->isVisible());

    panel->imAnimate_AfSClick();
    EXPECT_FALSE(panel->timer()->isActive());
    EXPECT_EQ(panel->timer()->interval(), 200);
    EXPECT_EQ(pie().explodeBiggest, 0);
    EXPECT_EQ(pie().rotation, 8);
    EXPECT_TRUE(tool("imAnimate_PfS")->isVisible());

    // Leaving while it turns stops it; the angle stays for the next opening.
    panel->imAnimate_PfSClick();
    panel->tmrGrafTimer();
    panel->leave();
    EXPECT_FALSE(panel->timer()->isActive());
    EXPECT_EQ(panel->timer()->interval(), 200);
    EXPECT_FALSE(panel->GraphRotating);
    EXPECT_EQ(pie().explodeBiggest, 0);
    EXPECT_TRUE(visibleTools().isEmpty());
    openAndZoom();
    EXPECT_EQ(pie().rotation, 10);
    EXPECT_FALSE(panel->timer()->isActive());

    // Two vehicles turn without a slice moving out.
    removeVehicle(state.model, 2);
    panel->leave();
    openAndZoom();
    panel->imAnimate_PfSClick();
    EXPECT_EQ(pie().explodeBiggest, 0);
}

TEST_F(CostGraphPanelTest, PieAndBarsShowEveryVehicleOnceEachTime)
{
    open();
    EXPECT_EQ(panel->chart()->scene().title, QStringLiteral("Vehicles comparison in costs [%]"));
    EXPECT_TRUE(pie().active);
    EXPECT_FALSE(bars().active);
    EXPECT_TRUE(panel->chart()->scene().view3D);
    const QStringList pieLabels = {QStringLiteral("1 Bus"), QStringLiteral("2 Car"),
                                   QStringLiteral("3 Auto")};
    EXPECT_EQ(labels(pie()), pieLabels);
    for (int round = 0; round < 2; ++round) {
        panel->cmdGraphTypepGfSClick();
        EXPECT_EQ(panel->chart()->scene().title,
                  QStringLiteral("Vehicles comparison in costs [€]"));
        EXPECT_TRUE(bars().active);
        EXPECT_EQ(labels(bars()),
                  (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
        EXPECT_EQ(bars().points[0].legendText, QStringLiteral("1 Auto  [BA-1]"));
        panel->cmdGraphTypepGfSClick();
        EXPECT_EQ(labels(pie()), pieLabels);
        EXPECT_EQ(panel->VehicleCosts.size(), 3);
    }

    // The bar style and the bar marks go round.
    struct Step {
        BarStyle style;
        MarksStyle marks;
        bool marksVisible;
    };
    const Step cycle[] = {{BarStyle::Pyramid, MarksStyle::Value, true},
                          {BarStyle::Cylinder, MarksStyle::Value, false},
                          {BarStyle::Arrow, MarksStyle::Percent, true},
                          {BarStyle::Rectangle, MarksStyle::Value, true}};
    for (const Step &step : cycle) {
        panel->imBarTypeClick();
        panel->imHintTypeClick();
        EXPECT_EQ(bars().barStyle, step.style);
        EXPECT_EQ(bars().marks, step.marks);
        EXPECT_EQ(bars().marksVisible, step.marksVisible);
    }
    // Opening again starts from rectangles with the share in 3D.
    panel->cmd3DpGfSClick();
    panel->leave();
    open();
    EXPECT_EQ(bars().barStyle, BarStyle::Rectangle);
    EXPECT_EQ(bars().marks, MarksStyle::Percent);
    EXPECT_TRUE(panel->chart()->scene().view3D);

    // Without a current vehicle only the title shows.
    panel->leave();
    state.model.Mame_auticko = false;
    open();
    EXPECT_TRUE(pie().points.isEmpty());
    EXPECT_TRUE(bars().points.isEmpty());
}

TEST_F(CostGraphPanelTest, PicturesAreUprightA4OrTheCopySizeAndLeaveTheChartAsItWas)
{
    openAndZoom();
    panel->imCar_NiefDClick();
    const QSize onScreen = panel->chart()->size();
    const QString title = panel->chart()->scene().title;

    trigger("pKopirovatGIF1600");
    EXPECT_EQ(prompter.last(), QStringLiteral("The graph has been copied to clipboard "
                                              "successfully.\r\n  Picture resolution: "
                                              "1600x1200 pixels"));
    const QMimeData *held = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(held);
    const QByteArray copied = held->data(ChartPictures::SvgMimeType);
    EXPECT_TRUE(copied.contains("<title>Vehicles comparison in costs [%] - Updated: 05.03.2024 "
                                "[14:07:09].</title>"));
    // Every slice shows its share, although the labels are hidden on screen.
    EXPECT_TRUE(copied.contains("1 Bus 50 %")) << copied.toStdString();
    trigger("pKopirovatBMP640");
    EXPECT_EQ(qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData()).size(),
              QSize(640, 480));

    dialogs.paths = {dir.path(QStringLiteral("graf"))};
    panel->imBMPSaveClick();
    ASSERT_EQ(dialogs.setups.size(), 1);
    EXPECT_EQ(dialogs.setups[0].title, QStringLiteral("Vendrako - Save graph as BMP picture (A4)"));
    EXPECT_EQ(dialogs.setups[0].fileName, QStringLiteral("G Archive (25-11-30)"));
    EXPECT_EQ(QImage(dir.path(QStringLiteral("graf.bmp"))).size(), QSize(815, 1055));

    // The bars keep their marks in the picture.
    panel->cmdGraphTypepGfSClick();
    panel->imHintTypeClick();
    dialogs.paths = {dir.path(QStringLiteral("graf"))};
    panel->imGIFSaveClick();
    EXPECT_EQ(dialogs.setups[1].filter, QStringLiteral("SVG File (*.svg)|*.svg"));
    const QByteArray svg = dir.read(QStringLiteral("graf.svg"));
    EXPECT_TRUE(svg.contains("width=\"815"));
    EXPECT_TRUE(svg.contains("Vehicles comparison in costs [€] - Updated: "));
    EXPECT_TRUE(svg.contains(">300<")) << svg.toStdString();
    panel->cmdGraphTypepGfSClick();

    EXPECT_EQ(panel->chart()->size(), onScreen);
    EXPECT_EQ(panel->chart()->scene().title, title);
    EXPECT_FALSE(pie().marksVisible);
    EXPECT_EQ(pie().marks, MarksStyle::Label);
    EXPECT_EQ(bars().marks, MarksStyle::Value);

    // Without vehicles the pictures do nothing.
    clearVehicles(state.model);
    prompter.shown.clear();
    panel->imBMPSaveClick();
    trigger("pKopirovatBMP800");
    EXPECT_EQ(dialogs.setups.size(), 2);
    EXPECT_TRUE(prompter.shown.isEmpty());
}
