/*
 * Hands analytics events, with their properties as JSON, and attribution events to the phone.
 */
#include "shop/analytics/KelAnalystic.h"

#include "engine/core/System.h"
#include "engine/platform/Phone.h"
#include "engine/storage/Json.h"
#include "state/config/Settings.h"

namespace fm {
namespace {

struct Tokens : System {
    const OrderedMap<std::string, std::string> adjustKV = Settings::AttributionTokens();
};

}  // namespace

void KelAnalystic::Analystic(const std::string& custom, const Properties& dic) {
    if (dic.IsEmpty()) return;
    Json::Members members;
    // Values stay text in the JSON: an amount of 5 is sent as "5", not as a number.
    for (const auto& [key, value] : dic) members.emplace_back(key, Json{value});
    Phone::Call("TAEventPropertie", {custom, Json{std::move(members)}.ToString()});
}

void KelAnalystic::EventAdjust(const std::string& type, const std::string& category, const std::string& action,
                               const std::string& label) {
    // A type without an entry is sent unchanged, so callers may pass either a listed name or a
    // token itself.
    const auto token = SystemOf<Tokens>().adjustKV.Find(type);
    Phone::Call("EventAdjustAndroid", {token ? *token : type, category, action, label});
}

}  // namespace fm
