#pragma once

#include "engine/core/Color.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace fm {

/// An unlit picture in the world, centred on its node in the node's x and y.
class WorldSprite : public Drawable {
public:
    static void Describe(Schema& schema);

    Sprite sprite;
    Color color;
    /// In the node's units; the height follows from the picture.
    float width = 0.1f;
    /// A greater order is drawn later. It holds also for the sprites and texts below the node, as does `onTop`.
    int sortOrder = 0;
    /// Whether it shows through the meshes in front of it.
    bool onTop = false;
    /// Whether it is drawn with the camera's rotation in place of its node's.
    bool faceCamera = false;

    void PrepareDraw(DrawList& list) override;
    void Draw(DrawList& list) override;
};

}  // namespace fm
