/*
 * Turns an `Animator` on and off. Switching it off also resets the scale and rotation of the
 * animator's own node, which need not be this one.
 */
#include "foundation/ui/behaviours/Animation_Double.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Schema.h"

namespace fm {

void Animation_Double::Describe(Schema& schema) {
    schema.OptionalField("doubleAnim", &Animation_Double::doubleAnim);
}

void Animation_Double::OnLoaded() {
    if (!doubleAnim) doubleAnim = node->Get<Animator>();
}

void Animation_Double::On() {
    doubleAnim->SetEnabled(true);
}

void Animation_Double::Off() {
    doubleAnim->SetEnabled(false);
    doubleAnim->node->SetLocalScale(1);
    doubleAnim->node->SetLocalRotation({});
}

}  // namespace fm
