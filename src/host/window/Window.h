#pragma once

#include <limits>
#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

namespace fm {

/// A resizable portrait window with a current OpenGL ES 3 context. It starts hidden.
class Window {
public:
    /// Throws a `std::runtime_error` of one line if there is no display or no GL.
    explicit Window(const char* title);

    void Show();
    /// Gives the window the picture that the desktop shows for it, from an SVG file. A picture that cannot be had
    /// is logged, and the desktop's own stays.
    void SetIcon(const std::string& svgPath);
    /// Shows what has been drawn. About once a second, if the process has grown since it last did so, it also gives
    /// the system back what the heap holds free: a frame drawn without a GPU lets go of megabytes, which the C library
    /// would keep.
    void Present();

    Vec2 PixelSize() const;
    /// In the units of the desktop's events, which on a dense display are larger than pixels.
    Vec2 PointSize() const;

private:
    /// Keeps the connection to the display open.
    struct Video {
        Video();
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    int presents_ = 0;
    /// The least that the process has held since the heap was last trimmed.
    long leastResident_ = std::numeric_limits<long>::max();
};

}  // namespace fm
