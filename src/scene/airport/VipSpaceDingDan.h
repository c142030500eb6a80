#pragma once

#include "engine/scene/Component.h"

namespace fm {

/// The spaceship that visits the airport of a rocket world. Its animator's "come" chooses the arrival (0) or the
/// departure (1); the clips call `SpaceCome` and `SpaceHidden` at their ends.
class VipSpaceDingDan : public Component {
public:
    static void Describe(Schema& schema);

    void ShowSpace();
    void LeaveSpace();
    void SpaceCome();
    void SpaceHidden();
};

}  // namespace fm
