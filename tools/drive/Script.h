#pragma once

#include <string>
#include <vector>

#include "drive/Driver.h"

namespace fm {

/// What a process hands to the one that carries on after a `restart`.
struct Handover {
    int linesDone = 0;
    bool faulted = false;
    /// The save is in a temporary folder, which goes when the script ends.
    bool ownsSave = false;
    int adAnswer = 0;
    int storeAnswer = 0;
};

/// Runs the commands in `file`, or those of standard input if it is empty, prints the answers, and gives the exit
/// status. After `kill` or `restart` it does not return.
int RunScript(DriverOptions options, const std::string& file, Handover handover);

/// The command line of a driver with these options.
std::vector<std::string> DriverCommand(const DriverOptions& options);

/// Makes an empty folder among the system's temporary files.
std::string MakeTempFolder();

}  // namespace fm
