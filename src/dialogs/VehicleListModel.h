#pragma once

#include "archive/ArchiveModel.h"
#include "platform/TitledTableModel.h"

// The vehicle list: one row per vehicle in archive order, its name and its plate.
class VehicleListModel : public TitledTableModel {
    Q_OBJECT
public:
    explicit VehicleListModel(const ArchiveModel &model, QObject *parent = nullptr);

    // The archive's vehicles changed.
    void refresh();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    const ArchiveModel &m_model;
};

// The first vehicle with exactly this name and plate, or -1.
int findVehicle(const ArchiveModel &model, const QString &name, const QString &plate);

// The file name proposed for an exported vehicle: "E name [plate]".
QString exportFileName(const hlavne_udaje &vehicle);
