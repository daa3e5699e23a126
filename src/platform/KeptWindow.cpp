#include "platform/KeptWindow.h"

KeptWindow::KeptWindow(int hiddenMs, qint64 at) : m_hiddenMs(hiddenMs), m_since(at) {}

bool KeptWindow::hiddenLong(qint64 at) const
{
    return at - m_since >= m_hiddenMs ? !m_exposed : m_wasHiddenLong;
}

bool KeptWindow::broughtBack(Seen seen, qint64 at)
{
    switch (seen) {
    case Seen::LeftMinimised:
    case Seen::Used:
        return true;
    case Seen::Activated:
        return hiddenLong(at);
    case Seen::Exposed:
    case Seen::Unexposed: {
        const bool exposed = seen == Seen::Exposed;
        if (exposed != m_exposed) {
            m_wasHiddenLong = hiddenLong(at);
            m_exposed = exposed;
            m_since = at;
        }
        return false;
    }
    }
    return false;
}
