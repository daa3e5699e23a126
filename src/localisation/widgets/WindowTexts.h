#pragma once

class LanguageTable;
class QWidget;

// Writes a window's texts from a language table, found by the window's object name, into its
// components, found by theirs: "Caption" into a menu, action, label, button, group box or check
// box, "Hint" into the tool tip, "ColumnN" into the title of a list column, "ItemN" into a combo
// box's item, "Title" into the window title. Components the window does not have are passed
// over.
void applyWindowTexts(QWidget *window, const LanguageTable &table);
