#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace fm {

/// Where a remote save and A/B tests would plug in. There is no server, so it keeps nothing and has fixed answers.
class SaveDataInstanceCtrl : public Component {
public:
    static SaveDataInstanceCtrl& instance();

    void SaveData(std::string_view /*key*/, std::string_view /*value*/) {}
    std::string GetDataByKey(std::string_view /*key*/) const { return ""; }
    bool GetABTestBool(std::string_view /*key*/) const { return true; }
    std::string GetABTestString(std::string_view /*key*/, std::string_view /*value*/) const { return "2"; }
};

}  // namespace fm
