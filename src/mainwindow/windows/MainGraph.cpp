/*
 * Draws the current vehicle's fuellings or consumption as a chart in the main window and saves or
 * copies it as a picture. The drawing is described by one scene, which holds a series for each
 * chart type, all with the same points and one of them active, so a change of type needs no new
 * calculation. The command handlers change the scene or the settings, tick the menu item and end
 * in show, which applies the style's colours and hands the scene to the chart. The constructor has
 * to create series, widgets and menus before it makes the first choices, because those run through
 * the same handlers.
 */
#include "mainwindow/windows/MainGraph.h"

#include "archive/DataFormats.h"
#include "archive/UserSetup.h"
#include "localisation/LanguageTables.h"
#include "localisation/StyleTables.h"
#include "mainwindow/GraphPoints.h"
#include "mainwindow/windows/Commands.h"
#include "mainwindow/windows/MainView.h"
#include "mainwindow/windows/uMain.h"
#include "platform/Pictures.h"
#include "platform/widgets/Chart.h"
#include "platform/widgets/ClickableImage.h"
#include "platform/widgets/Prompter.h"
#include "statistics/ReportWriters.h"

#include <QActionGroup>
#include <QEvent>
#include <QMenu>
#include <QPalette>
#include <QTableView>
#include <QToolButton>

#include <span>

