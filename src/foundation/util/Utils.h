#pragma once

#include <string_view>

namespace fm {

class Object;

/// A developer log that writes nothing.
class Utils {
public:
    /// For traces that are of use only while a screen is being worked on; they are discarded.
    static void Log(std::string_view /*message*/, const Object* /*context*/ = nullptr) {}
};

}  // namespace fm
