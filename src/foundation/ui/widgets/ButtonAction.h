#pragma once

#include "engine/scene/Component.h"
#include "foundation/audio/AudioName.h"

namespace fm {

/// Gives the plain `Button` beside it a click sound.
class ButtonAction : public Component {
public:
    static void Describe(Schema& schema);

    AudioName nameAudio = AudioName::ButtonClick;

protected:
    void OnStart() override;
};

}  // namespace fm