namespace {

// The chart's height in its normal and its enlarged state; place chooses between them by m_tall.
constexpr int kHeight = 81;
constexpr int kTallHeight = 136;
// The size of a picture saved to a file. Clipboard pictures take theirs from
// ChartPictureExport::ClipboardSizes.
constexpr QSize kFileSize(1055, 815);
constexpr int kPanelSize = 20;

// This table, kTypeKinds and the series of the scene run in parallel: 0 is area, 1 bar, 2 line and
// 3 point. The same number is stored as GrafTypeIndex, so a new order would change what existing
// settings mean.
constexpr Command kTypeItems[] = {Command::mAreaG, Command::mBarG, Command::mLineG,
                                  Command::mPointG};
constexpr SeriesKind kTypeKinds[] = {SeriesKind::Area, SeriesKind::Bar, SeriesKind::Line,
                                     SeriesKind::Point};
// The positions of bar and point in the tables above; these two types have a choice of styles.
constexpr int kBarType = 1;
constexpr int kPointType = 3;

// A style's menu item and its twin in the style pop-up.
struct StyleItem {
    Command menu;
    const char *popup;
};
// The position in the table is cast to BarStyle and stored as GrafSubIndex, so the order must stay
// that of the enumeration.
constexpr StyleItem kBarStyles[] = {
    {Command::mRectangleBG, "pRectangleBG"}, {Command::mGraRectangleBG, "pGraRectangleBG"},
    {Command::mPyramidBG, "pPyramidBG"},     {Command::mInvPyramidBG, "pInvPyramidBG"},
    {Command::mCylinderBG, "pCylinderBG"},   {Command::mEllipseBG, "pEllipseBG"},
    {Command::mArrowBG, "pArrowBG"},
};
// In the order of PointerStyle, for the same reason.
constexpr StyleItem kPointStyles[] = {
    {Command::mSquarePG, "pSquarePG"},
    {Command::mTrianglePG, "pTrianglePG"},
    {Command::mDiamondPG, "pDiamondPG"},
    {Command::mCirclePG, "pCirclePG"},
};

// The colour items in the order of GrafColorIndex; the style tables hold their colours.
constexpr Command kColors[] = {Command::mBlackG,    Command::mDarkGreenG,  Command::mLightGreenG,
                               Command::mDarkBlueG, Command::mLightBlueG,  Command::mDarkRedG,
                               Command::mLightRedG, Command::mDarkYellowG, Command::mLightYellowG,
                               Command::mWhiteG};
// The position of mDarkGreenG in kColors, which is the colour chosen at the start.
constexpr int kDarkGreen = 1;

struct PictureItem {
    const char *name;
    ChartPictures::Kind kind;
    int size; // in ChartPictureExport::ClipboardSizes
};
// Within one kind the entries reach the menu in this order.
constexpr PictureItem kCopyItems[] = {
    {"pKopirovatBMP640", ChartPictures::Kind::Bitmap, 0},
    {"pKopirovatBMP800", ChartPictures::Kind::Bitmap, 1},
    {"pKopirovatBMP1024", ChartPictures::Kind::Bitmap, 2},
    {"pKopirovatBMP1600", ChartPictures::Kind::Bitmap, 3},
    {"pKopirovatGIF640", ChartPictures::Kind::Vector, 0},
    {"pKopirovatGIF800", ChartPictures::Kind::Vector, 1},
    {"pKopirovatGIF1024", ChartPictures::Kind::Vector, 2},
    {"pKopirovatGIF1600", ChartPictures::Kind::Vector, 3},
};

// The item starts without a text. Its object name matters: the style handlers find the pop-up
// items by it.
QAction *menuItem(QMenu *menu, const char *name)
{
    QAction *a = menu->addAction(QString());
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

// A small picture panel of the chart, which the style colours with the chart's face.
QWidget *picturePanel(const char *name, QToolButton *&image, const char *imageName,
                      const char *picture, QWidget *chart)
{
    // The panel is a child of the chart, so it moves and hides with it. The button goes out
    // through the reference parameter, straight into the caller's member.
    auto *panel = new QWidget(chart);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setAutoFillBackground(true);
    panel->resize(kPanelSize, kPanelSize);
    // The leading :: is needed because the parameter of the same name hides the function.
    image = clickableImage(imageName, ::picture(picture), panel);
    image->setIconSize(QSize(16, 16));
    image->setGeometry(0, 0, kPanelSize, kPanelSize);
    return panel;
}

} // namespace

MainGraph::MainGraph(TformMain &main)
    : QObject(&main), m_main(main),
      m_export(&main, main.state(), main.prompter(), main.fileDialogs())
{
    // The series are added in table order, so a type index is also an index into m_scene.series.
    // Area and line are drawn in steps.
    for (SeriesKind kind : kTypeKinds) {
        ChartSeries series;
        series.kind = kind;
        series.stairs = kind == SeriesKind::Area || kind == SeriesKind::Line;
        m_scene.series.append(series);
    }
    m_scene.forms = {DataFormats::formatShortAmount, DataFormats::formatDate};

    QWidget *graphPlace = main.view().graphPlace;
    // The chart is a sibling of graphPlace, not its child, so it can use that widget's geometry
    // unchanged and can also grow beyond its lower edge.
    grafSpotreba = new Chart(graphPlace->parentWidget());
    grafSpotreba->setObjectName(QStringLiteral("grafSpotreba"));
    // The pictures on the right keep clear of the dates and values.
    grafSpotreba->setContentsMargins(0, 0, kPanelSize, 0);
    // The chart is positioned by hand, so it has to be told when its placeholder moves or changes
    // size.
    graphPlace->installEventFilter(this);
    buildPictures();
    buildMenus();
    connectCommands();

    // The choices of a window just created; the settings file brings back its own.
    UserSetup &s = main.state().settings;
    s.GrafSubIndex = 0;
    s.GrafColorIndex = kDarkGreen;
    main.action(Command::mConsumptionG)->setChecked(true);
    main.action(kColors[kDarkGreen])->setChecked(true);
    // Both styles are set before the type. They write the same GrafSubIndex, which ends as 0, and
    // typeClick then makes area the active type.
    pointStyleClick(0);
    barStyleClick(0);
    typeClick(0);
    m_scene.view3D = true;
    s.Graf3DIndex = 1;
    main.action(Command::mView3DG)->setChecked(true);
    show();
    place();
}

void MainGraph::buildPictures()
{
    panelGrafShow =
        picturePanel("panelGrafShow", imGrafShow, "imGrafShow", "graph-show", grafSpotreba);
    panelGrafPopup =
        picturePanel("panelGrafPopup", imGrafPopup, "imGrafPopup", "graph-style", grafSpotreba);
    panelGrafResize =
        picturePanel("panelGrafResize", imGragResize, "imGragResize", "graph-resize", grafSpotreba);
    for (QWidget *panel : {panelGrafShow, panelGrafPopup, panelGrafResize})
        panel->setBackgroundRole(QPalette::Button);
    // The filter follows the focus of the buttons, see eventFilter.
    for (QToolButton *image : {imGrafShow, imGrafPopup, imGragResize})
        image->installEventFilter(this);

    connect(imGrafShow, &QToolButton::clicked, this, &MainGraph::imGrafShowClick);
    connect(imGragResize, &QToolButton::clicked, this, &MainGraph::imGragResizeClick);
    // The right mouse button, or the menu key, opens the picture menu and the style pop-up.
    for (QToolButton *image : {imGrafShow, imGrafPopup})
        image->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu does not exist yet when this is connected; the lambda reads the member only on a
    // click, after buildMenus has set it.
    connect(imGrafShow, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { pMenuSpotreba->popup(imGrafShow->mapToGlobal(at)); });
    connect(imGrafPopup, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        // Area and line have no styles, and for them the pointer is null.
        if (m_stylePopup)
            m_stylePopup->popup(imGrafPopup->mapToGlobal(at));
    });
}

