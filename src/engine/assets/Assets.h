#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/List.h"

namespace fm {

/// The text of one asset file, and the name to give in messages about it.
struct AssetFile {
    /// Where it was found, for messages. Kept for the whole run.
    std::string_view name;
    std::string content;
};

/// The files below the asset roots. Paths use "/", are case-sensitive, and never lead out of a root.
class Assets {
public:
    static bool Exists(std::string_view path);
    static std::optional<AssetFile> Read(std::string_view path);

    /// The paths of the files in `folder` ("" for the root) whose names end in `suffix`, sorted.
    static List<std::string> Files(std::string_view folder, std::string_view suffix);
    /// The same, with the folders below it.
    static List<std::string> FilesBelow(std::string_view folder, std::string_view suffix);
};

}  // namespace fm
