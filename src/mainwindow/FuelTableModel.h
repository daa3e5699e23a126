#pragma once

#include "archive/ArchiveModel.h"
#include "platform/TitledTableModel.h"

#include <functional>

// The main window's fuelling table over one vehicle's fuellings, newest first: date,
// odometer (km), litres, price and price per litre. It formats rows only when they are shown,
// so a vehicle of many thousand fuellings fills the table at once. The list is looked up at
// every use: the archive's lists move in memory whenever vehicles are added or sorted.
class FuelTableModel : public TitledTableModel {
    Q_OBJECT
public:
    static constexpr int ColumnCount = 5;

    using Source = std::function<const QList<FuelRecord> *()>;
    // The key of the vehicle whose fuellings the list shows.
    using Owner = std::function<quint64()>;
    FuelTableModel(Source source, Owner owner, QObject *parent = nullptr)
        : TitledTableModel(ColumnCount, parent), m_source(std::move(source)),
          m_owner(std::move(owner))
    {
    }

    // The list shown changed its length or order.
    void refresh();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // The text of one cell as the table shows it.
    static QString cellText(const FuelRecord &record, int column);

protected:
    Qt::Alignment columnAlignment(int column) const override;

private:
    Source m_source;
    Owner m_owner;
};
