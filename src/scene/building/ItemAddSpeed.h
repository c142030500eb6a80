#pragma once

#include "engine/scene/Component.h"

namespace fm {

/// A speed-up button in the scene, on the layer of the scene's buttons: holding it speeds up the farm whose id it
/// carries. Its first child is what the player sees of it.
class ItemAddSpeed : public Component {
public:
    static void Describe(Schema& schema);

    int farmId = 0;
};

}  // namespace fm
