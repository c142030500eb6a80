#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Element.h"
#include "engine/assets/markup/Scope.h"
#include "engine/core/Random.h"

namespace fm::markup {

/// The attribute's value with every `${...}` worked out.
std::string Substitute(const Attribute& attribute, const Scope& scope, Random& random);

/// Whether the attribute, read as one expression, holds.
bool Holds(const Attribute& attribute, const Scope& scope, Random& random);

}  // namespace fm::markup
