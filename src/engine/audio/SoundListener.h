#pragma once

#include "engine/scene/Component.h"

namespace fm {

/// The ear that hears placed sounds. They carry only a few units, so it belongs where the camera's view meets the
/// ground, turned like the camera. Of those that run, the one enabled last counts; with none, the ear is at the origin.
class SoundListener : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace fm
