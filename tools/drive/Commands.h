#pragma once

#include <nlohmann/json.hpp>

#include "drive/Arguments.h"

namespace fm {

class Driver;

using Answer = nlohmann::ordered_json;

/// Carries out one line and adds its results to `answer`. Throws what went wrong.
void RunCommand(Driver& driver, Arguments line, Answer& answer);

/// What `state` answers.
Answer DescribeState(Driver& driver);
/// Reads "pref KEY" or "save KEY", and gives what is stored there or null.
Answer ReadStored(Arguments& arguments);

}  // namespace fm
