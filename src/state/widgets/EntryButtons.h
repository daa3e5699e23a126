#pragma once

#include <functional>
#include <initializer_list>

class DateField;
class QAbstractButton;

// A button that goes on with a window's entry: it uses the entry, puts a page or a window in
// front of its fields, or fills them anew. Whichever way it is pressed (a click, Space, Enter,
// an accelerator, a hot key that presses it), its action runs only once each of `fields` has
// read what was typed into it; a text that reads as no date is refused, the focus is back on
// its field to mend it, and the button does nothing more. Buttons that throw the entry away
// (Cancel, Close) are not connected so: what was typed goes with the entry, unasked.
void goesOn(QAbstractButton *button, std::initializer_list<DateField *> fields,
            std::function<void()> action);
