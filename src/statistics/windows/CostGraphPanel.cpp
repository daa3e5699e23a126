#include "statistics/windows/CostGraphPanel.h"

#include "archive/DataFormats.h"
#include "localisation/LanguageTables.h"
#include "localisation/StyleTables.h"
#include "platform/Clock.h"
#include "platform/Pictures.h"
#include "platform/widgets/Chart.h"
#include "platform/widgets/ClickableImage.h"
#include "platform/widgets/FlatButton.h"
#include "state/ProgramState.h"
#include "state/widgets/Fields.h"
#include "statistics/ReportWriters.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kZoomInterval = 200;
constexpr int kRotationInterval = 100;
constexpr int kZoomStep = 20;
constexpr int kZoomTicks = 6; // the sixth tick ends the zoom-in
constexpr int kRotationStep = 2;
constexpr int kExplode = 10;
// Upright A4.
constexpr QSize kFileSize(815, 1055);

constexpr BarStyle kBarStyles[] = {BarStyle::Rectangle, BarStyle::Pyramid, BarStyle::Cylinder,
                                   BarStyle::Arrow};

struct CopyItem {
    const char *name;
    int size; // in ChartPictureExport::ClipboardSizes
};
constexpr CopyItem kBitmapItems[] = {{"pKopirovatBMP640", 0},
                                     {"pKopirovatBMP800", 1},
                                     {"pKopirovatBMP1024", 2},
                                     {"pKopirovatBMP1600", 3}};
constexpr CopyItem kVectorItems[] = {{"pKopirovatGIF640", 0},
                                     {"pKopirovatGIF800", 1},
                                     {"pKopirovatGIF1024", 2},
                                     {"pKopirovatGIF1600", 3}};

// A tool keeps its place while it is hidden, so the row does not move when the tools appear.
QToolButton *tool(const char *name, const char *picture, QWidget *parent)
{
    QToolButton *image = clickableImage(name, ::picture(picture), parent);
    QSizePolicy policy = image->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    image->setSizePolicy(policy);
    image->hide();
    return image;
}

QWidget *toolPanel(const char *name, QWidget *parent)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(name));
    return panel;
}

} // namespace

