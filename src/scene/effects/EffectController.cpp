/*
 * Counts down the seconds of one effect instance: `Play` refills the time and shows the node, and
 * once it runs out the update hides a pooled instance or destroys any other.
 */
#include "scene/effects/EffectController.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "scene/effects/EffectStage.h"

namespace fm {

void EffectController::Describe(Schema& schema) {
    schema.Field("poolNumber", &EffectController::poolNumber);
    schema.Field("durationMax", &EffectController::durationMax);
}

void EffectController::Play(Vec3 pos, float scale) {
    duration = durationMax;
    node->SetPosition(pos);
    node->SetLocalScale(scale);
    EffectStage::Show(node);
    isPlaying = true;
}

void EffectController::Stop() {
    isPlaying = false;
    node->SetActive(false);
}

void EffectController::OnUpdate() {
    const bool pooled = poolNumber > 0;
    // An idle pooled instance keeps its time until `Play`; one that is not pooled counts
    // regardless of `isPlaying`.
    if (pooled && !isPlaying) return;
    duration -= Time::Delta();
    if (duration > 0) return;
    if (pooled) {
        Stop();
    } else {
        node->Destroy();
    }
}

}  // namespace fm
