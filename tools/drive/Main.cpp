/*
 * Reads the command line, then either checks the assets or plays a script, and gives the result as
 * the exit status. The arguments fill a DriverOptions and the EngineOptions inside it; size and
 * clock arrive as text and are converted after parsing. Errors travel as exceptions to the outer
 * main, which prints them and returns 1.
 */
#include <cstdio>
#include <exception>
#include <string>
#include <tuple>

#include <CLI/CLI.hpp>

#include "app/AssetChecks.h"
#include "drive/Arguments.h"
#include "drive/Script.h"
#include "host/Heap.h"

namespace fm {
namespace {

int ReportOnAssets(EngineOptions options) {
    // The options are a copy, so dropping the save folder here keeps the check away from the one
    // named on the command line.
    options.saveDir.clear();
    // Not used by name, but it has to live while the assets are checked, as it holds the engine
    // set up with these options.
    const Session session(std::move(options));
    const AssetReport report = CheckAssets();
    // Problems go to standard error, so that standard output carries just the one line of JSON.
    for (const std::string& problem : report.Problems()) std::fprintf(stderr, "%s\n", problem.c_str());
    std::printf("{\"ok\":%s,\"checked\":%d,\"problems\":%d}\n", report.Problems().empty() ? "true" : "false",
                report.CheckCount(), report.Problems().Count());
    return report.Problems().empty() ? 0 : 1;
}

int Main(int argc, char** argv) {
    DriverOptions options;
    EngineOptions& engine = options.engine;
    std::string clock = "2026-01-05T09:00:00";
    std::string size = "540x960";
    std::string script;
    bool checkAssets = false;
    // Starts as zeros and falses, which is what the script runner gets when the option is not
    // given.
    std::tuple<int, bool, bool, int, int> handover;

    CLI::App app("Plays Furrowmint by script: one command a line, one line of JSON for each. See docs/driver.md.",
                 "furrowmint-drive");
    app.add_option("SCRIPT", script, "The commands (default: standard input)");
    app.add_option("--save-dir", engine.saveDir, "Where the save lives (default: a temporary folder)");
    app.add_option("--seed", engine.seed, "For all chance")->capture_default_str();
    app.add_option("--clock", clock, "The local time at the start")->capture_default_str();
    app.add_option("--size", size, "Of the screen, in pixels")->capture_default_str();
    app.add_option("--locale", engine.locale, "The system's language")->capture_default_str();
    app.add_option("--scene", options.scene, "Start in this scene instead of the game");
    app.add_option("--assets", engine.assetRoots, "Look here for assets before the game's own")
        ->allow_extra_args(false);
    app.add_option("--shot-prefix", options.shotPrefix, "Goes before the name of each picture");
    app.add_flag("--strict-text", options.strictText, "A picture with a text that does not fit is a failure");
    app.add_flag("--start-offer", options.startOffer, "Let the subscription's offer open at start, as for a player");
    app.add_flag("--tutorial", options.tutorial, "Let the opening tutorial run on a fresh save, as for a new player");
    app.add_flag("--side-tutorials", options.sideTutorials, "Let the side tutorials come at their levels");
    app.add_flag("--dev,--developer", engine.developer,
                 "Bring in the developer tools: keys, debug panel and log viewer");
    app.add_flag("--check-assets", checkAssets, "Only load every asset, and list what is wrong");
    // Five values with commas between them. The empty group keeps the option out of the help text.
    app.add_option("--handover", handover)->delimiter(',')->group("");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return app.exit(request);
    }

    engine.screenSize = ParseScreenSize(size);
    engine.clock = DateTime::Parse(clock);
    // Also stops a run that would only check assets, because the size and the clock are read
    // before that choice.
    if (!engine.clock) throw CommandError("expected a time such as 2026-01-05T09:00:00, not \"" + clock + "\"");

    if (checkAssets) return ReportOnAssets(engine);
    // Unpacks the tuple in order, so its types have to follow the order of Handover's members.
    return RunScript(options, script, std::apply([](auto... fields) { return Handover{fields...}; }, handover));
}

}  // namespace
}  // namespace fm

int main(int argc, char** argv) {
    // Comes first, so that the preference is set before the options are read and a session is
    // built.
    fm::Heap::PreferLargePages();
    try {
        return fm::Main(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "furrowmint-drive: %s\n", error.what());
        return 1;
    }
}
