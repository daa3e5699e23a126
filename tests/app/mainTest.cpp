#include "mainwindow/CommandLine.h"

#include "platform/Installation.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

struct Finished {
    int exitCode = -1;
    QByteArray out;
};

// The built program, where no display is to be had.
Finished runWithoutDisplay(const QStringList &arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(VENDRAKO_PROGRAM), arguments);
    program.waitForFinished(-1);
    Finished run;
    run.out = program.readAllStandardOutput();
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
