/*
 * Works on flat outlines: measures, rounds, offsets and triangulates them. `Grown` and `Widened`
 * both move corners by `Mitre`, which pushes to the right of the direction of travel, and that is
 * outwards only on a counter-clockwise polygon. `Triangulate` needs the same order, so a caller
 * has to settle it first, by the sign of `SignedArea`.
 */
#include "engine/model/Outline.h"

#include <numeric>

namespace fm {
namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Vec2 RightOf(Vec2 edge) {
    const float length = glm::length(edge);
    // An edge of no length has no side, and gives zero instead of dividing by it.
    return length > 0 ? Vec2(edge.y, -edge.x) / length : Vec2();
}

/// Where a corner goes when the edges that meet in it move one unit to their right.
Vec2 Mitre(Vec2 in, Vec2 out) {
    constexpr float kSharpest = 0.25f;
    const Vec2 a = RightOf(in);
    const Vec2 b = RightOf(out);
    // Edges (1, 0) and (0, 1) have the right sides (0, -1) and (1, 0); their sum over 1 + 0 is (1,
    // -1), so both edges move exactly one unit. As the line doubles back the divisor nears zero,
    // and its lower limit keeps the spike short.
    return (a + b) / std::max(1 + glm::dot(a, b), kSharpest);
}

bool IsEar(const Outline& polygon, const std::vector<int>& left, std::array<int, 3> corners) {
    const Vec2 a = polygon[corners[0]], b = polygon[corners[1]], c = polygon[corners[2]];
    // A corner that bends inwards or lies straight is no ear.
    if (Cross(b - a, c - b) <= 0) return false;
    return std::ranges::none_of(left, [&](int index) {
        const Vec2 p = polygon[index];
        // Compared by position, not by index, so that another corner at the same spot does not
        // block the ear.
        if (p == a || p == b || p == c) return false;
        return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
    });
}

}  // namespace

float SignedArea(const Outline& polygon) {
    float twice = 0;
    // The unit square adds 0, 1, 1 and 0, so twice the area is 2 and the result 1. Run clockwise
    // it gives -1.
    for (std::size_t i = 0; i < polygon.size(); ++i) twice += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return twice / 2;
}

Outline Rounded(Outline outline, int passes, bool closed) {
    for (int pass = 0; pass < passes; ++pass) {
        const std::size_t count = outline.size();
        Outline cut;
        for (std::size_t i = 0; i < count; ++i) {
            if (!closed && (i == 0 || i == count - 1)) {
                cut.push_back(outline[i]);
                continue;
            }
            // A corner becomes two points, a quarter of the way to each neighbour. Closed, 4
            // corners become 8, then 16; an open line of 4 keeps its ends and becomes 6, then 10.
            cut.push_back(Lerp(outline[i], outline[(i + count - 1) % count], 0.25f));
            cut.push_back(Lerp(outline[i], outline[(i + 1) % count], 0.25f));
        }
        outline = std::move(cut);
    }
    return outline;
}

Outline Grown(const Outline& polygon, float distance) {
    const std::size_t count = polygon.size();
    Outline grown;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 corner = polygon[i];
        // Reads only the old corners, as one already moved would bend the edges of the next.
        grown.push_back(corner +
                        distance * Mitre(corner - polygon[(i + count - 1) % count], polygon[(i + 1) % count] - corner));
    }
    return grown;
}

Outline Widened(const Outline& line, float width) {
    const std::size_t count = line.size();
    Outline band(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        // Needs at least two points. An end has a single edge, which stands for both and makes the
        // end square.
        const Vec2 in = i > 0 ? line[i] - line[i - 1] : line[1] - line[0];
        const Vec2 out = i + 1 < count ? line[i + 1] - line[i] : in;
        const Vec2 side = Mitre(in, out) * (width / 2);
        band[i] = line[i] + side;
        // The left side is filled from the back so that the band closes as one loop. A line from
        // (0, 0) to (4, 0) of width 2 gives (0, -1), (4, -1), (4, 1), (0, 1).
        band[count * 2 - 1 - i] = line[i] - side;
    }
    return band;
}

std::vector<std::array<int, 3>> Triangulate(const Outline& polygon) {
    // Indices into `polygon` of the corners not yet cut off, so the triangles refer to the outline
    // as it was given.
    std::vector<int> left(polygon.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<int, 3>> triangles;
    while (left.size() >= 3) {
        const std::size_t count = left.size();
        const auto cornersAt = [&](std::size_t i) {
            return std::array{left[(i + count - 1) % count], left[i], left[(i + 1) % count]};
        };
        // The shortest cut first avoids slivers. An outline that crosses itself may have no ear, and loses a corner.
        std::size_t best = 0;
        float shortest = INFINITY;
        for (std::size_t i = 0; i < count; ++i) {
            const auto corners = cornersAt(i);
            const float cut = glm::distance(polygon[corners[0]], polygon[corners[2]]);
            // The length is compared first, which spares the scan of all corners for a cut that
            // could not win.
            if (cut < shortest && IsEar(polygon, left, corners)) {
                best = i;
                shortest = cut;
            }
        }
        if (shortest < INFINITY) triangles.push_back(cornersAt(best));
        // One corner goes in each round, ear or not, so the loop ends; n corners give at most n -
        // 2 triangles.
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(best));
    }
    return triangles;
}

}  // namespace fm
