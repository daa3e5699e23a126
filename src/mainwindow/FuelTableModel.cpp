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

int FuelTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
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
        return int((index.column() == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    return {};
}

QVariant FuelTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return m_titles[std::size_t(section)];
    if (role == Qt::TextAlignmentRole)
        return int((section == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    return {};
}

bool FuelTableModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                                   int role)
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount ||
        (role != Qt::EditRole && role != Qt::DisplayRole))
        return false;
    m_titles[std::size_t(section)] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}
