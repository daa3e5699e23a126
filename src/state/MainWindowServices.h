#pragma once

#include "state/Command.h"

class Clock;
class QString;

// What the other windows may ask of the main window. They hold this interface, never the main
// window itself, so that no window depends on the main window's header. A change of the archive
// ends with the model's MarkArchiveModified, which the main window follows on its own.
class MainWindowServices {
public:
    // The whole view of the current vehicle, in the main window and in every window that lists
    // its entries; it also recomputes the figures.
    virtual void zobrazenie_archivu() = 0;
    // The current vehicle's fuellings in their standard order, and the table rewritten.
    virtual void zoradenie_tabulky() = 0;
    // The consumption figures, the graph and both change indicators.
    virtual void vypocet_spotrieb() = 0;
    virtual void kontrola_oleja() = 0;
    virtual void kontrola_ostatnych_vymien() = 0;
    // The archive's currency in every price caption.
    virtual void zobrazenie_meny() = 0;
    virtual void zobrazenie_stylu() = 0;
    // Sorts the vehicles and keeps the current one current.
    virtual void zoradenie_vozidiel() = 0;
    // Removes the vehicle `DeleteVehicleIndex` with all its lists.
    virtual void vymazanie_casti_pola() = 0;
    // No archive, nothing to save, every state-enabled command disabled.
    virtual void reset_programu() = 0;
    // Opens the archive at path again, without touching the settings in force.
    virtual void reloadArchive(const QString &path) = 0;
    // The commands that need a current vehicle.
    virtual void setVehicleCommandsEnabled(bool on) = 0;
    // One command of the main menu.
    virtual void setCommandEnabled(Command command, bool on) = 0;
    // The costs box holds a cost: its mark, and `hint` naming what was copied.
    virtual void markCostClipboard(const QString &hint) = 0;
    // Nothing copied before may be pasted: both paste commands are disabled and both box marks
    // emptied; the boxes keep what they hold until the next copy.
    virtual void disablePaste() = 0;
    // Exports vehicle `vehicle` through the export save dialog titled `dialogTitle`, after the
    // export password window when exports may carry a password.
    virtual void exportVehicle(int vehicle, const QString &dialogTitle) = 0;
    // Runs a command of the main menu as its menu item does, so nothing while it is disabled;
    // this is how another window opens the calculator or any window the menu opens.
    virtual void runCommand(Command command) = 0;
    // The program's clock: what today is for every window.
    virtual const Clock &clock() const = 0;

protected:
    ~MainWindowServices() = default;
};
