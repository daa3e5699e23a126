/*
 * Tests what the program says on the command line and how it ends when it cannot open a window.
 * Most tests start the built program as a separate process with a controlled environment and
 * compare its exit code and both output streams. The last test calls the parser directly, since it
 * needs no process. The two tests of failed starts ask for the same missing platform plugin, and
 * whether a display can be reached decides which message is expected.
 */
#include "mainwindow/CommandLine.h"

#include "platform/Installation.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// The result of one run. The exit code stays at -1 when the program crashed, which no expectation
// here accepts.
struct Finished {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

using Named = QList<std::pair<QString, QString>>;

// A socket where a Wayland compositor would listen, which takes connections and says nothing.
class ListeningSocket {
public:
    explicit ListeningSocket(const QString &path) : m_fd(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        // The address starts as all zeros and at most its size less one is copied, so the path
        // ends in a zero byte. A longer path would be cut short.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = path.toLocal8Bit();
        std::memcpy(address.sun_path, name.constData(),
                    std::min(sizeof address.sun_path - 1, size_t(name.size())));
        // The chain stops at the first failure, so a failed socket is never bound. Nothing calls
        // accept: the kernel completes the connections into the waiting queue, which is enough for
        // a client to find a compositor there.
        m_listening =
            m_fd >= 0 &&
            ::bind(m_fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0 &&
            ::listen(m_fd, 4) == 0;
    }
    ~ListeningSocket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // A copy would close the same descriptor a second time.
    ListeningSocket(const ListeningSocket &) = delete;
    ListeningSocket &operator=(const ListeningSocket &) = delete;
    bool listening() const { return m_listening; }

private:
    int m_fd;
    bool m_listening = false;
};

// The built program, where no display is to be had but those named.
Finished runWithoutDisplay(const QStringList &arguments, const Named &named = {})
{
    // The display variables are removed before the named ones are added, so a case can bring one
    // of them back with its own value.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    for (const auto &[name, value] : named)
        env.insert(name, value);
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(VENDRAKO_PROGRAM), arguments);
    // Waits without a limit, so a program that opened a window instead of ending would hold the
    // test here.
    program.waitForFinished(-1);
    Finished run;
    run.out = program.readAllStandardOutput();
    run.err = program.readAllStandardError();
    run.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    return run;
}

} // namespace

TEST(CommandLine, HelpAndVersionAnswerWithoutADisplay)
{
    const Finished help = runWithoutDisplay({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: vendrako\n       vendrako /d\n")) << help.out.data();

    const Finished version = runWithoutDisplay({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    // The whole output is compared, so nothing may be printed beside the one line.
    EXPECT_EQ(version.out, "Vendrako " + Installation::version().toUtf8() + '\n');
}

TEST(CommandLine, AStartWithoutADisplaySaysSoInOneLine)
{
    const QTemporaryDir runtime;
    const Named ways[] = {
        {},
        // A display named that no server answers, an X one and a Wayland one.
        {{u"DISPLAY"_s, u":97"_s}},
        {{u"WAYLAND_DISPLAY"_s, u"wayland-97"_s}, {u"XDG_RUNTIME_DIR"_s, u"/nonexistent"_s}},
        {{u"WAYLAND_DISPLAY"_s, u"wayland-97"_s}, {u"XDG_RUNTIME_DIR"_s, runtime.path()}},
        {{u"QT_QPA_PLATFORM"_s, u"xcb"_s}, {u"DISPLAY"_s, u":97"_s}},
        // No session at all, whatever plugin is asked for.
        {{u"QT_QPA_PLATFORM"_s, u"nosuchplatform"_s}},
    };
    for (const Named &named : ways) {
        for (const QString &argument : {QString(), QStringLiteral("/d")}) {
            // An empty argument stands for none at all. Passing it on as it is would give the
            // program an empty first parameter. Each way is run plain and with /d, which makes
            // twelve starts.
            const Finished start = runWithoutDisplay(
                argument.isEmpty() ? QStringList() : QStringList{argument}, named);
            SCOPED_TRACE(named.isEmpty() ? "nothing named" : named.first().second.toStdString());
            EXPECT_EQ(start.exitCode, 1);
            EXPECT_EQ(start.out, QByteArray());
            EXPECT_EQ(start.err, "vendrako: no graphical session: no X or Wayland display can be "
                                 "reached (--help and --version need none)\n");
        }
    }
}

// A session is there, but the window system's plugin, or a library it needs, cannot be loaded:
// Qt's own lines say which, and the program ends as having failed.
TEST(CommandLine, AStartWithADisplayThatQtCannotUseSaysQtsReason)
{
    const QTemporaryDir runtime;
    const ListeningSocket compositor(runtime.filePath(QStringLiteral("wayland-1")));
    ASSERT_TRUE(compositor.listening());
    // A Wayland display name without a slash is looked up in XDG_RUNTIME_DIR, while an absolute
    // path is used as it is. Both lead to the same socket.
    QList<Named> ways = {
        {{u"WAYLAND_DISPLAY"_s, u"wayland-1"_s}, {u"XDG_RUNTIME_DIR"_s, runtime.path()}},
        {{u"WAYLAND_DISPLAY"_s, runtime.filePath(QStringLiteral("wayland-1"))}},
    };
    // An X server where the tests have one (xvfb-run).
    if (const QString x = qEnvironmentVariable("DISPLAY"); !x.isEmpty())
        ways.append({{u"DISPLAY"_s, x}});
    for (Named named : ways) {
        SCOPED_TRACE(named.first().second.toStdString());
        // The loop works on a copy of each way, so this entry is added for the one run and the
        // list stays unchanged.
        named.append({u"QT_QPA_PLATFORM"_s, u"nosuchplatform"_s});
        const Finished start = runWithoutDisplay({}, named);
        EXPECT_EQ(start.exitCode, 1);
        EXPECT_EQ(start.out, QByteArray());
        EXPECT_TRUE(start.err.contains("\"nosuchplatform\"")) << start.err.data();
        EXPECT_TRUE(start.err.contains("no Qt platform plugin could be initialized"))
            << start.err.data();
        // With a display within reach, the line about a missing session would hide the real
        // reason.
        EXPECT_FALSE(start.err.contains("no graphical session")) << start.err.data();
    }
}

TEST(CommandLine, OnlyTheFirstParameterAsksAndOnlyInItsOwnSpelling)
{
    // Only the parameter right after the program name counts: "--version x" is answered, "/d
    // --help" is not. Other spellings such as "--HELP" and "-h" go unanswered too.
    const struct {
        std::vector<const char *> argv;
        bool answered;
    } cases[] = {
        {{"vendrako"}, false},
        {{"vendrako", "--help"}, true},
        {{"vendrako", "--version", "x"}, true},
        {{"vendrako", "/d", "--help"}, false},
        {{"vendrako", "--HELP"}, false},
        {{"vendrako", "-h"}, false},
    };
    // These vectors have no null pointer at the end, as a real argv has, so the parser must be
    // bounded by the count.
    for (const auto &c : cases)
        EXPECT_EQ(CommandLine::printedAnswer(int(c.argv.size()), c.argv.data()).has_value(),
                  c.answered)
            << (c.argv.size() > 1 ? c.argv[1] : "");
}
