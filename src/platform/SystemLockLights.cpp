#include "platform/SystemLockLights.h"

#include <QGuiApplication>

// Xlib's macros (None, Bool, Status) clash with Qt's names, so it comes after every Qt header.
#include <X11/XKBlib.h>
#include <X11/keysym.h>

namespace {

class NoLockLights : public LockLights {
public:
    void set(Lock, bool) override {}
};

class XkbLockLights : public LockLights {
public:
    explicit XkbLockLights(Display *display) : m_display(display) {}

    void set(Lock lock, bool on) override
    {
        switch (lock) {
        case Lock::Caps:
            lockModifier(LockMask, on);
            break;
        case Lock::Num:
            lockModifier(XkbKeysymToModifiers(m_display, XK_Num_Lock), on);
            break;
        case Lock::Scroll:
            // Scroll Lock is no modifier on X: only its light can be set.
            XkbSetNamedIndicator(m_display, XInternAtom(m_display, "Scroll Lock", False), True, on,
                                 False, nullptr);
            break;
        }
        XFlush(m_display);
    }

private:
    void lockModifier(unsigned int mask, bool on)
    {
        if (mask)
            XkbLockModifiers(m_display, XkbUseCoreKbd, mask, on ? mask : 0);
    }

    Display *m_display;
};

Display *x11Display()
{
    const auto *x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

} // namespace

LockLights &systemLockLights()
{
    static NoLockLights none;
    static Display *display = x11Display();
    static XkbLockLights xkb(display);
    if (!display)
        return none;
    return xkb;
}
