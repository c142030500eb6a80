#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawPass.h"
#include "engine/render/Sprite.h"
#include "host/render/Gl.h"
#include "host/render/pictures/PictureWorker.h"

namespace fm {

/// Where a picture lies in the atlas.
struct AtlasRegion {
    GLuint texture = 0;
    /// The texture coordinates of its lower left corner, and from there to its upper right.
    Vec2 origin;
    Vec2 extent;
    /// Of a sliced picture whose middle, between its borders, is all of one colour as far as filtering reads: that
    /// colour, premultiplied, so that a large middle can be drawn without reading the texture.
    std::optional<std::uint32_t> plainMiddle;
};

/// Holds every picture that is being drawn, at the size at which it is drawn, so that a whole screen needs few draw
/// calls. It fills on demand, and starts afresh when it has overflowed. A page starts low and grows as it fills, in a
/// frame with nothing new to paint where it can. A picture taller than a page may grow to at once has a page of its
/// own, which goes soon after the picture is no longer drawn.
///
/// A frame's new pictures are painted on two threads at once before it draws. A large icon can take longer than a
/// frame, so with `spread` it is left to the worker's thread; until that has painted it, it is drawn from another
/// size that is already painted, or else from a coarse copy. A picture found without being prepared is painted at
/// once, or, once the frame has spent a few milliseconds on such, left to the worker in the same way. Nothing is ever
/// drawn blank; a frame that starts on an empty atlas paints all that it shows at its size.
class Atlas {
public:
    /// Regions hold until this is called again.
    void BeginFrame(bool spread = false);

    /// Orders the quad's picture if it is new, so that `FinishPreparing` has it painted, on two threads where the
    /// machine has the cores for it. A large icon is left to the worker, and is drawn coarse until then.
    void Prepare(const ScreenQuad& quad);
    /// Once the frame has prepared all that it shows, before it draws. Then a frame that painted nothing grows a page
    /// that is nearly full, which takes some milliseconds on a machine without a GPU, so that a frame with many new
    /// pictures seldom has to.
    void FinishPreparing();
    /// The quad's sprite or glyph, or plain white. One that was not prepared is painted now.
    AtlasRegion Find(const ScreenQuad& quad);
    /// Forgets every picture, as on a start.
    void Clear();

private:
    /// A row of a page, of one height, filled from the left.
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };
    /// One texture of the atlas and its rows.
    struct Page {
        GlTexture texture;
        int width = 0;
        int height = 0;
        std::vector<Shelf> shelves;
        int used = 0;
        /// Whether it holds one picture alone, and for how many frames that has not been drawn.
        bool alone = false;
        int unusedFrames = 0;
    };
    /// What surrounds a picture, for filtering to read: its own edge again, or nothing.
    enum class Margin { Edge, Clear };

    AtlasRegion FindSprite(const SpriteSource& sprite, float density, bool grey);
    /// The painted region of the sprite at that level or the next sharper one, if any.
    const AtlasRegion* Known(const SpriteSource& sprite, int level, bool grey) const;
    /// Whether an icon at that level takes long enough to be left to the worker.
    static bool IsLarge(const SpriteSource& sprite, int level);
    void GrowAhead();
    /// A picture that the worker is painting: what it is of, for a fault, and the part of it that the sprite covers.
    struct Order {
        std::string path;
        Vec2 covered;
        SpriteBorders borders;
        Vec2 size;
        /// Pictures are stored in the order in which they were ordered, so that where each lands, and so how its edges
        /// are filtered, does not depend on which thread was first.
        std::uint64_t sequence = 0;
    };

    /// The sprite at the size of the given level, painted now.
    AtlasRegion PaintSprite(const SpriteSource& sprite, int level, bool grey);
    /// The same, left to the worker; an urgent one is done by `FinishPreparing`.
    void OrderSprite(const SpriteSource& sprite, int level, bool grey, bool urgent);
    /// Stores what the worker has painted.
    void TakePainted();
    /// The painted size of the sprite nearest to the level, if any.
    const AtlasRegion* NearestPainted(const SpriteSource& sprite, int level, bool grey) const;
    AtlasRegion FindGlyph(const GlyphPicture& glyph);
    AtlasRegion FindWhite();
    /// Notes that the region is drawn in this frame.
    const AtlasRegion& Drawn(const AtlasRegion& region);
    /// Lets go of the pages of their own whose pictures are no longer drawn.
    void DropUnusedAlone();

    /// `covered` is the part of the bitmap, from its top left, that the picture takes.
    AtlasRegion Store(std::uint64_t key, const Bitmap& bitmap, Vec2 covered, Margin margin,
                      std::optional<std::uint32_t> plainMiddle = {});
    std::pair<const Page*, glm::ivec2> Allocate(glm::ivec2 size);
    /// Copies the page into a texture of that height, and moves its regions there.
    void Grow(Page& page, int height);
    /// Of the pages that pictures share.
    int RowsOfPages() const;
    /// How many pages of the greatest height would hold that many rows.
    static std::size_t PagesWorth(int rows);

    std::vector<Page> pages_;
    /// The textures that pages have grown out of, which regions given out in this frame may still name.
    std::vector<GlTexture> outgrown_;
    std::unordered_map<std::uint64_t, AtlasRegion> regions_;
    /// How many pages of the greatest height the atlas may fill before it starts afresh.
    std::size_t pageLimit_ = 1;
    int framesSinceClear_ = 0;
    /// Whether this frame paints every picture at its size, and the seconds that it has spent painting.
    bool paintsAll_ = true;
    double paintingSeconds_ = 0;
    bool storedThisFrame_ = false;
    std::unordered_map<std::uint64_t, Order> orders_;
    std::uint64_t ordersMade_ = 0;
    /// Last, so that it stops before what its pictures go into.
    PictureWorker worker_;
};

/// The grey that stands for a colour.
inline float GreyOf(Vec3 color) {
    return glm::dot(color, Vec3(0.3f, 0.59f, 0.11f));
}

}  // namespace fm