CostGraphPanel::CostGraphPanel(ProgramState &state, Prompter &prompter, FileDialogs &dialogs,
                               const Clock &clock, QWidget *window)
    : QWidget(window), m_state(state), m_clock(clock), m_export(window, state, prompter, dialogs)
{
    setObjectName(QStringLiteral("panelGraffS"));

    m_scene.wallColor = Qt::white;
    m_scene.titleFont = QFont(QStringLiteral("Arial"));
    m_scene.titleFont.setPixelSize(16);
    m_scene.titleFont.setBold(true);
    m_scene.labelFont = QFont(QStringLiteral("Arial Narrow"));
    m_scene.labelFont.setPixelSize(11);
    m_scene.legendVisible = true;
    m_scene.depthPercent = 20;
    m_scene.view3D = true;
    m_scene.axis = HorizontalAxis::Labels;
    m_scene.forms = {DataFormats::formatShortAmount, DataFormats::formatDate};
    ChartSeries series1;
    series1.kind = SeriesKind::Pie;
    series1.marksVisible = true;
    series1.marks = MarksStyle::Label;
    series1.marksArrowLength = 8;
    ChartSeries series2;
    series2.kind = SeriesKind::Bar;
    series2.active = false;
    series2.colorEachPoint = true;
    series2.marksVisible = true;
    series2.marks = MarksStyle::Percent;
    series2.marksArrowLength = 20;
    m_scene.series = {series1, series2};

    grafNaklady = new Chart(this);
    grafNaklady->setObjectName(QStringLiteral("grafNaklady"));

    cmdGraphTypepGfS = named(new FlatButton(QStringLiteral("<>"), this), "cmdGraphTypepGfS");
    cmd3DpGfS = named(new FlatButton(QStringLiteral("3D"), this), "cmd3DpGfS");
    cmdOKpGfS = named(new FlatButton(QStringLiteral("OK"), this), "cmdOKpGfS");

    panelSaveIcopGfS = toolPanel("panelSaveIcopGfS", this);
    imBMPSave = tool("imBMPSave", "picture-bitmap", panelSaveIcopGfS);
    imGIFSave = tool("imGIFSave", "picture-vector", panelSaveIcopGfS);
    auto *saveRow = new QHBoxLayout(panelSaveIcopGfS);
    saveRow->setContentsMargins(0, 0, 0, 0);
    saveRow->addWidget(imBMPSave);
    saveRow->addWidget(imGIFSave);

    // The pie's tools and the bars' stand in one place; each pair of a switch shares a slot.
    auto *toolPlace = new QWidget(this);
    auto *place = new QGridLayout(toolPlace);
    place->setContentsMargins(0, 0, 0, 0);
    panelPieIcopGfS = toolPanel("panelPieIcopGfS", toolPlace);
    imCar_NiefD = tool("imCar_NiefD", "pie-labels-hide", panelPieIcopGfS);
    imCar_AnofD = tool("imCar_AnofD", "pie-labels-show", panelPieIcopGfS);
    imAnimate_PfS = tool("imAnimate_PfS", "pie-rotate", panelPieIcopGfS);
    imAnimate_AfS = tool("imAnimate_AfS", "pie-stop", panelPieIcopGfS);
    auto *pieRow = new QGridLayout(panelPieIcopGfS);
    pieRow->setContentsMargins(0, 0, 0, 0);
    pieRow->addWidget(imCar_NiefD, 0, 0);
    pieRow->addWidget(imCar_AnofD, 0, 0);
    pieRow->addWidget(imAnimate_PfS, 0, 1);
    pieRow->addWidget(imAnimate_AfS, 0, 1);
    panelBarIcopGfS = toolPanel("panelBarIcopGfS", toolPlace);
    imBarType = tool("imBarType", "bar-style", panelBarIcopGfS);
    imHintType = tool("imHintType", "bar-marks", panelBarIcopGfS);
    auto *barRow = new QHBoxLayout(panelBarIcopGfS);
    barRow->setContentsMargins(0, 0, 0, 0);
    barRow->addWidget(imBarType);
    barRow->addWidget(imHintType);
    place->addWidget(panelPieIcopGfS, 0, 0, Qt::AlignLeft);
    place->addWidget(panelBarIcopGfS, 0, 0, Qt::AlignLeft);
    panelBarIcopGfS->hide();

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(4);
    column->addWidget(grafNaklady, 1);
    auto *row = new QHBoxLayout;
    row->addWidget(cmdGraphTypepGfS);
    row->addWidget(cmd3DpGfS);
    row->addSpacing(8);
    row->addWidget(panelSaveIcopGfS);
    row->addSpacing(8);
    row->addWidget(toolPlace);
    row->addStretch();
    row->addWidget(cmdOKpGfS);
    column->addLayout(row);

    const QList<QWidget *> order = {cmdGraphTypepGfS, cmd3DpGfS,   imBMPSave,     imGIFSave,
                                    imCar_NiefD,      imCar_AnofD, imAnimate_PfS, imAnimate_AfS,
                                    imBarType,        imHintType,  cmdOKpGfS};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    QMenu *bitmapMenu = copyMenu("pMenuNakladyBMP", ChartPictures::Kind::Bitmap, "picture-bitmap");
    QMenu *vectorMenu = copyMenu("pMenuNakladyGIF", ChartPictures::Kind::Vector, "picture-vector");
    // The right mouse button, or the menu key, opens the copy menu of the picture.
    for (auto [image, menu] :
         {std::pair{imBMPSave, bitmapMenu}, std::pair{imGIFSave, vectorMenu}}) {
        image->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(image, &QWidget::customContextMenuRequested, this,
                // Init-captures, since clang 14 cannot capture a structured binding.
                [image = image, menu = menu](const QPoint &at) {
                    menu->popup(image->mapToGlobal(at));
                });
    }

    tmrGraf = new QTimer(this);
    tmrGraf->setObjectName(QStringLiteral("tmrGraf"));
    tmrGraf->setInterval(kZoomInterval);
    connect(tmrGraf, &QTimer::timeout, this, &CostGraphPanel::tmrGrafTimer);

    connect(cmdGraphTypepGfS, &QPushButton::clicked, this, &CostGraphPanel::cmdGraphTypepGfSClick);
    connect(cmd3DpGfS, &QPushButton::clicked, this, &CostGraphPanel::cmd3DpGfSClick);
    connect(imBarType, &QToolButton::clicked, this, &CostGraphPanel::imBarTypeClick);
    connect(imHintType, &QToolButton::clicked, this, &CostGraphPanel::imHintTypeClick);
    connect(imCar_NiefD, &QToolButton::clicked, this, &CostGraphPanel::imCar_NiefDClick);
    connect(imCar_AnofD, &QToolButton::clicked, this, &CostGraphPanel::imCar_AnofDClick);
    connect(imAnimate_PfS, &QToolButton::clicked, this, &CostGraphPanel::imAnimate_PfSClick);
    connect(imAnimate_AfS, &QToolButton::clicked, this, &CostGraphPanel::imAnimate_AfSClick);
    connect(imBMPSave, &QToolButton::clicked, this, &CostGraphPanel::imBMPSaveClick);
    connect(imGIFSave, &QToolButton::clicked, this, &CostGraphPanel::imGIFSaveClick);
    redraw();
}

