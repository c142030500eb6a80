/*
 * Walks an element tree and flattens it into parts and shapes. `ReadElement` recurses with a
 * matrix and a style that gather on the way down; a group passes both on, a part opens a new list
 * with a space of its own, and anything else goes to `AddShapes` as a shape. Part 0 has to be
 * added before the walk starts, because everything outside a `part` lands in it. A reader gives
 * its result away, so it serves for one reading.
 */
#include "engine/model/ModelReader.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/Element.h"
#include "engine/model/ShapeReader.h"

namespace fm {
namespace {

constexpr int kMostCopies = 1000;

Mat4 Reflection(int axis) {
    Mat4 matrix;
    matrix[axis][axis] = -1;
    return matrix;
}

/// Where an element stands in its group: once, or several times with `copies` and `mirror`.
std::vector<Mat4> ReadPlaces(const Element& element) {
    const int copies = element.Get("copies", 1);
    if (copies < 0 || copies > kMostCopies)
        element.Require("copies").Fail(fmt::format("must be from 0 to {}", kMostCopies));
    // The element's own pose is applied first, and the steps and turns of the copies around it.
    // Turning therefore swings a copy about the group's origin: `copies` 4, `pos` 2 0 0 and `turn`
    // 0 90 0 make a ring of radius 2.
    const Mat4 first =
        Compose(element.Get("pos", Vec3()), FromEuler(element.Get("rot", Vec3())), element.Get("scale", Vec3(1)));
    const Vec3 step = element.Get("step", Vec3());
    const Vec3 turn = element.Get("turn", Vec3());

    std::vector<Mat4> places;
    // Copy 0 has no step or turn and stands at the element's own pose. With `copies` 0 the list
    // stays empty and the element adds nothing.
    for (int i = 0; i < copies; ++i) {
        const auto times = static_cast<float>(i);
        places.push_back(Compose(step * times, FromEuler(turn * times), Vec3(1)) * first);
    }
    if (const Attribute* mirror = element.Find("mirror")) {
        for (const std::string& axis : Words(mirror->value)) {
            const Mat4 reflection = Reflection(ReadChoice({mirror->name, axis, mirror->where}, "x y z"));
            // The count is taken before the loop, since the list grows inside it. Each axis
            // doubles what is there, reflections included: 3 copies with `mirror` x z give 3, 6,
            // then 12 places.
            for (std::size_t i = 0, count = places.size(); i < count; ++i) places.push_back(reflection * places[i]);
        }
    }
    return places;
}

PartMotion ReadMotion(const Element& element) {
    PartMotion motion;
    motion.spin = element.Get("spin", motion.spin);
    motion.bob = element.Get("bob", motion.bob);
    motion.sway = element.Get("sway", motion.sway);
    motion.pulse = element.Get("pulse", motion.pulse);
    motion.period = element.Get("period", motion.period);
    motion.phase = element.Get("phase", motion.phase);
    // The motion divides by the period, so zero cannot be let through.
    if (motion.period <= 0) element.Require("period").Fail("must be above 0");
    return motion;
}

/// At most how many shapes an element gives. A model of scenery holds tens of thousands, so its list of them is made
/// once at this size rather than grown. A value that cannot be read counts as its default; reading it fails later.
std::size_t MostShapes(const Element& element) {
    std::size_t places = 1;
    if (const Attribute* copies = element.Find("copies")) {
        places = static_cast<std::size_t>(std::clamp(ParseInt(copies->value).value_or(1), 0, kMostCopies));
    }
    // Each axis doubles the places, hence the shift; the cap keeps a long, wrong list from
    // shifting far.
    if (const Attribute* mirror = element.Find("mirror")) places <<= std::min(Words(mirror->value).Count(), 3);
    if (element.tag != "part" && element.tag != "group" && element.tag != "model") {
        // A shape with a gable comes out as two, the second being the wedge that fills its end.
        return places * (element.Has("gable") ? 2 : 1);
    }
    std::size_t inside = 0;
    for (const Element& child : element.children) inside += MostShapes(child);
    // A group with `copies` 10 and `mirror` x around 3 boxes gives (10 << 1) * 3 = 60.
    return places * inside;
}

class ModelReader {
public:
    ReadModel Read(const Element& model) && {
        AddPart({});
        // Counts the shapes of nested parts too, though these go to lists of their own, so it can
        // reserve more than part 0 takes.
        model_.shapes[0].reserve(MostShapes(model));
        ReadElement(model, 0, Mat4(), ShapeStyle());
        return std::move(model_);
    }

