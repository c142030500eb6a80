#pragma once

#include <cstdint>

namespace fm {

/// A number for a mesh or a picture that no other will have, even under a later engine: a renderer may outlive one.
inline std::uint64_t NewResourceId() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace fm