QMenu *CostGraphPanel::copyMenu(const char *name, ChartPictures::Kind kind, const char *itemPicture)
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QString::fromLatin1(name));
    for (const CopyItem &item : kind == ChartPictures::Kind::Bitmap ? kBitmapItems : kVectorItems) {
        QAction *a = menu->addAction(::picture(itemPicture), QString());
        a->setObjectName(QString::fromLatin1(item.name));
        const QSize size = ChartPictureExport::ClipboardSizes[item.size];
        connect(a, &QAction::triggered, this, [this, kind, size] { copyItemClick(kind, size); });
    }
    return menu;
}

void CostGraphPanel::setGraphTitle(const QString &jazyk)
{
    GraphTitle = languageTable(jazyk).text(QStringLiteral("formStatistics.GraphTitle"));
}

void CostGraphPanel::open()
{
    GraphKind = 0;
    BarStyleStep = 0;
    BarMarksStep = 0;
    panelBarIcopGfS->hide();
    panelPieIcopGfS->show();
    pie().active = true;
    bars().active = false;
    bars().barStyle = BarStyle::Rectangle;
    bars().marks = MarksStyle::Percent;
    bars().marksVisible = true;
    m_scene.view3D = true;
    zobrazenie_grafu2();
    m_scene.zoom = 0;
    GraphZoomSteps = 0;
    m_scene.title = GraphTitle + QStringLiteral(" [%]");
    redraw();
    tmrGraf->setInterval(kZoomInterval);
    tmrGraf->start();
    cmdGraphTypepGfS->setFocus();
}

void CostGraphPanel::leave()
{
    tmrGraf->stop();
    tmrGraf->setInterval(kZoomInterval);
    showTools(false);
    GraphRotating = false;
    pie().explodeBiggest = 0;
    pie().marksVisible = true;
    VehicleCosts.clear();
    redraw();
}

void CostGraphPanel::showTools(bool shown)
{
    for (QToolButton *image : {imAnimate_AfS, imAnimate_PfS, imBMPSave, imGIFSave, imBarType,
                               imHintType, imCar_NiefD, imCar_AnofD})
        image->hide();
    if (!shown)
        return;
    for (QToolButton *image :
         {imAnimate_PfS, imCar_NiefD, imBMPSave, imGIFSave, imBarType, imHintType})
        image->show();
}

void CostGraphPanel::zobrazenie_grafu2()
{
    const ArchiveModel &m = m_state.model;
    if (!m.Mame_auticko) {
        pie().points.clear();
        bars().points.clear();
        redraw();
        return;
    }
    VehicleCosts = CostGraph::vehicleCosts(m, m_state.settings.CountFuelInCosts);
    if (GraphKind == 0) {
        CostGraph::sortByTotalCosts(VehicleCosts);
        pie().points = CostGraph::piePoints(VehicleCosts);
    } else {
        bars().points = CostGraph::barPoints(VehicleCosts);
    }
    redraw();
}

void CostGraphPanel::tmrGrafTimer()
{
    if (GraphRotating) {
        pie().rotation = (pie().rotation + kRotationStep) % 360;
        redraw();
        return;
    }
    ++GraphZoomSteps;
    if (GraphZoomSteps < kZoomTicks) {
        m_scene.zoom += kZoomStep;
        redraw();
        return;
    }
    tmrGraf->stop();
    showTools(true);
}

void CostGraphPanel::imAnimate_PfSClick()
{
    tmrGraf->setInterval(kRotationInterval);
    GraphRotating = true;
    tmrGraf->start();
    if (m_state.model.Hlavicka.size() > 2)
        pie().explodeBiggest = kExplode;
    imAnimate_AfS->show();
    imAnimate_PfS->hide();
    imAnimate_AfS->setFocus();
    redraw();
}

void CostGraphPanel::imAnimate_AfSClick()
{
    tmrGraf->setInterval(kZoomInterval);
    GraphRotating = false;
    tmrGraf->stop();
    if (m_state.model.Hlavicka.size() > 2)
        pie().explodeBiggest = 0;
    imAnimate_PfS->show();
    imAnimate_AfS->hide();
    imAnimate_PfS->setFocus();
    redraw();
}

