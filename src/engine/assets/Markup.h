#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Element.h"
#include "engine/core/List.h"

namespace fm {

/// Reads the XML in which scenes, templates, models and sounds are written; docs/markup.md describes it. The tag of
/// the element that comes out tells which kind of asset it is.
class Markup {
public:
    /// The asset "Folder/name": the file "Folder/name.xml", or the `<asset>` of that name in one of the folder's
    /// "*.lib.xml". Nothing if there is none; an `AssetError` if it is broken. Each call expands it anew.
    static std::optional<Element> Load(std::string_view path);
    static bool Exists(std::string_view path);

    /// The path of every asset in `folder` and below it, sorted.
    static List<std::string> Paths(std::string_view folder = "");
    /// The same without the folders below it.
    static List<std::string> PathsIn(const std::string& folder);

    /// Expands a text as if it were an asset file.
    static Element Parse(std::string_view xml);
};

}  // namespace fm