void MainGraph::buildMenus()
{
    auto stylePopup = [this](const char *name, std::span<const StyleItem> items) {
        auto *menu = new QMenu(&m_main);
        menu->setObjectName(QString::fromLatin1(name));
        // The group makes the items exclusive: ticking one removes the tick from the others.
        auto *group = new QActionGroup(menu);
        for (const StyleItem &item : items) {
            QAction *a = menuItem(menu, item.popup);
            a->setCheckable(true);
            group->addAction(a);
            QAction *twin = m_main.action(item.menu);
            // A pop-up item only triggers its twin in the main menu, so the style is changed in
            // one place for both.
            connect(a, &QAction::triggered, twin, &QAction::trigger);
        }
        return menu;
    };
    pMenuBarG = stylePopup("pMenuBarG", kBarStyles);
    pMenuPointG = stylePopup("pMenuPointG", kPointStyles);

    pMenuSpotreba = new QMenu(&m_main);
    pMenuSpotreba->setObjectName(QStringLiteral("pMenuSpotreba"));
    auto saveItem = [this](const char *name, ChartPictures::Kind kind) {
        connect(menuItem(pMenuSpotreba, name), &QAction::triggered, this,
                [this, kind] { saveItemClick(kind); });
    };
    auto copyItems = [this](ChartPictures::Kind kind) {
        for (const PictureItem &item : kCopyItems)
            if (item.kind == kind)
                connect(menuItem(pMenuSpotreba, item.name), &QAction::triggered, this,
                        [this, item] {
                            // The item is captured as a copy and its size is looked up here: size
                            // 2, for example, takes the third entry of ClipboardSizes.
                            copyItemClick(item.kind, ChartPictureExport::ClipboardSizes[item.size]);
                        });
    };
    // The order of these calls is the order in the menu: the bitmap items, a separator, then the
    // vector items.
    saveItem("pBMPSave", ChartPictures::Kind::Bitmap);
    copyItems(ChartPictures::Kind::Bitmap);
    pMenuSpotreba->addSeparator();
    saveItem("pGIFSave", ChartPictures::Kind::Vector);
    copyItems(ChartPictures::Kind::Vector);
}

