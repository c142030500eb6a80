/*
 * Checks which object a tap reaches when interface elements and a chest in the world lie under the
 * same point. Stage builds both and appends the name of whatever is clicked to one string, so an
 * empty string means that nobody got the click. Taps then run through the input feed, with frames
 * in between, and the tests compare and clear that string.
 */
#include "UiTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/Pointers.h"

namespace fm {
namespace {

constexpr char kButton[] = "<rect name='button' size='200'><Image/><Button pressedScale='0.5'/></rect>";

class PointersTest : public UiTest {
protected:
    /// A chest in the world under the middle of the screen, and the UI over it. Clicks are noted by name.
    void Stage(const std::string& ui) {
        // The trigger sits on the parent of the collider, so a click on the chest has to travel up
        // from the node that was hit.
        world = Build(R"(<node><node pos='0 0 -10'><Camera/></node>
            <node name='chest'><PointerTrigger/><node><BoxCollider size='2'/></node></node></node>)");
        world->Child("chest")->Get<PointerTrigger>()->onClick.Add(world, [this](auto&) { clicks += "chest"; });
        Show(ui);
        // Inactive buttons are included, so that one which wrongly took a tap while hidden would
        // be noted too.
        for (const Ref<Button>& button : canvas->GetAllInChildren<Button>(true)) {
            button->onClick.Add(button, [this, button] { clicks += button->node->Name(); });
        }
    }

    Ref<Node> world;
    std::string clicks;
};

TEST_F(PointersTest, ATapGoesToWhatThePlayerSeesInFront) {
    const std::string button = kButton;
    // Left open on purpose: each case below adds its own attributes for the target and closes both
    // elements. The target is inactive and only marks where the hole is.
    const std::string mask =
        "<rect name='mask' anchor='fill'><HollowMask/><Button/><rect name='target' active='false' ";
    // An empty result differs from "chest": something took the tap and kept it from the world
    // without a click. In the "outer" case the button itself is 300 to the right, and its image,
    // moved back to the middle, passes the click up to it. The clip covers x from 40 to 60, so the
    // button inside it cannot be hit at 0 although its own rectangle reaches there.
    const std::pair<std::string, std::string> cases[] = {
        {"", "chest"},
        {button, "button"},
        {"<rect name='outer' at='300 0'><Button/><rect at='-300 0'><Image/></rect></rect>", "outer"},
        {"<rect name='flipped' rot='0 180 0'><HitArea/><Button/></rect>", "flipped"},
        {button + "<rect><Image/></rect>", ""},
        {button + "<rect><Image touch='false'/></rect>", "button"},
        {"<rect><Image/><Button interactable='false'/></rect>", ""},
        {"<rect name='card'><Button/><rect><Image/><Slider/></rect></rect>", "card"},
        {"<rect active='false'>" + button + "</rect>", "chest"},
        {"<rect scale='0'>" + button + "</rect>", "chest"},
        {"<rect><AlphaGroup touch='false'/>" + button + "</rect>", "chest"},
        {"<rect><AlphaGroup interactable='false'/>" + button + "</rect>", ""},
        {"<rect size='20' at='50 0'><Clip/>" + button + "</rect>", "chest"},
        {button + mask + "/></rect>", "button"},
        {mask + "/></rect>", "chest"},
        {button + mask + "at='200 0'/></rect>", "mask"},
    };
    for (const auto& [ui, expected] : cases) {
        Stage(ui);
        Tap({0, 0});
        EXPECT_EQ(std::exchange(clicks, ""), expected) << ui;
        // Both go before the next case, or their buttons and chest would still be there to take
        // its tap.
        canvas->DestroyNow();
        world->DestroyNow();
    }
}

TEST_F(PointersTest, OnlyWhatShowsThroughTheHoleTakesATouch) {
    Stage(std::string(kButton) + "<rect name='mask' anchor='fill'><HollowMask round='true'/><Button/>" +
          "<rect name='target' size='200' active='false'/></rect>");
    // The hole is a circle of radius 100. The second point is about 85 from its centre, the third
    // about 127, although that one still lies inside the target's square.
    const std::pair<Vec2, std::string> taps[] = {{{0, 0}, "button"}, {{60, -60}, "button"}, {{90, 90}, "mask"}};
    for (const auto& [point, expected] : taps) {
        Tap(point);
        EXPECT_EQ(std::exchange(clicks, ""), expected) << point.x << ", " << point.y;
    }
}

TEST_F(PointersTest, AClickNeedsAReleaseOverWhatWasPressed) {
    Stage(kButton);
    Button& button = Get<Button>("button");
    Press({0, 0});
    EXPECT_TRUE(button.IsPressed());
    // The button ends at x = 100, so this release is beside it.
    Release({150, 0});
    EXPECT_FALSE(button.IsPressed());

    Press({0, 0});
    // A pause between press and release drops the press, even when it has ended before the
    // release.
    engine->SetPaused(true);
    engine->SetPaused(false);
    Release({0, 0});

    Press({0, 0});
    button.node->SetActive(false);
    Release({0, 0});
    button.node->SetActive(true);
    EXPECT_EQ(clicks, "");
    // An interrupted press must also give back the pressed scale of 0.5.
    EXPECT_EQ(button.node->LocalScale(), Vec3(1));

    // The press shrinks the button away from under this point.
    Tap({95, 0});
    EXPECT_EQ(clicks, "button");
}

TEST_F(PointersTest, AHandlerMayForwardAndThenDestroyItselfOrFault) {
    Stage(std::string(kButton) + "<rect name='zone' at='300 0'><HitArea/><PointerTrigger/></rect>");
    const Ref<Node> zone = Get("zone").node;
    zone->Get<PointerTrigger>()->onClick.Add(canvas, [&](const PointerEvent& event) {
        // Forwarding comes first, while the zone still exists. The call on the destroyed zone then
        // faults on purpose; the next tap shows that input goes on working.
        Pointers::Send(Get("button").node, PointerKind::Click, event);
        zone->DestroyNow();
        zone->SetActive(false);
    });
    Tap({300, 0});
    Tap({0, 0});
    EXPECT_EQ(clicks, "buttonbutton");
    EXPECT_EQ(TakeFaults(), 1);
}

TEST_F(PointersTest, FindsWhereANodeCanStillBeTouched) {
    // The cover reaches from x = -100 to 70, leaving the button a free strip from 70 to 100.
    Stage(std::string(kButton) + "<rect name='cover' size='170 400' at='-15 0'><Image/></rect>");
    const Node& button = *Get("button").node;
    const Node& chest = *world->Child("chest");
    const auto point = Pointers::FindTouchPoint(button);
    ASSERT_TRUE(point);
    EXPECT_GT(point->x, Pixels({70, 0}).x);
    EXPECT_TRUE(Pointers::FindTouchPoint(chest));

    Get("cover").Fill();
    EXPECT_FALSE(Pointers::FindTouchPoint(button));
    EXPECT_FALSE(Pointers::FindTouchPoint(chest));
}

}  // namespace
}  // namespace fm
