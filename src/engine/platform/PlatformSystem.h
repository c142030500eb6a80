#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "engine/core/System.h"
#include "engine/platform/PlatformHost.h"

namespace fm {

/// Holds the host, and the answers that are on their way to the game.
class PlatformSystem : public System {
public:
    PlatformSystem() : System(Phase::Platform) {}

    /// Runs `answer` early in the next frame, after those that came before it.
    void Post(std::function<void()> answer);
    void Step() override;

    std::unique_ptr<PlatformHost> host;

private:
    /// An answer of the platform, given on a later frame.
    struct Posted {
        std::int64_t frame;
        std::function<void()> answer;
    };

    std::deque<Posted> posted_;
};

}  // namespace fm