void MainGraph::connectCommands()
{
    const Commands &c = m_main.commands();
    c.on(Command::mFuellingG, this, &MainGraph::mFuellingGClick);
    c.on(Command::mConsumptionG, this, &MainGraph::mConsumptionGClick);
    // Each lambda keeps its own copy of i, the position in the table, which is what the handlers
    // expect.
    for (int i = 0; i < int(std::size(kTypeItems)); ++i)
        c.on(kTypeItems[i], this, [this, i] { typeClick(i); });
    for (int i = 0; i < int(std::size(kBarStyles)); ++i)
        c.on(kBarStyles[i].menu, this, [this, i] { barStyleClick(i); });
    for (int i = 0; i < int(std::size(kPointStyles)); ++i)
        c.on(kPointStyles[i].menu, this, [this, i] { pointStyleClick(i); });
    c.on(Command::mView3DG, this, &MainGraph::mView3DGClick);
    for (int i = 0; i < int(std::size(kColors)); ++i)
        c.on(kColors[i], this, [this, i] { colorClick(i); });
}

void MainGraph::zobrazenie_grafu()
{
    const ProgramState &state = m_main.state();
    const ArchiveModel &model = state.model;
    // Stays empty when there are no statistics or no valid vehicle, so that the chart is emptied
    // instead of keeping the points of the vehicle before.
    QList<ChartPoint> points;
    if (model.Mam_statistiku && model.Vozidlo >= 0 && model.Vozidlo < model.vehicleCount())
        points = GraphPoints::points(model.TabArray[model.Vozidlo], GrafShowIndex,
                                     state.settings.ShowActualGraph, state.ActualKM_Spotreba);
    for (ChartSeries &series : m_scene.series)
        series.points = points;
    show();
}

// Brings the chart in line with the type, style and 3D values in the settings. Each value is
// tested first, and one out of range leaves the present choice as it is.
void MainGraph::zmena_grafu()
{
    const UserSetup &s = m_main.state().settings;
    const int sub = s.GrafSubIndex;
    switch (s.GrafTypeIndex) {
    case 0:
    case 2:
        typeClick(s.GrafTypeIndex);
        break;
    case kBarType:
        // GrafSubIndex serves bars and points alike, but the tables differ in length: 5 is a bar
        // style, while for points only 0 to 3 are accepted. The style is set first, then the type
        // is made active.
        if (sub < int(std::size(kBarStyles)))
            barStyleClick(sub);
        typeClick(kBarType);
        break;
    case kPointType:
        if (sub < int(std::size(kPointStyles)))
            pointStyleClick(sub);
        typeClick(kPointType);
        break;
    default:
        break;
    }
    // Only 0 and 1 have a meaning here; a higher value leaves the view unchanged.
    if (s.Graf3DIndex > 1)
        return;
    m_scene.view3D = s.Graf3DIndex == 1;
    m_main.action(Command::mView3DG)->setChecked(m_scene.view3D);
    show();
}

void MainGraph::redraw()
{
    // Goes through the handler of the quantity already shown, which renews the title, the points
    // and the tick together.
    if (GrafShowIndex == 0)
        mFuellingGClick();
    else
        mConsumptionGClick();
}

void MainGraph::translate(const QString &jazyk)
{
    // A language that knownLanguage answers with another one is not used, and the title stays as
    // it was.
    if (knownLanguage(jazyk) != jazyk)
        return;
    m_scene.title = languageTable(jazyk).text(
        GrafShowIndex == 0 ? QStringLiteral("formMain.grafSpotreba.TitleFuelling")
                           : QStringLiteral("formMain.grafSpotreba.TitleConsumption"));
    show();
}

void MainGraph::showStyle(const QString &styl)
{
    // Only the classic style lets the user choose the graph's colour.
    const bool classic = styl == Styl_klasicky;
    m_main.action(Command::mColorG)->setVisible(classic);
    const quint8 index = m_main.state().settings.GrafColorIndex;
    // The stored index is tested against the table, which has the places 0 to 9, before it picks a
    // menu item.
    if (classic && index < std::size(kColors))
        m_main.action(kColors[index])->setChecked(true);
    show();
}

void MainGraph::mFuellingGClick()
{
    showQuantity(0, Command::mFuellingG);
}

void MainGraph::mConsumptionGClick()
{
    showQuantity(1, Command::mConsumptionG);
}

