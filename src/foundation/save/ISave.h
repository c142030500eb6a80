#pragma once

#include <memory>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"

namespace fm {

/// The preferences behind a cache, with lists, vectors and dates kept as text. The cache does not see writes that go
/// past it, so a key is used either through `ISave` or through `Preferences`, never both. A stored text that cannot be
/// read is logged and counts as absent.
class ISave {
public:
    // The first answer for a key stays for the run, even when it was the default.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    /// The cached list itself, so changes to it are seen by later reads but stored only by `SetIntList`. Never null:
    /// an absent key gives a new empty list each time.
    static std::shared_ptr<List<int>> GetIntList(const std::string& key);
    static Vec3 GetVector3(const std::string& key, Vec3 defaultValue);
    static DateTime GetDateTime(const std::string& key, DateTime defaultDate);

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    /// Caches that very list.
    static void SetIntList(const std::string& key, std::shared_ptr<List<int>> value);
    static void SetIntList(const std::string& key, List<int> value);
    /// Stores one decimal.
    static void SetVector3(const std::string& key, Vec3 value);
    /// Stores whole seconds.
    static void SetDateTime(const std::string& key, DateTime value);
};

}  // namespace fm
