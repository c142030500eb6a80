#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "host/render/world/Instancer.h"
#include "host/render/world/LooseBatch.h"
#include "host/render/world/Scenery.h"

namespace fm {

/// The height of the highest thing that shades each spot of the ground, for the view and a margin round it.
///
/// The scenery's shadows are drawn once and kept while the scenery stays. When the camera leaves the margin the map
/// moves with it, and only the strips that come into it are drawn; a zoom or a turn draws it all again. Each frame, the
/// shadows of the loose meshes are added to a copy.
class ShadowMap {
public:
    explicit ShadowMap(Gpu& gpu);

    /// Leaves a framebuffer of its own bound.
    void Update(const WorldView& view, Scenery& scenery, std::span<const MeshInstance* const> loose,
                Instancer& instancer);

    /// Binds the map and tells the program in use how to read it: with the shadows of the loose meshes, or with the
    /// scenery's alone.
    void Apply(const GlProgram& program, bool withLoose = true) const;

    /// Changes whenever the scenery's part of the map, or where the map lies, changes.
    std::uint64_t StillVersion() const { return stillVersion_; }
    /// The boxes in the map, as `ToMap` gives them, of the loose meshes whose shadows the last update added.
    std::span<const Bounds> LooseShadows() const { return looseShadows_; }
    /// From shadow space to where a surface reads the map, and the depth that it compares there.
    Mat4 ToMap() const;
    /// The same from the world.
    Mat4 WorldToMap() const;
    /// How far off a surface, along its normal, it looks into the map, so that it does not shade itself.
    float LookOff() const { return 2.2f * texel_; }
    glm::ivec2 Size() const { return size_; }
    GLuint Texture(bool withLoose) const { return (withLoose ? current_ : still_)->texture; }

private:
    /// A texture and the framebuffer that draws into it.
    struct Target {
        explicit Target(glm::ivec2 size);

        GlTexture texture;
        GlFramebuffer framebuffer;
    };

    /// Moves the map over the view if it has to, and gives the parts of it that have to be drawn anew.
    std::vector<Rect> Follow(const WorldView& view);
    /// Keeps what the map at `oldCorner` has in common with the present one, and gives the rest.
    std::vector<Rect> Scroll(glm::ivec2 oldCorner);
    /// Adds `area` to what has to be drawn anew, unless one of those already holds it.
    static void AddStale(std::vector<Rect>& stale, const Rect& area);
    void DrawScenery(Scenery& scenery, std::span<const Rect> areas);
    void DrawLoose(const WorldView& view, std::span<const MeshInstance* const> loose, Instancer& instancer);
    void AddOutline(const MeshInstance& instance, const Mat4& toShadow);
    void ScissorTo(const Rect& area) const;

    Gpu& gpu_;
    GlProgram merged_;
    GlProgram instanced_;
    std::optional<Target> still_;
    std::optional<Target> current_;
    LooseBatch batch_;
    std::vector<Vec3> outlines_;
    std::vector<Bounds> looseShadows_;
    std::uint64_t stillVersion_ = 0;
    GlVertexArray outlineArray_;
    GlBuffer outlineBuffer_;

    ViewAxes axes_{};
    /// In shadow space, and in texels from its origin.
    Rect area_;
    glm::ivec2 corner_{0};
    float texel_ = 0;
    glm::ivec2 size_{0};
    Mat4 shadowToClip_;
};

}  // namespace fm
