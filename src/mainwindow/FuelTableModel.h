#pragma once

#include "archive/ArchiveModel.h"
#include "platform/TitledTableModel.h"

// The main window's fuelling table over one vehicle's fuellings, newest first: date,
// odometer (km), litres, price and price per litre. It formats rows only when they are shown,
// so a vehicle of many thousand fuellings fills the table at once.
class FuelTableModel : public TitledTableModel {
    Q_OBJECT
public:
    static constexpr int ColumnCount = 5;

    explicit FuelTableModel(QObject *parent = nullptr) : TitledTableModel(ColumnCount, parent) {}

    // The list shown, or none; call again after the list changed.
    void setFuellings(const QList<FuelRecord> *fuellings);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // The text of one cell as the table shows it.
    static QString cellText(const FuelRecord &record, int column);

protected:
    Qt::Alignment columnAlignment(int column) const override;

private:
    const QList<FuelRecord> *m_fuellings = nullptr;
};
