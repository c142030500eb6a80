#pragma once

#include "engine/core/List.h"
#include "shop/analytics/KelAnalystic.h"

namespace fm {

/// Sends analytics events given as a flat list of keys and values, for callers that have them so.
class IEvent {
public:
    /// Sends an analytics event from a flat list of key, value, key, value; a last key without a value is left out.
    static void Event(const std::string& tittle, const List<std::string>& kv) {
        KelAnalystic::Properties properties;
        for (int i = 0; i + 1 < kv.Count(); i += 2) properties[kv[i]] = kv[i + 1];
        KelAnalystic::Analystic(tittle, properties);
    }
};

}  // namespace fm
