/*
 * Lays out interface samples and windows from XML and checks what a player could see and touch:
 * text that fits, windows inside the screen, and controls that a window covers. Each test builds a
 * canvas, runs frames before it looks at the result, and sends its touches through the input feed.
 */
#include "app/GameComponents.h"
#include "engine/input/InputFeed.h"
#include "engine/text/Text.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace fm {
namespace {

class KitTest : public EngineTest {
protected:
    KitTest() { RegisterGameComponents(); }

    Ref<Node> Show(const std::string& xml) {
        const Ref<Node> canvas = Build(R"(<node layer="UI"><Canvas/>)" + xml + "</node>");
        RunFrames(2);
        return canvas;
    }

    // A node without a reachable point fails the test but ends only this helper, so the caller's
    // next lines still run.
    void Tap(Ref<Node> node) {
        const std::optional<Vec2> point = Pointers::FindTouchPoint(*node);
        ASSERT_TRUE(point) << node->Path();
        InputFeed::PointerDown(*point);
        InputFeed::PointerUp(*point);
        RunFrames(2);
    }
};

TEST_F(KitTest, NoTextOfTheSamplesIsClipped) {
    const Ref<Node> canvas = Show(R"(<include path="Samples/KitSheet"/><include path="Samples/LanguageWindow"/>)");
    for (const Ref<Text>& text : canvas->GetAllInChildren<Text>()) {
        EXPECT_FALSE(text->IsClipped()) << text->node->Path() << ": " << text->Content();
    }
}

TEST_F(KitTest, ATallWindowStaysOnEveryScreen) {
    const Ref<Node> canvas = Show(R"(<window><card size="840 1900"/></window>)");
    // One canvas goes through all the sizes, so each layout starts from the one before.
    for (const Vec2& screen : {Vec2(450, 1050), Vec2(540, 960), Vec2(768, 1024)}) {
        engine->SetScreenSize(screen);
        RunFrames(2);
        for (const char* name : {"frame", "ribbon", "btnClose"}) {
            const Rect rect = canvas->Descendant<RectTransform>(name)->ScreenRect();
            // The intersection equals the rectangle only if no part lies off the screen.
            EXPECT_EQ(rect.Intersect({{}, screen}), rect) << name << " at " << screen.x;
        }
    }
}

TEST_F(KitTest, AWindowShieldsWhatIsBehindItUntilItIsClosed) {
    const Ref<Node> canvas = Show(R"(<button name="behind" anchor="top"/><include path="Samples/LanguageWindow"/>)");
    const Ref<Node> behind = canvas->Child("behind");
    // The button exists but has no touch point while the window covers it.
    EXPECT_FALSE(Pointers::FindTouchPoint(*behind));
    Tap(canvas->Descendant("btnClose"));
    EXPECT_TRUE(Pointers::FindTouchPoint(*behind));
    Tap(canvas->Descendant("btnOpen"));
    EXPECT_FALSE(Pointers::FindTouchPoint(*behind));
}

}  // namespace
}  // namespace fm
