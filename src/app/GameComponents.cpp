#include "app/GameComponents.h"

#include "engine/scene/ComponentType.h"
#include "foundation/audio/AudioControllerNew.h"
#include "foundation/audio/AudioMgr.h"

namespace fm {

void RegisterGameComponents() {
    // One `ComponentType::Register<T>();` a line, grouped by area.

    ComponentType::Register<AudioMgr>();
    ComponentType::Register<AudioControllerNew>();
}

}  // namespace fm
