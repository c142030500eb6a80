#pragma once

#include <string>
#include <vector>

namespace fm {

/// Starts programs, with no shell in between. A command is the program's path and then its arguments.
class Process {
public:
    static std::string OwnPath();

    /// Waits for the program and gives its exit status, or -1 if it could not start or died of a signal.
    static int Run(std::vector<std::string> command);
    /// Turns this process into the program, with only the standard streams left open. Throws if it cannot.
    [[noreturn]] static void Become(std::vector<std::string> command);
};

}  // namespace fm
