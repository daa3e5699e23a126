#pragma once

#include "archive/ArchiveModel.h"

#include <gtest/gtest.h>

// A report row from UTF-8 texts.
inline ReportList row(const char *left, const char *right = "")
{
    return {QString::fromUtf8(left), QString::fromUtf8(right)};
}

// Row by row, so that a failure names the rows that differ rather than the whole list.
inline void expectRows(const QList<ReportList> &actual, const QList<ReportList> &expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (qsizetype i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].Left, expected[i].Left) << "row " << i;
        EXPECT_EQ(actual[i].Right, expected[i].Right) << "row " << i;
    }
}
