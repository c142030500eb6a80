#pragma once

#include "engine/scene/Component.h"

namespace fm {

class Animator;
class ItemBuildUI;

/// A construction site's model on its plot. Its collider lies on a direct child, so that a tap finds the site.
class ItemBuild : public Component {
public:
    Ref<Animator> animator;
    /// The label over the site.
    Ref<ItemBuildUI> itemBuildUI;
    int farmId = 0;
    /// The building is done and waits for the player's tap.
    bool over = false;
};

}  // namespace fm
