#include "scene/effects/ScaleParticles.h"

#include "engine/particles/Particles.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"

namespace fm {

void ScaleParticles::Describe(Schema& schema) {
    schema.Field("ScaleSize", &ScaleParticles::ScaleSize);
}

void ScaleParticles::OnCreate() {
    initialSizes.clear();
    for (const Ref<Particles>& layer : node->GetAllInChildren<Particles>()) {
        initialSizes.push_back({layer, layer->startSize, layer->lengthScale, layer->velocityScale});
    }
}

void ScaleParticles::OnStart() {
    node->SetLocalScale(ScaleSize);
    // The length of the scale vector, so a uniform scale s grows each layer by s times the root of 3.
    const float factor = glm::length(node->LocalScale());
    for (const InitialSize& initial : initialSizes) {
        if (!initial.layer) continue;
        initial.layer->startSize = initial.startSize * factor;
        initial.layer->lengthScale = initial.lengthScale * factor;
        initial.layer->velocityScale = initial.velocityScale * factor;
    }
}

}  // namespace fm
