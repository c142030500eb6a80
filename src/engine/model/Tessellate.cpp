/*
 * Turns a shape's parameters into coloured triangles. `SkinOf` builds an indexed surface, either a
 * flat grid or level rings that `Loft` joins, and `Tessellate` then roughens it, moves it by the
 * shape's matrix and works out normals and colours. Corners are shared by index until that last
 * step, so moving one point moves the triangles around it together and opens no gap. One random
 * generator, seeded by the shape, serves the roughening first and the mottling after it, so the
 * order of draws is part of the result.
 */
#include "engine/model/Tessellate.h"

#include "engine/core/Random.h"
#include "engine/model/Outline.h"

namespace fm {
namespace {

/// How nearly a face must look in a direction to count as that side of the shape.
constexpr float kFacing = 0.8f;

/// A surface whose triangles share their corners.
struct Skin {
    struct Triangle {
        std::array<int, 3> corners;
        /// The same for triangles that are painted as one face.
        int face;
    };

    std::vector<Vec3> points;
    std::vector<Triangle> triangles;

    /// Corners in one place become one, so that poles and ridges stay closed when they are roughened.
    int Point(Vec3 point) {
        // Compares exactly, newest point first. Of three points, a match with the first lies one
        // before `rend`, which gives index 0.
        const auto found = std::find(points.rbegin(), points.rend(), point);
        if (found != points.rend()) return static_cast<int>(points.rend() - found) - 1;
        points.push_back(point);
        return static_cast<int>(points.size()) - 1;
    }

    void Add(int a, int b, int c, int face) {
        // Where corners have merged, as at a pole, a quad loses one of its triangles or both.
        if (a != b && b != c && c != a) triangles.push_back({{a, b, c}, face});
    }

    void AddQuad(int a, int b, int c, int d) {
        // The count so far is an id that no earlier triangle has, and the second half keeps it
        // even if the first is dropped.
        const int face = static_cast<int>(triangles.size());
        Add(a, b, c, face);
        Add(a, c, d, face);
    }
};

/// A level cut through a shape: a counter-clockwise outline in x and z.
struct Ring {
    Outline outline;
    float height;
};

std::vector<int> AddRing(Skin& skin, const Ring& ring) {
    std::vector<int> indices;
    for (const Vec2& point : ring.outline) indices.push_back(skin.Point({point.x, ring.height, point.y}));
    return indices;
}

void AddCap(Skin& skin, const Ring& ring, bool up) {
    Ring distinct = ring;
    Outline& outline = distinct.outline;
    // Outlines may repeat corners to pair up with another ring; the eight of a box end shrink to
    // four here. `AddRing` then finds the points that `Loft` has already stored, which joins the
    // cap to the sides.
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
    const std::vector<int> indices = AddRing(skin, distinct);
    const int face = static_cast<int>(skin.triangles.size());
    // Counter-clockwise in x and z means facing down, as (1, 0, 0) x (0, 0, 1) is (0, -1, 0), so
    // the upper cap swaps b and c.
    for (const auto [a, b, c] : Triangulate(outline))
        skin.Add(indices[a], indices[up ? c : b], indices[up ? b : c], face);
}

/// Joins rings of equally many corners, from the bottom up, and closes the ends unless they meet.
Skin Loft(const std::vector<Ring>& rings) {
    Skin skin;
    std::vector<int> lower = AddRing(skin, rings.front());
    for (std::size_t level = 1; level < rings.size(); ++level) {
        std::vector<int> upper = AddRing(skin, rings[level]);
        for (std::size_t i = 0; i < upper.size(); ++i) {
            const std::size_t next = (i + 1) % upper.size();
            skin.AddQuad(lower[i], upper[i], upper[next], lower[next]);
        }
        lower = std::move(upper);
    }
    // A loop, such as a lathe profile that ends where it began, has no ends to cap. A single ring
    // gets just the upper cap.
    const bool endsMeet = rings.front().height == rings.back().height && rings.front().outline == rings.back().outline;
    if (rings.size() > 1 && endsMeet) return skin;
    if (rings.size() > 1) AddCap(skin, rings.front(), false);
    AddCap(skin, rings.back(), true);
    return skin;
}

std::vector<Ring> BoxRings(Vec3 size, float bevel) {
    const float x = size.x / 2, z = size.z / 2;
    // Limits the bevel to half the shortest side, so that the rings cannot cross: a box of 2 by 1
    // by 4 with a bevel of 0.8 gets 0.5.
    bevel = std::min({bevel, x, z, size.y / 2});
    const float i = x - bevel, k = z - bevel;
    // Each corner is listed twice to match the eight of the waist; between a doubled corner and
    // the waist, `Loft` leaves a single triangle.
    const Outline end{{i, -k}, {i, k}, {i, k}, {-i, k}, {-i, k}, {-i, -k}, {-i, -k}, {i, -k}};
    if (bevel <= 0) return {{end, 0}, {end, size.y}};
    const Outline waist{{x, -k}, {x, k}, {i, z}, {-i, z}, {-x, k}, {-x, -k}, {-i, -z}, {i, -z}};
    return {{end, 0}, {waist, bevel}, {waist, size.y - bevel}, {end, size.y}};
}

std::vector<Ring> LatheRings(const Outline& profile, int sides) {
    std::vector<Ring> rings;
    for (const Vec2& point : profile) {
        Ring& ring = rings.emplace_back(Outline(), point.y);
        // The half step puts two corners evenly about 90 degrees, which is +z: four sides give
        // 135, 225, 315 and 405.
        for (int side = 0; side < sides; ++side) {
            // A flat side looks forward.
            const float angle = glm::radians(90 + 360 * (static_cast<float>(side) + 0.5f) / static_cast<float>(sides));
            ring.outline.push_back(point.x * Vec2(std::cos(angle), std::sin(angle)));
        }
    }
    return rings;
}

std::vector<Ring> ExtrudeRings(const Outline& outline, float height, float bevel) {
    if (height <= 0) return {{outline, 0}};
    if (bevel <= 0) return {{outline, 0}, {outline, height}};
    // Only the top is bevelled. `Loft` pairs corners by index, so `Grown` has to return as many as
    // it is given. With a bevel above the height, the middle ring drops to 0 and the slope starts
    // at the bottom.
    return {{outline, 0}, {outline, std::max(height - bevel, 0.0f)}, {Grown(outline, -bevel), height}};
}

Skin GridSkin(Vec3 size, Vec2 cells) {
    const int columns = ToInt(cells.x), rows = ToInt(cells.y);
    Skin skin;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 share = Vec2(column, row) / Vec2(columns, rows) - 0.5f;
            // Stored without `Point`, since the index arithmetic needs one entry per grid corner:
            // with three columns, point 5 closes the quad 0, 4, 5, 1.
            skin.points.emplace_back(share.x * size.x, 0, share.y * size.z);
            const int here = row * (columns + 1) + column;
            if (row > 0 && column > 0) skin.AddQuad(here - columns - 2, here - 1, here, here - columns - 1);
        }
    }
    return skin;
}

