/*
 * Rasterises an SVG text through SDL_image and converts the result to pixels premultiplied by
 * alpha.
 */
#include <memory>
#include <stdexcept>

#include <SDL_image.h>

#include "host/render/pictures/Painters.h"

namespace fm {

Bitmap PaintSvg(const std::string& svg, int width) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> text(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
    // A height of 0 lets it follow from the width. The loader leaves `text` open, so its own
    // pointer closes it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSizedSVG_RW(text.get(), width, 0),
                                                                           SDL_FreeSurface);
    if (!surface) throw std::runtime_error(SDL_GetError());

    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap.height; ++y) {
        const auto* from = static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch;
        for (int x = 0; x < bitmap.width; ++x, from += 4) {
            const std::uint32_t alpha = from[3];
            // Adding 127 rounds to the nearest: 201 at alpha 128 gives 25855 / 255, so 101.
            const auto multiplied = [&](int channel) { return (from[channel] * alpha + 127) / 255; };
            bitmap.At(x, y) = multiplied(0) | multiplied(1) << 8 | multiplied(2) << 16 | alpha << 24;
        }
    }
    return bitmap;
}

}  // namespace fm
