#pragma once

#include "localisation/StyleTables.h"

class QWidget;

// Writes the style into a window, found by its object name, and into its components, found by
// theirs, from the window's rows (StyleTables.h): backgrounds, text colours and the colours they
// take while disabled, a flat button's colour under the mouse, a date field's calendar title, a
// list's hand cursor, the colours of a chart or a wave panel, and the special rows' visibility
// and check marks. The window's menu bar and toolbars keep the system's colours. Components the
// window does not have are passed over.
void applyWindowStyle(QWidget *window, Styles::Style style, quint8 grafColorIndex);

// One role of the style on one component, for a window that colours a component itself when it
// is shown.
void applyStyleRole(QWidget *component, Styles::Role role, Styles::Style style);
