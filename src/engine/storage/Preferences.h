#pragma once

#include <string>
#include <string_view>

namespace fm {

/// Small values by key that outlast the run. Setting one is cheap, and nothing needs flushing. A getter gives its
/// fallback for an absent key, and also, with a line in the log, for a value of another type.
class Preferences {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool Has(std::string_view key);
    static void Delete(std::string_view key);
};

}  // namespace fm
