#pragma once

#include <QDialog>

#include <functional>

class MainWindowServices;
class Prompter;
class QTableView;
class TformArchiveName;
class TformNewCar;
class VehicleListModel;
struct ProgramState;

// The vehicle list: choose the current vehicle, create, edit, delete, export and import
// vehicles.
class TformInfCar : public QDialog {
    Q_OBJECT
public:
    TformInfCar(ProgramState &state, Prompter &prompter, MainWindowServices &main,
                TformNewCar &newCar, TformArchiveName &archiveName, QWidget *parent = nullptr);

    // The archive's vehicles changed.
    void refreshList();

    void cmdZvolitfICClick();
    void cmdNovyfICClick();
    void cmdUpravitfICClick();
    void cmdOdstranitfICClick();
    void cmdExportfICClick();
    void cmdImportfICClick();
    void cmdOdstranitVsfICClick();
    void cmdZrusitfICClick();
    void listAutafICDblClick();

    // Shows the short report of a vehicle.
    std::function<void(int vehicle)> showCarReport;

    QTableView *list() const { return listAutafIC; }
    int selectedRow() const;
    void selectRow(int row);
    bool Posledne_bolo_zmazane = false;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void done(int result) override;
    // The close box and Escape close the window only when the close query lets them.
    void reject() override;

private:
    // The close query; true when the window may close.
    bool FormCloseQuery();
    // The program reset after the last or every vehicle went; the archive's path is kept for
    // the close query.
    void lastVehicleDeleted();
    void selectVehicle(const QString &name, const QString &plate);

    ProgramState &m_state;
    Prompter &m_prompter;
    MainWindowServices &m_main;
    TformNewCar &m_newCar;
    TformArchiveName &m_archiveName;
    QTableView *listAutafIC = nullptr;
    VehicleListModel *m_rows = nullptr;
    QString m_deletedArchivePath;
};
