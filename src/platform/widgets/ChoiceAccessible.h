#pragma once

// A choice (a combo box) given an accessible name says that name to a screen reader, and its
// chosen item as its value. Qt on Linux says the chosen item as the name, so a choice without a
// label of its own ("km" beside "Kilometre reading:") is read as its value alone. Installed after
// the application is made: the factory installed last is asked first.
void installChoiceAccessible();
