/*
 * Finds, reads and lists files under the asset roots of the engine's options. Locate tries the
 * roots in order and takes the first regular file, so an earlier root hides the same path in a
 * later one. Listing instead merges all roots into one sorted list without repeats.
 */
#include "engine/assets/Assets.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/Engine.h"
#include "engine/core/Strings.h"

namespace fm {
namespace {

namespace fs = std::filesystem;

bool StaysInside(std::string_view path) {
    // An absolute path would replace the root when joined to it. `..` counts only as a whole step:
    // `a/../b` is refused, `a..b` is not.
    return !path.starts_with('/') && !Split(path, '/').Contains("..");
}

std::optional<fs::path> Locate(std::string_view path) {
    if (!StaysInside(path)) return std::nullopt;
    for (const std::string& root : Engine::Current().Options().assetRoots) {
        // With an error code, a file that cannot be looked up does not throw, and the next root is
        // tried.
        std::error_code ignored;
        if (fs::path file = fs::path(root) / path; fs::is_regular_file(file, ignored)) return file;
    }
    return std::nullopt;
}

std::string_view KeepName(std::string name) {
    static std::set<std::string> names;
    // A set does not move its strings when it grows, and nothing is erased, so the view stays
    // valid for SourceLocation to hold.
    return *names.insert(std::move(name)).first;
}

template <class Walker>
List<std::string> ListFiles(std::string_view folder, std::string_view suffix) {
    if (!StaysInside(folder)) return {};
    std::set<std::string> paths;
    for (const std::string& root : Engine::Current().Options().assetRoots) {
        // A folder that one root lacks gives an empty walk here instead of an exception.
        std::error_code missingFolder;
        for (const fs::directory_entry& entry : Walker(fs::path(root) / folder, missingFolder)) {
            if (!entry.path().native().ends_with(suffix) || !entry.is_regular_file()) continue;
            // Relative to the root and with forward slashes, so the result can be passed back to
            // Read.
            paths.insert(entry.path().lexically_relative(root).generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

}  // namespace

bool Assets::Exists(std::string_view path) {
    return Locate(path).has_value();
}

std::optional<AssetFile> Assets::Read(std::string_view path) {
    const std::optional<fs::path> file = Locate(path);
    if (!file) return std::nullopt;
    std::ifstream stream(*file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream content;
    content << stream.rdbuf();
    return AssetFile{KeepName("assets/" + std::string(path)), std::move(content).str()};
}

List<std::string> Assets::Files(std::string_view folder, std::string_view suffix) {
    return ListFiles<fs::directory_iterator>(folder, suffix);
}

List<std::string> Assets::FilesBelow(std::string_view folder, std::string_view suffix) {
    return ListFiles<fs::recursive_directory_iterator>(folder, suffix);
}

}  // namespace fm
