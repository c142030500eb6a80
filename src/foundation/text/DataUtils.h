#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Strings.h"

namespace fm {

/// Reads numbers from the tables' text.
class DataUtils {
public:
    /// Reads "1500" or "1.5E+3". Text that is no number is a fault.
    static std::int64_t ScientificCountingConvert(std::string_view text) {
        return text.find('E') == std::string_view::npos ? ParseInt64(text).value() : ToInt64(ParseDouble(text).value());
    }
};

}  // namespace fm
