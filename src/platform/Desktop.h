#pragma once

#include <memory>
#include <string>

namespace platform {

/// The run of a program on a desktop computer. Its window stays hidden until the program shows it.
class Desktop {
public:
    /// Without a display this says so on standard error and ends the process with a failure.
    Desktop(int& argc, char** argv, const std::string& title);
    ~Desktop();

    /// Runs frames and input until the program exits, and gives the process's exit code.
    int run();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}
