#include "dialogs/VehicleListModel.h"

#include "platform/ListEntry.h"
#include "statistics/ReportWriters.h"

VehicleListModel::VehicleListModel(const ArchiveModel &model, QObject *parent)
    : TitledTableModel(2, parent), m_model(model)
{
}

void VehicleListModel::refresh()
{
    beginResetModel();
    endResetModel();
}

int VehicleListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_model.Hlavicka.size());
}

QVariant VehicleListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_model.Hlavicka.size())
        return {};
    // A vehicle is its key, whatever its name and wherever the sort puts it.
    if (role == ListEntryRole)
        return QVariant::fromValue(m_model.vehicleKey(index.row()));
    if (role != Qt::DisplayRole)
        return {};
    const hlavne_udaje &h = m_model.Hlavicka[index.row()];
    return index.column() == 0 ? h.Name : h.Plate;
}

int findVehicle(const ArchiveModel &model, const QString &name, const QString &plate)
{
    for (int v = 0; v < model.vehicleCount(); ++v)
        if (model.Hlavicka[v].Name == name && model.Hlavicka[v].Plate == plate)
            return v;
    return -1;
}

QString exportFileName(const hlavne_udaje &vehicle)
{
    return ReportWriters::vehicleFileName(u'E', vehicle);
}
