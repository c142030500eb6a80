#pragma once

#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"

namespace fm {

/// The one way out for analytics and attribution events.
class KelAnalystic {
public:
    using Properties = OrderedMap<std::string, std::string>;

    /// `KelAnalystic::Analystic("main_ui_new", {{"btn_pos", "Btn_Shop"}})`. An event without properties is dropped.
    static void Analystic(const std::string& custom, const Properties& dic = {});
    /// A `type` that the attribution account knows by another token is sent as that.
    static void EventAdjust(const std::string& type, const std::string& category = "", const std::string& action = "",
                            const std::string& label = "");
    /// The service needs no start of its own.
    static void Init([[maybe_unused]] std::string_view startWithAppId, [[maybe_unused]] std::string_view channel,
                     [[maybe_unused]] std::string_view appName) {}
};

}  // namespace fm
