#pragma once

#include "engine/scene/Component.h"

namespace fm {

/// The rocket that brings the VIP visitor to the worlds whose airport is a spaceport. Its animator's "come" chooses
/// the landing (0) or the take-off (1); the landing's clip calls `VipCome` and the take-off's `SpaceHidden`.
class VipSpace : public Component {
public:
    static void Describe(Schema& schema);

    /// Lands it again from the start.
    void ShowSpace();
    void LeaveSpace();
    /// Landed: the visitor steps out.
    void VipCome();
    /// Gone.
    void SpaceHidden();
};

}  // namespace fm
