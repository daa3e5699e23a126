#include "platform/TitledTableModel.h"

TitledTableModel::TitledTableModel(int columns, QObject *parent)
    : QAbstractTableModel(parent), m_titles(columns), m_spokenTitles(columns)
{
}

int TitledTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_titles.size());
}

QVariant TitledTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_titles.size())
        return {};
    if (role == Qt::DisplayRole)
        return m_titles[section];
    if (role == Qt::AccessibleTextRole && !m_spokenTitles[section].isEmpty())
        return m_spokenTitles[section];
    if (role == Qt::TextAlignmentRole)
        return int(columnAlignment(section));
    return {};
}

bool TitledTableModel::setHeaderData(int section, Qt::Orientation orientation,
                                     const QVariant &value, int role)
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_titles.size())
        return false;
    if (role == Qt::AccessibleTextRole)
        m_spokenTitles[section] = value.toString();
    else if (role == Qt::EditRole || role == Qt::DisplayRole)
        m_titles[section] = value.toString();
    else
        return false;
    emit headerDataChanged(orientation, section, section);
    return true;
}
