#pragma once

#include "engine/scene/Component.h"

namespace fm {

/// Lets a small button be touched in a larger zone about its centre.
class ExtendButtonArea : public Component {
public:
    static void Describe(Schema& schema);

    float width = 0;
    float height = 0;

protected:
    void OnCreate() override;
};

}  // namespace fm
