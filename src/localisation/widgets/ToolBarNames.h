#pragma once

// A screen reader reads a toolbar by its title in the language of the moment. Qt's own toolbar
// keeps the title it had when a screen reader first asked for it, through every switch after.
// Installed once for the program; later calls do nothing.
void readToolBarsByTheirNames();
