#pragma once

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/assets/markup/Scope.h"
#include "engine/core/System.h"

namespace fm::markup {

/// An asset that has been found but not expanded: an `<asset>` or a file's bare top element.
struct Source {
    const Element* element = nullptr;
    const Scope* scope = nullptr;
};

/// A "*.lib.xml" file: what it lets importers see, and the assets that it holds.
struct Library {
    Element source;
    Scope scope;
    std::map<std::string, Source> assets;
    /// The values that each of those assets saw where it was written.
    std::deque<Scope> assetScopes;
    bool complete = false;
};

/// Finds assets and libraries by path, and reads each file once.
class Catalog : public System {
public:
    bool Has(const std::string& path);
    /// Has no element if there is no such asset.
    Source Find(const std::string& path);
    List<std::string> PathsIn(const std::string& folder);
    List<std::string> PathsBelow(std::string_view folder);

    /// `where` is blamed if there is no such library.
    const Library& Import(const std::string& path, SourceLocation where);
    /// What every file sees.
    const Scope& Prelude();

private:
    /// An asset with a file of its own has no source until it is asked for.
    using Folder = std::map<std::string, Source>;

    Folder& FolderAt(const std::string& path);
    Source* Entry(const std::string& path);

    std::map<std::string, Folder> folders_;
    std::map<std::string, Library> libraries_;
    std::deque<Element> files_;
    const Scope* prelude_ = nullptr;
    Scope nothing_;
};

}  // namespace fm::markup
