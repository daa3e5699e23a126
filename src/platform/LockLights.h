#pragma once

// The keyboard's three lock lights, which the About window plays on. Setting a light sets its
// lock, as the keyboard's own key would.
class LockLights {
public:
    enum class Lock { Num, Caps, Scroll };

    virtual ~LockLights() = default;
    virtual void set(Lock lock, bool on) = 0;
};
