/*
 * Runs a script through a `Driver` line by line and turns the outcome into an exit status.
 * `RunScript` opens the input, builds the driver and lets `RunLines` feed it until the input or
 * the driver ends. On a restart, `Restart` replaces the process with a new one, whose command line
 * comes from `DriverCommand` and whose progress travels in a `Handover`. The temporary save folder
 * outlives such restarts, and the process that ends the run removes it.
 */
#include "drive/Script.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

#include <fmt/core.h>

#include "drive/ScriptedPlatform.h"
#include "engine/core/Screen.h"
#include "engine/core/Strings.h"
#include "host/Desktop.h"
#include "host/Process.h"

namespace fm {
namespace {

/// Tells whether every command worked. Those from standard input may fail without ending the run.
bool RunLines(Driver& driver, std::istream& input, const std::string& file, int& lineNumber) {
    // The ending is checked before the next line is read, so the lines after a `restart` stay in
    // the input for the next process.
    for (std::string line; !driver.GetEnding() && std::getline(input, line);) {
        ++lineNumber;
        const std::string_view command = Trim(line);
        if (command.empty() || command.starts_with('#')) continue;

        const Reply reply = driver.Run(command);
        std::cout << reply.json << std::endl;
        // Without a file name, a failure shows only in the printed reply and the loop goes on.
        if (!reply.error.empty() && !file.empty()) {
            fmt::print(stderr, "{}:{}: {}: {}\n", file, lineNumber, command, reply.error);
            return false;
        }
    }
    return true;
}

/// The game keeps state for the whole run, so starting anew takes a new process.
[[noreturn]] void Restart(Driver& driver, const std::string& file, const Handover& handover) {
    DriverOptions options = driver.Options();
    options.engine.clock = driver.GetEnding()->restartAt;
    options.engine.screenSize = Screen::Size();
    const ScriptedPlatform& platform = driver.GetPlatform();

    std::vector<std::string> command = DriverCommand(options);
    command.push_back(fmt::format("--handover={},{:d},{:d},{},{}", handover.linesDone,
                                  handover.faulted || FaultCount() > 0, handover.ownsSave,
                                  static_cast<int>(platform.GetAdAnswer()), static_cast<int>(platform.storeAnswer)));
    if (!file.empty()) command.push_back(file);
    Process::Become(std::move(command));
}

void OpenScript(std::ifstream& script, const std::string& file, int linesToSkip) {
    // On some systems a directory opens like a file and then yields no lines, which would pass for
    // an empty script.
    if (!std::filesystem::is_directory(file)) script.open(file);
    if (!script.is_open()) throw std::runtime_error("cannot read the script " + file);
    for (std::string line; linesToSkip > 0; --linesToSkip) std::getline(script, line);
}

}  // namespace

int RunScript(DriverOptions options, const std::string& file, Handover handover) {
    std::ifstream script;
    if (!file.empty()) OpenScript(script, file, handover.linesDone);
    // What has been read ahead would be lost in a restart.
    std::setvbuf(stdin, nullptr, _IONBF, 0);

    if (options.engine.saveDir.empty()) {
        options.engine.saveDir = MakeTempFolder();
        handover.ownsSave = true;
    }
    std::optional<Driver> driver(options);
    // The answers travel as plain numbers, so the order of both enums matters. The default 0 means
    // `Watch` and `Buy`, the platform's own defaults.
    driver->GetPlatform().SetAdAnswer(static_cast<AdAnswer>(handover.adAnswer));
    driver->GetPlatform().storeAnswer = static_cast<StoreAnswer>(handover.storeAnswer);

    const bool passed = RunLines(*driver, file.empty() ? std::cin : script, file, handover.linesDone);
    // Input that simply runs out leaves no ending, and the lines below dereference one.
    if (!driver->GetEnding()) driver->End();
    // This comes before the clean-up, because the next process still needs the save folder.
    if (driver->GetEnding()->restartAt) Restart(*driver, file, handover);

    const bool killed = driver->GetEnding()->killed;
    // A killed driver is never destroyed: `_Exit` below skips the destructors, so the game gets no
    // orderly shutdown.
    if (!killed) driver.reset();
    if (handover.ownsSave) std::filesystem::remove_all(options.engine.saveDir);

    // Counted after the driver has gone, so that faults during its shutdown also fail the run.
    const bool faulted = handover.faulted || FaultCount() > 0;
    if (faulted) fmt::print(stderr, "the run had faults; see the log above\n");
    const int status = passed && !faulted ? EXIT_SUCCESS : EXIT_FAILURE;
    if (killed) std::_Exit(status);
    return status;
}

std::vector<std::string> DriverCommand(const DriverOptions& options) {
    const EngineOptions& engine = options.engine;
    std::vector<std::string> command{Desktop::ProgramDir() + "/furrowmint-drive"};
    // Empty values are left out, so a clock that is not set adds no flag.
    const auto add = [&](const char* flag, const std::string& value) {
        if (!value.empty()) command.push_back(fmt::format("{}={}", flag, value));
    };
    add("--save-dir", engine.saveDir);
    add("--seed", std::to_string(engine.seed));
    add("--clock", engine.clock ? engine.clock->ToString() : "");
    add("--size", fmt::format("{:.0f}x{:.0f}", engine.screenSize.x, engine.screenSize.y));
    add("--locale", engine.locale);
    add("--scene", options.scene);
    add("--shot-prefix", options.shotPrefix);
    for (const std::string& root : engine.assetRoots) add("--assets", root);
    if (engine.developer) command.emplace_back("--dev");
    if (options.strictText) command.emplace_back("--strict-text");
    if (options.startOffer) command.emplace_back("--start-offer");
    if (options.tutorial) command.emplace_back("--tutorial");
    if (options.sideTutorials) command.emplace_back("--side-tutorials");
    return command;
}

std::string MakeTempFolder() {
    std::string path = std::filesystem::temp_directory_path() / "furrowmint-XXXXXX";
    // `mkdtemp` writes the final name over the X's in place, so `path` then holds the real folder.
    if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + path);
    return path;
}

}  // namespace fm
