#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

namespace fm {

class Image;

/// The panel that floats over the treasure box: a ring that empties with the gold box's life, and a pulse that calls
/// the eye every few seconds. A press on it opens the box.
class BoxWarning : public Component {
public:
    static void Describe(Schema& schema);

    Ref<Image> progress;
    /// The rest between two pulses.
    float delayTween = 2.8f;

    void BtnOpen();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    Sequence pulse;
};

}  // namespace fm