void CostGraphPanel::showKind(quint8 kind)
{
    GraphKind = kind;
    zobrazenie_grafu2();
    pie().active = kind == 0;
    bars().active = kind == 1;
    panelBarIcopGfS->setVisible(kind == 1);
    panelPieIcopGfS->setVisible(kind == 0);
    m_scene.title = GraphTitle + (kind == 0 ? QStringLiteral(" [%]")
                                            : QStringLiteral(" [") + m_state.model.Mena + u']');
    redraw();
}

void CostGraphPanel::cmdGraphTypepGfSClick()
{
    showKind(GraphKind == 0 ? 1 : 0);
    focusSaveIcons();
}

void CostGraphPanel::cmd3DpGfSClick()
{
    m_scene.view3D = !m_scene.view3D;
    redraw();
    focusSaveIcons();
}

void CostGraphPanel::imBarTypeClick()
{
    BarStyleStep = quint8((BarStyleStep + 1) % std::size(kBarStyles));
    bars().barStyle = kBarStyles[BarStyleStep];
    redraw();
}

void CostGraphPanel::imHintTypeClick()
{
    BarMarksStep = quint8((BarMarksStep + 1) % 3);
    // The marks hide in the middle step and keep their kind there.
    if (BarMarksStep != 2)
        bars().marks = BarMarksStep == 1 ? MarksStyle::Value : MarksStyle::Percent;
    bars().marksVisible = BarMarksStep != 2;
    redraw();
}

void CostGraphPanel::imCar_NiefDClick()
{
    pie().marksVisible = false;
    imCar_NiefD->hide();
    imCar_AnofD->show();
    imCar_AnofD->setFocus();
    redraw();
}

void CostGraphPanel::imCar_AnofDClick()
{
    pie().marksVisible = true;
    imCar_AnofD->hide();
    imCar_NiefD->show();
    imCar_NiefD->setFocus();
    redraw();
}

void CostGraphPanel::focusSaveIcons()
{
    if (imBMPSave->isVisible())
        imBMPSave->setFocus();
    else
        panelSaveIcopGfS->setFocus();
}

ChartScene CostGraphPanel::picture() const
{
    ChartScene p = m_scene;
    p.title = CostGraph::pictureTitle(
        m_scene.title,
        languageTable(m_state.settings.Jazyk).text(QStringLiteral("formStatistics.GraphUpdated")),
        m_state.model);
    p.series[0].marks = MarksStyle::LabelPercent;
    p.series[0].marksVisible = true;
    return p;
}

bool CostGraphPanel::saveGraphBMP(const QString &path)
{
    return m_export.saveFile(picture(), ChartPictures::Kind::Bitmap, path, kFileSize);
}

bool CostGraphPanel::saveGraphSVG(const QString &path)
{
    return m_export.saveFile(picture(), ChartPictures::Kind::Vector, path, kFileSize);
}

void CostGraphPanel::CopyBMPtoClipboard(int width, int height)
{
    m_export.copyToClipboard(picture(), ChartPictures::Kind::Bitmap, QSize(width, height));
}

void CostGraphPanel::CopySVGtoClipboard(int width, int height)
{
    m_export.copyToClipboard(picture(), ChartPictures::Kind::Vector, QSize(width, height));
}

void CostGraphPanel::saveIconClick(ChartPictures::Kind kind)
{
    if (m_state.model.vehicleCount() == 0) {
        focusSaveIcons();
        return;
    }
    m_export.runSaveDialog(
        kind, ReportWriters::archiveFileName(u'G', QStringLiteral("Archive"), m_clock.today()),
        [this, kind](const QString &path) {
            return kind == ChartPictures::Kind::Bitmap ? saveGraphBMP(path) : saveGraphSVG(path);
        });
}

void CostGraphPanel::imBMPSaveClick()
{
    saveIconClick(ChartPictures::Kind::Bitmap);
}

void CostGraphPanel::imGIFSaveClick()
{
    saveIconClick(ChartPictures::Kind::Vector);
}

void CostGraphPanel::copyItemClick(ChartPictures::Kind kind, QSize size)
{
    if (m_state.model.vehicleCount() == 0)
        return;
    if (kind == ChartPictures::Kind::Bitmap)
        CopyBMPtoClipboard(size.width(), size.height());
    else
        CopySVGtoClipboard(size.width(), size.height());
}

void CostGraphPanel::redraw()
{
    // Every refill takes the colours of the style in force.
    Styles::styleChart(m_scene, QStringLiteral("formStatistics"), QStringLiteral("grafNaklady"),
                       m_state.settings);
    grafNaklady->setScene(m_scene);
}
