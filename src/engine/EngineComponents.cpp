#include "engine/EngineComponents.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Pool.h"

namespace fm {

void RegisterEngineComponents() {
    ComponentType::Register<Pool>();
}

}  // namespace fm
