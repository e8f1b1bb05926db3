/*
 * Runs shell commands as child processes, ends them with the object that owns them, and polls for
 * conditions with a time limit. The exit code is stored once the child is reaped, and later calls
 * rely on it.
 */
#include "support/Process.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <thread>

Process::Process(const std::string& command) {
    // With exec the command takes the shell's place, so pid_ is the command itself and signals
    // reach it directly.
    const std::string replacingTheShell = "exec " + command;
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("cannot start " + command);
    if (pid_ > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    execl("/bin/sh", "sh", "-c", replacingTheShell.c_str(), nullptr);
    // Reached only if execl fails. _exit skips the exit handlers and buffers copied from the
    // parent.
    _exit(127);
}

Process::~Process() {
    signal(SIGTERM);
    if (exitCode()) return;
    // Sent only after SIGTERM has gone unanswered for 40 seconds; the call after it reaps the
    // child.
    signal(SIGKILL);
    exitCode();
}

void Process::signal(int number) const {
    // Once reaped, the number may belong to another process.
    if (!exitCode_) kill(pid_, number);
}

std::optional<int> Process::exitCode() {
    eventually([this] {
        int status = 0;
        if (!exitCode_ && waitpid(pid_, &status, WNOHANG) == pid_) {
            // A child ended by SIGKILL, signal 9, gives 137.
            exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        return exitCode_.has_value();
    });
    return exitCode_;
}

std::string outputOf(const std::string& command) {
    std::string output;
    FILE* const pipe = popen(command.c_str(), "r");
    for (int byte; pipe && (byte = std::fgetc(pipe)) != EOF;) output += char(byte);
    if (pipe) pclose(pipe);
    return output;
}

bool eventually(const std::function<bool()>& holds) {
    using namespace std::chrono;
    for (const auto end = steady_clock::now() + 40s; steady_clock::now() < end; std::this_thread::sleep_for(10ms)) {
        if (holds()) return true;
    }
    return false;
}
