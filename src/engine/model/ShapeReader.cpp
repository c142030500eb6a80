/*
 * Turns one shape element into the primitives that the mesher knows. `ReadShapes` finds the tag in
 * `kShapeTags`, checks the attributes against that entry and calls its reader, which fills in the
 * geometry and a matrix; the style comes separately, from `ReadStyle`. Most readers build a shape
 * that rises from the origin along y, and `ReadStance` then lays, shifts or aims it. Sizes and
 * counts are checked as they are read.
 */
#include "engine/model/ShapeReader.h"

#include <fmt/core.h>

#include "engine/assets/Element.h"
#include "engine/model/Outline.h"

namespace fm {
namespace {

enum class Axis { X, Y, Z };
constexpr std::string_view NamesOf(Axis) {
    return "x y z";
}

// `ReadStance` calculates with these values, so their order matters beyond the names.
enum class Anchor { Bottom, Center, Top };
constexpr std::string_view NamesOf(Anchor) {
    return "bottom center top";
}

constexpr int kMostSegments = 256;
constexpr int kMostRoundings = 4;

Mat4 Moved(Vec3 offset) {
    return Compose(offset, Quat(), Vec3(1));
}

Mat4 Scaled(Vec3 scale) {
    return Compose(Vec3(), Quat(), scale);
}

int ReadCount(const Element& element, std::string_view name, int fallback, int fewest, int most) {
    const int count = element.Get(name, fallback);
    if (count < fewest || count > most) element.Require(name).Fail(fmt::format("must be from {} to {}", fewest, most));
    return count;
}

template <class T>
T ReadSize(const Element& element, std::string_view name) {
    const T size = element.Get<T>(name);
    // Works for a number and a vector alike: (2, -1) gives the minimum (0, -1), which is not zero,
    // and fails. Zero itself passes.
    if (glm::min(size, T(0)) != T(0)) element.Require(name).Fail("must not be negative");
    return size;
}

Outline ReadPoints(const Element& element, int fewest, bool closed) {
    const auto points = element.Get<List<Vec2>>("points");
    if (points.Count() < fewest) element.Require("points").Fail(fmt::format("needs at least {} points", fewest));
    // The least number applies to the points as written, before rounding adds more.
    return Rounded(points, ReadCount(element, "round", 0, 0, kMostRoundings), closed);
}

/// The distance that a beam spans, or the height of anything else.
float ReadHeight(const Element& element) {
    return element.Has("to") ? Distance(element.Get("from", Vec3()), element.Get<Vec3>("to"))
                             : ReadSize<float>(element, "h");
}

/// Takes a shape that rises from the origin to where its `to`, `axis` and `anchor` want it.
Mat4 ReadStance(const Element& element, float height, Anchor anchor = Anchor::Bottom) {
    if (element.Has("to")) {
        const Vec3 from = element.Get("from", Vec3());
        const Vec3 along = Normalized(element.Get<Vec3>("to") - from);
        // Without a direction there is nothing to aim along.
        if (along == Vec3()) element.Require("to").Fail("must differ from where the shape starts");
        // A beam that is nearly upright runs along the usual up vector, which then cannot fix its
        // roll, so another one takes over.
        const Quat aim = LookRotation(along, std::abs(along.y) > 0.999f ? -kForward : kUp);
        // The quarter turn comes first and lays the shape's y along forward, which `aim` then
        // points at `to`. `axis` and `anchor` have no say in a beam.
        return Compose(from, aim * AngleAxis(90, kRight), Vec3(1));
    }
    const Axis axis = element.Get("axis", Axis::Y);
    anchor = element.Get("anchor", axis == Axis::Y ? anchor : Anchor::Center);
    // Moves down by half the height for each step of the anchor: a height of 2 gives 0, -1 and -2
    // for bottom, center and top. Done before the axes are swapped, so it always runs along the
    // shape's own height.
    const Mat4 anchored = Moved(kUp * (-height * static_cast<float>(anchor) / 2));
    // Seen along either level axis, an outline's second number is its height.
    const Vec4 x(kRight, 0), y(kUp, 0), z(kForward, 0), w(0, 0, 0, 1);
    // The columns say where the shape's own x, y and z go. Here its height runs along x and its z
    // points up.
    if (axis == Axis::X) return Mat4(z, x, y, w) * anchored;
    if (axis == Axis::Z) return Mat4(x, z, y, w) * anchored;
    return anchored;
}

Shape Lathe(const Element& element, Outline profile, const Mat4& matrix, int sides = 8) {
    return {.kind = Shape::Kind::Lathe,
            .matrix = matrix,
            .points = std::move(profile),
            .sides = ReadCount(element, "sides", sides, 3, kMostSegments)};
}

Shape Extrusion(Outline outline, float height, const Mat4& matrix) {
    // `Grown` and `Triangulate` expect counter-clockwise corners, while the markup may list them
    // either way round.
    if (SignedArea(outline) < 0) std::ranges::reverse(outline);
    return {.kind = Shape::Kind::Extrude, .matrix = matrix, .size = {0, height, 0}, .points = std::move(outline)};
}

Shape ReadBox(const Element& element) {
    Shape box;
    if (element.Has("to")) {
        // A beam gives only its cross-section, as its length follows from the two ends; any other
        // box gives all three sizes.
        const auto section = ReadSize<Vec2>(element, "size");
        box.size = {section.x, ReadHeight(element), section.y};
    } else {
        box.size = ReadSize<Vec3>(element, "size");
    }
    box.matrix = ReadStance(element, box.size.y);
    box.bevel = element.Get("bevel", 0.0f);
    box.taper = element.Get("taper", Vec2(1));
    box.lean = element.Get("lean", Vec2());
    return box;
}

Shape ReadWedge(const Element& element) {
    Shape wedge = ReadBox(element);
    // No width is left at the top, which makes a ridge along z. `hip` shortens that ridge: 0.25
    // leaves three quarters of the length.
    wedge.taper = {0, 1 - element.Get("hip", 0.0f)};
    // Counted in half widths: with a width of 4, a `ridge` of 1 shifts it by 2, right above the
    // edge.
    wedge.lean.x = element.Get("ridge", 0.0f) * wedge.size.x / 2;
    return wedge;
}

Shape ReadCylinder(const Element& element) {
    const auto radius = ReadSize<Vec2>(element, "r");
    const float height = ReadHeight(element);
    const float taper = element.Get("taper", element.tag == "cone" ? 0.0f : 1.0f);
    // Radii are shares of `r`, which the matrix multiplies in, so a cylinder can be oval. Heights
    // are in real units.
    Outline profile{{1, 0}, {taper, height}};
    if (const float bevel = element.Get("bevel", 0.0f); bevel > 0 && radius.x > 0) {
        // The bevel has to be divided by the radius to become such a share. With `r` 2, `h` 3 and
        // `bevel` 0.5 the profile is (1, 0), (1, 2.5), (0.75, 3).
        profile = {{1, 0}, {taper, std::max(height - bevel, 0.0f)}, {std::max(taper - bevel / radius.x, 0.0f), height}};
    }
    return Lathe(element, profile, ReadStance(element, height) * Scaled({radius.x, 1, radius.y}));
}

Shape ReadDisc(const Element& element) {
    const auto radius = ReadSize<Vec2>(element, "r");
    return Lathe(element, {{1, 0}}, ReadStance(element, 0) * Scaled({radius.x, 1, radius.y}), 12);
}

Shape ReadSphere(const Element& element) {
    const bool dome = element.tag == "dome";
    const int rings = ReadCount(element, "rings", dome ? 2 : 4, dome ? 1 : 2, kMostSegments);
    Outline profile;
    // Goes from pole to pole, or from the equator up for a dome, and has one point more than there
    // are rings: 4 rings give -90, -45, 0, 45 and 90 degrees.
    for (int ring = 0; ring <= rings; ++ring) {
        const float angle =
            glm::radians(Lerp(dome ? 0.0f : -90.0f, 90.0f, static_cast<float>(ring) / static_cast<float>(rings)));
        // The radius at a pole is set to 0, since the cosine of a rounded 90 degrees is not quite
        // that.
        const bool pole = ring == rings || (ring == 0 && !dome);
        profile.emplace_back(pole ? 0 : std::cos(angle), std::sin(angle));
    }
    // The scale is applied after the stance, unlike in a cylinder, so the three radii keep to the
    // outer x, y and z whichever way `axis` lays the poles.
    return Lathe(element, profile, Scaled(ReadSize<Vec3>(element, "r")) * ReadStance(element, 0));
}

Shape ReadTorus(const Element& element) {
    const auto radius = ReadSize<float>(element, "r");
    const float tube = ReadSize<float>(element, "thick") / 2;
    const int rings = ReadCount(element, "rings", 4, 3, kMostSegments);
    Outline profile;
    for (int ring = 0; ring <= rings; ++ring) {
        // The remainder makes the last point equal the first, which closes the tube. The half step
        // puts 4 rings at 45, 135, 225 and 315 degrees, a square section with level top and
        // bottom.
        const float angle = glm::radians(360 * (static_cast<float>(ring % rings) + 0.5f) / static_cast<float>(rings));
        profile.emplace_back(radius + tube * std::cos(angle), tube * std::sin(angle));
    }
    return Lathe(element, profile, ReadStance(element, 0), 10);
}

Shape ReadLathe(const Element& element) {
    return Lathe(element, ReadPoints(element, 2, false), ReadStance(element, 0));
}

Shape ReadExtrude(const Element& element) {
    const bool isBand = element.tag == "band";
    const Outline outline = isBand ? Widened(ReadPoints(element, 2, false), ReadSize<float>(element, "width"))
                                   : ReadPoints(element, 3, true);
    const float height = element.Has("h") ? ReadHeight(element) : 0;
    Shape shape = Extrusion(outline, height, ReadStance(element, height));
    // Must follow `Extrusion`, which has put the corners in the order in which growing means
    // outwards.
    shape.points = Grown(shape.points, element.Get("grow", 0.0f));
    shape.bevel = element.Get("bevel", 0.0f);
    shape.taper = element.Get("taper", Vec2(1));
    return shape;
}

Shape ReadPlane(const Element& element) {
    const auto size = ReadSize<Vec2>(element, "size");
    const Vec2 cells = glm::floor(element.Get("cells", Vec2(1)));
    // Clamping changes the value if either number is out of range, so one comparison checks both.
    // They are whole by now.
    if (cells != glm::clamp(cells, Vec2(1), Vec2(kMostSegments))) {
        element.Require("cells").Fail(fmt::format("must be from 1 to {}", kMostSegments));
    }
    const Mat4 matrix = element.tag == "quad" ? Compose(Vec3(), AngleAxis(90, kRight), Vec3(1)) : Mat4();
    return {.kind = Shape::Kind::Grid, .matrix = matrix, .size = {size.x, 0, size.y}, .cells = cells};
}

/// Two slabs that rest on walls of `size.x` by `size.z` and meet over them, along z.
Shape ReadRoof(const Element& element) {
    const auto size = ReadSize<Vec3>(element, "size");
    // The slope below divides by half the width.
    if (size.x <= 0) element.Require("size").Fail("needs a width");
    const float eaves = element.Get("eaves", size.x * 0.1f);
    const float thick = element.Get("thick", size.x * 0.06f);
    const float x = size.x / 2 + eaves;
    // Carries the slope on past the wall. With `size` 4 2 6 the eaves are 0.4, so the edge lies at
    // x 2.4 and y -0.4, and the slab still passes through the top of the wall at (2, 0).
    const float y = -eaves * size.y / (size.x / 2);
    const float length = size.z + 2 * eaves;
    // Stands the outline upright, lets the extrusion run along z and centres it there.
    const Mat4 alongZ(Vec4(kRight, 0), Vec4(kForward, 0), Vec4(kUp, 0), Vec4(0, 0, -length / 2, 1));
    // Both slabs are one outline with a notch below, so they meet at the ridge without a seam.
    return Extrusion({{x, y}, {x, y + thick}, {0, size.y + thick}, {-x, y + thick}, {-x, y}, {0, size.y}}, length,
                     alongZ);
}

struct ShapeTag {
    std::string_view tag;
    std::string_view attributes;
    Shape (*read)(const Element&);
};

// Some tags share a reader that asks for more than they list, such as `bevel` for a cone or `grow`
// for a band; the reader then uses its default.
constexpr ShapeTag kShapeTags[] = {
    {"box", "size bevel taper lean anchor from to", ReadBox},
    {"wedge", "size ridge hip anchor", ReadWedge},
    {"roof", "size eaves thick gable", ReadRoof},
    {"cylinder", "r h sides taper bevel axis anchor from to", ReadCylinder},
    {"cone", "r h sides taper axis anchor from to", ReadCylinder},
    {"disc", "r sides axis", ReadDisc},
    {"sphere", "r sides rings axis", ReadSphere},
    {"dome", "r sides rings axis", ReadSphere},
    {"torus", "r thick sides rings axis", ReadTorus},
    {"lathe", "points sides round axis", ReadLathe},
    {"extrude", "points h round grow bevel taper axis anchor", ReadExtrude},
    {"band", "points width h round bevel axis anchor", ReadExtrude},
    {"plane", "size cells", ReadPlane},
    {"quad", "size", ReadPlane},
};

std::vector<Vec3> ReadSides(const Attribute& sides) {
    // In the order of the words in the choice below, whose result is the index. `none` is a zero
    // vector, which lets an element replace an inherited list with one that names no side.
    constexpr Array kDirections{Vec3(0),       Vec3(0, -1, 0), Vec3(0, 1, 0), Vec3(-1, 0, 0),
                                Vec3(1, 0, 0), Vec3(0, 0, -1), Vec3(0, 0, 1)};
    std::vector<Vec3> directions;
    for (const std::string& word : Words(sides.value)) {
        directions.push_back(
            kDirections[ReadChoice({sides.name, word, sides.where}, "none bottom top left right back front")]);
    }
    return directions;
}

}  // namespace

ShapeStyle ReadStyle(const Element& element, ShapeStyle style) {
    // A new colour drops the inherited `top` and `low`, which belonged to the old one. It has to
    // come before those two are read, or it would wipe the element's own.
    if (element.Has("color")) {
        style.color = element.Get<Color>("color");
        style.top.reset();
        style.low.reset();
    }
    if (element.Has("top")) style.top = element.Get<Color>("top");
    if (element.Has("low")) style.low = element.Get<Color>("low");
    // Replaces the inherited sides instead of adding to them.
    if (const Attribute* hide = element.Find("hide")) style.hidden = ReadSides(*hide);
    style.mottle = element.Get("mottle", style.mottle);
    style.rough = element.Get("rough", style.rough);
    style.surface = element.Get("surface", style.surface);
    style.detail = element.Get("detail", style.detail);
    style.smooth = element.Get("smooth", style.smooth);
    style.shadow = element.Get("shadow", style.shadow);
    return style;
}

namespace {

/// The attributes that a shape of that kind takes, worked out once for every shape of the game.
const std::string& AttributesOf(const ShapeTag& known) {
    static const std::vector<std::string> all = [] {
        std::vector<std::string> each;
        for (const ShapeTag& tag : kShapeTags) each.push_back(fmt::format("{} {}", tag.attributes, kCommonAttributes));
        return each;
    }();
    // The position in the table is worked out from the address, so `known` must be an entry of
    // `kShapeTags` itself and not a copy.
    return all[static_cast<std::size_t>(&known - std::begin(kShapeTags))];
}

}  // namespace

std::vector<Shape> ReadShapes(const Element& element, const ShapeStyle& style) {
    const auto* known = std::ranges::find(kShapeTags, element.tag, &ShapeTag::tag);
    if (known == std::end(kShapeTags)) element.Fail("is not a shape, a group or a part");
    if (!element.children.empty()) element.Fail("is a shape and cannot hold others; put them in a group");
    element.Allow(AttributesOf(*known));

    // Moved in rather than copied from a list of one.
    std::vector<Shape> shapes;
    // Room for a roof and its gable, so that adding the second does not move the first.
    shapes.reserve(2);
    shapes.push_back(known->read(element));
    shapes[0].style = style;
    if (element.Has("gable")) {
        // The wedge is read from the roof's own element and so has the same `size`, which fills
        // the space under the slabs. It starts from a fresh style and takes only `detail` from the
        // roof, so that both show in the same versions of the model.
        Shape& gable = shapes.emplace_back(ReadWedge(element));
        gable.style = {.color = element.Get<Color>("gable"), .hidden = {-kUp}, .detail = style.detail};
    }
    return shapes;
}

}  // namespace fm
