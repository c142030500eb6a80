#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/List.h"

namespace fm::RoUtils {

/// Files and folders outside the save. What can fail tells whether it worked.
class FileUtils {
public:
    /// Absolute, with "/" between its pieces.
    static std::string GetFullPath(const std::string& path);

    static std::optional<std::string> LoadText(const std::string& path);
    static std::optional<List<std::uint8_t>> LoadBytes(const std::string& path);
    // Both make the file's folder if it is missing.
    static bool SaveText(const std::string& path, std::string_view text);
    static bool SaveBytes(const std::string& path, const List<std::uint8_t>& bytes);

    static bool CreateFolder(const std::string& path);
    /// Leaves the folder there, and empty.
    static bool ClearFolder(const std::string& path);
    static bool DeleteFolder(const std::string& path);
    static bool CopyFolder(const std::string& from, const std::string& to);
    static bool MoveFolder(const std::string& from, const std::string& to);

    /// The files in and below a folder that end in `extension`, sorted.
    static List<std::string> GetFiles(const std::string& folder, std::string_view extension);
};

}  // namespace fm::RoUtils