Skin SkinOf(const Shape& shape, bool coarse) {
    constexpr int kFewestCoarseSides = 5;
    const float bevel = coarse ? 0 : shape.bevel;
    // Two thirds of the sides, but no fewer than five unless the shape has fewer itself: 12 become
    // 8, 6 become 5 and 4 stay 4.
    const int sides = coarse ? std::min(shape.sides, std::max(shape.sides * 2 / 3, kFewestCoarseSides)) : shape.sides;
    std::vector<Ring> rings;
    switch (shape.kind) {
        case Shape::Kind::Grid: return GridSkin(shape.size, shape.cells);
        case Shape::Kind::Lathe: return Loft(LatheRings(shape.points, sides));
        case Shape::Kind::Box: rings = BoxRings(shape.size, bevel); break;
        case Shape::Kind::Extrude: rings = ExtrudeRings(shape.points, shape.size.y, bevel); break;
    }
    // Taper and lean grow from nothing at the bottom to their full amount at the top: a taper of
    // 0.5 scales by 0.75 half-way up. Done before `Loft`, so that a top tapered to nothing merges
    // into one point.
    for (Ring& ring : rings) {
        const float rise = shape.size.y > 0 ? ring.height / shape.size.y : 0;
        for (Vec2& point : ring.outline) point = point * Lerp(Vec2(1), shape.taper, rise) + shape.lean * rise;
    }
    return Loft(rings);
}

