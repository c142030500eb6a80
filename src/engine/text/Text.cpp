/*
 * Keeps a text's parsed paragraph and finished layout in a cache that is filled on demand.
 * Measuring and drawing go through Prepared, which builds a new paragraph if the old one was
 * dropped or the font, language, rich text or bold differ. GetLayout then sets it again only if
 * the setting has changed. The public fields can be written directly, so a stale cache is found by
 * comparing and not by being told.
 */
#include "engine/text/Text.h"

#include <tuple>

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Schema.h"
#include "engine/text/GlyphPainter.h"
#include "engine/text/Paragraph.h"
#include "engine/text/Utf8.h"
#include "engine/ui/RectTransform.h"

namespace fm {
namespace {

std::vector<StyledChar> Parse(const Text& text) {
    std::vector<StyledChar> chars = text.richText ? ParseRichText(text.Content()) : ParsePlainText(text.Content());
    // The field can add bold to what the tags ask for, but never takes it away.
    for (StyledChar& character : chars) character.bold |= text.bold;
    return chars;
}

TextSetting SettingOf(const Text& text, Vec2 box) {
    return {box, text.FontSize(), text.minSize, text.lineSpacing, text.align, text.wrap};
}

}  // namespace

struct Text::Cache {
    /// The font, language, rich text and bold that `paragraph` was made with.
    std::tuple<Font, std::string, bool, bool> look;
    std::optional<Paragraph> paragraph;

    /// What `layout` was made for.
    std::optional<TextSetting> setting;
    TextLayout layout;

    float drawnDensity = 0;
    std::optional<std::int64_t> drawnFrame;

    /// Notes how many pixels a unit covers now, and tells whether that is changing from frame to frame.
    bool IsZooming(float density) {
        // Only a draw in the frame just before counts. Drawn at density 2 in frame 10 and at 2.1
        // in frame 11, the text is zooming; if the second draw comes in frame 13, it is not. An
        // empty `drawnFrame` equals no number, so the first draw is not zooming either.
        const bool zooming = drawnFrame == Time::Frame() - 1 && density != drawnDensity;
        drawnFrame = Time::Frame();
        drawnDensity = density;
        return zooming;
    }
};

void Text::Describe(Schema& schema) {
    Graphic::Describe(schema);
    schema.Field("text", &Text::content_);
    schema.Field("font", &Text::font);
    schema.Field("language", &Text::language);
    schema.Field("size", &Text::size_);
    schema.Field("minSize", &Text::minSize);
    schema.Field("align", &Text::align);
    schema.Field("lineSpacing", &Text::lineSpacing);
    schema.Field("wrap", &Text::wrap);
    schema.Field("bold", &Text::bold);
    schema.Field("richText", &Text::richText);
    schema.Field("outline", &Text::outline);
    schema.Field("outlineColor", &Text::outlineColor);
    schema.Field("shadow", &Text::shadow);
    schema.Field("shadowColor", &Text::shadowColor);
}

Text::Text() = default;
Text::~Text() = default;

void Text::SetContent(std::string content) {
    if (content == content_) return;
    content_ = std::move(content);
    // The content is not part of `look`, so Prepared would not notice the change by itself.
    if (cache_) cache_->paragraph.reset();
    InvalidateLayout();
}

std::string Text::PlainContent() const {
    std::u32string codes;
    for (const StyledChar& character : Parse(*this)) codes += character.code;
    return EncodeUtf8(codes);
}

int Text::CharacterCount() const {
    return static_cast<int>(Parse(*this).size());
}

void Text::SetFontSize(float size) {
    size_ = size;
    InvalidateLayout();
}

float Text::PreferredWidth() const {
    // In an infinitely wide box no line is too long, so nothing wraps whatever `wrap` says.
    return Prepared().paragraph->Measure(SettingOf(*this, Vec2(INFINITY))).x;
}

float Text::PreferredHeight(float width) const {
    return Prepared().paragraph->Measure(SettingOf(*this, {width, INFINITY})).y;
}

bool Text::IsClipped() const {
    return !GetLayout().fits;
}

const TextLayout& Text::GetLayout() const {
    Cache& cache = Prepared();
    const TextSetting setting = SettingOf(*this, GetRect().Size());
    // An empty `setting` differs from every real one, so a new paragraph is always set afresh.
    if (cache.setting != setting) cache.layout = cache.paragraph->Set(setting);
    cache.setting = setting;
    return cache.layout;
}

Text::Cache& Text::Prepared() const {
    if (!cache_) cache_ = std::make_unique<Cache>();
    Cache& cache = *cache_;
    // The language is settled before the comparison, so a text with an empty field also notices
    // when Font::Language changes.
    const std::string& spoken = language.empty() ? Font::Language() : language;
    const auto look = std::tie(font, spoken, richText, bold);
    if (cache.paragraph && cache.look == look) return cache;

    cache.paragraph.emplace(Parse(*this), font.Family(spoken), spoken);
    cache.look = look;
    cache.setting.reset();
    return cache;
}

void Text::Draw(DrawList& list) {
    // This also keeps a negative `revealed` from the unsigned conversion below, where it would
    // become a huge count.
    if (content_.empty() || revealed <= 0 || color.a <= 0) return;
    const Paint paint = MakePaint();
    const TextLayout& layout = GetLayout();
    const Rect& box = GetRect().LocalRect();
    // What exceeds the box is allowed for on both sides, as the alignment decides where it goes,
    // with one font size as a margin. A text 300 wide at size 40 in a box 200 wide gets 140 on
    // each side.
    const Vec2 overhang = glm::max(layout.extent - box.Size(), Vec2()) + layout.size;
    if (!list.IsVisible(paint.matrix, {box.min - overhang, box.max + overhang})) return;

    // GetLayout has to come first, since it creates `cache_`.
    const bool sharp = list.IsOverlay() && !cache_->IsZooming(list.PixelsPerUnit(paint.matrix));
    const auto glyphs = std::span(layout.glyphs).first(std::min<std::size_t>(revealed, layout.glyphs.size()));
    GlyphPainter painter(list, paint, box.min, sharp);
    // Later paint covers earlier paint, so the order is shadow, outline, letters. The offset uses
    // the size after shrinking: 0.05 at size 40 is 2 units.
    if (shadow != Vec2()) painter.Silhouette(glyphs, shadowColor, outline, shadow * layout.size);
    if (outline > 0) painter.Silhouette(glyphs, outlineColor, outline, {});
    painter.Letters(glyphs);
}

}  // namespace fm
