#include "dialogs/CostTableModel.h"

#include "archive/DataFormats.h"
#include "platform/ListEntry.h"

CostTableModel::CostTableModel(Source source, Owner owner, QObject *parent)
    : TitledTableModel(3, parent), m_source(std::move(source)), m_owner(std::move(owner))
{
}

void CostTableModel::refresh()
{
    beginResetModel();
    endResetModel();
}

int CostTableModel::rowCount(const QModelIndex &parent) const
{
    const QList<all_naklady> *costs = m_source();
    return parent.isValid() || !costs ? 0 : int(costs->size());
}

Qt::Alignment CostTableModel::columnAlignment(int column) const
{
    return (column == 2 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

QVariant CostTableModel::data(const QModelIndex &index, int role) const
{
    const QList<all_naklady> *costs = m_source();
    if (!index.isValid() || !costs || index.row() >= costs->size())
        return {};
    if (role == Qt::TextAlignmentRole)
        return int(columnAlignment(index.column()));
    const all_naklady &c = (*costs)[index.row()];
    if (role == ListEntryRole)
        return listEntry(m_owner(), c);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case 0:
        return c.Description;
    case 1:
        return DataFormats::formatDate(c.Date);
    default:
        return DataFormats::formatFixed2(c.Price);
    }
}
