/*
 * Finds assets by path and keeps what it has read. A folder is listed on first use: its plain
 * files become entries without a source, while its libraries are read at once, because their
 * assets can be known in no other way. `Find` parses a plain file when it is first asked for.
 * Sources hold bare pointers to elements and scopes, so these live in maps and deques, where
 * adding more does not move them.
 */
#include "engine/assets/markup/Catalog.h"

#include <fmt/core.h>

#include "engine/assets/Xml.h"
#include "engine/assets/markup/Expander.h"

namespace fm::markup {
namespace {

constexpr std::string_view kAssetSuffix = ".xml";
// This also ends in `kAssetSuffix`, so listings by that suffix contain the libraries, which must
// be told apart.
constexpr std::string_view kLibrarySuffix = ".lib.xml";
constexpr const char* kPrelude = "prelude";

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

std::string Without(std::string_view suffix, const std::string& path) {
    return path.substr(0, path.size() - suffix.size());
}

}  // namespace

bool Catalog::Has(const std::string& path) {
    return Entry(path) != nullptr;
}

Source Catalog::Find(const std::string& path) {
    Source* source = Entry(path);
    if (!source) return {};
    // An empty source marks a file not yet parsed. It is filled in only after reading and parsing
    // succeed, so a broken file is tried again at the next call.
    if (!source->element) {
        const std::optional<AssetFile> file = Assets::Read(path + std::string(kAssetSuffix));
        if (!file) throw AssetError({}, fmt::format("cannot read the asset \"{}\"", path));
        const Scope& scope = Prelude();
        *source = {&files_.emplace_back(ParseXml(*file)), &scope};
    }
    return *source;
}

Source* Catalog::Entry(const std::string& path) {
    Folder& folder = FolderAt(FolderOf(path));
    const auto found = folder.find(NameOf(path));
    return found == folder.end() ? nullptr : &found->second;
}

Catalog::Folder& Catalog::FolderAt(const std::string& path) {
    // A folder is stored only once it is complete, so after an error in one of its libraries the
    // next call lists it again.
    if (const auto known = folders_.find(path); known != folders_.end()) return known->second;

    Folder folder;
    const List<std::string> files = Assets::Files(path, kAssetSuffix);
    for (const std::string& file : files) {
        if (!file.ends_with(kLibrarySuffix)) folder[NameOf(Without(kAssetSuffix, file))];
    }
    // The libraries come second, so a clash with a plain file is blamed on the asset in the
    // library.
    for (const std::string& file : files) {
        if (!file.ends_with(kLibrarySuffix)) continue;
        // The prelude must be read first, because it may import this very library. Begun the other
        // way round, the library would still be incomplete when the prelude asked for it, and
        // would seem to import itself.
        Prelude();
        for (const auto& [name, source] : Import(Without(kLibrarySuffix, file), {}).assets) {
            if (!folder.emplace(name, source).second) source.element->Fail("the folder has another " + name);
        }
    }
    return folders_[path] = std::move(folder);
}

List<std::string> Catalog::PathsIn(const std::string& folder) {
    List<std::string> paths;
    for (const auto& [name, source] : FolderAt(folder)) paths.push_back(folder.empty() ? name : folder + '/' + name);
    return paths;
}

List<std::string> Catalog::PathsBelow(std::string_view folder) {
    // The set names each folder once, however many files it holds.
    std::set<std::string> folders;
    for (const std::string& file : Assets::FilesBelow(folder, kAssetSuffix)) folders.insert(FolderOf(file));
    std::set<std::string> paths;
    for (const std::string& path : folders) {
        for (std::string& asset : PathsIn(path)) paths.insert(std::move(asset));
    }
    return {paths.begin(), paths.end()};
}

const Library& Catalog::Import(const std::string& path, SourceLocation where) {
    if (const auto known = libraries_.find(path); known != libraries_.end()) {
        // An entry that is not complete is still being read further up the call stack: if a
        // imports b and b imports a, the second request for a ends here.
        if (!known->second.complete) throw AssetError(where, fmt::format("\"{}\" ends up importing itself", path));
        return known->second;
    }

    const std::optional<AssetFile> file = Assets::Read(path + std::string(kLibrarySuffix));
    if (!file) throw AssetError(where, fmt::format("there is no library \"{}\"", path));
    // Entered before it is read, so that a circle of imports is noticed. Nested imports add
    // entries to the map without moving this one.
    Library& library = libraries_[path];
    try {
        library.source = ParseXml(*file);
        if (path == kPrelude) {
            // Set before the reading starts, so that libraries which the prelude imports get this
            // scope as their parent instead of importing the prelude again.
            prelude_ = &library.scope;
        } else {
            library.scope.parent = &Prelude();
        }
        Expander(*this, path).ReadLibrary(library);
    } catch (const AssetError&) {
        // Forgotten, so that the next asset to need it reports the same mistake. The libraries that the prelude
        // imports lean on it, and go with it.
        libraries_.erase(path);
        if (path == kPrelude) {
            libraries_.clear();
            prelude_ = nullptr;
        }
        throw;
    }
    library.complete = true;
    library.scope.sealed = true;
    return library;
}

const Scope& Catalog::Prelude() {
    // Null means that the prelude has not been looked for. If there is none, `nothing_` takes its
    // place, and the file is not looked for again.
    if (prelude_) return *prelude_;
    if (!Assets::Exists(kPrelude + std::string(kLibrarySuffix))) return *(prelude_ = &nothing_);
    return Import(kPrelude, {}).scope;
}

}  // namespace fm::markup
