#pragma once

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace fm {

class Image;

/// The banner carousel of the shop's page: three pictures in a row, of which the clipped rectangle shows one. Every
/// six seconds the row slides one width to the left, and the picture that left on the left comes back on the right
/// with the next banner, endlessly. The banners are the sprite holder's `loopsSpr`.
class LoopAD : public Component {
public:
    static void Describe(Schema& /*schema*/) {}

    static constexpr float kShowSeconds = 6;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr int kPictures = 3;

    /// The pictures from left to right.
    List<Ref<Image>> loops;
    /// The carousel's own size, which each picture takes.
    Vec2 sizeDelta{0};
    /// The banner that the window shows, a place in `loopsSpr`. The pictures to its right show the banners after it.
    int showIndex = 0;
    /// Seconds since the last slide.
    float tick = 0;

    void MoveToNext();
    /// The mirror slide, for a control that steps back; the carousel's own step never does.
    void MoveToPrevious();

protected:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace fm
