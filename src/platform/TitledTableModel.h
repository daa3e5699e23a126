#pragma once

#include <QAbstractTableModel>
#include <QStringList>

// A table of report-style list columns whose titles the language switch writes. A column may also
// have a title a screen reader says (Qt::AccessibleTextRole), kept apart from the shown one, for a
// list whose shown titles are empty or a mark ("( T )").
class TitledTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    TitledTableModel(int columns, QObject *parent);

    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;

protected:
    virtual Qt::Alignment columnAlignment(int) const { return Qt::AlignLeft | Qt::AlignVCenter; }

private:
    QStringList m_titles;
    QStringList m_spokenTitles;
};
