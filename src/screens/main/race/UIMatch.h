#pragma once

#include "engine/scene/Component.h"

namespace fm {

/// The farm race's popup.
class UIMatch : public Component {
public:
    /// The picture of the level that the player's income reaches.
    void UpdateLevelImage() {}  // TODO(race)
};

}  // namespace fm
