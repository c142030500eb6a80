#include "engine/text/Paragraph.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/text/FontFamily.h"

namespace fm {
namespace {

/// Lets a text fit a box that was sized from its own measure, whatever the rounding.
constexpr float kSlack = 0.01f;
/// Searches halve their range this often, which leaves less than a thousandth of it.
constexpr int kSearchSteps = 10;
/// In font sizes: a last line shorter than this looks left over.
constexpr float kStubLength = 2.5f;
/// A text that must shrink anyhow goes down to this share of its wrapped size in order to stay on one line.
constexpr float kWorthNotWrapping = 0.8f;

/// Spaces at the end of a line take no room.
bool IsSpace(char32_t code) {
    return code <= ' ' || code == U'\u3000';
}

/// The crowded strokes of Chinese, Japanese and Korean bear less than those of an alphabet.
float Thickening(const StyledChar& character) {
    constexpr char32_t kFirstEastAsian = 0x2E80;
    if (!character.bold) return 0;
    return character.code < kFirstEastAsian ? 0.02f : 0.006f;
}

/// Chinese and Japanese may end a line after almost any character. Lines evened out there would part words that a
/// full line leaves whole, so such text is set line by line, as its own print is.
bool BreaksAnywhere(char32_t code) {
    return (code >= 0x3040 && code <= 0x30FF) || (code >= 0x3400 && code <= 0x4DBF) ||
           (code >= 0x4E00 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF);
}

/// Marks after which a Chinese or Japanese line ends well: a clause is over.
bool EndsClause(char32_t code) {
    switch (code) {
        case U'\u3001':  // 、
        case U'\u3002':  // 。
        case U'\uFF01':  // ！
        case U'\uFF0C':  // ，
        case U'\uFF1A':  // ：
        case U'\uFF1B':  // ；
        case U'\uFF1F':  // ？
        case U'\u2026':  // …
        case U'\u300D':  // 」
        case U'\u300F':  // 』
        case U'\uFF09':  // ）
        case '!':
        case ',':
        case '?': return true;
        default: return false;
    }
}

float WrapWidth(const TextSetting& setting) {
    return setting.wrap ? setting.box.x : INFINITY;
}

/// The value nearest to `bad` that is still good.
template <class IsGood>
float Approach(float good, float bad, IsGood isGood) {
    for (int step = 0; step < kSearchSteps; ++step) {
        const float middle = (good + bad) / 2;
        (isGood(middle) ? good : bad) = middle;
    }
    return good;
}

}  // namespace

Paragraph::Paragraph(std::vector<StyledChar> chars, FontFamily& family, std::string_view language)
    : chars_(std::move(chars)) {
    std::u32string codes;
    for (const StyledChar& character : chars_) {
        codes += character.code;
        glyphs_.push_back(family.GlyphOf(character.code));
        breaksAnywhere_ = breaksAnywhere_ || BreaksAnywhere(character.code);
    }
    breaks_ = FindLineBreaks(codes, language);
}

Vec2 Paragraph::Measure(const TextSetting& setting) const {
    return Extent(Break({setting.size}, WrapWidth(setting)), setting.lineSpacing);
}

TextLayout Paragraph::Set(const TextSetting& setting) const {
    const Scale scale = Shrink(setting);
    const Vec2 shares = SpareShares(setting.align);
    Lines lines = Break(scale, WrapWidth(setting));
    const bool fits = Fit(lines, setting);
    const bool endsInStub = !lines.empty() && lines.back().width < lines.back().size * kStubLength;
    if (fits && breaksAnywhere_) {
        if (endsInStub) lines = Unstub(std::move(lines), scale, WrapWidth(setting));
    } else if (fits && (shares.x == 0.5f || endsInStub)) {
        lines = Balance(std::move(lines), scale);
    }

    TextLayout layout{{}, Extent(lines, setting.lineSpacing), scale.size * scale.factor, int(lines.size()), fits};
    layout.glyphs.reserve(chars_.size());
    float top = setting.box.y - (setting.box.y - layout.extent.y) * shares.y;
    for (const Line& line : lines) {
        Vec2 pen{(setting.box.x - line.width) * shares.x, top - line.size * (kLineHeight / 2 + kMiddle)};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            layout.glyphs.push_back({glyphs_[i], pen, SizeOf(i, scale), chars_[i].color, Thickening(chars_[i])});
            pen.x += AdvanceOf(i, scale);
        }
        top -= line.size * kLineHeight * setting.lineSpacing;
    }
    return layout;
}

float Paragraph::SizeOf(std::size_t index, Scale scale) const {
    return chars_[index].size.value_or(scale.size) * scale.factor;
}

