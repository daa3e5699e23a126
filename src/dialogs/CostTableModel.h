#pragma once

#include "archive/ArchiveModel.h"
#include "platform/TitledTableModel.h"

#include <functional>

// The cost list's table: description, date and price of each cost of the list it is given,
// looked up at every use, as the archive's lists move in memory when vehicles come and go.
class CostTableModel : public TitledTableModel {
    Q_OBJECT
public:
    using Source = std::function<const QList<all_naklady> *()>;
    // The key of the vehicle whose costs the list shows.
    using Owner = std::function<quint64()>;
    CostTableModel(Source source, Owner owner, QObject *parent = nullptr);

    // The list shown changed its length or order.
    void refresh();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

protected:
    Qt::Alignment columnAlignment(int column) const override;

private:
    Source m_source;
    Owner m_owner;
};
