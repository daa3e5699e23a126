#pragma once

#include <QByteArray>

#include <optional>

// What the first parameter asks before anything needs a display: "--help" the usage, as the
// manual page gives it, and "--version" the version, each printed on the standard output before
// the program ends. Nothing for every other start.
namespace CommandLine {

std::optional<QByteArray> printedAnswer(int argc, const char *const *argv);

} // namespace CommandLine
