#pragma once

namespace fm {

/// An OpenGL ES 3 context that needs no display. It is current for as long as it lives; destroy renderers first.
class OffscreenContext {
public:
    /// Throws a `std::runtime_error` of one line if the machine cannot give one.
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

private:
    void* display_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace fm
