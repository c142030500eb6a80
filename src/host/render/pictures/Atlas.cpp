#include "host/render/pictures/Atlas.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <functional>

#include <glm/gtc/packing.hpp>
#include <glm/gtx/component_wise.hpp>

#include "engine/core/Fault.h"
#include "engine/render/GlyphPicture.h"
#include "engine/render/SpriteSource.h"
#include "host/render/pictures/Painters.h"

namespace fm {
namespace {

/// The width of a page, and the height to which it may grow.
constexpr int kPageSize = 2048;
constexpr int kLowestPage = 256;
/// Growing a page beyond this takes several milliseconds without a GPU, so a frame that spreads its painting starts
/// another page instead. A frame with nothing new grows a page ahead of need only up to this: a larger page that is
/// doubled ahead holds megabytes that no picture may come to need.
constexpr int kHighestQuickGrowth = 512;
constexpr int kLongestSide = kPageSize - 4;
/// A page of a picture of its own, such as the loading picture, goes when the picture has not been drawn for so many
/// frames.
constexpr int kAloneFramesKept = 60;
constexpr std::uint64_t kWhiteKey = 0;

/// Sprites are rasterised at densities a factor of the root of 2 apart, so that a tween needs few of them.
constexpr int kLeastLevel = -12;
constexpr int kGreatestLevel = 12;

/// What a frame may spend on painting pictures at their size when it spreads that over frames.
constexpr double kPaintingPerFrameSeconds = 0.004;
/// An icon of more pixels takes some milliseconds, so a frame that spreads its painting leaves it to the worker.
constexpr int kLargestIconPaintedAtOnce = 64 * 64;
/// Until then a picture is drawn from a copy this many levels coarser: a quarter as wide, a sixteenth of the work.
constexpr int kCoarserLevels = 4;

int LevelFor(float density) {
    constexpr float kTolerance = 0.1f;
    return std::clamp(CeilToInt(2 * std::log2(density) - kTolerance), kLeastLevel, kGreatestLevel);
}

int LevelFor(const SpriteSource& sprite, float density) {
    const float densest = kLongestSide / std::max(sprite.size.x, sprite.size.y);
    return LevelFor(std::min(density, densest));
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

/// The pixels of a sprite painted at a level, and the part of them, from the top left, that the sprite covers.
struct Plan {
    glm::ivec2 size;
    Vec2 covered;
};

Plan PlanFor(const SpriteSource& sprite, int level) {
    const float densest = kLongestSide / std::max(sprite.size.x, sprite.size.y);
    const float scale = std::min(std::exp2(static_cast<float>(level) / 2), densest);
    const int width = std::max(FloorToInt(sprite.size.x * scale), 1);
    const Vec2 covered = sprite.size * (static_cast<float>(width) / sprite.size.x);
    return {{width, std::max(RoundToInt(covered.y), 1)}, covered};
}

/// The colour of the picture between the borders of a sliced sprite, and a pixel round that for filtering, if it is
/// all one. `covered` is the part of the bitmap, from its top left, that the sprite covers.
std::optional<std::uint32_t> PlainMiddle(const Bitmap& bitmap, const SpriteBorders& borders, Vec2 size, Vec2 covered) {
    if (borders == SpriteBorders{} || bitmap.pixels.empty()) return {};
    const Vec2 scale = covered / size;
    const glm::ivec2 from = glm::max(glm::ivec2(glm::floor(Vec2(borders.left, borders.top) * scale)) - 1, 0);
    const glm::ivec2 to = glm::min(glm::ivec2(glm::ceil(covered - Vec2(borders.right, borders.bottom) * scale)) + 1,
                                   glm::ivec2(bitmap.width, bitmap.height) - 1);
    if (glm::any(glm::greaterThan(from, to))) return {};
    const std::uint32_t first = bitmap.At(from.x, from.y);
    for (int y = from.y; y <= to.y; ++y) {
        for (int x = from.x; x <= to.x; ++x) {
            if (bitmap.At(x, y) != first) return {};
        }
    }
    return first;
}

/// What paints the sprite by that plan, holding all that it needs, so that it can run on any thread. Only making it
/// asks for assets.
std::function<Bitmap()> PaintingOf(const SpriteSource& sprite, const Plan& plan, bool grey) {
    const auto painted = [grey](Bitmap bitmap) {
        if (grey) MakeGrey(bitmap);
        return bitmap;
    };
    if (sprite.icon) {
        return [painted, icon = *sprite.icon, meshes = IconMeshes(*sprite.icon), size = plan.size] {
            return painted(PaintIcon(icon, meshes, size));
        };
    }
    return [painted, svg = sprite.svg, width = plan.size.x] { return painted(PaintSvg(svg, width)); };
}

}  // namespace

void Atlas::BeginFrame(bool spread) {
    constexpr int kFramesToRefill = 3;
    ++framesSinceClear_;
    paintingSeconds_ = 0;
    storedThisFrame_ = false;
    outgrown_.clear();
    DropUnusedAlone();
    if (PagesWorth(RowsOfPages()) > pageLimit_) {
        if (framesSinceClear_ <= kFramesToRefill) {
            // What is on the screen really needs this much.
            pageLimit_ = PagesWorth(RowsOfPages());
        } else {
            Clear();
        }
    }
    TakePainted();
    // A whole screen of coarse pictures would show; a few, while a page opens, do not.
    paintsAll_ = !spread || regions_.empty();
}

void Atlas::Clear() {
    pages_.clear();
    regions_.clear();
    framesSinceClear_ = 0;
}

void Atlas::GrowAhead() {
    if (storedThisFrame_ || !orders_.empty()) return;
    for (Page& page : pages_) {
        const int rows = RowsOfPages() + page.height;
        if (page.alone || page.height >= kHighestQuickGrowth || page.used <= page.height * 3 / 4 ||
            PagesWorth(rows) > pageLimit_)
            continue;
        Grow(page, page.height * 2);
        return;
    }
}

int Atlas::RowsOfPages() const {
    int rows = 0;
    for (const Page& page : pages_) rows += page.alone ? 0 : page.height;
    return rows;
}

std::size_t Atlas::PagesWorth(int rows) {
    return static_cast<std::size_t>((rows + kPageSize - 1) / kPageSize);
}

void Atlas::Prepare(const ScreenQuad& quad) {
    if (!quad.sprite) {
        Find(quad);
        return;
    }
    const SpriteSource& sprite = *quad.sprite;
    const int level = LevelFor(sprite, quad.density);
    // As `Known`, the next sharper size will do.
    const auto ordered = [&](int usable) { return orders_.contains(KeyOf(sprite.id, usable, quad.grey)); };
    if (Known(sprite, level, quad.grey) || ordered(level) || ordered(level + 1)) return;
    if (paintsAll_ || !IsLarge(sprite, level)) {
        OrderSprite(sprite, level, quad.grey, true);
        return;
    }
    OrderSprite(sprite, level, quad.grey, false);
    const int coarse = std::max(level - kCoarserLevels, kLeastLevel);
    if (NearestPainted(sprite, level, quad.grey) || orders_.contains(KeyOf(sprite.id, coarse, quad.grey))) return;
    OrderSprite(sprite, coarse, quad.grey, true);
}

void Atlas::FinishPreparing() {
    worker_.PaintUrgent();
    TakePainted();
    GrowAhead();
}

AtlasRegion Atlas::Find(const ScreenQuad& quad) {
    if (quad.glyph) return FindGlyph(*quad.glyph);
    return quad.sprite ? FindSprite(*quad.sprite, quad.density, quad.grey) : FindWhite();
}

const AtlasRegion* Atlas::Known(const SpriteSource& sprite, int level, bool grey) const {
    for (const int usable : {level, level + 1}) {
        if (const auto known = regions_.find(KeyOf(sprite.id, usable, grey)); known != regions_.end()) {
            return &known->second;
        }
    }
    return nullptr;
}

bool Atlas::IsLarge(const SpriteSource& sprite, int level) {
    return sprite.icon && glm::compMul(PlanFor(sprite, level).size) > kLargestIconPaintedAtOnce;
}

AtlasRegion Atlas::FindSprite(const SpriteSource& sprite, float density, bool grey) {
    const int level = LevelFor(sprite, density);
    if (const AtlasRegion* known = Known(sprite, level, grey)) return Drawn(*known);

    if (orders_.contains(KeyOf(sprite.id, level, grey)) && !paintsAll_) {
        // Done by now, unless it was left to the worker.
        worker_.PaintUrgent();
        TakePainted();
        if (const AtlasRegion* known = Known(sprite, level, grey)) return Drawn(*known);
    } else if (paintsAll_ || (!IsLarge(sprite, level) && paintingSeconds_ < kPaintingPerFrameSeconds)) {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point start = Clock::now();
        const AtlasRegion region = PaintSprite(sprite, level, grey);
        paintingSeconds_ += std::chrono::duration<double>(Clock::now() - start).count();
        return region;
    } else {
        OrderSprite(sprite, level, grey, false);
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
    const Plan plan = PlanFor(sprite, level);
    Bitmap bitmap(1, 1);
    Contain(sprite.path, [&] { bitmap = PaintingOf(sprite, plan, grey)(); });
    const Vec2 covered = glm::min(plan.covered, Vec2(bitmap.width, bitmap.height));
    return Store(KeyOf(sprite.id, level, grey), bitmap, covered, Margin::Edge,
                 PlainMiddle(bitmap, sprite.borders, sprite.size, covered));
}

void Atlas::OrderSprite(const SpriteSource& sprite, int level, bool grey, bool urgent) {
    const Plan plan = PlanFor(sprite, level);
    const std::uint64_t key = KeyOf(sprite.id, level, grey);
    std::function<Bitmap()> painting;
    Contain(sprite.path, [&] { painting = PaintingOf(sprite, plan, grey); });
    if (!painting) {
        // Its asset is broken, and the fault has been told; it will stay blank.
        Store(key, Bitmap(1, 1), Vec2(1), Margin::Edge);
        return;
    }
    orders_[key] = {sprite.path, plan.covered, sprite.borders, sprite.size, ordersMade_++};
    worker_.Order(key, std::move(painting), urgent);
}

void Atlas::TakePainted() {
    std::vector<PictureWorker::Done> painted = worker_.Take();
    std::erase_if(painted, [&](const PictureWorker::Done& done) { return !orders_.contains(done.key); });
    std::ranges::sort(painted, {}, [&](const PictureWorker::Done& done) { return orders_.at(done.key).sequence; });
    for (PictureWorker::Done& done : painted) {
        const auto order = orders_.find(done.key);
        if (done.fault) Contain(order->second.path, [&] { std::rethrow_exception(done.fault); });
        // A frame that painted all that it showed may have painted it already.
        if (!regions_.contains(done.key)) {
            const Vec2 covered = glm::min(order->second.covered, Vec2(done.bitmap.width, done.bitmap.height));
            const Order& made = order->second;
            Store(done.key, done.bitmap, covered, Margin::Edge,
                  PlainMiddle(done.bitmap, made.borders, made.size, covered));
        }
        orders_.erase(order);
    }
}

AtlasRegion Atlas::FindGlyph(const GlyphPicture& glyph) {
    if (const auto known = regions_.find(KeyOf(glyph.id)); known != regions_.end()) return Drawn(known->second);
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

AtlasRegion Atlas::Store(std::uint64_t key, const Bitmap& bitmap, Vec2 covered, Margin margin,
                         std::optional<std::uint32_t> plainMiddle) {
    Bitmap framed(std::min(bitmap.width + 2, kPageSize), std::min(bitmap.height + 2, kPageSize));
    for (int y = 0; y < framed.height; ++y) {
        for (int x = 0; x < framed.width; ++x) {
            const glm::ivec2 wanted(x - 1, y - 1);
            const glm::ivec2 nearest = glm::clamp(wanted, glm::ivec2(0), {bitmap.width - 1, bitmap.height - 1});
            if (margin == Margin::Edge || nearest == wanted) framed.At(x, y) = bitmap.At(nearest.x, nearest.y);
        }
    }
    storedThisFrame_ = true;
    const auto [page, corner] = Allocate({framed.width, framed.height});
    glBindTexture(GL_TEXTURE_2D, page->texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, framed.width, framed.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    framed.pixels.data());
    const Vec2 lowerLeft = Vec2(corner + 1) + Vec2(0, covered.y);
    const Vec2 pageSize(page->width, page->height);
    return regions_[key] = {page->texture, lowerLeft / pageSize, Vec2(covered.x, -covered.y) / pageSize, plainMiddle};
}

std::pair<const Atlas::Page*, glm::ivec2> Atlas::Allocate(glm::ivec2 size) {
    constexpr int kShelfStep = 8;
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    if (height > kHighestQuickGrowth) {
        // A picture taller than a page may grow to at once, such as the loading picture, has a page of its own and of
        // its size, which goes when it is no longer drawn: a page of the usual width would have to grow to megabytes
        // for it, which would stay.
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
        if (page.used + height > page.height) {
            const int grown = static_cast<int>(std::bit_ceil(static_cast<unsigned>(page.used + height)));
            if (!paintsAll_ && grown > kHighestQuickGrowth) continue;
            Grow(page, grown);
        }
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
