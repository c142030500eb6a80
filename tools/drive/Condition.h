#pragma once

#include <functional>
#include <string>

#include "drive/Arguments.h"

namespace fm {

class Driver;

/// Whether a condition holds, and why.
struct Verdict {
    bool holds = false;
    /// What was found, in words.
    std::string found;
};

/// Looks at the game as it is now.
using Condition = std::function<Verdict()>;

/// What follows `expect` or `until`.
Condition ReadCondition(Driver& driver, Arguments arguments);

/// That a field of the state is at least `least`. A list counts as its length.
Condition Reaches(Driver& driver, const std::string& field, double least);

}  // namespace fm