    ReadModel Read(const std::vector<Element>& shapes) && {
        AddPart({});
        std::size_t most = 0;
        for (const Element& shape : shapes) most += MostShapes(shape);
        model_.shapes[0].reserve(most);
        for (const Element& shape : shapes) ReadElement(shape, 0, Mat4(), ShapeStyle());
        return std::move(model_);
    }

private:
    void ReadElement(const Element& element, int part, const Mat4& matrix, const ShapeStyle& inherited) {
        const ShapeStyle style = ReadStyle(element, inherited);
        // The children are read again for every place, so copies multiply: 3 copies of a group
        // that holds 4 copies of a box add 12 shapes. A part with copies becomes several parts of
        // the same name, of which `FindPart` gives the first.
        for (const Mat4& place : ReadPlaces(element)) {
            if (element.tag == "part") {
                ReadPart(element, part, matrix * place, style);
            } else if (element.tag == "group" || element.tag == "model") {
                static const std::string ofModel = fmt::format("far {}", kCommonAttributes);
                static const std::string ofGroup = fmt::format(" {}", kCommonAttributes);
                element.Allow(element.tag == "model" ? ofModel : ofGroup);
                for (const Element& child : element.children) ReadElement(child, part, matrix * place, style);
            } else {
                AddShapes(element, model_.shapes[part], matrix * place, style);
            }
        }
    }

    void ReadPart(const Element& element, int parent, const Mat4& rest, const ShapeStyle& style) {
        static const std::string ofPart = fmt::format("active spin bob sway pulse period phase {}", kCommonAttributes);
        element.Allow(ofPart);
        // A mirrored instance would be drawn inside out, so the shapes take the reflection in the part's place.
        const Mat4 inner = glm::determinant(rest) < 0 ? Reflection(0) : Mat4();
        // Taken before `AddPart` grows the list, so it is the index the new part will have, and
        // the children can name it as their parent.
        const int index = static_cast<int>(model_.parts.size());
        AddPart({element.Get("name", std::string()), parent, rest * inner, element.Get("active", true),
                 ReadMotion(element)});
        // The children start from `inner` rather than from the matrix so far, because they live in
        // the part's own space. A reflection undoes itself, so `rest * inner * inner` is `rest`
        // again and nothing ends up elsewhere.
        for (const Element& child : element.children) ReadElement(child, index, inner, style);
    }

    // Both lists grow together, which keeps the shapes of a part at the part's index.
    void AddPart(ModelPart part) {
        model_.parts.push_back(std::move(part));
        model_.shapes.emplace_back();
    }

    static void AddShapes(const Element& element, std::vector<Shape>& shapes, const Mat4& matrix,
                          const ShapeStyle& style) {
        for (Shape& shape : ReadShapes(element, style)) {
            shape.matrix = matrix * shape.matrix;
            // Its sides turn with a shape, but what looks down is hidden however the shape lies.
            for (Vec3& side : shape.style.hidden) {
                // Mirrored in x, a hidden (1, 0, 0) becomes (-1, 0, 0), so the twin hides its
                // opposite side. Only the places of the element and its groups count here; the
                // stance from `axis` or `to` is already inside `shape.matrix`.
                if (side.y == 0) side = Normalized(glm::mat3(matrix) * side);
            }
            // The position in the part's list, so copies get different seeds and the same markup
            // gives the same ones at each reading. A shape put in earlier shifts the seeds of
            // those after it.
            shape.seed = static_cast<std::uint32_t>(shapes.size());
            shapes.push_back(std::move(shape));
        }
    }

    ReadModel model_;
};

}  // namespace

ReadModel ReadParts(const Element& model) {
    if (model.tag != "model") model.Fail("is not a model");
    return ModelReader().Read(model);
}

ReadModel ReadParts(const std::vector<Element>& shapes) {
    return ModelReader().Read(shapes);
}

}  // namespace fm
