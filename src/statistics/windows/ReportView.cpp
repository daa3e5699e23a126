/*
 * Builds a table view over the given row model, set up as a row list without word wrap.
 */
#include "statistics/windows/ReportView.h"

#include "platform/widgets/RowList.h"
#include "statistics/ReportTableModel.h"

#include <QHeaderView>
#include <QTableView>

QTableView *reportView(const char *name, ReportTableModel *rows, QWidget *parent)
{
    auto *view = new QTableView(parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setModel(rows);
    // setModel takes no ownership, so the view is made the parent and deletes the rows with
    // itself.
    rows->setParent(view);
    makeRowList(view);
    view->setWordWrap(false);
    view->horizontalHeader()->setHighlightSections(false);
    return view;
}
