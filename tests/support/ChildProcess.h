#pragma once

#include <functional>
#include <string>

#include <sys/resource.h>

// Runs body in a forked copy of the test process, so that a limit it lowers or a lock it takes
// ends with it. Gives what body reported (empty for success), or why the copy did not end.
std::string inChildProcess(const std::function<std::string()> &body);

// For a child only: every file this process writes stops at `bytes`, as on a full disk.
void limitFileSize(rlim_t bytes);

// For a child only: the first write that would take a file past `bytes` kills this process
// there, as a kill in the middle of a save would; inChildProcess then says "killed by signal 9".
void killAtFileSize(rlim_t bytes);
