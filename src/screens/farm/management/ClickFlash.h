#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace fm {

/// A burst of light that swells and fades each time its node is shown, so that a press lights up once and leaves
/// nothing behind. It sits on the picture that it fades.
class ClickFlash : public Component {
public:
    static void Describe(Schema& schema);

    /// How long a burst lasts.
    float seconds = 0.5f;
    /// How far it swells from its size at rest.
    float swell = 1.25f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Tween fade_, grow_;
};

}  // namespace fm
