/*
 * Wraps the bitmap's memory in an SDL surface and has SDL_image encode it.
 */
#include "host/render/Bitmap.h"

#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/core.h>

namespace fm {

void WritePng(const Bitmap& bitmap, const std::string& path) {
    // SDL asks for pixels that it could change, but only reads them.
    void* pixels = const_cast<std::uint32_t*>(bitmap.pixels.data());
    // The surface borrows the pixels and freeing it leaves them alone, so the bitmap must outlive
    // it. Rows are `width * 4` bytes, with no padding.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, bitmap.width, bitmap.height, 32, bitmap.width * 4,
                                           SDL_PIXELFORMAT_XBGR8888),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", path, SDL_GetError()));
    }
}

}  // namespace fm
