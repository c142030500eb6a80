/*
 * Turns a model's meshes into a small outlined picture on the CPU. The triangles are lit and
 * turned into the viewer's space, scaled to fit a grid two or three times finer than the picture,
 * and filled there with a depth test. The outline is then laid around what was filled, and the
 * grid is averaged down into pixels. Colours stay premultiplied by alpha throughout, and a sample
 * whose packed colour is 0 counts as empty, which is what the outline goes by.
 */
#include <algorithm>
#include <array>

#include <glm/gtc/packing.hpp>

#include "engine/model/Model.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteSource.h"
#include "host/render/pictures/Painters.h"

// Icons are few and small, so they are rasterised here, where the outline is easy to add and no GL state is disturbed,
// and on any thread.

namespace fm {
namespace {

struct Corner {
    Vec3 point;
    /// Lit, and multiplied by its alpha.
    Vec4 color;
};
using Triangle = std::array<Corner, 3>;

/// The model's triangles as a viewer who looks along z sees them: the opaque ones, then the others.
std::vector<Triangle> LitTriangles(const Icon& icon, const std::vector<PlacedMesh>& meshes) {
    // The conjugate of a unit quaternion is its inverse. Normals take the same turn before they
    // are lit, so the light stays with the viewer however the icon is turned.
    const Mat4 view = glm::mat4_cast(glm::conjugate(FromEuler({icon.pitch, 180 + icon.yaw, 0})));
    const Light light = Light::Studio();
    std::vector<Triangle> triangles;
    for (const PlacedMesh& placed : meshes) {
        const Mat4 matrix = view * placed.matrix;
        const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
        // Each vertex is lit once, however many triangles share it.
        std::vector<Corner> lit;
        lit.reserve(placed.mesh->Vertices().size());
        for (const MeshVertex& vertex : placed.mesh->Vertices()) {
            const Vec3 normal = Normalized(forNormals * vertex.Normal());
            const Vec4 color = glm::unpackUnorm4x8(vertex.color);
            const Vec3 shade = vertex.surface == Surface::Unlit ? Vec3(color) : light.Shade(Vec3(color), normal);
            lit.push_back({TransformPoint(matrix, vertex.position), Vec4(shade, 1) * color.a});
        }
        const auto cornerAt = [&](std::size_t index) { return lit[placed.mesh->Indices()[index]]; };
        // A mirroring matrix reverses the winding, and `Fill` drops triangles by their winding, so
        // two corners are swapped to turn it back.
        const bool mirrored = glm::determinant(matrix) < 0;
        for (std::size_t i = 0; i < placed.mesh->Indices().size(); i += 3) {
            triangles.push_back({cornerAt(i), cornerAt(i + (mirrored ? 2 : 1)), cornerAt(i + (mirrored ? 1 : 2))});
        }
    }
    // A translucent colour blends with what its sample already holds, so the opaque triangles must
    // be filled before it.
    std::ranges::stable_partition(triangles, [](const Triangle& triangle) { return triangle[0].color.a == 1; });
    return triangles;
}

// Moves the corners from the model's units into samples. `focus` is a shift from the middle, in
// fractions of the picture before zooming: at focus 0.25 and zoom 2 the model's middle lands at
// 0.5 - 0.25 * 2 = 0, the edge, and what lay a quarter beyond it comes to the centre.
void Fit(std::vector<Triangle>& triangles, const Icon& icon, Vec2 size, float margin) {
    Bounds bounds;
    for (const Triangle& triangle : triangles) {
        for (const Corner& corner : triangle) bounds.Include(corner.point);
    }
    // The lower bound keeps the division finite for a model that is flat along one axis; the other
    // axis then decides the scale.
    const Vec2 room = (size - 2 * margin) / glm::max(Vec2(bounds.Size()), 1e-6f);
    const float scale = std::min(room.x, room.y) * icon.zoom;
    const Vec3 middle(size * (0.5f - icon.focus * icon.zoom), 0);
    for (Triangle& triangle : triangles) {
        for (Corner& corner : triangle) corner.point = (corner.point - bounds.Center()) * scale + middle;
    }
}

/// A grid of samples, the bottom row first.
class Samples {
public:
    explicit Samples(glm::ivec2 size)
        : size_(size), colors_(static_cast<std::size_t>(size.x) * size.y), depths_(colors_.size(), INFINITY) {}

