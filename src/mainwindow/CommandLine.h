#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>

// What the first parameter asks before anything needs a display: "--help" the usage, as the
// manual page gives it, and "--version" the version, each printed on the standard output before
// the program ends. Nothing for every other start.
namespace CommandLine {

std::optional<QByteArray> printedAnswer(int argc, const char *const *argv);

// Watches the window system's start while it lives, from before the application is made until
// reached(). Where the window system cannot be started and no display can be reached, the
// program says so in one line on the standard error and ends with 1, in place of Qt's lines
// about its plugins and its abort; where a display answers, Qt's own lines are said, its reason
// among them, and the program ends with 1. What Qt says at a start that succeeds is said as
// ever, once reached() is called.
class DisplayStart {
public:
    DisplayStart();
    ~DisplayStart();
    DisplayStart(const DisplayStart &) = delete;
    DisplayStart &operator=(const DisplayStart &) = delete;

    void reached();

private:
    bool m_watching = true;
};

} // namespace CommandLine
