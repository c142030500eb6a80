#pragma once

#include <string>
#include <string_view>

namespace fm {

class FontFamily;
struct Attribute;

/// A handle to a `<font>` asset, which names an installed family for each language. A character that the family
/// lacks is taken from any other installed font. No font file is opened until a text is measured or drawn.
class Font {
public:
    Font() = default;

    /// A null font if there is no asset of that path.
    static Font Find(std::string_view path);

    /// Picks the face and the line-breaking rules of all texts: "en" (at first), "zh-CN", "zh-TW", "ja" or "ko".
    static void SetLanguage(std::string_view language);
    static const std::string& Language();

    explicit operator bool() const { return !path_.empty(); }
    const std::string& Path() const { return path_; }

    /// The characters of `text` that the font's own face for `language` cannot draw, each once. Fallback fonts do
    /// not count, since they differ between machines.
    std::string MissingGlyphs(std::string_view text, std::string_view language) const;

    /// The source of its glyphs in a language. A null font stands for "Font/Main".
    FontFamily& Family(std::string_view language) const;

    bool operator==(const Font&) const = default;

private:
    std::string path_;
};

void ReadValue(const Attribute& from, Font& value);

}  // namespace fm
