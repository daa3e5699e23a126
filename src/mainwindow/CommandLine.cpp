#include "mainwindow/CommandLine.h"

#include "platform/Displays.h"
#include "platform/Installation.h"

#include <QList>
#include <QMessageLogContext>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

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

const char kNoDisplay[] = "vendrako: no graphical session: no X or Wayland display can be reached "
                          "(--help and --version need none)\n";

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
// What Qt says while the window system starts, said only once it is known to have started.
QList<HeldMessage> heldMessages;
QtMessageHandler earlierHandler = nullptr;

void sayHeldMessages()
{
    const QList<HeldMessage> held = std::exchange(heldMessages, {});
    for (const HeldMessage &m : held)
        earlierHandler(m.type, QMessageLogContext(nullptr, 0, nullptr, m.category.constData()),
                       m.text);
}

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        // Qt's lines about its plugins would only hide that there is no session at all; with a
        // session there, they are the reason, whichever plugin or library it is that failed.
        if (Displays::anyReachable()) {
            sayHeldMessages();
            earlierHandler(type, context, text);
        } else {
            std::fputs(kNoDisplay, stderr);
        }
        std::fflush(stderr);
        std::_Exit(1);
    }
    heldMessages.append({type, QByteArray(context.category), text});
}

} // namespace

DisplayStart::DisplayStart()
{
    earlierHandler = qInstallMessageHandler(holdMessage);
}

DisplayStart::~DisplayStart()
{
    reached();
}

void DisplayStart::reached()
{
    if (!std::exchange(m_watching, false))
        return;
    qInstallMessageHandler(earlierHandler);
    sayHeldMessages();
}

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
