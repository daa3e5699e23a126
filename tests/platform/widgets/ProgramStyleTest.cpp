/*
 * Checks that a plain table view's default row height is at least its font's height and at most
 * eight pixels more than that.
 */
#include "platform/widgets/ProgramStyle.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

TEST(ProgramStyle, ListRowsAreAsTallAsTheirText)
{
    QStandardItemModel model(20, 2);
    QTableView view;
    view.setModel(&model);
    view.resize(300, 200);
    const int row = view.verticalHeader()->defaultSectionSize();
    EXPECT_LE(row, view.fontMetrics().height() + 8);
    EXPECT_GE(row, view.fontMetrics().height());
}
