#include "statistics/ReportTableModel.h"

ReportTableModel::ReportTableModel(bool rightAlignedValues, QObject *parent)
    : TitledTableModel(2, parent), m_rightAligned(rightAlignedValues)
{
}

void ReportTableModel::setRows(const QList<ReportList> &rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

void ReportTableModel::setValue(int row, const QString &value)
{
    m_rows[row].Right = value;
    emit dataChanged(index(row, 1), index(row, 1));
}

int ReportTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ReportTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    if (role == Qt::TextAlignmentRole)
        return int(columnAlignment(index.column()));
    if (role != Qt::DisplayRole)
        return {};
    const ReportList &r = m_rows[index.row()];
    return index.column() == 0 ? r.Left : r.Right;
}

Qt::Alignment ReportTableModel::columnAlignment(int column) const
{
    return column == 1 && m_rightAligned ? Qt::AlignRight | Qt::AlignVCenter
                                         : Qt::AlignLeft | Qt::AlignVCenter;
}
