#pragma once

#include "platform/TitledTableModel.h"

#include <QStringList>

#include <functional>

// The rows of a change list, looked up at every use so that they always show the model.
class ChangeListModel : public TitledTableModel {
    Q_OBJECT
public:
    // `entry` gives what a row shows as the list's entry (ListEntryRole); without it a row is
    // known by its texts.
    ChangeListModel(int columns, std::function<int()> count, std::function<QStringList(int)> row,
                    std::function<QVariant(int)> entry, QObject *parent = nullptr);

    // The list changed.
    void refresh();
    // A column whose cells and title are centred.
    void setCentredColumn(int column) { m_centred = column; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

protected:
    Qt::Alignment columnAlignment(int column) const override;

private:
    std::function<int()> m_count;
    std::function<QStringList(int)> m_row;
    std::function<QVariant(int)> m_entry;
    int m_centred = -1;
};
