/*
 * Joins the shared catalog, which finds and parses sources, with a new `Expander` for each asset,
 * which turns a source into a finished element.
 */
#include "engine/assets/Markup.h"

#include "engine/assets/Xml.h"
#include "engine/assets/markup/Expander.h"

namespace fm {

using markup::Catalog;
using markup::Expander;

std::optional<Element> Markup::Load(std::string_view path) {
    const std::string whole(path);
    Catalog& catalog = SystemOf<Catalog>();
    const markup::Source source = catalog.Find(whole);
    if (!source.element) return std::nullopt;
    // Without a slash `rfind` gives npos, and adding 1 wraps to 0, so the whole path is the name.
    return Expander(catalog, whole).ExpandAsset(source, whole.substr(whole.rfind('/') + 1));
}

bool Markup::Exists(std::string_view path) {
    return SystemOf<Catalog>().Has(std::string(path));
}

List<std::string> Markup::Paths(std::string_view folder) {
    return SystemOf<Catalog>().PathsBelow(folder);
}

List<std::string> Markup::PathsIn(const std::string& folder) {
    return SystemOf<Catalog>().PathsIn(folder);
}

Element Markup::Parse(std::string_view xml) {
    Catalog& catalog = SystemOf<Catalog>();
    const Element source = ParseXml({"(text)", std::string(xml)});
    // The expander only borrows `source`, which lives until the expanded copy has been returned.
    return Expander(catalog, "").ExpandAsset({&source, &catalog.Prelude()}, "");
}

}  // namespace fm
