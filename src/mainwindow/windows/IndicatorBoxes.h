#pragma once

#include "archive/ChangeIndicators.h"
#include "state/Command.h"

#include <QObject>
#include <QRgb>

#include <array>
#include <optional>

class ChangeLight;
class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class TformMain;

// The oil and the other-change indicators of the main window. Each is a box with the light of
// the current vehicle, which opens the vehicle's change window, and the field of all vehicles,
// whose click lists the vehicles not in order and whose pop-up menu opens one of them.
class IndicatorBoxes : public QObject {
    Q_OBJECT
public:
    explicit IndicatorBoxes(TformMain &main);

    // The colours of the field of all vehicles, which the legend shows too.
    static constexpr QRgb InOrderColor = 0x00FF00;
    static constexpr QRgb NotInOrderColor = 0xFF0000;

    void kontrola_oleja();
    void kontrola_ostatnych_vymien();
    // The items of the pop-up menus: the vehicle the item names, with its change window.
    void spracovanie_popupu(QAction *item);
    void spracovanie_popupuOV(QAction *item);
    void stOilAllClick();
    void stOVAllClick();

    ChangeLight *oilLight() const { return m_oil.light; }
    ChangeLight *otherChangesLight() const { return m_other.light; }
    ChangeIndicators::AllVehicles oilAll() const { return m_oil.all; }
    ChangeIndicators::AllVehicles otherChangesAll() const { return m_other.all; }
    QMenu *pMenuOlej() const { return m_oil.menu; }
    QMenu *pMenuOV() const { return m_other.menu; }

signals:
    // The light of the current vehicle, which its change window shows too.
    void oilShown(std::optional<ChangeState> state);
    void otherChangesShown(std::optional<ChangeState> state);

private:
    struct Indicator {
        QGroupBox *box = nullptr;
        ChangeLight *light = nullptr;
        QLabel *field = nullptr;
        QMenu *menu = nullptr;
        ChangeIndicators::AllVehicles all = ChangeIndicators::AllVehicles::Neutral;
    };
    Indicator build(const char *box, const std::array<const char *, 3> &lights, const char *field,
                    const char *menu, Command command, void (IndicatorBoxes::*click)());
    void show(Indicator &indicator, const ChangeIndicators::Summary &summary,
              void (IndicatorBoxes::*item)(QAction *));
    void setAll(Indicator &indicator, ChangeIndicators::AllVehicles all);
    void open(QAction *item, Command command);
    // The program reset: no light, no colour.
    void clear();

    TformMain &m_main;
    Indicator m_oil;
    Indicator m_other;
};
