#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "foundation/audio/AudioName.h"

namespace fm {

/// The sound and the faces of the `MyButton` beside it.
class ButtonInfo : public Component {
public:
    static void Describe(Schema& schema);

    AudioName audioName = AudioName::ButtonClick;
    float volume = 1;
    /// While it is interactable.
    Sprite selectImg;
    Sprite unSelectImg;
};

}  // namespace fm
