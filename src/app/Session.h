#pragma once

#include <string>
#include <string_view>

#include "engine/Engine.h"

namespace fm {

/// One run of the game: an engine that knows the game's assets and components. The game, the driver, the tests and the
/// benchmarks all start here. The game keeps state for the whole run, so a process boots it only once.
class Session {
public:
    static constexpr std::string_view kBootScene = "boot";

    /// The game's own assets are added after `options.assetRoots`. Throws if they or the save cannot be had.
    explicit Session(EngineOptions options = {});

    /// Loads the first scene. Throws an `AssetError` if it is missing or broken.
    void Boot(std::string_view scene = kBootScene);
    bool HasBooted() const { return booted_; }

    Engine& GetEngine() { return engine_; }

private:
    Engine engine_;
    bool booted_ = false;
};

}  // namespace fm
