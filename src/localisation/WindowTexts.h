#pragma once

#include <QString>

class LanguageTable;
class QWidget;

// Writes a window's texts from a language table into its components, found by their object
// names: "Caption" into a menu, action, label, button, group box or check box, "Hint" into the
// tool tip, "ColumnN" into the title of a list column, "ItemN" into a combo box's item, "Title"
// into the window title.
// Components the window does not have are passed over.
void applyWindowTexts(QWidget *window, const QString &windowName, const LanguageTable &table);
