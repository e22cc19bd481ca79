/*
 * Starts the running program again as a child, reads all that it prints through a pipe, and then
 * waits for it and turns a failed end into an exception.
 */
#include "tools/bench/ChildRun.h"

#include "tools/bench/FrameTimes.h"

#include <fmt/format.h>

#include <filesystem>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

ChildRun ChildRun::Of(const std::vector<std::string>& arguments) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    // posix_spawn takes mutable pointers, which here point into self and arguments; both outlive
    // the call.
    std::vector<char*> argv{const_cast<char*>(self.c_str())};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    int pipe[2];
    if (::pipe(pipe) != 0) throw std::runtime_error("no pipe for a child process");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);

    ChildRun run{.spawnedAt = FrameTimes::Now()};
    pid_t child = 0;
    const int failure = posix_spawn(&child, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held a write end, read would never report the end of the output.
    close(pipe[1]);
    if (failure != 0) {
        close(pipe[0]);
        throw std::runtime_error(fmt::format("cannot start {}", self));
    }

    char buffer[4096];
    // Emptying the pipe comes before waitpid: a child blocked on a full pipe would never exit.
    for (ssize_t count; (count = read(pipe[0], buffer, sizeof buffer)) > 0;) {
        run.output.append(buffer, static_cast<size_t>(count));
    }
    close(pipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(fmt::format("{} {} failed", self, fmt::join(arguments, " ")));
    return run;
}
