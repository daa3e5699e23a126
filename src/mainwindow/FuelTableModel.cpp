#include "mainwindow/FuelTableModel.h"

#include "archive/DataFormats.h"

void FuelTableModel::setFuellings(const QList<FuelRecord> *fuellings)
{
    beginResetModel();
    m_fuellings = fuellings;
    endResetModel();
}

int FuelTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_fuellings ? 0 : int(m_fuellings->size());
}

Qt::Alignment FuelTableModel::columnAlignment(int column) const
{
    return (column == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
}

QString FuelTableModel::cellText(const FuelRecord &r, int column)
{
    switch (column) {
    case 0:
        return DataFormats::formatDate(r.Date);
    case 1:
        return DataFormats::formatInteger(r.Odometer);
    case 2:
        return DataFormats::formatFixed2(r.Litres);
    case 3:
        return DataFormats::formatFixed2(r.Price);
    case 4:
        return DataFormats::formatFixed2(r.UnitPrice);
    }
    return {};
}

QVariant FuelTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !m_fuellings || index.row() >= m_fuellings->size())
        return {};
    if (role == Qt::DisplayRole)
        return cellText((*m_fuellings)[index.row()], index.column());
    if (role == Qt::TextAlignmentRole)
        return int(columnAlignment(index.column()));
    return {};
}
