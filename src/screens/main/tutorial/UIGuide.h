#pragma once

#include "engine/core/Ref.h"

namespace fm {

class Node;

class UIGuide {
public:
    /// Whether a tap on the gate may open its page now.
    static bool GateCanOpen();
    /// Points at a gate channel's buy button.
    static void ComeUpgradeDoorUI(Ref<Node> target);
    /// A gate channel has been bought; `target` is where the page closes.
    static void ComeCloseDoorBtn(Ref<Node> target);
    static bool IsManagerGuide() { return false; }  // TODO(tutorial)
    static inline bool isGuide = false;             // TODO(tutorial)
};

}  // namespace fm
