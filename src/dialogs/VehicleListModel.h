#pragma once

#include "archive/ArchiveModel.h"

#include <QAbstractTableModel>

#include <array>

// The vehicle list: one row per vehicle in archive order, its name and its plate.
class VehicleListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit VehicleListModel(const ArchiveModel &model, QObject *parent = nullptr);

    // The archive's vehicles changed.
    void refresh();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;

private:
    const ArchiveModel &m_model;
    std::array<QString, 2> m_titles;
};

// The first vehicle with exactly this name and plate, or -1.
int findVehicle(const ArchiveModel &model, const QString &name, const QString &plate);

// The file name proposed for an exported vehicle: "E name [plate]", with every "/" and control
// character replaced by "_" so that a name cannot point into another folder.
QString exportFileName(const hlavne_udaje &vehicle);
