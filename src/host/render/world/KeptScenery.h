#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Light.h"
#include "host/render/FrameTarget.h"
#include "host/render/world/WorldView.h"

namespace fm {

/// Blocks of pixels that are marked, given back as a few rectangles that cover them.
class PixelBlocks {
public:
    PixelBlocks(glm::ivec2 screen, int side);

    glm::ivec2 Count() const { return count_; }
    void Mark(glm::ivec2 block) { marked_[Index(block)] = true; }
    /// Runs of marked blocks along rows, those of neighbouring rows that match joined, in pixels within the screen.
    std::vector<Rect> Rects() const;

    std::size_t Index(glm::ivec2 block) const { return static_cast<std::size_t>(block.y * count_.x + block.x); }

private:
    glm::ivec2 screen_;
    int side_;
    glm::ivec2 count_;
    std::vector<bool> marked_;
};

/// A picture of the still scenery's opaque layer and its depth, with the scenery's shadows alone, kept while it would
/// be drawn the same. Each frame starts from a copy of it. Where the shadows of what moves may fall on it, it is shaded
/// anew from a survey of its surfaces; then what moves, the water and what is translucent are drawn over it, and the
/// whole is smoothed into the frame. For a rasteriser without a GPU, to which the scenery is most of a frame.
class KeptScenery {
public:
    /// All that the picture depends on.
    struct Key {
        Mat4 worldToClip{1};
        glm::ivec2 size{0};
        Light light;
        std::uint64_t scenery = 0;
        std::uint64_t shadows = 0;

        bool operator==(const Key&) const = default;
    };

    /// The side of the blocks in which moving shadows are looked for, in pixels.
    static constexpr int kFloorSide = 8;

    KeptScenery();

    /// Whether the picture stands in for the scenery in this frame. While what it shows changes from frame to frame,
    /// as while the view moves, it is neither kept nor used.
    bool Use(const Key& key);
    /// Whether the picture in use has to be drawn anew before it is copied.
    bool IsStale() const { return !drawn_; }

    // Drawing it anew: the picture and the survey of its surfaces together, by a program for the scenery that writes
    // both.
    /// Binds the picture's buffers, cleared to `background`, for the shadow map that `worldToMap` and `lookOff` place
    /// surfaces in, as `ShadowMap` gives them.
    void BeginDrawing(Color background, const Mat4& worldToMap, float lookOff);
    /// Learns from the survey where the picture's surfaces read the shadow map, which `shadows` is.
    void EndDrawing(Gpu& gpu, GLuint shadows);

    /// The blocks in which shadows, boxes in the shadow map of `mapSize` texels, may fall on the picture's surfaces.
    PixelBlocks Shaded(std::span<const Bounds> shadows, glm::ivec2 mapSize) const;

    /// Fills the meshes' buffer of `target` with the picture and its depth, and binds it.
    void CopyToMeshes(const FrameTarget& target) const;
    /// Shades the copy anew within `rects`, in pixels, for the shadow map `after` where the picture has `before`.
    void Reshade(Gpu& gpu, std::span<const Rect> rects, GLuint before, GLuint after, Vec3 sunLight);
    /// Smooths the meshes into the frame, and binds that.
    static void EndMeshes(FrameTarget& target);

private:
    struct Buffers {
        explicit Buffers(glm::ivec2 size);

        GlTexture color;
        GlTexture depth;
        GlTexture surveyed;
        GlFramebuffer picture;
    };
    /// What a block's sunlit surfaces read of the shadow map: the rectangle in it, and the greatest depth.
    struct Floor {
        Rect inMap = kNoRect;
        float deepest = -INFINITY;
    };

    /// Puts the reshading program in use, with the picture's colour, depth and survey bound and how to read them, and
    /// the shadow maps `before` and `after`.
    void BindForReshading(GLuint before, GLuint after) const;

    Key key_;
    Key last_;
    bool drawn_ = false;
    std::optional<Buffers> buffers_;
    std::vector<Floor> floors_;
    /// For each cell of a grid over the map, the floors that reach into it.
    std::vector<std::vector<std::uint32_t>> floorsInMap_;
    Mat4 clipToMap_{1};
    glm::mat3 lookOffToMap_{1};
    GlProgram reshade_;
    GlVertexArray quadArray_;
    GlBuffer quadBuffer_;
    std::vector<Vec2> quads_;
};

}  // namespace fm
