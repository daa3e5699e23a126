/*
 * Shows whether oil and other changes are in order, for the current vehicle as a light and for all
 * vehicles as a coloured field with a list and a pop-up menu. Both indicators are built by one
 * routine and refreshed by another; each kontrola method supplies the summary, keeps its list text
 * in the model for a later click, and signals the state of the light. A menu item carries only the
 * vehicle's title, so choosing it searches the archive for that title, makes the vehicle current
 * and runs the change command.
 */
#include "mainwindow/windows/IndicatorBoxes.h"

#include "dialogs/windows/ChangeLight.h"
#include "localisation/Accelerators.h"
#include "localisation/widgets/MenuAccelerators.h"
#include "mainwindow/windows/MainView.h"
#include "mainwindow/windows/uMain.h"
#include "platform/widgets/Prompter.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

namespace {

constexpr int kFieldSize = 14;

// The field of all vehicles: its colour tells, a click lists, the right button offers the menu.
class AllVehiclesField : public QLabel {
public:
    AllVehiclesField(const char *name, std::function<void()> click, QWidget *parent)
        : QLabel(parent), m_click(std::move(click))
    {
        setObjectName(QString::fromLatin1(name));
        setFixedSize(kFieldSize, kFieldSize);
        setFrameShape(QFrame::Panel);
        setFrameShadow(QFrame::Sunken);
        setCursor(Qt::PointingHandCursor);
        // With this policy Qt emits customContextMenuRequested instead of showing a menu itself;
        // build connects that signal to the pop-up.
        setContextMenuPolicy(Qt::CustomContextMenu);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // The position is tested too, so a press that is dragged off the field and released
        // outside does nothing.
        if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
            m_click();
    }

private:
    std::function<void()> m_click;
};

} // namespace

IndicatorBoxes::IndicatorBoxes(TformMain &main) : QObject(&main), m_main(main)
{
    m_oil = build("boxOil", {"picOilZ", "picOilO", "picOilC"}, "stOilAll", "pMenuOlej",
                  Command::mOil, &IndicatorBoxes::stOilAllClick);
    m_other = build("boxOV", {"picOVZ", "picOVO", "picOVC"}, "stOVAll", "pMenuOV",
                    Command::mOtherChanges, &IndicatorBoxes::stOVAllClick);
    connect(&main, &TformMain::programReset, this, &IndicatorBoxes::clear);
}

// Creates the widgets of one indicator and connects them. The box and the menu get the main window
// as parent, the light and the field get the box, so Qt deletes them and the returned Indicator
// only points to them.
IndicatorBoxes::Indicator IndicatorBoxes::build(const char *box,
                                                const std::array<const char *, 3> &lights,
                                                const char *field, const char *menu,
                                                Command command, void (IndicatorBoxes::*click)())
{
    Indicator in;
    in.box = new QGroupBox(&m_main);
    in.box->setObjectName(QString::fromLatin1(box));
    auto *row = new QHBoxLayout(in.box);
    in.light = new ChangeLight(lights, in.box);
    in.light->setCursor(Qt::PointingHandCursor);
    connect(in.light, &ChangeLight::clicked, this, [this, command] { m_main.runCommand(command); });
    // The field takes a plain callback rather than a signal, so the member function pointer is
    // wrapped together with this.
    in.field = new AllVehiclesField(
        field, [this, click] { (this->*click)(); }, in.box);
    in.menu = new QMenu(&m_main);
    in.menu->setObjectName(QString::fromLatin1(menu));
    // The two pointers are captured by value because "in" is a local that is gone when the signal
    // arrives. The point is in the field's own coordinates and has to be mapped to the screen.
    connect(in.field, &QWidget::customContextMenuRequested, this,
            [menu = in.menu, f = in.field](QPoint at) {
                if (!menu->isEmpty())
                    menu->popup(f->mapToGlobal(at));
            });
    row->addWidget(in.light);
    row->addWidget(in.field);
    m_main.view().addStatusBox(in.box);
    return in;
}

void IndicatorBoxes::setAll(Indicator &in, ChangeIndicators::AllVehicles all)
{
    in.all = all;
    const bool lit = all != ChangeIndicators::AllVehicles::Neutral;
    // Neutral only switches the fill off. The last colour stays in the palette, but it is not
    // painted.
    in.field->setAutoFillBackground(lit);
    if (lit) {
        QPalette p = in.field->palette();
        // Neutral has been ruled out by now, so whatever is not InOrder gets the red of
        // NotInOrderColor.
        p.setColor(
            QPalette::Window,
            QColor(all == ChangeIndicators::AllVehicles::InOrder ? InOrderColor : NotInOrderColor));
        in.field->setPalette(p);
    }
    in.field->update();
}

