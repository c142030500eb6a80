#pragma once

#include "engine/scene/Component.h"

namespace fm {

/// The popup that finishes a farm's construction at once for a rewarded advertisement.
class UIFastBuild : public Component {
public:
    void OpenUI(int /*farmId*/) {}  // TODO(offers)
};

}  // namespace fm
