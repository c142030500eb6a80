#pragma once

#include <string_view>

#include "engine/core/List.h"

namespace fm {

/// The decorations of all worlds.
struct FarmLittle {
    static constexpr int kRows = 62;

    static const Array<int, kRows> ID;
    /// The world's level less 1.
    static const Array<int, kRows> WorldIn;
    /// The decoration's slot in the world.
    static const Array<int, kRows> SceneIndex;
    /// Its picture in "UI/Common/<worldTrue>/".
    static const Array<std::string_view, kRows> IconName;
    /// 1 if an ad can stand in for missing materials.
    static const Array<int, kRows> CanAD;
    /// The text id of its name, which is also part of its stored key.
    static const Array<std::string_view, kRows> Name;
    /// The text id of its bonus, which takes `AttributeNum`.
    static const Array<std::string_view, kRows> Des;
    /// The materials it takes, 0 to 2, between commas.
    static const Array<std::string_view, kRows> NeedType;
    /// How much of each.
    static const Array<std::string_view, kRows> NeedNum;
    /// More farms than this must be open.
    static const Array<int, kRows> NeedFarmNum;
    /// The card whose bonus it adds to.
    static const Array<int, kRows> Attribute;
    static const Array<int, kRows> AttributeNum;
    static const Array<int, kRows> isRate;
};

}  // namespace fm
