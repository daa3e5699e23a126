#pragma once

#include "state/widgets/ChartPictureExport.h"
#include "platform/ChartScene.h"
#include "statistics/CostGraph.h"

#include <QColor>
#include <QWidget>

class Chart;
class Clock;
class FileDialogs;
class FlatButton;
class Prompter;
class QMenu;
class QTimer;
class QToolButton;
struct ProgramState;

// The graph panel of the statistics window: all vehicles compared by their total costs, as a
// pie of shares or as bars in the archive currency. It opens with a zoom-in, after which its
// tools appear; the pie can turn. Its pictures are the shared chart pictures, upright A4 files
// and clipboard copies, titled with the newest update of the vehicles.
class CostGraphPanel : public QWidget {
    Q_OBJECT
public:
    CostGraphPanel(ProgramState &state, Prompter &prompter, FileDialogs &dialogs,
                   const Clock &clock, QWidget *window);

    // The title in the language of the word; the window sets it at every show.
    void setGraphTitle(const QString &jazyk);
    // The panel's part of opening it, once it is shown: a pie with 3D on, rectangular bars with
    // percentage marks, the zoom-in from nothing.
    void open();
    // The panel's part of leaving it or closing the window: every animation stopped, the tools
    // hidden, the pie's labels shown again, the rows emptied.
    void leave();

    void zobrazenie_grafu2();
    void tmrGrafTimer();
    void cmdGraphTypepGfSClick();
    void cmd3DpGfSClick();
    void imBarTypeClick();
    void imHintTypeClick();
    void imCar_NiefDClick();
    void imCar_AnofDClick();
    void imAnimate_PfSClick();
    void imAnimate_AfSClick();
    void imBMPSaveClick();
    void imGIFSaveClick();

    bool saveGraphBMP(const QString &path);
    bool saveGraphSVG(const QString &path);
    void CopyBMPtoClipboard(int width, int height);
    void CopySVGtoClipboard(int width, int height);

    FlatButton *okButton() const { return cmdOKpGfS; }
    Chart *chart() const { return grafNaklady; }
    const ChartScene &scene() const { return m_scene; }
    const QTimer *timer() const { return tmrGraf; }

    QList<Vozidla_naklady> VehicleCosts;
    quint8 GraphKind = 0; // 0 pie, 1 bar
    QString GraphTitle;
    quint8 GraphZoomSteps = 0;
    bool GraphRotating = false;
    quint8 BarStyleStep = 0;
    quint8 BarMarksStep = 0;

private:
    ChartSeries &pie() { return m_scene.series[0]; }
    ChartSeries &bars() { return m_scene.series[1]; }
    // The chart as its pictures show it: the newest update in the title, the share on every
    // slice.
    ChartScene picture() const;
    void saveIconClick(ChartPictures::Kind kind);
    void copyItemClick(ChartPictures::Kind kind, QSize size);
    QMenu *copyMenu(const char *name, ChartPictures::Kind kind, const char *itemPicture);
    void showTools(bool shown);
    void showKind(quint8 kind);
    // The focus goes to the save pictures, or while they are hidden to their panel.
    void focusSaveIcons();
    void redraw();

    ProgramState &m_state;
    const Clock &m_clock;
    ChartPictureExport m_export;
    ChartScene m_scene;
    Chart *grafNaklady = nullptr;
    QTimer *tmrGraf = nullptr;
    FlatButton *cmdOKpGfS = nullptr;
    FlatButton *cmdGraphTypepGfS = nullptr;
    FlatButton *cmd3DpGfS = nullptr;
    QWidget *panelSaveIcopGfS = nullptr;
    QWidget *panelPieIcopGfS = nullptr;
    QWidget *panelBarIcopGfS = nullptr;
    QToolButton *imBMPSave = nullptr;
    QToolButton *imGIFSave = nullptr;
    QToolButton *imCar_NiefD = nullptr;
    QToolButton *imCar_AnofD = nullptr;
    QToolButton *imAnimate_PfS = nullptr;
    QToolButton *imAnimate_AfS = nullptr;
    QToolButton *imBarType = nullptr;
    QToolButton *imHintType = nullptr;
};
