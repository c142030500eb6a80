#pragma once

#include "engine/tween/Sequence.h"

namespace fm {

/// Slides a panel that is not a page in and out, and fades it if it has an `AlphaGroup`.
class UIUtility {
public:
    static Sequence Open(Ref<Node> ui, Tween::Callback callBack = {});
    /// Swallows touches at once, and deactivates the panel at the end. That leaves it below its place of rest, which
    /// the callback has to put back.
    static Sequence Close(Ref<Node> ui, Tween::Callback callBack = {});
};

}  // namespace fm
