#pragma once

#include <QtGlobal>

// A window minimised while the program waits, and whether what the window system reports of it
// is its user bringing it back. X keeps a minimised state and reports the change out of it;
// Wayland's shells keep none, so there only the keyboard the compositor gives the window after
// it had stopped showing it tells: its frames left unanswered for long, which Qt reports as the
// window unexposed. A loaded compositor answers a shown window's frames late, but not that late;
// the keyboard given to a window left on the screen tells nothing. A key or a click in the
// window is the user's wherever it is, and so is a close asked of the window system.
class KeptWindow {
public:
    enum class Seen {
        // X's report that the window is no longer minimised.
        LeftMinimised,
        // The keyboard given to the window, while the window system reports it not minimised.
        Activated,
        Exposed,
        Unexposed,
        // A key (not a repeat) or a click in the window, or its close asked of the window system.
        Used,
    };

    // `hiddenMs`: how long the frames must have been left unanswered; `at`, on a monotonic clock
    // in milliseconds, when the window was minimised.
    KeptWindow(int hiddenMs, qint64 at);

    bool broughtBack(Seen seen, qint64 at);

private:
    bool hiddenLong(qint64 at) const;

    int m_hiddenMs;
    bool m_exposed = true;
    qint64 m_since;
    // What the last exposure that lasted was.
    bool m_wasHiddenLong = false;
};
