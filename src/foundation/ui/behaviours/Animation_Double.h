#pragma once

#include "engine/scene/Component.h"

namespace fm {

class Animator;

/// Switches the looping animation of the double-income icon.
class Animation_Double : public Component {
public:
    static void Describe(Schema& schema);

    /// By default the one on its own node.
    Ref<Animator> doubleAnim;

    void On();
    /// Also puts the icon back at rest.
    void Off();

protected:
    void OnLoaded() override;
};

}  // namespace fm
