#pragma once

#include <limits>
#include <memory>
#include <string>

#include "engine/text/Font.h"
#include "engine/text/TextAlign.h"
#include "engine/ui/Graphic.h"

namespace fm {

struct TextLayout;

/// Words in its node's rectangle, under a canvas or in the world. Setting them costs next to nothing: they are laid
/// out when something measures or draws them. What does not fit runs over the edge, and `IsClipped` tells of it.
class Text : public Graphic {
public:
    static constexpr int kAllCharacters = std::numeric_limits<int>::max();

    static void Describe(Schema& schema);

    Text();
    ~Text() override;

    /// Null for the main font.
    Font font;
    /// Keeps it in the face of one language, as in a list of languages. When empty it follows `Font::Language`.
    std::string language;
    /// When above 0, a text that does not fit shrinks as far as this font size.
    float minSize = 0;
    TextAlign align = TextAlign::Center;
    float lineSpacing = 1;
    bool wrap = true;
    /// As if all of it stood in `<b>`.
    bool bold = false;
    /// Whether `<color=...>`, `<size=...>` and `<b>` are tags. Switch it off for what the player has typed.
    bool richText = true;

    // Widths and offsets are shares of the font size, so they shrink with it.
    float outline = 0;
    Color outlineColor = kBlack;
    /// From the letters to their shadow, with y upwards. Zero for none.
    Vec2 shadow;
    Color shadowColor = kBlack;

    /// Only so many code points are drawn, each where it stands in the whole text. Tags do not count.
    int revealed = kAllCharacters;

    /// As it was set, with any tags.
    const std::string& Content() const { return content_; }
    /// A subclass that makes its own content overrides this to learn that other code has taken over.
    virtual void SetContent(std::string content);
    /// What the player reads: without tags.
    std::string PlainContent() const;
    /// The value of `revealed` that shows all of it.
    int CharacterCount() const;

    float FontSize() const { return size_; }
    void SetFontSize(float size);

    /// Without wrapping or shrinking.
    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    /// Whether it is too large for its rectangle even when shrunk, or had to split a word.
    bool IsClipped() const;
    /// Where each character stands. It holds until the text or its rectangle changes.
    const TextLayout& GetLayout() const;

    void Draw(DrawList& list) override;

private:
    struct Cache;

    /// With a paragraph that is up to date.
    Cache& Prepared() const;

    std::string content_;
    float size_ = 40;
    mutable std::unique_ptr<Cache> cache_;
};

}  // namespace fm
