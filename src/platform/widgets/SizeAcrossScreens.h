#pragma once

// A window that the window system moves to a screen of another scale keeps its size in window
// pixels there, as it does on a screen of the same scale. Qt's X plugin keeps a window's device
// pixels instead: dragged from a monitor onto a laptop's screen of twice the scale, a window
// comes there at half its size, and back at twice. A window given such a size is given its own
// again, and with it its size hints for the screen it is on; where Qt keeps the size itself,
// nothing is done. Every window of the program is watched, the message boxes and file dialogs
// too. Installed once, after the application is made.
void installSizeAcrossScreens();
