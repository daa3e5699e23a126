#include "mainwindow/CommandLine.h"

#include "platform/Installation.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

struct Finished {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// The built program, where no display is to be had, or only one named that nothing serves.
Finished runWithoutDisplay(const QStringList &arguments,
                           const QList<std::pair<const char *, const char *>> &named = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    for (const auto &[name, value] : named)
        env.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(VENDRAKO_PROGRAM), arguments);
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
    EXPECT_EQ(version.out, "Vendrako " + Installation::version().toUtf8() + '\n');
}

TEST(CommandLine, AStartWithoutADisplaySaysSoInOneLine)
{
    const QList<std::pair<const char *, const char *>> ways[] = {
        {},
        // A display named that no server answers, an X one and a Wayland one.
        {{"DISPLAY", ":97"}},
        {{"WAYLAND_DISPLAY", "wayland-97"}, {"XDG_RUNTIME_DIR", "/nonexistent"}},
        {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":97"}},
    };
    for (const auto &named : ways) {
        for (const QString &argument : {QString(), QStringLiteral("/d")}) {
            const Finished start = runWithoutDisplay(
                argument.isEmpty() ? QStringList() : QStringList{argument}, named);
            SCOPED_TRACE(named.isEmpty() ? "nothing named" : named.first().second);
            EXPECT_EQ(start.exitCode, 1);
            EXPECT_EQ(start.out, QByteArray());
            EXPECT_EQ(start.err, "vendrako: no graphical session: no X or Wayland display can be "
                                 "reached (--help and --version need none)\n");
        }
    }
}

TEST(CommandLine, OnlyTheFirstParameterAsksAndOnlyInItsOwnSpelling)
{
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
    for (const auto &c : cases)
        EXPECT_EQ(CommandLine::printedAnswer(int(c.argv.size()), c.argv.data()).has_value(),
                  c.answered)
            << (c.argv.size() > 1 ? c.argv[1] : "");
}
