/*
 * Moves an image's offset on by speed times frame time, every frame, and does nothing if no image
 * was found at the start.
 */
#include "foundation/ui/behaviours/Animation_MoveBg.h"

#include "engine/core/Time.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"

namespace fm {

void Animation_MoveBg::Describe(Schema& schema) {
    schema.Field("offsetX", &Animation_MoveBg::offsetX);
    schema.Field("offsetY", &Animation_MoveBg::offsetY);
    schema.Field("speedX", &Animation_MoveBg::speedX);
    schema.Field("speedY", &Animation_MoveBg::speedY);
}

void Animation_MoveBg::OnStart() {
    mat = node->Get<Image>();
}

void Animation_MoveBg::OnUpdate() {
    if (!mat) return;
    // The sum is not wrapped: at 0.2 it reaches 1, one whole picture, after five seconds and grows
    // on.
    offsetX += speedX * Time::Delta();
    offsetY += speedY * Time::Delta();
    mat->offset = {offsetX, offsetY};
}

}  // namespace fm
