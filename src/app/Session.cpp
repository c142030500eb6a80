/*
 * Builds an engine with the game's assets, save and components, then loads a first scene into it.
 * The constructor has to finish before Boot, since scenes may use the components it registers.
 */
#include "app/Session.h"

#include <stdexcept>
#include <utility>

#include "app/GameComponents.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Storage.h"
#include "host/Desktop.h"

namespace fm {
namespace {

// Appended last, so the game's folder is searched after the caller's roots and any of them can
// hide its files.
EngineOptions WithGameAssets(EngineOptions options) {
    options.assetRoots.push_back(Desktop::AssetDir());
    return options;
}

}  // namespace

Session::Session(EngineOptions options) : engine_(WithGameAssets(std::move(options))) {
    // A refusal is text to show the user. Throwing here destroys the engine_ already built, which
    // frees the place for another engine.
    if (const auto refusal = Storage::Open()) throw std::runtime_error(*refusal);
    RegisterGameComponents();
}

// The static flag covers the process, while booted_ covers this session. After one session has
// loaded "boot", a second one may still load other scenes but not "boot".
void Session::Boot(std::string_view scene) {
    static bool gameHasBooted = false;
    if (gameHasBooted && scene == kBootScene) throw Fault("the game boots only once in a process");
    Scenes::Load(scene);
    // Set only after the load returns, so a boot scene that throws can be tried again.
    gameHasBooted = gameHasBooted || scene == kBootScene;
    booted_ = true;
}

}  // namespace fm
