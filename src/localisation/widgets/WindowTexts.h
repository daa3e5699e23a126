#pragma once

class LanguageTable;
class QComboBox;
class QWidget;

// A window that shows texts it put together itself (a summary, a status line) puts them together
// again in the new language when the switch writes its texts.
class ComposedTexts {
public:
    virtual void translate(const LanguageTable &table) = 0;

protected:
    ~ComposedTexts() = default;
};

// Writes a window's texts from a language table, found by the window's object name, into its
// components, found by theirs: "Caption" into a menu, action, label, button, group box, check box
// or toolbar (its title), "Hint" into the tool tip, "ColumnN" into the title of a list column
// (widened where the title needs it), "SpokenColumnN" into the title a screen reader says for a
// column whose shown title the window sets (and into the shown title of a list that shows none),
// "ItemN" into a combo box's item, "Title" into the window title, "Name" into the accessible name.
// Components the window does not have are passed over. Then a window with composed texts translates
// them, and every menu of the window marks its accelerators anew. Last, every control without a
// "Name" row takes its accessible name from the texts just written: a field or a list the caption
// of the label laid out just before it, or just after it when no label stands before it (the label
// becomes its buddy, so an "&" in it gives Alt+letter; a label the window writes itself, ":", takes
// part by a "Name" row and names the field by it), a list in a group box the box's title, a picture
// or a button whose caption holds no word ("+") its hint, a toolbar its title. The text part of an
// editable combo box takes no name: a screen reader reads it for what the choice holds, and one
// that holds nothing by its name.
void applyWindowTexts(QWidget *window, const LanguageTable &table);

// A field whose unit, or what it holds, a choice beside it sets says the item chosen after its
// own name ("Kilometre reading, mi"), and so does its label, from the next switch on and whenever
// the choice changes: the choice hands the focus back to the field, where a screen reader hears
// the new item.
void sayChoiceInName(QWidget *field, QComboBox *choice);