void Roughen(Skin& skin, const Shape& shape, Random& random) {
    Bounds bounds;
    for (const Vec3& point : skin.points) bounds.Include(point);
    const bool isGrid = shape.kind == Shape::Kind::Grid;
    const Vec3 reach =
        shape.style.rough * (isGrid ? bounds.Size() / Vec3(shape.cells.x, 1, shape.cells.y) : bounds.Size() / 2.0f);
    for (Vec3& point : skin.points) {
        // Drawn for rim points too, and in a fixed order because of the braces, so that one seed
        // repeats one surface.
        const Vec3 stray{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        // A grid keeps its rim, and what stands keeps its footing.
        const bool onRim =
            point.x == bounds.min.x || point.x == bounds.max.x || point.z == bounds.min.z || point.z == bounds.max.z;
        if (!(isGrid && onRim)) point += reach * stray * Vec3(1, point.y == bounds.min.y ? 0 : 1, 1);
    }
}

Vec3 UnitNormal(const Skin& skin, const Skin::Triangle& triangle) {
    const auto [a, b, c] = triangle.corners;
    const Vec3 normal = glm::cross(skin.points[b] - skin.points[a], skin.points[c] - skin.points[a]);
    const float length = glm::length(normal);
    // A triangle without area gets the zero vector; `Tessellate` drops it, and in `Smoothed` its
    // dot of 0 stays below the crease.
    return length > 0 ? normal / length : Vec3();
}

/// For each point, the normals of the triangles around it.
std::vector<std::vector<Vec3>> NormalsAround(const Skin& skin) {
    std::vector<std::vector<Vec3>> around(skin.points.size());
    for (const Skin::Triangle& triangle : skin.triangles) {
        for (const int corner : triangle.corners) around[corner].push_back(UnitNormal(skin, triangle));
    }
    return around;
}

/// Blends a face's normal with its neighbours', but not across a sharp edge.
Vec3 Smoothed(Vec3 normal, const std::vector<Vec3>& around) {
    constexpr float kCrease = 0.3f;
    Vec3 sum;
    for (const Vec3& other : around) {
        // The limit is about 72.5 degrees: a box's square edges stay sharp, while the upright
        // sides of a five-sided column, 72 degrees apart, still blend. The face's own normal is
        // among those around, so the sum is not zero.
        if (glm::dot(normal, other) > kCrease) sum += other;
    }
    return glm::normalize(sum);
}

Color Brightened(Color color, float factor) {
    return {Clamp01(color.r * factor), Clamp01(color.g * factor), Clamp01(color.b * factor), color.a};
}

}  // namespace

std::vector<Face> Tessellate(const Shape& shape, bool coarse) {
    const ShapeStyle& style = shape.style;
    Random random(shape.seed);
    Skin skin = SkinOf(shape, coarse);
    if (style.rough > 0) Roughen(skin, shape, random);

    Bounds bounds;
    for (Vec3& point : skin.points) {
        point = TransformPoint(shape.matrix, point);
        bounds.Include(point);
    }
    // A mirroring matrix turns triangles inside out. The swap has to come before normals are
    // taken, or they would point inwards.
    if (glm::determinant(shape.matrix) < 0) {
        for (Skin::Triangle& triangle : skin.triangles) std::swap(triangle.corners[1], triangle.corners[2]);
    }
    const auto around = style.smooth ? NormalsAround(skin) : std::vector<std::vector<Vec3>>();
    const float height = bounds.Size().y;

    std::vector<Face> faces;
    int lastFace = -1;
    float brightness = 1;
    for (const Skin::Triangle& triangle : skin.triangles) {
        const Vec3 normal = UnitNormal(skin, triangle);
        const auto looks = [&](Vec3 direction) { return glm::dot(normal, direction) > kFacing; };
        if (normal == Vec3() || std::ranges::any_of(style.hidden, looks)) continue;
        // One draw covers both halves of a flat face; roughened triangles no longer lie in one
        // plane and draw their own. A mottle of 0.1 gives factors from 0.9 to 1.1.
        if (triangle.face != lastFace || style.rough > 0) brightness = 1 + random.Range(-style.mottle, style.mottle);
        lastFace = triangle.face;

        Face& face = faces.emplace_back();
        for (std::size_t i = 0; i < face.size(); ++i) {
            const Vec3 point = skin.points[triangle.corners[i]];
            Color color = style.color;
            // Runs from `low` at the lowest point to the plain colour at the highest, measured
            // after the matrix; a flat shape skips it to avoid dividing by zero.
            if (style.low && height > 0) color = Lerp(*style.low, color, (point.y - bounds.min.y) / height);
            if (style.top && looks(kUp)) color = *style.top;
            face[i] = {point, style.smooth ? Smoothed(normal, around[triangle.corners[i]]) : normal,
                       Brightened(color, brightness)};
        }
    }
    return faces;
}

}  // namespace fm
