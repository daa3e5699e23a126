#pragma once

class QAbstractItemView;

// Makes a table a list of rows, as every list of the program is: a whole row is selected, one at
// a time, nothing is edited in place and no row numbers show. The arrows move within the list and
// Tab goes on to the window's next control, so a keyboard user is never caught in a list.
// The row the keyboard is on is always the selected row, so that a command on the selected row
// acts on the row the user sees; Home and End go to the first and the last row. When the list
// is filled again (a new sort, a window shown again, another vehicle), the entry that was
// selected stays selected wherever it now stands: the entry itself, as the model names it
// (ListEntryRole), not a row that looks like it, so a list that now holds another vehicle's
// entries selects nothing. When the entry is gone no row is selected: a selection is always the
// user's pick, or the entry a command just made or left behind, which the command selects
// itself.
// An empty list that has the focus shows the focus mark round its whole area.
void makeRowList(QAbstractItemView *view);

// Selects the row, or the nearest one when the list is shorter, and shows it; an empty list
// keeps no selection. A command that deleted the selected entry gives its row, so that the user
// stays where they were.
void selectListRow(QAbstractItemView *view, int row);