    void Fill(const Triangle& triangle) {
        const auto& [a, b, c] = triangle;
        const float area = Cross(b.point - a.point, c.point - a.point);
        // With y upwards, a negative area means clockwise corners, which face the viewer. The rest
        // are dropped, also those of no area, by which the weights could not be divided.
        if (area >= 0) return;
        const glm::ivec2 from = glm::max(glm::ivec2(glm::min(a.point, glm::min(b.point, c.point))), 0);
        const glm::ivec2 to = glm::min(glm::ivec2(glm::max(a.point, glm::max(b.point, c.point))), size_ - 1);
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) {
                const Vec3 p(x + 0.5f, y + 0.5f, 0);
                // For a (0, 0), b (0, 4) and c (4, 0) the area is -16, and the sample centre (0.5,
                // 0.5) gets -12, -2 and -2, so the weights are 0.75, 0.125 and 0.125.
                const Vec3 weights = Vec3(Cross(b.point - p, c.point - p), Cross(c.point - p, a.point - p),
                                          Cross(a.point - p, b.point - p)) /
                                     area;
                if (weights.x < 0 || weights.y < 0 || weights.z < 0) continue;
                Blend(Index(x, y), glm::dot(weights, Vec3(a.point.z, b.point.z, c.point.z)),
                      a.color * weights.x + b.color * weights.y + c.color * weights.z);
            }
        }
    }

    /// Colours every empty sample that lies within `radius` of a filled one.
    void Outline(float radius, Vec4 color) {
        const int reach = static_cast<int>(radius);
        // Measured before anything is coloured, so the outline does not grow from itself. A gap of
        // `reach + 1` is already longer than the radius and fails the test below.
        const std::vector<int> gaps = GapsAlongRows(reach + 1);
        for (int y = 0; y < size_.y; ++y) {
            for (int x = 0; x < size_.x; ++x) {
                if (gaps[Index(x, y)] == 0) continue;
                for (int row = std::max(y - reach, 0); row <= std::min(y + reach, size_.y - 1); ++row) {
                    const int gap = gaps[Index(x, row)];
                    // At radius 2.5, a gap of 2 one row away passes (5 against 6.25), and two rows
                    // away it does not (8).
                    if (static_cast<float>(gap * gap + (row - y) * (row - y)) > radius * radius) continue;
                    colors_[Index(x, y)] = glm::packUnorm4x8(color);
                    break;
                }
            }
        }
    }

    /// Averages squares of `step` samples into pixels.
    Bitmap Reduce(int step) const {
        Bitmap bitmap(size_.x / step, size_.y / step);
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                Vec4 sum;
                for (int i = 0; i < step * step; ++i) {
                    sum += glm::unpackUnorm4x8(colors_[Index(x * step + i % step, y * step + i / step)]);
                }
                // The samples start at the bottom row and the bitmap at the top one, so the rows
                // are flipped here.
                bitmap.At(x, bitmap.height - 1 - y) = glm::packUnorm4x8(sum / static_cast<float>(step * step));
            }
        }
        return bitmap;
    }

private:
    static float Cross(Vec3 a, Vec3 b) { return a.x * b.y - a.y * b.x; }
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * size_.x + x; }

    void Blend(std::size_t index, float depth, Vec4 color) {
        // Smaller depths are nearer, and at equal depths the later triangle is blended on top.
        if (depth > depths_[index]) return;
        depths_[index] = depth;
        colors_[index] = glm::packUnorm4x8(color + glm::unpackUnorm4x8(colors_[index]) * (1 - color.a));
    }

    /// For each sample, the distance to the nearest filled one in its row, up to `limit`.
    std::vector<int> GapsAlongRows(int limit) const {
        std::vector<int> gaps(colors_.size());
        for (int y = 0; y < size_.y; ++y) {
            // With a limit of 3 and one filled sample at x = 2 of 7, the first pass gives 3 3 0 1
            // 2 3 3, and the pass back lowers it to 2 1 0 1 2 3 3.
            int gap = limit;
            for (int x = 0; x < size_.x; ++x) {
                gaps[Index(x, y)] = gap = colors_[Index(x, y)] ? 0 : std::min(gap + 1, limit);
            }
            for (int x = size_.x - 1; x >= 0; --x) gaps[Index(x, y)] = gap = std::min(gap + 1, gaps[Index(x, y)]);
        }
        return gaps;
    }

    glm::ivec2 size_;
    std::vector<std::uint32_t> colors_;
    std::vector<float> depths_;
};

}  // namespace

std::vector<PlacedMesh> IconMeshes(const Icon& icon) {
    return Model::Find(icon.model).RestMeshes();
}

Bitmap PaintIcon(const Icon& icon, const std::vector<PlacedMesh>& meshes, glm::ivec2 size) {
    constexpr int kLargeIcon = 200;
    const int step = std::max(size.x, size.y) > kLargeIcon ? 2 : 3;
    // The outline's width is a fraction of the picture's width, here in samples: 0.02 of 100
    // pixels at step 3 is 6 samples, or 2 pixels.
    const float outline = icon.outline * static_cast<float>(size.x * step);

    std::vector<Triangle> triangles = LitTriangles(icon, meshes);
    // The margin leaves room for the outline and one pixel more.
    Fit(triangles, icon, Vec2(size * step), outline + static_cast<float>(step));
    Samples samples(size * step);
    for (const Triangle& triangle : triangles) samples.Fill(triangle);
    const Color& ink = icon.outlineColor;
    samples.Outline(outline, Vec4(ink.r, ink.g, ink.b, 1) * ink.a);
    return samples.Reduce(step);
}

}  // namespace fm