void IndicatorBoxes::show(Indicator &in, const ChangeIndicators::Summary &summary,
                          void (IndicatorBoxes::*item)(QAction *))
{
    in.light->setState(summary.current);
    setAll(in, summary.all);
    // Clearing deletes the old actions with their connections, so repeated refreshes do not pile
    // up items or handlers.
    in.menu->clear();
    const ArchiveModel &m = m_main.state().model;
    for (int v : summary.vehicles) {
        // Qt reads a single ampersand as an accelerator mark, so a title "A & B" is passed as "A
        // && B" and shows as written.
        QAction *a =
            in.menu->addAction(vehicleTitle(m.Hlavicka[v]).replace(u'&', QStringLiteral("&&")));
        connect(a, &QAction::triggered, this, [this, a, item] { (this->*item)(a); });
    }
    // Runs after the loop, when all the items are in the menu.
    markAccelerators(in.menu);
}

void IndicatorBoxes::kontrola_oleja()
{
    ProgramState &s = m_main.state();
    const ChangeIndicators::Summary summary =
        ChangeIndicators::oil(s.model, m_main.clock().today(), s.messages);
    // Kept in the model because stOilAllClick tests this text to decide whether there is anything
    // to list.
    s.model.OilIndicatorList = summary.list;
    show(m_oil, summary, &IndicatorBoxes::spracovanie_popupu);
    emit oilShown(summary.current);
}

void IndicatorBoxes::kontrola_ostatnych_vymien()
{
    ProgramState &s = m_main.state();
    const ChangeIndicators::Summary summary =
        ChangeIndicators::otherChanges(s.model, m_main.clock().today(), s.messages);
    s.model.OtherChangesIndicatorList = summary.list;
    show(m_other, summary, &IndicatorBoxes::spracovanie_popupuOV);
    emit otherChangesShown(summary.current);
}

void IndicatorBoxes::open(QAction *item, Command command)
{
    ArchiveModel &m = m_main.state().model;
    // The accelerator is taken out first, since the item's text was changed for display and would
    // not match the vehicle's title.
    const QString caption = withoutAccelerator(item->text());
    for (int v = 0; v < m.vehicleCount(); ++v) {
        if (vehicleTitle(m.Hlavicka[v]).compare(caption, Qt::CaseInsensitive) != 0)
            continue;
        // The vehicle must be current before the command runs. The archive view is redrawn only
        // when the vehicle really changes; if no title matches, nothing happens at all.
        if (v != m.Vozidlo) {
            m.Vozidlo = v;
            m_main.zobrazenie_archivu();
        }
        m_main.runCommand(command);
        return;
    }
}

void IndicatorBoxes::spracovanie_popupu(QAction *item)
{
    open(item, Command::mOil);
}

void IndicatorBoxes::spracovanie_popupuOV(QAction *item)
{
    open(item, Command::mOtherChanges);
}

void IndicatorBoxes::stOilAllClick()
{
    ProgramState &s = m_main.state();
    if (s.model.OilIndicatorList.isEmpty())
        return;
    // The check is repeated before the message, so that the text shown, read from the model
    // afterwards, reflects today's date and the present archive.
    kontrola_oleja();
    m_main.prompter().information(&m_main, s.messages["Msg_OilIndicatorVehicles"] +
                                               QStringLiteral("\r\n\r\n") +
                                               s.model.OilIndicatorList);
}

void IndicatorBoxes::stOVAllClick()
{
    ProgramState &s = m_main.state();
    if (s.model.OtherChangesIndicatorList.isEmpty())
        return;
    kontrola_ostatnych_vymien();
    m_main.prompter().information(&m_main, s.messages["Msg_OtherChangesIndicatorVehicles"] +
                                               QStringLiteral("\r\n\r\n") +
                                               s.model.OtherChangesIndicatorList);
}

void IndicatorBoxes::clear()
{
    for (Indicator *in : {&m_oil, &m_other}) {
        // An empty optional means that the light has no state to show.
        in->light->setState(std::nullopt);
        setAll(*in, ChangeIndicators::AllVehicles::Neutral);
    }
}
