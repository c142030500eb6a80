#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

// What a `DrawList` hands to the renderer. Its pointers hold until the engine runs again.

namespace fm {

class Mesh;
struct GlyphPicture;
struct SpriteSource;

/// One mesh to draw in the world, where and in what tint.
struct MeshInstance {
    const Mesh* mesh = nullptr;
    Mat4 matrix;
    /// Multiplies the mesh's colours. An alpha below 1 makes all of it translucent.
    Color tint;
    /// Set for what changes all the time, such as limbs and particles. Other instances are merged into the scenery
    /// once they have stayed the same for a while.
    bool moving = false;
    bool castsShadow = true;
};

/// A piece of a picture on the screen. With neither a sprite nor a glyph it is plain colour.
struct ScreenQuad {
    /// Screen points, in order round the edge.
    std::array<Vec3, 4> corners;
    /// From 0, 0 at the picture's lower left to 1, 1.
    std::array<Vec2, 4> uvs;
    const SpriteSource* sprite = nullptr;
    const GlyphPicture* glyph = nullptr;
    /// Screen pixels for each unit of the sprite's native size.
    float density = 1;
    Color color;
    bool grey = false;
    /// The centre and radius of a round hole, in pixels; with `holeHalf`, of a rectangle with rounded corners.
    Vec3 hole;
    Vec2 holeHalf;
    Rect clip;
    int order = 0;
    bool onTop = false;
};

/// A mesh in an overlay, and its place among the quads.
struct OverlayMesh {
    MeshInstance instance;
    Rect clip;
    std::size_t quadsBefore = 0;
};

/// All that one camera sees.
struct DrawPass {
    bool overlay = false;
    Mat4 worldToScreen;
    Quat cameraRotation;
    float pixelsPerUnit = 1;
    /// In the order in which they are drawn.
    std::vector<ScreenQuad> quads;
    std::vector<MeshInstance> meshes;
    std::vector<OverlayMesh> overlayMeshes;
};

}  // namespace fm
