#pragma once

// Escape, Return or Enter that closes a popup (a choice's list, a calendar, a menu, a completer)
// stays with the popup: the window beneath never takes the same key for its own, so a window is
// not closed or accepted with what was typed in it. Qt 6.4's Wayland plugin hands the key press
// to the window beneath once the popup has closed on the key's shortcut override, since the
// compositor gives the popup no keyboard focus of its own. Installed once, after the application
// is made.
void installPopupKeys();
