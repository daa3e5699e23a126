#pragma once

#include "platform/ChartScene.h"
#include "state/Command.h"
#include "state/widgets/ChartPictureExport.h"

#include <QColor>
#include <QObject>

class Chart;
class QMenu;
class QToolButton;
class QWidget;
class TformMain;

// The main graph below the fuelling table: the litres of each fuelling or the consumption over
// time of the current vehicle, in one of four series kinds with their bar and point styles, flat
// or in depth, in a colour of the user's in the classic style, at its normal or a taller height;
// its commands, the style pop-ups and the picture menu on its small pictures, and its pictures.
class MainGraph : public QObject {
public:
    explicit MainGraph(TformMain &main);

    // Refills the series from the current vehicle; empty without valid figures.
    void zobrazenie_grafu();
    // Applies the stored type, sub-style and depth, after the settings were read.
    void zmena_grafu();
    // The graph drawn again in the quantity it shows, through that quantity's command.
    void redraw();
    // The title of the quantity shown, in the language of the word.
    void translate(const QString &jazyk);
    // The colours of the style, and the colour sub-menu only in the classic style.
    void showStyle(const QString &styl);

    void mFuellingGClick();
    void mConsumptionGClick();
    // The type commands mAreaGClick to mPointGClick, by GrafTypeIndex.
    void typeClick(int grafTypeIndex);
    // The bar-style commands mRectangleBGClick to mArrowBGClick, by GrafSubIndex.
    void barStyleClick(int grafSubIndex);
    // The point-style commands mSquarePGClick to mCirclePGClick, by GrafSubIndex.
    void pointStyleClick(int grafSubIndex);
    void mView3DGClick();
    // The colour commands mBlackGClick to mWhiteGClick, by GrafColorIndex.
    void colorClick(int grafColorIndex);
    void imGrafShowClick();
    // The graph's pictures, in the order Tab reaches them.
    QList<QWidget *> pictures() const;
    void imGragResizeClick();

    // The main graph's pictures: files 1055 x 815, clipboard copies at the size given, each
    // titled with the vehicle before the graph's own title.
    bool saveGraphBMP(const QString &path);
    bool saveGraphSVG(const QString &path);
    void CopyBMPtoClipboard(int width, int height);
    void CopySVGtoClipboard(int width, int height);

    // 0 while the graph shows the fuellings, 1 while it shows the consumption; never stored.
    quint8 GrafShowIndex = 1;

    const ChartScene &scene() const { return m_scene; }
    Chart *chart() const { return grafSpotreba; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildPictures();
    void buildMenus();
    void connectCommands();
    void show();
    void place();
    void showQuantity(quint8 index, Command item);
    void saveItemClick(ChartPictures::Kind kind);
    void copyItemClick(ChartPictures::Kind kind, QSize size);
    // The chart as a picture shows it: the vehicle named before its title.
    ChartScene picture() const;

    TformMain &m_main;
    ChartPictureExport m_export;
    ChartScene m_scene;
    Chart *grafSpotreba = nullptr;
    QWidget *panelGrafShow = nullptr;
    QWidget *panelGrafPopup = nullptr;
    QWidget *panelGrafResize = nullptr;
    QToolButton *imGrafShow = nullptr;
    QToolButton *imGrafPopup = nullptr;
    QToolButton *imGragResize = nullptr;
    QMenu *pMenuBarG = nullptr;
    QMenu *pMenuPointG = nullptr;
    QMenu *pMenuSpotreba = nullptr;
    // The style pop-up imGrafPopup carries: the bar or point styles, none for area and line.
    QMenu *m_stylePopup = nullptr;
    bool m_tall = false;
};
