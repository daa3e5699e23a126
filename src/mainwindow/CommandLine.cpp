#include "mainwindow/CommandLine.h"

#include "platform/Installation.h"

#include <cstring>

namespace CommandLine {

namespace {

// The manual page's synopsis and options, in its words.
const char kUsage[] =
    "Usage: vendrako\n"
    "       vendrako /d\n"
    "       vendrako --help | --version\n"
    "\n"
    "Started without a parameter, it opens the archive that was open when it last ended.\n"
    "\n"
    "  /d         The diary start mode, in any letter case (/D too): the program goes on only\n"
    "             when the diary holds a remark dated today or an unread older one and the\n"
    "             user answers Yes to its reminder; it then opens the diary at once.\n"
    "  --help     Prints the usage and ends; no display is needed.\n"
    "  --version  Prints the version and ends; no display is needed.\n"
    "\n"
    "Any other first parameter is passed over, and so is every parameter after the first.\n";

} // namespace

std::optional<QByteArray> printedAnswer(int argc, const char *const *argv)
{
    if (argc < 2 || argv[1] == nullptr)
        return std::nullopt;
    if (std::strcmp(argv[1], "--help") == 0)
        return QByteArray(kUsage);
    if (std::strcmp(argv[1], "--version") == 0)
        return "Vendrako " + Installation::version().toUtf8() + '\n';
    return std::nullopt;
}

} // namespace CommandLine
