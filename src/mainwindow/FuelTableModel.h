#pragma once

#include "archive/ArchiveModel.h"

#include <QAbstractTableModel>

#include <array>

// The main window's fuelling table over one vehicle's fuellings, newest first: date,
// odometer (km), litres, price and price per litre. It formats rows only when they are shown,
// so a vehicle of many thousand fuellings fills the table at once.
class FuelTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int ColumnCount = 5;

    using QAbstractTableModel::QAbstractTableModel;

    // The list shown, or none; call again after the list changed.
    void setFuellings(const QList<FuelRecord> *fuellings);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;

    // The text of one cell as the table shows it.
    static QString cellText(const FuelRecord &record, int column);

private:
    const QList<FuelRecord> *m_fuellings = nullptr;
    std::array<QString, ColumnCount> m_titles;
};
