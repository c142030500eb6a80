#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawPass.h"
#include "host/render/Gl.h"

namespace fm {

/// Where a picture lies in the atlas.
struct AtlasRegion {
    GLuint texture = 0;
    /// The texture coordinates of its lower left corner, and from there to its upper right.
    Vec2 origin;
    Vec2 extent;
};

/// Holds every picture that is being drawn, at the size at which it is drawn, so that a whole screen needs few draw
/// calls. It fills on demand, and starts afresh when it has overflowed. A page starts low and grows as it fills. A
/// picture taller than half a page has a page of its own, which goes as soon as the picture is no longer drawn.
///
/// Painting a page full of new pictures can take longer than several frames, so with `spread` a frame stops painting
/// pictures at their size once it has spent a few milliseconds on it. Until a later frame has painted one, it is drawn
/// from another size that is already painted, or else from a coarse copy that is quick to paint. Nothing is ever
/// drawn blank; a frame that starts on an empty atlas paints all that it shows.
class Atlas {
public:
    /// Regions hold until this is called again.
    void BeginFrame(bool spread = false);

    /// The quad's sprite or glyph, or plain white.
    AtlasRegion Find(const ScreenQuad& quad);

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
    /// The sprite at the size of the given level, painted now.
    AtlasRegion PaintSprite(const SpriteSource& sprite, int level, bool grey);
    /// The painted size of the sprite nearest to the level, if any.
    const AtlasRegion* NearestPainted(const SpriteSource& sprite, int level, bool grey) const;
    AtlasRegion FindGlyph(const GlyphPicture& glyph);
    AtlasRegion FindWhite();
    /// Notes that the region is drawn in this frame.
    const AtlasRegion& Drawn(const AtlasRegion& region);
    /// Lets go of the pages of their own whose pictures are no longer drawn.
    void DropUnusedAlone();
    std::size_t SharedPages() const;

    /// `covered` is the part of the bitmap, from its top left, that the picture takes.
    AtlasRegion Store(std::uint64_t key, const Bitmap& bitmap, Vec2 covered, Margin margin);
    std::pair<const Page*, glm::ivec2> Allocate(glm::ivec2 size);
    /// Copies the page into a texture of that height, and moves its regions there.
    void Grow(Page& page, int height);

    std::vector<Page> pages_;
    /// The textures that pages have grown out of, which regions given out in this frame may still name.
    std::vector<GlTexture> outgrown_;
    std::unordered_map<std::uint64_t, AtlasRegion> regions_;
    std::size_t pageLimit_ = 1;
    int framesSinceClear_ = 0;
    /// Whether this frame paints every picture at its size, and the seconds that it has spent painting.
    bool paintsAll_ = true;
    double paintingSeconds_ = 0;
};

/// The grey that stands for a colour.
inline float GreyOf(Vec3 color) {
    return glm::dot(color, Vec3(0.3f, 0.59f, 0.11f));
}

}  // namespace fm
