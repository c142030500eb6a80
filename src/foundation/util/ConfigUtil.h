#pragma once

#include <string_view>

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"

namespace fm {

struct CarInfo;

/// Reads the cells of the designers' tables that hold several whole numbers between commas. A piece that is no whole
/// number is a fault: the tables are checked when they are loaded.
class ConfigUtil {
public:
    /// Logs an empty or short text and gives the zero vector.
    static Vec3 VecStrToVec3(std::string_view text);
    /// Logs an empty text and gives an empty list.
    static List<int> IntStrToIntArray(std::string_view text);

    /// The id and the model of every kind of vehicle, by id; nothing else of theirs is filled in.
    static OrderedMap<int, CarInfo> GetAllCarInfoConfigs();
};

}  // namespace fm
