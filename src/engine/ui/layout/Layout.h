#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace fm {

class RectTransform;

/// The axes on which a rectangle takes the size of what it holds.
enum class Fit { None, Width, Height, Both };
constexpr std::string_view NamesOf(Fit) {
    return "none width height both";
}

/// A component that sizes or places rectangles. It does so at the end of a frame in which something that it depends on
/// has changed, and at no other time. Code that changes one of its fields calls `Invalidate`.
class Layout : public Component {
public:
    /// Lays out `node` and all that is shown below it now, for code that needs the sizes at once. `node` itself may be
    /// hidden.
    static void Rebuild(Node& node);
    /// Does now what would be done at the end of the frame.
    static void Settle();

    /// Tells the layouts of a node and of its parent that its size, or the size that it would like, has changed.
    static void NoteResized(const Node& node);

    void Invalidate();

protected:
    virtual void Arrange(RectTransform& rect) = 0;
    /// A number that changes with what it depends on and is not told of. Asked in every frame, so it must be cheap.
    virtual std::uint64_t Fingerprint() const { return 0; }

    /// `size` on the axes of `fit`, and the rectangle's own on the others.
    static void FitTo(RectTransform& rect, Fit fit, Vec2 size);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class LayoutSystem;

    std::uint64_t fingerprint_ = 0;
    bool stale_ = true;
};

}  // namespace fm
