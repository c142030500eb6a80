#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/List.h"

namespace fm {

// No text form here depends on the locale.

/// With 7 significant digits and no trailing zeros: "0.5", "120", "1.5E+20".
std::string ToText(float value);
/// The same with 15 significant digits.
std::string ToText(double value);
std::string ToText(int value);
std::string ToText(std::int64_t value);
/// "True" or "False".
std::string ToText(bool value);
std::string ToText(const char*) = delete;

/// With as many digits as it takes to read the very same value back.
std::string ToExactText(double value);
/// With a fixed number of decimals; halves round away from zero.
std::string ToFixed(double value, int decimals);

// Each takes the whole text, less any space around it, or gives nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

std::string_view Trim(std::string_view text);
/// Every piece between separators, also the empty ones.
List<std::string> Split(std::string_view text, char separator);
/// The runs of text between white space.
List<std::string> Words(std::string_view text);
std::string Join(const List<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
/// Changes ASCII letters only.
std::string ToLower(std::string_view text);

/// A class's name as it is written in the code, without its namespace.
std::string TypeName(const std::type_info& type);

}  // namespace fm
