/*
 * Keeps a drawn picture of the scenery together with a coarse index of where its pixels read the
 * shadow map, so that a frame can copy the picture and shade again only the blocks that shadows
 * may reach. `Use` comes first in a frame and settles the key that the rest works with. If the
 * picture is then stale, the scenery is drawn between `BeginDrawing` and `EndDrawing`, and the
 * latter builds the index that `Shaded` searches. `CopyToMeshes`, `Reshade` and `EndMeshes` follow
 * in that order.
 */
#include "host/render/world/KeptScenery.h"

#include <algorithm>
#include <string>

#include "host/render/world/MeshShaders.h"

namespace fm {
namespace {

/// Cells of the grid over the shadow map that finds the floors under a shadow, along each side.
constexpr int kMapCells = 64;

// `place` runs from 0 to 1 across the map, so 0.5 gives cell 32. Exactly 1 would give 64, one past
// the grid, and is clamped to 63; places outside the map end in the edge cells likewise.
glm::ivec2 MapCell(Vec2 place) {
    return glm::clamp(glm::ivec2(glm::floor(place * static_cast<float>(kMapCells))), 0, kMapCells - 1);
}

/// Rectangles of pixels of a target of `size` as two triangles each, in clip space, added to `corners`.
void AddClipQuads(std::span<const Rect> pixels, glm::ivec2 size, std::vector<Vec2>& corners) {
    // Scaled so that 0 becomes -1 and the full size becomes 1: in a target 800 wide, pixel 200
    // lands at 200 * 2 / 800 - 1 = -0.5.
    const Vec2 toClip = 2.0f / Vec2(size);
    for (const Rect& rect : pixels) {
        const Vec2 a = rect.min * toClip - 1.0f;
        const Vec2 b = rect.max * toClip - 1.0f;
        for (const Vec2& corner : {a, Vec2(b.x, a.y), b, a, b, Vec2(a.x, b.y)}) corners.push_back(corner);
    }
}

}  // namespace

// The count is rounded up so that a partial block at the far edge has a place too: 1083 pixels in
// blocks of 8 give (1083 + 7) / 8 = 136 blocks, the last one 3 pixels wide.
PixelBlocks::PixelBlocks(glm::ivec2 screen, int side)
    : screen_(screen),
      side_(side),
      count_((screen + side - 1) / side),
      marked_(static_cast<std::size_t>(count_.x * count_.y)) {}

std::vector<Rect> PixelBlocks::Rects() const {
    std::vector<Rect> rects;
    // The rectangles that reach the row at hand, by the columns of their runs.
    std::vector<std::pair<glm::ivec2, std::size_t>> open;
    std::vector<std::pair<glm::ivec2, std::size_t>> next;
    // Cuts the end of a partial block to the screen: 136 blocks of 8 on 1083 pixels end at 1083,
    // not at 1088.
    const auto pixels = [&](int blocks, int most) { return static_cast<float>(std::min(blocks * side_, most)); };
    for (int y = 0; y < count_.y; ++y) {
        next.clear();
        for (int x = 0; x < count_.x;) {
            if (!marked_[Index({x, y})]) {
                ++x;
                continue;
            }
            const int first = x;
            while (x < count_.x && marked_[Index({x, y})]) ++x;
            const glm::ivec2 run(first, x);
            // Both ends of the run have to match. A run that is wider or narrower than the one
            // above starts a rectangle of its own, so rectangles never overlap.
            const auto above = std::ranges::find(open, run, &std::pair<glm::ivec2, std::size_t>::first);
            std::size_t index = 0;
            if (above != open.end()) {
                index = above->second;
            } else {
                index = rects.size();
                rects.push_back({Vec2(pixels(first, screen_.x), pixels(y, screen_.y)), Vec2(pixels(x, screen_.x), 0)});
            }
            rects[index].max.y = pixels(y + 1, screen_.y);
            // An index rather than a pointer, because `rects` may move its elements as it grows.
            next.emplace_back(run, index);
        }
        // Only runs of this row can be carried on by the next, so a rectangle ends at the first
        // row that lacks its run, even if the run comes back further on.
        std::swap(open, next);
    }
    return rects;
}

KeptScenery::Buffers::Buffers(glm::ivec2 size)
    : color(MakeTexture(GL_RGBA8, size)),
      depth(MakeTexture(GL_DEPTH_COMPONENT24, size)),
      surveyed(MakeTexture(GL_RGBA8, size)) {
    // Each is read at its pixels, and a depth texture is not filtered.
    for (const GLuint texture : {static_cast<GLuint>(depth), static_cast<GLuint>(surveyed)}) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, picture);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT1, GL_TEXTURE_2D, surveyed, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    // Output 0 of the scenery's program goes to the colour and output 1 to the survey. The
    // framebuffer object remembers this along with its attachments, so it is set only once.
    constexpr GLenum kBoth[] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1};
    glDrawBuffers(2, kBoth);
}