void MainGraph::showQuantity(quint8 index, Command item)
{
    // Must be set first: translate chooses the title by it and zobrazenie_grafu the values.
    GrafShowIndex = index;
    translate(m_main.state().settings.Jazyk);
    zobrazenie_grafu();
    m_main.action(item)->setChecked(true);
}

void MainGraph::typeClick(int index)
{
    // Makes the chosen series active and all others inactive, so the types are never drawn over
    // each other.
    for (int k = 0; k < int(m_scene.series.size()); ++k)
        m_scene.series[k].active = k == index;
    m_main.action(Command::mStyleBarG)->setVisible(index == kBarType);
    m_main.action(Command::mStylePointG)->setVisible(index == kPointType);
    // Index 1 gives the bar styles and 3 the point styles; 0 and 2 give null, which hides the
    // style panel in the next line.
    m_stylePopup = index == kBarType ? pMenuBarG : index == kPointType ? pMenuPointG : nullptr;
    panelGrafPopup->setVisible(m_stylePopup != nullptr);
    m_main.state().settings.GrafTypeIndex = quint8(index);
    m_main.action(kTypeItems[index])->setChecked(true);
    show();
}

void MainGraph::barStyleClick(int index)
{
    // The index is not tested here, so callers must pass a position of kBarStyles. Index 2, for
    // example, sets BarStyle(2) and ticks mPyramidBG and its twin pPyramidBG.
    m_scene.series[kBarType].barStyle = BarStyle(index);
    m_main.state().settings.GrafSubIndex = quint8(index);
    m_main.action(kBarStyles[index].menu)->setChecked(true);
    // setChecked does not emit triggered, so ticking the pop-up item does not run the menu command
    // again.
    pMenuBarG->findChild<QAction *>(QString::fromLatin1(kBarStyles[index].popup))->setChecked(true);
    show();
}

void MainGraph::pointStyleClick(int index)
{
    // As for bars, the index must be a position of kPointStyles. The series keeps the style even
    // while another type is active.
    m_scene.series[kPointType].pointer = PointerStyle(index);
    m_main.state().settings.GrafSubIndex = quint8(index);
    m_main.action(kPointStyles[index].menu)->setChecked(true);
    pMenuPointG->findChild<QAction *>(QString::fromLatin1(kPointStyles[index].popup))
        ->setChecked(true);
    show();
}

void MainGraph::mView3DGClick()
{
    // The scene decides, not the menu item: its value is turned round and then copied to the tick
    // and the settings.
    m_scene.view3D = !m_scene.view3D;
    m_main.action(Command::mView3DG)->setChecked(m_scene.view3D);
    m_main.state().settings.Graf3DIndex = m_scene.view3D ? 1 : 0;
    show();
}

void MainGraph::colorClick(int index)
{
    // The colour is not put into the scene here; show passes the settings to the style tables,
    // which colour the chart.
    m_main.state().settings.GrafColorIndex = quint8(index);
    m_main.action(kColors[index])->setChecked(true);
    show();
}

void MainGraph::imGrafShowClick()
{
    if (GrafShowIndex == 0)
        mConsumptionGClick();
    else
        mFuellingGClick();
}

void MainGraph::imGragResizeClick()
{
    m_tall = !m_tall;
    const MainView &view = m_main.view();
    // The enlarged chart lies over these two boxes, so they are disabled while it is open and
    // cannot be reached with the keyboard.
    for (QWidget *covered : {view.boxSpotreba, view.boxMemory})
        covered->setEnabled(!m_tall);
    place();
}

ChartScene MainGraph::picture() const
{
    const ArchiveModel &model = m_main.state().model;
    // The vehicle's title goes into a copy, so the exported picture carries it while the chart in
    // the window keeps its short title. The vehicle index is used untested, so a current vehicle
    // is needed.
    ChartScene p = m_scene;
    const hlavne_udaje &h = model.Hlavicka[model.Vozidlo];
    p.title = vehicleTitle(h) + QStringLiteral(" - ") + m_scene.title;
    return p;
}

