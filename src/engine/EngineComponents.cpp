#include "engine/EngineComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/WorldSprite.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Pool.h"

namespace fm {

void RegisterEngineComponents() {
    ComponentType::Register<Pool>();

    ComponentType::Register<Camera>();
    ComponentType::Register<Lighting>();
    ComponentType::Register<WorldSprite>();
}

}  // namespace fm
