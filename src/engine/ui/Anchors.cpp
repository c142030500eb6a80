/*
 * Reads anchors and insets from attribute text. Both share ReadFour for numbers, and anchors also
 * accept the name of a preset.
 */
#include "engine/ui/Anchors.h"

#include <string_view>

#include "engine/assets/Element.h"

namespace fm {
namespace {

struct Preset {
    std::string_view name;
    Anchors anchors;
};

// Y grows upwards, so the top is 1. The fill variants differ in min and max on the axis that
// stretches.
constexpr Preset kPresets[] = {
    {"center", Anchors::At({0.5f, 0.5f})},   {"top", Anchors::At({0.5f, 1})},
    {"bottom", Anchors::At({0.5f, 0})},      {"left", Anchors::At({0, 0.5f})},
    {"right", Anchors::At({1, 0.5f})},       {"top-left", Anchors::At({0, 1})},
    {"top-right", Anchors::At({1, 1})},      {"bottom-left", Anchors::At({0, 0})},
    {"bottom-right", Anchors::At({1, 0})},   {"fill", Anchors::Fill()},
    {"top-fill", {{0, 1}, {1, 1}}},          {"middle-fill", {{0, 0.5f}, {1, 0.5f}}},
    {"bottom-fill", {{0, 0}, {1, 0}}},       {"left-fill", {{0, 0}, {0, 1}}},
    {"center-fill", {{0.5f, 0}, {0.5f, 1}}}, {"right-fill", {{1, 0}, {1, 1}}},
};

/// Four numbers, of which one or two may stand for all by repeating.
Vec4 ReadFour(const Attribute& from) {
    if (Words(from.value).Count() == 2) {
        Vec2 pair;
        ReadValue(from, pair);
        // For anchors "0.5 1" gives equal min and max, a point; for insets "10 20" gives left and
        // right 10, top and bottom 20.
        return {pair, pair};
    }
    Vec4 four;
    ReadValue(from, four);
    return four;
}

}  // namespace

void ReadValue(const Attribute& from, Anchors& value) {
    // No preset name contains a digit, so a single one marks the text as numbers.
    if (from.value.find_first_of("0123456789") != std::string::npos) {
        const Vec4 four = ReadFour(from);
        value = {{four.x, four.y}, {four.z, four.w}};
        return;
    }
    // Built once, in table order, so that the chosen index fits kPresets.
    static const std::string names = [] {
        List<std::string> all;
        for (const Preset& preset : kPresets) all.emplace_back(preset.name);
        return Join(all, " ");
    }();
    value = kPresets[ReadChoice(from, names)].anchors;
}

void ReadValue(const Attribute& from, Insets& value) {
    const Vec4 four = ReadFour(from);
    value = {four.x, four.y, four.z, four.w};
}

}  // namespace fm