bool MainGraph::saveGraphBMP(const QString &path)
{
    return m_export.saveFile(picture(), ChartPictures::Kind::Bitmap, path, kFileSize);
}

bool MainGraph::saveGraphSVG(const QString &path)
{
    return m_export.saveFile(picture(), ChartPictures::Kind::Vector, path, kFileSize);
}

void MainGraph::CopyBMPtoClipboard(int width, int height)
{
    m_export.copyToClipboard(picture(), ChartPictures::Kind::Bitmap, QSize(width, height));
}

void MainGraph::CopySVGtoClipboard(int width, int height)
{
    m_export.copyToClipboard(picture(), ChartPictures::Kind::Vector, QSize(width, height));
}

void MainGraph::saveItemClick(ChartPictures::Kind kind)
{
    const ProgramState &state = m_main.state();
    const ArchiveModel &model = state.model;
    // Without statistics zobrazenie_grafu has given the chart no points, so a message takes the
    // place of the save dialog.
    if (!model.Mam_statistiku) {
        m_main.prompter().error(&m_main, state.messages["Msg_TooFewRecords"]);
        m_main.fuelTable()->setFocus();
        return;
    }
    // The dialog gets a file name made from the letter G and the vehicle, and the function that
    // writes the picture to the chosen path and returns whether that worked.
    m_export.runSaveDialog(
        kind, ReportWriters::vehicleFileName(u'G', model.Hlavicka[model.Vozidlo]),
        [this, kind](const QString &path) {
            return kind == ChartPictures::Kind::Bitmap ? saveGraphBMP(path) : saveGraphSVG(path);
        });
}

void MainGraph::copyItemClick(ChartPictures::Kind kind, QSize size)
{
    const ProgramState &state = m_main.state();
    if (!state.model.Mam_statistiku) {
        m_main.prompter().error(&m_main, state.messages["Msg_TooFewRecords"]);
        return;
    }
    if (kind == ChartPictures::Kind::Bitmap)
        CopyBMPtoClipboard(size.width(), size.height());
    else
        CopySVGtoClipboard(size.width(), size.height());
}

void MainGraph::show()
{
    // Every refill takes the colours of the style in force.
    Styles::styleChart(m_scene, QStringLiteral("formMain"), QStringLiteral("grafSpotreba"),
                       m_main.state().settings);
    // Changes to m_scene count on the screen only after this call, which is why the handlers end
    // with show.
    grafSpotreba->setScene(m_scene);
}

void MainGraph::place()
{
    const QRect at = m_main.view().graphPlace->geometry();
    // Position and width follow the placeholder; the height is 81, or 136 when enlarged, whatever
    // height the placeholder has.
    grafSpotreba->setGeometry(at.x(), at.y(), at.width(), m_tall ? kTallHeight : kHeight);
    // Keeps the chart above its sibling widgets, which the enlarged one overlaps.
    grafSpotreba->raise();
    const int w = grafSpotreba->width();
    const int h = grafSpotreba->height();
    // The panels sit in three corners, in the chart's own coordinates. With a width of 300 and a
    // height of 81 the style panel goes to 280, 0 and the resize panel to 280, 61.
    panelGrafShow->move(0, 0);
    panelGrafPopup->move(w - kPanelSize, 0);
    panelGrafResize->move(w - kPanelSize, h - kPanelSize);
}

bool MainGraph::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_main.view().graphPlace &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        place();
    // A flat picture draws no focus; raised, it shows where the keyboard is.
    if (auto *image = qobject_cast<QToolButton *>(watched);
        image && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        image->setAutoRaise(event->type() == QEvent::FocusOut);
    // Both cases above only watch; the event still goes on to the widget it was meant for.
    return QObject::eventFilter(watched, event);
}

QList<QWidget *> MainGraph::pictures() const
{
    return {imGrafShow, imGrafPopup, imGragResize};
}
