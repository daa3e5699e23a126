#pragma once

#include "archive/ChangeDue.h"
#include "dialogs/ChangeEntry.h"

#include <QDialog>

#include <array>
#include <memory>
#include <optional>

class ChangeLight;
class ChangeListModel;
class DateField;
class EditableChanges;
class EntryField;
class FlatButton;
class MainWindowServices;
class Prompter;
class QComboBox;
class QGroupBox;
class QLabel;
class QTableView;
struct ProgramState;

// What the oil changes and the other part changes windows share: the fields of a change, the
// list of the current vehicle's changes, the vehicle's light, and the commands that insert,
// edit, cancel, delete and close over the list's edit protocol (EditableChanges).
class ChangeWindow : public QDialog {
    Q_OBJECT
public:
    // The light of the current vehicle, as the main window's indicator set it.
    void showLight(std::optional<ChangeState> state);
    // The archive's view was rebuilt: the list shows the current vehicle's changes.
    void refreshList();

    // The insert; true when the entry was stored.
    bool cmdVlozitClick();
    void cmdUpravitClick();
    void cmdVymazatClick();
    void cmdZrusitClick();
    void listDblClick();

    QTableView *list() const { return m_list; }
    DateField *dateField() const { return m_date; }
    EntryField *odometerField() const { return m_odometer; }
    EntryField *lifeField() const { return m_life; }
    QComboBox *odometerUnit() const { return m_odometerUnit; }
    QComboBox *lifeUnit() const { return m_lifeUnit; }
    QComboBox *yearsList() const { return m_years; }
    ChangeLight *light() const { return m_light; }
    bool editing() const;
    void selectRow(int row);

public slots:
    // The close box and Escape close the window only when the close query lets them.
    void reject() override;

protected:
    struct Names {
        const char *window; // "formOil"
        const char *suffix; // "fO"
        const char *list;   // the change list
        std::array<const char *, 3> lights;
        int columns;
        const char *zeroYears; // the text of a years choice of 0, or none
        QList<double> years;
    };
    ChangeWindow(ProgramState &state, Prompter &prompter, MainWindowServices &main,
                 const Names &names, std::unique_ptr<EditableChanges> entries, QWidget *parent);
    // The lists read the derived window's rows: its destructor calls destroyParts() first.
    ~ChangeWindow() override;

    // The list the window edits.
    EditableChanges &changes() const { return *m_changes; }
    virtual QStringList row(int index) const = 0;
    // Checks the fields and stores the entry; gives its row, or -1 when it was refused.
    virtual int store() = 0;
    // Fills the fields from entry `index`, which is about to be taken out.
    virtual void load(int index) = 0;
    virtual QString deleteQuestion(int index) const = 0;
    virtual QString information(int index) const = 0;
    // The fields hold an entry that closing would lose.
    virtual bool entryPending() = 0;
    virtual const char *notInsertedMessage() const = 0;
    virtual const char *editUnfinishedMessage() const = 0;
    // Both indicators, in the window's order.
    virtual void runIndicators() = 0;
    // The field an entry starts in.
    virtual QWidget *firstField() const = 0;
    // The entries of the list changed in number or order.
    virtual void entriesChanged() {}
    // The fields of the window's own beside the common ones are emptied.
    virtual void clearOwnFields() {}
    // An edit began or ended.
    virtual void editingChanged(bool) {}
    // Edit and Delete act on the list the user sees: not during an edit, nor while something
    // else stands in the list's place.
    bool listCommandsOpen() const;
    // Edit and Delete are shown enabled when they would act.
    void enableListCommands();

    // The common fields, for the checks.
    ChangeEntry::Distance odometer() const;
    ChangeEntry::Distance life() const;
    double years() const;
    // The common fields of an entry being edited, its readings in km.
    void loadCommonFields(const QDate &date, qint32 odometer, qint32 lifeKm, double lifeYears);
    // The current vehicle's odometer counts miles.
    bool vehicleInMiles() const;
    // Tab moves through the widgets in this order.
    static void tabOrder(std::initializer_list<QWidget *> widgets);
    // A text of the window's own in the language in force.
    QString text(const QString &key) const;

    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    ProgramState &m_state;
    Prompter &m_prompter;
    MainWindowServices &m_main;
    const Names m_names;
    const std::unique_ptr<EditableChanges> m_changes;
    QLabel *m_vehicle = nullptr;
    QLabel *m_dateLabel = nullptr;
    QLabel *m_odometerLabel = nullptr;
    QLabel *m_lifeLabel = nullptr;
    QLabel *m_yearsLabel = nullptr;
    QGroupBox *m_entryBox = nullptr;
    DateField *m_date = nullptr;
    EntryField *m_odometer = nullptr;
    QComboBox *m_odometerUnit = nullptr;
    EntryField *m_life = nullptr;
    QComboBox *m_lifeUnit = nullptr;
    QComboBox *m_years = nullptr;
    ChangeLight *m_light = nullptr;
    FlatButton *m_insert = nullptr;
    FlatButton *m_cancel = nullptr;
    QTableView *m_list = nullptr;
    ChangeListModel *m_rows = nullptr;
    // The row of the entry being edited, where a cancelled edit puts it back.
    int m_editedRow = -1;
    FlatButton *m_edit = nullptr;
    FlatButton *m_delete = nullptr;
    FlatButton *m_close = nullptr;

private:
    // Ready for a new entry: the fields emptied, the date preset.
    void prepareEntry();
    void setEditingState(bool editing);
    int selectedRow() const;
    bool FormCloseQuery();
    QString name(const char *stem) const;
    // The years choice of an entry being edited; a value that is no choice is shown and kept.
    void setYears(double years);

    int m_standardYears = 0;
};
