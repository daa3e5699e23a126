#include "support/ChildProcess.h"

#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

std::string inChildProcess(const std::function<std::string()> &body)
{
    int report[2];
    if (pipe(report) != 0)
        return "no pipe";
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0)
        return "no fork";
    if (pid == 0) {
        close(report[0]);
        const std::string text = body();
        for (std::size_t done = 0; done < text.size();) {
            const ssize_t n = write(report[1], text.data() + done, text.size() - done);
            if (n <= 0)
                break;
            done += std::size_t(n);
        }
        _exit(0);
    }
    close(report[1]);
    std::string text;
    char buf[256];
    for (ssize_t n; (n = read(report[0], buf, sizeof buf)) > 0;)
        text.append(buf, std::size_t(n));
    close(report[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFSIGNALED(status))
        return text + "child killed by signal " + std::to_string(WTERMSIG(status));
    return text;
}

namespace {

void setFileSizeLimit(rlim_t bytes, void (*atLimit)(int))
{
    std::signal(SIGXFSZ, atLimit);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

} // namespace

void limitFileSize(rlim_t bytes)
{
    setFileSizeLimit(bytes, SIG_IGN);
}

void killAtFileSize(rlim_t bytes)
{
    // SIGKILL, not the signal's own end, which would leave a core dump.
    setFileSizeLimit(bytes, [](int) { kill(getpid(), SIGKILL); });
}
