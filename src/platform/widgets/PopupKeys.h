#pragma once

// A key that closes a popup (Escape, Return or Enter in a choice's list, the date field's
// calendar or a menu; F4 in a list) stays with the popup, and so do its repeats while it is
// held: the window beneath never takes the key for its own, so a window is not closed or
// accepted with what was typed in it. Qt 6.4 as a Wayland client hands the press to the window
// beneath once a list has closed on the key's shortcut override, since the compositor gives a
// popup no keyboard of its own; as an X client and a Wayland client alike, it hands on the
// repeats once the popup has closed. The rule goes by the times the window system gives key
// events: a key sent with none, as QTest sends one to a widget, right after the same key closed
// a popup is taken for that key held. Installed once, after the application is made.
void installPopupKeys();
