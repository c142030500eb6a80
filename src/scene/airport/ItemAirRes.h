#pragma once

#include "engine/scene/Component.h"

namespace fm {

class Image;

/// The icon of the reward that a waiting helicopter holds, over the pad.
class ItemAirRes : public Component {
public:
    static void Describe(Schema& schema);

    Ref<Image> res;
};

}  // namespace fm
