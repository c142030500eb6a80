#include "app/GameComponents.h"

#include "engine/scene/ComponentType.h"

namespace fm {

void RegisterGameComponents() {
    // One `ComponentType::Register<T>();` a line, grouped by area.
}

}  // namespace fm
