#include "host/window/Window.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>
#include <unistd.h>

#include "engine/core/Log.h"

#ifdef __SANITIZE_ADDRESS__
// Once the GL driver is unloaded, what it still holds looks like a leak that no suppression can name.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
#endif

namespace fm {
namespace {

constexpr float kWidthPerHeight = 9.0f / 16;
/// Leaves room for the title bar.
constexpr float kShareOfScreen = 0.9f;
constexpr int kLeastHeight = 320;
constexpr int kUsualHeight = 960;
/// Desktops scale the icon down for their menus and bars; this is as large as they show it.
constexpr int kIconSize = 256;
/// How often the window looks at the memory that the process holds, and by how much that must have grown, since the
/// window last gave back what the heap held free or since it held least, for the window to do so again.
constexpr int kPresentsBetweenLooks = 30;
constexpr long kGrowthWorthGivingBack = 4L << 20;

int WidthFor(int height) {
    return RoundToInt(height * kWidthPerHeight);
}

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Left to itself, SDL would settle for a display that nobody can see.
void ChooseVideoDriver() {
    if (IsSet("SDL_VIDEODRIVER")) return;
    if (IsSet("WAYLAND_DISPLAY")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland,x11");
    } else if (IsSet("DISPLAY")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    } else {
        throw std::runtime_error("there is no display to open a window on (DISPLAY is not set)");
    }
}

int HeightThatFits() {
    SDL_Rect screen;
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return kUsualHeight;
    const float most = std::min<float>(screen.h, screen.w / kWidthPerHeight);
    return std::max(kLeastHeight, RoundToInt(most * kShareOfScreen));
}

SDL_Window* OpenWindow(const char* title) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const int height = HeightThatFits();
    return SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WidthFor(height), height,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
}

/// The bytes that the process holds in memory, or 0 if the system does not say.
long ResidentBytes() {
    long pages = 0;
    long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

}  // namespace

Window::Video::Video() {
    ChooseVideoDriver();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("cannot open the display: ") + SDL_GetError());
    }
    // An input method would swallow keys, so typed text is asked for only while a field wants it.
    SDL_StopTextInput();
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const char* title)
    : window_(OpenWindow(title), SDL_DestroyWindow),
      context_(window_ ? SDL_GL_CreateContext(window_.get()) : nullptr, SDL_GL_DeleteContext) {
    if (!context_) throw std::runtime_error(std::string("cannot draw with OpenGL ES 3: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_.get(), WidthFor(kLeastHeight), kLeastHeight);
    SDL_GL_SetSwapInterval(1);
}

void Window::Show() {
    SDL_ShowWindow(window_.get());
}

void Window::SetIcon(const std::string& svgPath) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(SDL_RWFromFile(svgPath.c_str(), "rb"), SDL_RWclose);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
        file ? IMG_LoadSizedSVG_RW(file.get(), kIconSize, kIconSize) : nullptr, SDL_FreeSurface);
    if (!picture) {
        Log::Error("the window keeps the desktop's icon, for {} cannot be read: {}", svgPath, SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window_.get(), picture.get());
}

void Window::Present() {
    SDL_GL_SwapWindow(window_.get());
#ifdef __GLIBC__
    if (++presents_ % kPresentsBetweenLooks != 0) return;
    const long resident = ResidentBytes();
    leastResident_ = std::min(leastResident_, resident);
    if (resident - leastResident_ < kGrowthWorthGivingBack) return;
    malloc_trim(0);
    leastResident_ = ResidentBytes();
#endif
}

Vec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

Vec2 Window::PointSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

}  // namespace fm
