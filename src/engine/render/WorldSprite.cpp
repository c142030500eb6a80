/*
 * Sets the drawing order for its node and those below, then adds one picture centred on the node.
 */
#include "engine/render/WorldSprite.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Schema.h"

namespace fm {

void WorldSprite::Describe(Schema& schema) {
    schema.Field("sprite", &WorldSprite::sprite);
    schema.Field("color", &WorldSprite::color);
    schema.Field("width", &WorldSprite::width);
    schema.Field("sortOrder", &WorldSprite::sortOrder);
    schema.Field("onTop", &WorldSprite::onTop);
    schema.Field("faceCamera", &WorldSprite::faceCamera);
}

void WorldSprite::PrepareDraw(DrawList& list) {
    // Runs even without a picture, so the order still holds for the nodes below.
    list.SetOrder(sortOrder, onTop);
}

void WorldSprite::Draw(DrawList& list) {
    // This also keeps the division below from a width of 0.
    if (!sprite) return;
    const Quat rotation = faceCamera ? list.CameraRotation() : node->Rotation();
    // A picture of 200 by 100 at width 0.1 gives half sizes of 0.05 and 0.025.
    const Vec2 half = sprite.Size() * (0.5f * width / sprite.Size().x);
    list.AddSprite({Compose(node->Position(), rotation, node->WorldScale()), sprite, color}, {-half, half});
}

}  // namespace fm
