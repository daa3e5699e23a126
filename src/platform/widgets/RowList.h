#pragma once

class QAbstractItemView;

// Makes a table a list of rows, as every list of the program is: a whole row is selected, one at
// a time, nothing is edited in place and no row numbers show. The arrows move within the list and
// Tab goes on to the window's next control, so a keyboard user is never caught in a list.
// The row the keyboard is on is always the selected row, so that a command on the selected row
// acts on the row the user sees; Home and End go to the first and the last row. When the list
// is filled again, the row that was selected stays selected, or the nearest one when the list
// got shorter. An empty list that has the focus shows the focus mark round its whole area.
void makeRowList(QAbstractItemView *view);

// Selects the row, or the nearest one when the list is shorter, and shows it; an empty list
// keeps no selection.
void selectListRow(QAbstractItemView *view, int row);
