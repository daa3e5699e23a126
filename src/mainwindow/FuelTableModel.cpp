#include "mainwindow/FuelTableModel.h"

#include "archive/DataFormats.h"
#include "platform/ListEntry.h"

void FuelTableModel::refresh()
{
    beginResetModel();
    endResetModel();
}

int FuelTableModel::rowCount(const QModelIndex &parent) const
{
    const QList<FuelRecord> *fuellings = m_source();
    return parent.isValid() || !fuellings ? 0 : int(fuellings->size());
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
    const QList<FuelRecord> *fuellings = m_source();
    if (!index.isValid() || !fuellings || index.row() >= fuellings->size())
        return {};
    if (role == Qt::DisplayRole)
        return cellText((*fuellings)[index.row()], index.column());
    if (role == Qt::TextAlignmentRole)
        return int(columnAlignment(index.column()));
    if (role == ListEntryRole)
        return listEntry(m_owner(), (*fuellings)[index.row()]);
    return {};
}