float Paragraph::AdvanceOf(std::size_t index, Scale scale) const {
    return (glyphs_[index].advance + 2 * Thickening(chars_[index])) * SizeOf(index, scale);
}

Paragraph::Line Paragraph::NextLine(std::size_t begin, Scale scale, float width) const {
    Line line{begin, begin};
    std::optional<Line> atLastBreak;
    float pen = 0;
    for (std::size_t i = begin; i < chars_.size(); ++i) {
        pen += AdvanceOf(i, scale);
        if (!IsSpace(chars_[i].code)) {
            if (pen > width + kSlack && i > begin) {
                line.splitsWord = true;
                return atLastBreak.value_or(line);
            }
            line.width = pen;
        }
        line.end = i + 1;
        line.size = std::max(line.size, SizeOf(i, scale));
        if (breaks_[i] == LineBreak::Forced) break;
        if (breaks_[i] == LineBreak::Allowed) atLastBreak = line;
    }
    return line;
}

Paragraph::Line Paragraph::Span(std::size_t begin, std::size_t end, Scale scale) const {
    Line line{begin, end};
    float pen = 0;
    for (std::size_t i = begin; i < end; ++i) {
        pen += AdvanceOf(i, scale);
        if (!IsSpace(chars_[i].code)) line.width = pen;
        line.size = std::max(line.size, SizeOf(i, scale));
    }
    return line;
}

Paragraph::Lines Paragraph::Unstub(Lines lines, Scale scale, float width) const {
    if (lines.size() < 2) return lines;
    const Line& head = lines[lines.size() - 2];
    const Line& tail = lines.back();
    if (breaks_[head.end - 1] == LineBreak::Forced) return lines;
    // The line above gives up its end: back to where a clause ends, if one does before the rest would no longer fit,
    // else just enough that the last line is no stub. The line above must not become one either.
    std::optional<std::size_t> enough;
    for (std::size_t at = head.end - 1; at > head.begin; --at) {
        if (breaks_[at - 1] != LineBreak::Allowed) continue;
        const Line before = Span(head.begin, at, scale);
        const Line after = Span(at, tail.end, scale);
        if (after.width > width + kSlack || before.width < before.size * kStubLength) break;
        if (EndsClause(chars_[at - 1].code)) {
            enough = at;
            break;
        }
        if (!enough && after.width >= after.size * kStubLength) enough = at;
    }
    if (!enough) return lines;
    const std::size_t end = tail.end;
    const std::size_t begin = head.begin;
    lines.pop_back();
    lines.back() = Span(begin, *enough, scale);
    lines.push_back(Span(*enough, end, scale));
    return lines;
}

Paragraph::Lines Paragraph::Break(Scale scale, float width) const {
    Lines lines;
    for (std::size_t next = 0; next < chars_.size(); next = lines.back().end) {
        lines.push_back(NextLine(next, scale, width));
    }
    return lines;
}

Paragraph::Lines Paragraph::Balance(Lines lines, Scale scale) const {
    if (lines.size() < 2) return lines;
    const float narrowest = Approach(Extent(lines, 1).x, 0, [&](float width) {
        const Lines tried = Break(scale, width);
        return tried.size() == lines.size() && std::ranges::none_of(tried, &Line::splitsWord);
    });
    return Break(scale, narrowest);
}

Paragraph::Scale Paragraph::Shrink(const TextSetting& setting) const {
    const auto fitsAt = [&](float factor) { return Fit(Break({setting.size, factor}, WrapWidth(setting)), setting); };
    if (setting.minSize <= 0 || setting.minSize >= setting.size || fitsAt(1)) return {setting.size};
    const float least = setting.minSize / setting.size;
    const float wrapped = Approach(least, 1, fitsAt);

    const auto fitsUnwrappedAt = [&](float factor) { return Fit(Break({setting.size, factor}, INFINITY), setting); };
    const float leastUnwrapped = std::max(least, wrapped * kWorthNotWrapping);
    if (!fitsUnwrappedAt(leastUnwrapped)) return {setting.size, wrapped};
    return {setting.size, Approach(leastUnwrapped, 1, fitsUnwrappedAt)};
}

Vec2 Paragraph::Extent(const Lines& lines, float lineSpacing) {
    Vec2 extent;
    for (const Line& line : lines) {
        extent.x = std::max(extent.x, line.width);
        extent.y += line.size * kLineHeight * (&line == &lines.back() ? 1 : lineSpacing);
    }
    return extent;
}

bool Paragraph::Fit(const Lines& lines, const TextSetting& setting) {
    const Vec2 excess = Extent(lines, setting.lineSpacing) - setting.box;
    return lines.empty() || (std::max(excess.x, excess.y) <= kSlack && std::ranges::none_of(lines, &Line::splitsWord));
}

}  // namespace fm
