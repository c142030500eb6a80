/*
 * Turns a path into a shared picture source, read from an SVG file or an icon's markup on first
 * use and kept in a library from then on. The readers check the asset as they load it, so a fault
 * is reported with its place in the file and not when the picture is drawn. Sprites are thin
 * handles that share the source, so two finds of one path in the same library compare equal.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "engine/assets/Assets.h"
#include "engine/assets/Markup.h"
#include "engine/core/System.h"
#include "engine/render/SpriteSource.h"

namespace fm {
namespace {

using SourcePtr = std::shared_ptr<const SpriteSource>;

struct SpriteLibrary : System {
    std::map<std::string, SourcePtr, std::less<>> sources;
};

/// The rasteriser would skip any other element without a word.
constexpr std::string_view kSvgElements[] = {"svg",    "g",    "defs",           "path",           "rect",
                                             "circle", "line", "ellipse",        "polyline",       "polygon",
                                             "stop",   "desc", "linearGradient", "radialGradient", "title"};

// The line is one more than the line breaks before the offset. The clamp lets an offset outside
// the text, such as the -1 that pugixml gives when it knows none, still name a line.
SourceLocation Locate(const AssetFile& file, std::ptrdiff_t offset) {
    const auto end = file.content.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(file.content));
    return {file.name, 1 + static_cast<int>(std::count(file.content.begin(), end, '\n'))};
}

void CheckSvgElements(const AssetFile& file, pugi::xml_node root) {
    // The search goes through everything below the root but not the root itself, whose tag ReadSvg
    // has already checked. Text and comments are no elements and pass.
    const pugi::xml_node unknown = root.find_node([](pugi::xml_node node) {
        return node.type() == pugi::node_element && !std::ranges::count(kSvgElements, std::string_view(node.name()));
    });
    if (!unknown) return;
    throw AssetError(Locate(file, unknown.offset_debug()), fmt::format("<{}> cannot be drawn", unknown.name()));
}

SourcePtr ReadSvg(std::string_view path, AssetFile file) {
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(file.content.data(), file.content.size()); !parsed) {
        throw AssetError(Locate(file, parsed.offset), parsed.description());
    }
    const pugi::xml_node top = document.document_element();
    // The root's attributes go into an Element so that they are read and reported like those of
    // markup, all under the line of the root tag.
    Element root{.tag = top.name(), .where = Locate(file, top.offset_debug())};
    for (const pugi::xml_attribute attribute : top.attributes()) {
        root.Set({attribute.name(), attribute.value(), root.where});
    }
    if (root.tag != "svg") root.Fail("a picture begins with <svg>");
    CheckSvgElements(file, top);

    const Vec2 size(root.Get<float>("width"), root.Get<float>("height"));
    if (size.x <= 0 || size.y <= 0) root.Fail("the width and height must be above 0");
    // In the order left, top, right, bottom; without the attribute all are 0 and the sprite is not
    // sliced. Opposite borders may meet but not overlap: at a width of 100, 50 and 50 pass, 60 and
    // 50 fail.
    const Vec4 slice = root.Get("data-slice", Vec4());
    if (glm::any(glm::lessThan(slice, Vec4())) || slice.x + slice.z > size.x || slice.y + slice.w > size.y) {
        root.Fail("the borders of data-slice do not fit the picture");
    }
    // The text is moved out last, because Locate counts lines in it until the checks are done.
    return std::make_shared<SpriteSource>(
        SpriteSource{std::string(path), size, {slice.x, slice.y, slice.z, slice.w}, std::move(file.content)});
}

SourcePtr ReadIcon(std::string_view path, const Element& element) {
    constexpr float kUsualSize = 160;
    element.Allow("model size yaw pitch zoom focus outline outlineColor");
    Icon icon;
    icon.model = element.Get<std::string>("model");
    // Checked here so that a wrong model name fails when the icon is found.
    if (!Markup::Exists(icon.model)) element.Require("model").Fail("there is no such model");
    // Each fallback is the member's own default, so the defaults are written only in Icon.
    icon.yaw = element.Get("yaw", icon.yaw);
    icon.pitch = element.Get("pitch", icon.pitch);
    icon.zoom = element.Get("zoom", icon.zoom);
    icon.focus = element.Get("focus", icon.focus);
    icon.outline = element.Get("outline", icon.outline);
    icon.outlineColor = element.Get("outlineColor", icon.outlineColor);
    const Vec2 size = element.Get("size", Vec2(kUsualSize));
    if (size.x <= 0 || size.y <= 0 || icon.zoom <= 0) element.Fail("the size and zoom must be above 0");
    if (icon.outline < 0 || icon.outline > 0.2f) element.Fail("the outline must be from 0 to 0.2");
    return std::make_shared<SpriteSource>(SpriteSource{.path = std::string(path), .size = size, .icon = icon});
}

SourcePtr Load(std::string_view path) {
    // An SVG file wins over markup of the same path. Markup with any other root tag than icon
    // counts as no picture, not as a fault.
    if (auto file = Assets::Read(fmt::format("{}.svg", path))) return ReadSvg(path, std::move(*file));
    const std::optional<Element> element = Markup::Load(path);
    return element && element->tag == "icon" ? ReadIcon(path, *element) : nullptr;
}

}  // namespace

Sprite Sprite::Find(std::string_view path) {
    if (path.empty()) return {};
    auto& sources = SystemOf<SpriteLibrary>().sources;
    auto known = sources.find(path);
    // A null result is stored too, so a missing picture is looked for only once. If Load throws,
    // nothing is stored and the next call tries again.
    if (known == sources.end()) known = sources.emplace(path, Load(path)).first;
    Sprite sprite;
    sprite.source_ = known->second;
    return sprite;
}

const std::string& Sprite::Path() const {
    // Static, because the caller gets a reference that must outlive the call.
    static const std::string kNone;
    return source_ ? source_->path : kNone;
}

Vec2 Sprite::Size() const {
    return source_ ? source_->size : Vec2();
}

SpriteBorders Sprite::Borders() const {
    return source_ ? source_->borders : SpriteBorders();
}

void ReadValue(const Attribute& from, Sprite& value) {
    value = Sprite::Find(from.value);
    if (!value && !from.value.empty()) from.Fail("there is no such picture");
}

}  // namespace fm
