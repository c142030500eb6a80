#include "host/render/pictures/Atlas.h"

#include <algorithm>
#include <bit>
#include <chrono>

#include <glm/gtc/packing.hpp>

#include "engine/core/Fault.h"
#include "engine/render/GlyphPicture.h"
#include "engine/render/SpriteSource.h"
#include "host/render/pictures/Painters.h"

namespace fm {
namespace {

/// The width of a page, and the height to which it may grow.
constexpr int kPageSize = 2048;
constexpr int kLowestPage = 256;
constexpr int kLongestSide = kPageSize - 4;
/// A page of a picture of its own, such as the loading picture, goes when the picture has not been drawn for so many
/// frames.
constexpr int kAloneFramesKept = 60;
constexpr std::uint64_t kWhiteKey = 0;

/// Sprites are rasterised at densities a factor of the root of 2 apart, so that a tween needs few of them.
constexpr int kLeastLevel = -12;
constexpr int kGreatestLevel = 12;

/// What a frame may spend on painting pictures at their size when it spreads that over frames.
constexpr double kPaintingPerFrameSeconds = 0.008;
/// Until then a picture is drawn from a copy this many levels coarser: a quarter as wide, a sixteenth of the work.
constexpr int kCoarserLevels = 4;

int LevelFor(float density) {
    constexpr float kTolerance = 0.1f;
    return std::clamp(CeilToInt(2 * std::log2(density) - kTolerance), kLeastLevel, kGreatestLevel);
}

std::uint64_t KeyOf(std::uint64_t id, int level = kLeastLevel, bool grey = false) {
    return id << 8 | static_cast<std::uint64_t>(level - kLeastLevel) << 1 | (grey ? 1 : 0);
}

void MakeGrey(Bitmap& bitmap) {
    for (std::uint32_t& pixel : bitmap.pixels) {
        const Vec4 color = glm::unpackUnorm4x8(pixel);
        pixel = glm::packUnorm4x8(Vec4(Vec3(GreyOf(Vec3(color))), color.a));
    }
}

}  // namespace

void Atlas::BeginFrame(bool spread) {
    constexpr int kFramesToRefill = 3;
    ++framesSinceClear_;
    paintingSeconds_ = 0;
    outgrown_.clear();
    DropUnusedAlone();
    if (SharedPages() > pageLimit_) {
        if (framesSinceClear_ <= kFramesToRefill) {
            // What is on the screen really needs this much.
            pageLimit_ = SharedPages();
        } else {
            pages_.clear();
            regions_.clear();
            framesSinceClear_ = 0;
        }
    }
    // A whole screen of coarse pictures would show; a few, while a page opens, do not.
    paintsAll_ = !spread || regions_.empty();
}

AtlasRegion Atlas::Find(const ScreenQuad& quad) {
    if (quad.glyph) return FindGlyph(*quad.glyph);
    return quad.sprite ? FindSprite(*quad.sprite, quad.density, quad.grey) : FindWhite();
}

AtlasRegion Atlas::FindSprite(const SpriteSource& sprite, float density, bool grey) {
    const float densest = kLongestSide / std::max(sprite.size.x, sprite.size.y);
    const int level = LevelFor(std::min(density, densest));
    for (const int usable : {level, level + 1}) {
        if (const auto known = regions_.find(KeyOf(sprite.id, usable, grey)); known != regions_.end()) {
            return Drawn(known->second);
        }
    }

    if (paintsAll_ || paintingSeconds_ < kPaintingPerFrameSeconds) {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point start = Clock::now();
        const AtlasRegion region = PaintSprite(sprite, level, grey);
        paintingSeconds_ += std::chrono::duration<double>(Clock::now() - start).count();
        return region;
    }
    if (const AtlasRegion* painted = NearestPainted(sprite, level, grey)) return Drawn(*painted);
    return PaintSprite(sprite, std::max(level - kCoarserLevels, kLeastLevel), grey);
}

const AtlasRegion* Atlas::NearestPainted(const SpriteSource& sprite, int level, bool grey) const {
    for (int away = 1; away <= kGreatestLevel - kLeastLevel; ++away) {
        // Sharper first, then coarser.
        for (const int other : {level + away, level - away}) {
            if (other < kLeastLevel || other > kGreatestLevel) continue;
            if (const auto known = regions_.find(KeyOf(sprite.id, other, grey)); known != regions_.end()) {
                return &known->second;
            }
        }
    }
    return nullptr;
}

AtlasRegion Atlas::PaintSprite(const SpriteSource& sprite, int level, bool grey) {
    const float densest = kLongestSide / std::max(sprite.size.x, sprite.size.y);
    const float scale = std::min(std::exp2(static_cast<float>(level) / 2), densest);
    const int width = std::max(FloorToInt(sprite.size.x * scale), 1);
    const Vec2 covered = sprite.size * (static_cast<float>(width) / sprite.size.x);
    Bitmap bitmap(1, 1);
    Contain(sprite.path, [&] {
        bitmap = sprite.icon ? PaintIcon(*sprite.icon, {width, std::max(RoundToInt(covered.y), 1)})
                             : PaintSvg(sprite.svg, width);
    });
    if (grey) MakeGrey(bitmap);
    return Store(KeyOf(sprite.id, level, grey), bitmap, glm::min(covered, Vec2(bitmap.width, bitmap.height)),
                 Margin::Edge);
}

AtlasRegion Atlas::FindGlyph(const GlyphPicture& glyph) {
    if (const auto known = regions_.find(KeyOf(glyph.id)); known != regions_.end()) return known->second;
    Bitmap bitmap(glyph.width, glyph.height);
    for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) bitmap.pixels[i] = glyph.coverage[i] * 0x01010101u;
    return Store(KeyOf(glyph.id), bitmap, Vec2(glyph.width, glyph.height), Margin::Clear);
}

