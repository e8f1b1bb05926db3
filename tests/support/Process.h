#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>

/// A shell command that runs beside the test, and is killed with it.
class Process {
public:
    explicit Process(const std::string& command);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t id() const { return pid_; }
    void signal(int number) const;
    /// Waits for its end. A process that a signal has killed gives 128 and the signal's number.
    std::optional<int> exitCode();

private:
    pid_t pid_;
    std::optional<int> exitCode_;
};

/// What a shell command prints.
std::string outputOf(const std::string& command);

/// Asks again and again, with patience enough for a busy machine.
bool eventually(const std::function<bool()>& holds);
