#pragma once

#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

// The game boots once in a process, so each benchmark that boots it runs in a process of its own: the bench starts
// itself again for that one benchmark and takes over its figures, and adds the peak memory of that process.

namespace fm::bench {

/// Set in a process that the bench started for one benchmark.
bool& InOwnProcess();

/// Runs `body`, the benchmark of that name, in a process of its own, unless this is that process, where it runs it
/// here. The figures gain `peakMiB`, the most memory that the process held. One `onTheSave` of the last world has it
/// prepared first.
void RunInOwnProcess(benchmark::State& state, const std::string& name, void (*body)(benchmark::State&),
                     bool onTheSave = true);

struct ChildRun {
    std::string output;
    int status = 0;
    double peakMiB = 0;
    double seconds = 0;
    /// From the start to the first line of its output.
    double firstLineSeconds = 0;
};

/// Runs a program, gives it `input`, closes its input after its first line of output if `closeAfterFirstLine`, and
/// waits for its end. Its errors go to ours.
ChildRun RunChild(const std::vector<std::string>& arguments, const std::string& input = {},
                  bool closeAfterFirstLine = false);

/// The folder that this program lies in.
std::string ProgramFolder();

/// Makes sure that a display is there for a window: without one, starts a virtual one for the rest of the run.
void EnsureDisplay();

}  // namespace fm::bench
