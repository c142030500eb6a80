#pragma once

#include "engine/render/Drawable.h"

namespace fm {

/// Fades its node and all below it, and decides what touches do there. Nested groups multiply.
class AlphaGroup final : public Drawable {
public:
    static void Describe(Schema& schema);

    /// Has no say in touches: what has faded away still takes them.
    float alpha = 1;
    /// When false, touches pass through to whatever lies behind.
    bool takesTouches = true;
    /// When false, touches stop here and do nothing.
    bool interactable = true;

    void PrepareDraw(DrawList& list) override;
};

}  // namespace fm
