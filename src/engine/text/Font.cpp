/*
 * Resolves a font handle and a language to the FontFamily that supplies the glyphs. A Font holds
 * no more than a path; the parsed assets live in the FontAssets system, which reads each one when
 * it is first looked up and also keeps the current language. Find checks that the asset exists,
 * and Family looks it up again by path, taking kMainFont for a null handle. Changing the language
 * touches no asset, since Family is told the language by its caller.
 */
#include "engine/text/Font.h"

#include <map>

#include "engine/assets/Markup.h"
#include "engine/core/System.h"
#include "engine/text/FontFamily.h"
#include "engine/text/Utf8.h"

namespace fm {
namespace {

constexpr std::string_view kMainFont = "Font/Main";

struct FontAsset {
    FontFamily usual;
    std::map<std::string, FontFamily, std::less<>> byLanguage;
};

FontAsset ReadFont(const Element& element) {
    if (element.tag != "font") element.Fail("is not a font");
    element.Allow("family bold");
    const bool bold = element.Get("bold", false);
    FontAsset font{{element.Get<std::string>("family"), bold}};
    for (const Element& face : element.children) {
        if (face.tag != "face") face.Fail("cannot stand in a font");
        face.Allow("language family");
        // If a language is given twice, the first face wins, since try_emplace leaves an existing
        // entry alone. The font's weight applies to all its faces.
        font.byLanguage.try_emplace(face.Get<std::string>("language"), face.Get<std::string>("family"), bold);
    }
    return font;
}

class FontAssets : public System {
public:
    FontAsset* Find(std::string_view path) {
        if (const auto known = loaded_.find(path); known != loaded_.end()) return &known->second;
        const std::optional<Element> element = Markup::Load(path);
        // A map never moves its entries, so the pointers handed out stay valid while more fonts
        // load. A path without an asset is not remembered and is looked up anew each time.
        return element ? &loaded_.emplace(path, ReadFont(*element)).first->second : nullptr;
    }

    std::string language = "en";

private:
    std::map<std::string, FontAsset, std::less<>> loaded_;
};

}  // namespace

Font Font::Find(std::string_view path) {
    Font font;
    if (SystemOf<FontAssets>().Find(path)) font.path_ = path;
    return font;
}

void Font::SetLanguage(std::string_view language) {
    SystemOf<FontAssets>().language = language;
}

const std::string& Font::Language() {
    return SystemOf<FontAssets>().language;
}

std::string Font::MissingGlyphs(std::string_view text, std::string_view language) const {
    FontFamily& family = Family(language);
    std::u32string missing;
    for (const char32_t code : DecodeUtf8(text)) {
        // Keeps the order of first appearance: if the face lacks only "é", then "été" gives "é".
        if (!family.Covers(code) && missing.find(code) == missing.npos) missing += code;
    }
    return EncodeUtf8(missing);
}

FontFamily& Font::Family(std::string_view language) const {
    FontAsset* font = SystemOf<FontAssets>().Find(path_.empty() ? kMainFont : path_);
    if (!font) throw AssetError({kMainFont}, "the main font is missing");
    const auto own = font->byLanguage.find(language);
    return own == font->byLanguage.end() ? font->usual : own->second;
}

void ReadValue(const Attribute& from, Font& value) {
    value = Font::Find(from.value);
    if (!value) from.Fail("names no font");
}

}  // namespace fm
