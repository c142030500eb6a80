/*
 * Starts the desktop game: it reads the command line into engine options, fills in what only the
 * machine can tell, and runs the window's loop until it ends. Control passes from main to Main to
 * Play, which builds the window, the session, the platform services and the loop in that order.
 * Failures travel as exceptions up to main, which prints them and returns 1.
 */
#include <cstdio>
#include <exception>
#include <memory>
#include <random>
#include <string>

#include <CLI/CLI.hpp>

#include "app/Session.h"
#include "host/Desktop.h"
#include "host/audio/OpenAlDevice.h"
#include "host/services/DesktopPlatform.h"
#include "host/window/GameLoop.h"
#include "host/window/Window.h"

namespace fm {
namespace {

// The window comes first because its pixel size goes into the options, which the session takes
// over. Locals are destroyed in reverse, so the loop goes before the session it refers to, and the
// session before the window.
void Play(EngineOptions options, const std::string& scene) {
    Window window("Furrowmint");
    window.SetIcon(Desktop::AssetDir() + "/Host/icon.svg");

    // The engine takes an empty save folder to mean memory only, so without this default a played
    // game would not be kept.
    if (options.saveDir.empty()) options.saveDir = Desktop::SaveDir();
    // Replaces the fixed default seed of 1, with which each run would draw the same random
    // numbers.
    options.seed = std::random_device{}();
    options.locale = Desktop::Locale();
    options.screenSize = window.PixelSize();
    Session session(std::move(options));
    PlatformHost::Install(std::make_unique<DesktopPlatform>());
    AudioDevice::Install(OpenAudioDevice());

    GameLoop loop(window, session.GetEngine());
    // Booting waits until the platform, the audio device and the loop are in place, so the first
    // scene loads with all of them there.
    session.Boot(scene);
    loop.Run();
}

int Main(int argc, char** argv) {
    EngineOptions options;
    std::string scene{Session::kBootScene};

    CLI::App app("Furrowmint, a farm tycoon game.", "furrowmint");
    app.set_version_flag("--version", "Furrowmint " FURROWMINT_VERSION);
    app.add_option("--save-dir", options.saveDir, "Where the save lives (default: $XDG_DATA_HOME/furrowmint)")
        ->type_name("DIR");
    app.add_option("--scene", scene, "Start in this scene instead of the game")->type_name("NAME");
    // Session appends the game's own folder after these, and an earlier root hides the same path
    // in a later one, so a file given here overrides the game's.
    app.add_option("--assets", options.assetRoots, "Look here for assets before the game's own")->type_name("DIR");
    app.add_flag("--dev,--developer", options.developer,
                 "Bring in the developer tools: keys, debug panel and log viewer");
    try {
        // Writes straight into options and scene, which the option definitions hold by reference.
        // Both must outlive the parse, and options may be moved away only afterwards.
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Help and version requests arrive as CLI::Success; exit prints their text and gives 0.
        // Real parse errors are not caught here but reach main as std::exception and return 1.
        return app.exit(request);
    }

    Play(std::move(options), scene);
    return 0;
}

}  // namespace
}  // namespace fm

int main(int argc, char** argv) {
    try {
        return fm::Main(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "furrowmint: %s\n", error.what());
        return 1;
    }
}