AtlasRegion Atlas::FindWhite() {
    if (const auto known = regions_.find(kWhiteKey); known != regions_.end()) return known->second;
    Bitmap white(1, 1);
    white.pixels[0] = kWhite.Pack();
    return Store(kWhiteKey, white, Vec2(1), Margin::Edge);
}

AtlasRegion Atlas::Store(std::uint64_t key, const Bitmap& bitmap, Vec2 covered, Margin margin) {
    Bitmap framed(std::min(bitmap.width + 2, kPageSize), std::min(bitmap.height + 2, kPageSize));
    for (int y = 0; y < framed.height; ++y) {
        for (int x = 0; x < framed.width; ++x) {
            const glm::ivec2 wanted(x - 1, y - 1);
            const glm::ivec2 nearest = glm::clamp(wanted, glm::ivec2(0), {bitmap.width - 1, bitmap.height - 1});
            if (margin == Margin::Edge || nearest == wanted) framed.At(x, y) = bitmap.At(nearest.x, nearest.y);
        }
    }
    const auto [page, corner] = Allocate({framed.width, framed.height});
    glBindTexture(GL_TEXTURE_2D, page->texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, framed.width, framed.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    framed.pixels.data());
    const Vec2 lowerLeft = Vec2(corner + 1) + Vec2(0, covered.y);
    const Vec2 pageSize(page->width, page->height);
    return regions_[key] = {page->texture, lowerLeft / pageSize, Vec2(covered.x, -covered.y) / pageSize};
}

std::pair<const Atlas::Page*, glm::ivec2> Atlas::Allocate(glm::ivec2 size) {
    constexpr int kShelfStep = 8;
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    if (height > kPageSize / 2) {
        // A picture taller than half a page, such as the loading picture, has a page of its own and of its size: on a
        // page of the usual width, little else would fit beside or below it.
        Page& page = pages_.emplace_back(MakeTexture(GL_RGBA8, {size.x, height}), size.x, height);
        page.shelves.push_back({0, height, size.x});
        page.used = kPageSize;
        page.alone = true;
        return {&page, {0, 0}};
    }
    for (Page& page : pages_) {
        for (Shelf& shelf : page.shelves) {
            if (shelf.height < height || shelf.height > height * 3 / 2 || shelf.used + size.x > page.width) continue;
            return {&page, {std::exchange(shelf.used, shelf.used + size.x), shelf.y}};
        }
        if (page.used + height > kPageSize) continue;
        if (page.used + height > page.height) Grow(page, std::bit_ceil(static_cast<unsigned>(page.used + height)));
        page.shelves.push_back({page.used, height, size.x});
        return {&page, {0, std::exchange(page.used, page.used + height)}};
    }
    const int pageHeight = std::max<int>(kLowestPage, std::bit_ceil(static_cast<unsigned>(height)));
    pages_.push_back({MakeTexture(GL_RGBA8, {kPageSize, pageHeight}), kPageSize, pageHeight});
    return Allocate(size);
}

const AtlasRegion& Atlas::Drawn(const AtlasRegion& region) {
    for (Page& page : pages_) {
        if (page.alone && page.texture == region.texture) page.unusedFrames = 0;
    }
    return region;
}

void Atlas::DropUnusedAlone() {
    for (auto page = pages_.begin(); page != pages_.end();) {
        if (!page->alone || ++page->unusedFrames <= kAloneFramesKept) {
            ++page;
            continue;
        }
        std::erase_if(regions_, [&](const auto& entry) { return entry.second.texture == page->texture; });
        page = pages_.erase(page);
    }
}

std::size_t Atlas::SharedPages() const {
    return static_cast<std::size_t>(std::ranges::count(pages_, false, &Page::alone));
}

void Atlas::Grow(Page& page, int height) {
    GlTexture grown = MakeTexture(GL_RGBA8, {page.width, height});
    GLint drawn = 0;
    GLint read = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
    const GLboolean scissored = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    const GlFramebuffer from;
    const GlFramebuffer to;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, page.texture, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, grown, 0);
    glBlitFramebuffer(0, 0, page.width, page.height, 0, 0, page.width, page.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawn));
    if (scissored) glEnable(GL_SCISSOR_TEST);

    const float shrink = static_cast<float>(page.height) / static_cast<float>(height);
    for (auto& [key, region] : regions_) {
        if (region.texture != page.texture) continue;
        region.texture = grown;
        region.origin.y *= shrink;
        region.extent.y *= shrink;
    }
    outgrown_.push_back(std::exchange(page.texture, std::move(grown)));
    page.height = height;
}

}  // namespace fm
