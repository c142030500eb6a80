#pragma once

#include "engine/input/InputFeed.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace fm {

/// A canvas of 1080 x 1920 on a screen of half that. Its helpers take canvas points, from the middle.
class UiTest : public EngineTest {
protected:
    void Show(const std::string& children) {
        canvas = Build("<rect name='canvas'><Canvas/>" + children + "</rect>");
        RunFrames();
    }

    template <class T = RectTransform>
    T& Get(std::string_view name) const {
        return *canvas->Descendant<T>(name);
    }

    static Vec2 Pixels(Vec2 point) { return point * 0.5f + Vec2(270, 480); }

    void Press(Vec2 point) {
        InputFeed::PointerDown(Pixels(point));
        RunFrames();
    }
    void Move(Vec2 point) {
        InputFeed::PointerMove(Pixels(point));
        RunFrames();
    }
    void Release(Vec2 point) {
        InputFeed::PointerUp(Pixels(point));
        RunFrames();
    }
    void Tap(Vec2 point) {
        Press(point);
        Release(point);
    }

    /// Whether the node covers that part of the canvas.
    testing::AssertionResult IsAt(std::string_view name, const Rect& expected) const {
        const Rect box = Get(name).RectIn(*canvas);
        if (glm::distance(box.min, expected.min) + glm::distance(box.max, expected.max) < 0.05f) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure()
               << name << " is from " << box.min.x << ", " << box.min.y << " to " << box.max.x << ", " << box.max.y;
    }

    Ref<Node> canvas;
};

}  // namespace fm
