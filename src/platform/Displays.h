#pragma once

// Whether a window system the environment names answers: the X display of DISPLAY, or the
// Wayland compositor of WAYLAND_DISPLAY (or the socket handed over in WAYLAND_SOCKET). Asked
// only once the toolkit could not start, to tell a session that is not there from one that is
// there but that the toolkit cannot use.
namespace Displays {

bool anyReachable();

} // namespace Displays