KeptScenery::KeptScenery()
    : reshade_(kPixelQuadShader, std::string(kKeptSurfaceShader) + std::string(kReshadeShader), kLookOffReach) {
    // These units are the ones that `BindForReshading` fills, so the two have to change together.
    reshade_.Use();
    reshade_.SetUnit("depth", 0);
    reshade_.SetUnit("survey", 1);
    reshade_.SetUnit("picture", 2);
    // The value for `Reshade`. `EndDrawing` sets the first row of a strip instead while it
    // measures, then puts -1 back.
    reshade_.Set("firstRow", -1);
    reshade_.SetUnit("before", 3);
    reshade_.SetUnit("after", 4);
    glBindVertexArray(quadArray_);
    glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
    SetAttribute(0, 2, GL_FLOAT, sizeof(Vec2), 0);
}

// A key has to come twice running before a picture is drawn for it. After some other key, the keys
// A, A, A, B, A give false, true with a stale picture, true, false, false: one frame of B is
// enough to drop A's picture.
bool KeptScenery::Use(const Key& key) {
    const bool settled = key == last_;
    last_ = key;
    if (drawn_ && key == key_) return true;
    drawn_ = false;
    // `key_` still has the size that the buffers were made for, so this comes before it is
    // replaced. Buffers of the right size are used again for the next picture.
    if (key_.size != key.size) buffers_.reset();
    if (!settled) return false;
    key_ = key;
    return true;
}

void KeptScenery::BeginDrawing(Color background, const Mat4& worldToMap, float lookOff) {
    if (!buffers_) buffers_.emplace(key_.size);
    // From clip space back to the world, then into the shadow map.
    clipToMap_ = worldToMap * glm::inverse(key_.worldToClip);
    // Only the linear part of the matrix, since an offset is turned and scaled but not moved.
    lookOffToMap_ = glm::mat3(worldToMap) * lookOff;
    glBindFramebuffer(GL_FRAMEBUFFER, buffers_->picture);
    glViewport(0, 0, key_.size.x, key_.size.y);
    // Clears obey the scissor, so with it on, parts of an older picture could remain.
    glDisable(GL_SCISSOR_TEST);
    const GLfloat color[] = {background.r, background.g, background.b, 1};
    constexpr GLfloat kNothing[4] = {0, 0, 0, 0};
    glClearBufferfv(GL_COLOR, 0, color);
    glClearBufferfv(GL_COLOR, 1, kNothing);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void KeptScenery::BindForReshading(GLuint before, GLuint after) const {
    reshade_.Use();
    reshade_.Set("clipToShadowMap", clipToMap_);
    reshade_.Set("lookOffToShadowMap", lookOffToMap_);
    reshade_.Set("pixelToClip", 2.0f / Vec2(key_.size));
    const GLuint textures[] = {buffers_->color, before, after};
    // The colour goes to unit 2, `before` to 3 and `after` to 4. Unit 0 comes last of all, so it
    // is the active one on return.
    for (int unit = 4; unit >= 2; --unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, textures[unit - 2]);
    }
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, buffers_->surveyed);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, buffers_->depth);
}

