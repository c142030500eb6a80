#pragma once

#include <optional>

#include "engine/core/System.h"
#include "engine/ui/PointerEvent.h"

namespace fm {

/// Turns the primary pointer and the wheel into presses, clicks and drags. It does nothing while they rest.
class PointerSystem final : public System {
public:
    PointerSystem() : System(Phase::Input) {}

    void Step() override;

private:
    /// A pointer that is down, and the nodes that it pressed and drags.
    struct Press {
        PointerEvent event;
        /// Cleared when another node's drag takes the press away.
        Ref<Node> pressed;
        Ref<Node> dragged;
        /// Whether the pointer has been further from its start than a tap wanders.
        bool strayed = false;
    };

    void Begin(Vec2 position);
    void Follow(Vec2 position);
    void End(bool cancelled);
    static void Turn(float wheel);

    std::optional<Press> press_;
};

}  // namespace fm
