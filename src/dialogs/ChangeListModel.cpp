#include "dialogs/ChangeListModel.h"

#include "platform/ListEntry.h"

ChangeListModel::ChangeListModel(int columns, std::function<int()> count,
                                 std::function<QStringList(int)> row,
                                 std::function<QVariant(int)> entry, QObject *parent)
    : TitledTableModel(columns, parent), m_count(std::move(count)), m_row(std::move(row)),
      m_entry(std::move(entry))
{
}

void ChangeListModel::refresh()
{
    beginResetModel();
    endResetModel();
}

int ChangeListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_count();
}

QVariant ChangeListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_count())
        return {};
    if (role == Qt::TextAlignmentRole)
        return int(columnAlignment(index.column()));
    if (role == ListEntryRole)
        return m_entry ? m_entry(index.row()) : QVariant();
    if (role != Qt::DisplayRole)
        return {};
    return m_row(index.row()).value(index.column());
}

Qt::Alignment ChangeListModel::columnAlignment(int column) const
{
    return column == m_centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
}
