#pragma once

class QTableView;

// Makes a table a list of rows, as every list of the program is: a whole row is selected, one at
// a time, nothing is edited in place and no row numbers show. The arrows move within the list and
// Tab goes on to the window's next control, so a keyboard user is never caught in a list.
void makeRowList(QTableView *view);
