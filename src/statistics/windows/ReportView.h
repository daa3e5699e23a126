#pragma once

class QTableView;
class QWidget;
class ReportTableModel;

// A read-only two-column list of report rows, selected by whole rows.
QTableView *reportView(const char *name, ReportTableModel *rows, QWidget *parent);