void KeptScenery::EndDrawing(Gpu& gpu, GLuint shadows) {
    const glm::ivec2 size = key_.size;
    PixelBlocks blocks(size, kFloorSide);
    floors_.assign(static_cast<std::size_t>(blocks.Count().x * blocks.Count().y), {});

    // Where each pixel reads the map is worked out by the program that reshades, a strip at a time, so that it costs
    // little memory.
    constexpr int kRows = 32;
    // At 1920 by 1080, sixteen bytes a pixel would take 33 MB for the whole screen, but take under
    // 1 MB for a strip.
    const GlTexture strip = MakeTexture(GL_RGBA32F, {size.x, kRows});
    const GlFramebuffer stripFramebuffer;
    // With the strip as the target, the picture's textures may be read; GL leaves undefined a draw
    // that reads what it writes.
    glBindFramebuffer(GL_FRAMEBUFFER, stripFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, strip, 0);
    glViewport(0, 0, size.x, kRows);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    // A rasteriser without a GPU builds code anew for each kind of texture bound where a program may read, which for
    // this program takes a quarter of a second, even where this draw does not read; so the maps are bound as they are
    // for reshading.
    BindForReshading(shadows, shadows);
    glBindVertexArray(quadArray_);
    quads_.clear();
    AddClipQuads({{Rect{Vec2(0), Vec2(size.x, kRows)}}}, {size.x, kRows}, quads_);
    Stream(GL_ARRAY_BUFFER, quadBuffer_, quads_);

    std::vector<Vec4> surfaces(static_cast<std::size_t>(size.x * kRows));
    for (int first = 0; first < size.y; first += kRows) {
        // The last strip may be shorter: of 1080 rows, 33 strips take 1056 and the last reads 24.
        const int rows = std::min(kRows, size.y - first);
        reshade_.Set("firstRow", first);
        gpu.DrawVertices(0, static_cast<int>(quads_.size()));
        glReadPixels(0, 0, size.x, rows, GL_RGBA, GL_FLOAT, surfaces.data());
        for (int row = 0; row < rows; ++row) {
            const int y = first + row;
            for (int x = 0; x < size.x; ++x) {
                const Vec4& surface = surfaces[static_cast<std::size_t>(row * size.x + x)];
                // No shadow takes anything from it.
                if (surface.w == 0) continue;
                // Pixel (17, 9) belongs to block (2, 1).
                Floor& floor = floors_[blocks.Index(glm::ivec2(x, y) / kFloorSide)];
                floor.inMap = Join(floor.inMap, {Vec2(surface), Vec2(surface)});
                floor.deepest = std::max(floor.deepest, surface.z);
            }
        }
    }
    reshade_.Set("firstRow", -1);

    floorsInMap_.assign(kMapCells * kMapCells, {});
    for (std::size_t i = 0; i < floors_.size(); ++i) {
        const Rect& inMap = floors_[i].inMap;
        // A block without any sunlit pixel still has its empty rectangle and is filed nowhere, so
        // `Shaded` never meets it.
        if (inMap.min.x > inMap.max.x) continue;
        const glm::ivec2 from = MapCell(inMap.min);
        const glm::ivec2 to = MapCell(inMap.max);
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x)
                floorsInMap_[y * kMapCells + x].push_back(static_cast<std::uint32_t>(i));
        }
    }

    drawn_ = true;
}

PixelBlocks KeptScenery::Shaded(std::span<const Bounds> shadows, glm::ivec2 mapSize) const {
    // Filtering reads the texels round the place, and a little more is taken for the rounding of the place.
    const Vec2 reach = 1.5f / Vec2(mapSize);
    // The same grid as in `EndDrawing`, so that a floor's number is also that of its block.
    PixelBlocks shaded(key_.size, kFloorSide);
    for (const Bounds& shadow : shadows) {
        const Rect area{Vec2(shadow.min) - reach, Vec2(shadow.max) + reach};
        const glm::ivec2 from = MapCell(area.min);
        const glm::ivec2 to = MapCell(area.max);
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) {
                for (const std::uint32_t i : floorsInMap_[y * kMapCells + x]) {
                    // A shadow falls on what lies deeper in the map than its top.
                    const Floor& floor = floors_[i];
                    // Cells are coarse, so the rectangles themselves are compared here. The
                    // deepest surface stands for the whole block: if even that lies above the
                    // shadow's top, nothing in the block is darkened.
                    if (floor.deepest > shadow.min.z - 1e-3f && Overlap(floor.inMap, area)) {
                        // With 240 blocks in a row, floor 500 is block (20, 2). Meeting a block
                        // again through another cell changes nothing.
                        shaded.Mark({static_cast<int>(i) % shaded.Count().x, static_cast<int>(i) / shaded.Count().x});
                    }
                }
            }
        }
    }
    return shaded;
}

void KeptScenery::CopyToMeshes(const FrameTarget& target) const {
    const glm::ivec2 size = key_.size;
    // A blit obeys the scissor of the framebuffer it writes to.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, buffers_->picture);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.MeshFramebuffer());
    // The survey stays behind, as a blit reads one colour attachment, by default the first. GL
    // allows depth to be copied only with `GL_NEAREST`.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, target.MeshFramebuffer());
    glViewport(0, 0, size.x, size.y);
}

void KeptScenery::Reshade(Gpu& gpu, std::span<const Rect> rects, GLuint before, GLuint after, Vec3 sunLight) {
    if (rects.empty()) return;
    quads_.clear();
    AddClipQuads(rects, key_.size, quads_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(false);
    // Reads the kept picture and writes to the bound copy, so the picture itself stays as it was
    // for later frames. The viewport has to be of the picture's size, as `CopyToMeshes` leaves it.
    BindForReshading(before, after);
    reshade_.Set("sunLight", sunLight);
    glBindVertexArray(quadArray_);
    Stream(GL_ARRAY_BUFFER, quadBuffer_, quads_);
    gpu.DrawVertices(0, static_cast<int>(quads_.size()));
    // Clears of depth obey this mask as well, so it must not stay off for later passes.
    glDepthMask(true);
}
void KeptScenery::EndMeshes(FrameTarget& target) {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, target.FrameFramebuffer());
    glDisable(GL_BLEND);
    target.Smooth(target.MeshTexture());
}

}  // namespace fm
