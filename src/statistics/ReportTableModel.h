#pragma once

#include "archive/ArchiveModel.h"
#include "platform/TitledTableModel.h"

#include <QList>

// A two-column list of report rows: the left text, then the right text.
class ReportTableModel : public TitledTableModel {
    Q_OBJECT
public:
    ReportTableModel(bool rightAlignedValues, QObject *parent);

    void setRows(const QList<ReportList> &rows);
    const QList<ReportList> &rows() const { return m_rows; }
    // Writes the right text of one row, keeping its label.
    void setValue(int row, const QString &value);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

protected:
    Qt::Alignment columnAlignment(int column) const override;

private:
    bool m_rightAligned;
    QList<ReportList> m_rows;
};
