#pragma once

// A screen reader reads a menu item by its caption. Two submenus of one menu may share a caption
// that their places tell apart on the screen but not aloud: an item that opens a submenu with an
// accessible name of its own reads that name instead. Installed once for the program; later
// calls do nothing.
void readSubmenuItemsByTheirNames();
