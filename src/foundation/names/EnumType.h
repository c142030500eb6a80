#pragma once

namespace fm {

/// Reserved for enumerations that belong to no one feature.
struct EnumType {};

}  // namespace fm
