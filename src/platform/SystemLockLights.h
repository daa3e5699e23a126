#pragma once

#include "platform/LockLights.h"

// The lights of the keyboard the program runs on: through XKB on an X server; elsewhere
// (Wayland, no display) they are left alone.
LockLights &systemLockLights();
