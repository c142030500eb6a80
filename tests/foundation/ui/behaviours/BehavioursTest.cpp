/*
 * Runs the small interface behaviours one at a time on nodes built from text and checks positions,
 * scales and colours at chosen moments. RunSeconds and RunFrames move the engine on, so the
 * numbers follow from the timing of each behaviour and change with it. Several tests call a method
 * twice or in the wrong state, because buttons and panels may do so at any time. The last test
 * checks list sizes and scroll positions that can be worked out by hand from cell size, spacing
 * and view height.
 */
#include "app/GameComponents.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/layout/GridLayout.h"
#include "foundation/ui/behaviours/Animation_Double.h"
#include "foundation/ui/behaviours/Animation_MoveBg.h"
#include "foundation/ui/behaviours/Animation_MoveX.h"
#include "foundation/ui/behaviours/Animation_RotateZ.h"
#include "foundation/ui/behaviours/Animation_Tween_Color.h"
#include "foundation/ui/behaviours/Animation_Tween_Scale.h"
#include "foundation/ui/behaviours/CircleMatTween.h"
#include "foundation/ui/behaviours/EasyAutoGridNormal.h"
#include "foundation/ui/behaviours/EmptyGraphic.h"
#include "foundation/ui/behaviours/IScrollRect.h"
#include "support/EngineTest.h"

namespace fm {
namespace {

class BehavioursTest : public EngineTest {
protected:
    BehavioursTest() { RegisterGameComponents(); }
};

TEST_F(BehavioursTest, AScalePulseEndsEachBounceAtOneAndKillRestoresTheStartScale) {
    const Ref<Node> node = Build(R"(<node scale="0.5"><Animation_Tween_Scale/></node>)");
    const Ref<Node> still = Build(R"(<node scale="0.5"><Animation_Tween_Scale start="false"/></node>)");
    // The first bounce has not begun at 2.7 seconds and is near its peak of about 1.2 at 2.9.
    RunSeconds(2.7f);
    EXPECT_EQ(node->LocalScale(), Vec3(0.5f));
    RunSeconds(0.2f);
    EXPECT_NEAR(node->LocalScale().x, 1.2f, 0.1f);
    // The next bounce waits at rest, not at the scale the node began with.
    RunSeconds(1);
    EXPECT_EQ(node->LocalScale(), Vec3(1));
    RunSeconds(2.2f);
    EXPECT_NE(node->LocalScale(), Vec3(1));
    RunSeconds(0.5f);
    EXPECT_EQ(node->LocalScale(), Vec3(1));

    node->Get<Animation_Tween_Scale>()->Kill();
    // This pulse was never started, so Kill has to leave the node at its own 0.5 and not at 1.
    still->Get<Animation_Tween_Scale>()->Kill();
    // Longer than the pause between two bounces, so a pulse that survived Kill would show.
    RunSeconds(3.5f);
    EXPECT_EQ(node->LocalScale(), Vec3(0.5f));
    EXPECT_EQ(still->LocalScale(), Vec3(0.5f));
    still->Get<Animation_Tween_Scale>()->Play();
    RunSeconds(2.9f);
    EXPECT_GT(still->LocalScale().x, 1);
}

TEST_F(BehavioursTest, AColourPulseRunsOnceHoweverOftenItIsSetAndStopsInItsOnColour) {
    const Ref<Node> node = Build(R"(<node><Image color="#FF0000"/><Animation_Tween_Color start="false"/></node>)");
    const Ref<Animation_Tween_Color> pulse = node->Get<Animation_Tween_Color>();
    const Ref<Image> image = node->Get<Image>();
    RunFrames();
    pulse->Kill();
    EXPECT_EQ(image->color, Color::FromHex(0xFF0000));

    pulse->Set(true);
    RunSeconds(0.25f);
    // Setting it again halfway must not start the fade over: green climbs from 0 to 1 in a second
    // and has to be at 0.5 here, where a fresh start from red would give 0.25.
    pulse->Set(true);
    RunSeconds(0.25f);
    EXPECT_NEAR(image->color.g, 0.5f, 0.05f);
    RunSeconds(0.5f);
    EXPECT_NEAR(image->color.g, 1, 0.05f);
    // Later pulses swing between the two colours and never back to the colour it began with.
    RunSeconds(0.5f);
    // The picture began as pure red, so a swing back to that colour would keep red at 1. A value
    // of 0.5 shows that it heads for the other colour.
    EXPECT_NEAR(image->color.r, 0.5f, 0.05f);
    RunSeconds(0.25f);
    pulse->Set(false);
    EXPECT_EQ(image->color, kWhite);
    RunSeconds(1);
    EXPECT_EQ(image->color, kWhite);

    // The button may pulse again once its action is available again.
    pulse->Set(true);
    RunSeconds(0.5f);
    EXPECT_NEAR(image->color.g, 0.5f, 0.05f);
}

TEST_F(BehavioursTest, ASidePanelSlidesOnlyFromTheStateItIsIn) {
    const Ref<Node> bar = Build(R"(<rect name="bar" size="1080 400">
        <rect name="edge" anchor="left" size="0"/>
        <rect name="panel" size="200 100" pos="-640 0 0" active="false"><Animation_MoveX anchor="edge"/></rect>
      </rect>)");
    const Ref<Node> panel = bar->Child("panel");
    const Ref<Animation_MoveX> slide = panel->Get<Animation_MoveX>();
    const float edge = bar->Child("edge")->LocalPosition().x;

    bool out = false;
    // The panel is already hidden, so Back has to leave it that way.
    slide->Back([&] { out = true; });
    EXPECT_FALSE(panel->IsActive());
    slide->Come();
    EXPECT_TRUE(panel->IsActive());
    RunSeconds(0.1f);
    EXPECT_TRUE(slide->IsTweenning());
    EXPECT_LT(panel->LocalPosition().x, edge + 100);
    // A second Come during the slide must not lengthen it: the panel is in place 0.2 seconds after
    // the first call.
    slide->Come();
    RunSeconds(0.1f);
    EXPECT_FALSE(slide->IsTweenning());
    // The panel is 200 wide, so its centre rests 100 inside the edge when shown and 100 outside
    // when hidden.
    EXPECT_EQ(panel->LocalPosition().x, edge + 100);

    slide->Back([&] { out = true; });
    RunSeconds(0.2f);
    EXPECT_TRUE(out);
    EXPECT_FALSE(panel->IsActive());
    EXPECT_EQ(panel->LocalPosition().x, edge - 100);

    slide->Come();
    RunSeconds(0.2f);
    slide->Back();
    RunSeconds(0.2f);
    EXPECT_FALSE(panel->IsActive());
}

TEST_F(BehavioursTest, AWiggleSwingsToEachSideAndRestsAfterEveryFewTurns) {
    const Ref<Node> node = Build(R"(<node><Animation_RotateZ/></node>)");
    float widest = 0;
    int restingFrames = 0;
    int longestRest = 0;
    float previous = 0;
    // Eight seconds at 30 frames a second, enough to take in a complete rest between swings.
    for (int frame = 0; frame < 30 * 8; ++frame) {
        RunFrames();
        // Euler angles come back between 0 and 360, so a swing to the other side has to be
        // unwrapped: 350 becomes -10.
        const float z = node->LocalEuler().z > 180 ? node->LocalEuler().z - 360 : node->LocalEuler().z;
        widest = std::max(widest, std::abs(z));
        restingFrames = z == previous ? restingFrames + 1 : 0;
        longestRest = std::max(longestRest, restingFrames);
        previous = z;
    }
    EXPECT_GT(widest, 10);
    // The swing turns round on the first frame past 10 degrees, so it can overshoot by one frame
    // of turning: 80 / 30 is about 2.67 degrees.
    EXPECT_LT(widest, 10 + 80.0f / 30 + 0.01f);
    // About two seconds of rest, with two frames of leeway for where the swing stops.
    EXPECT_NEAR(longestRest, 60, 2);

    node->Get<Animation_RotateZ>()->Stop();
    EXPECT_EQ(node->LocalEuler(), Vec3{});
    EXPECT_FALSE(node->Get<Animation_RotateZ>()->IsEnabled());
}

TEST_F(BehavioursTest, ScrollingPicturesAndClosingHolesRunEachTimeTheyAreShown) {
    const Ref<Node> background = Build(R"(<rect><Image/><Animation_MoveBg speedY="0"/></rect>)");
    // A scroller without an Image has nothing to move and must simply do no harm.
    Build(R"(<rect><Animation_MoveBg/></rect>)");
    const Ref<Node> mask = Build(R"(<rect><Image/><CircleMatTween/></rect>)");
    const Ref<Image> hole = mask->Get<Image>();
    EXPECT_EQ(hole->holeRadius, 100);
    RunSeconds(1.6f);
    // The picture moves 0.2 a second, so 1.6 seconds bring it to 0.32.
    EXPECT_NEAR(background->Get<Image>()->offset.x, 0.2f * 1.6f, 0.01f);
    EXPECT_EQ(background->Get<Image>()->offset.y, 0);
    EXPECT_EQ(hole->holeRadius, 40);

    mask->SetActive(false);
    // Showing the mask again starts the hole from its full radius of 100.
    mask->SetActive(true);
    EXPECT_EQ(hole->holeRadius, 100);
    RunSeconds(0.75f);
    EXPECT_GT(hole->holeRadius, 40);
    // Halfway between 100 and 40 is 70, so after 0.75 seconds more than half of the closing is
    // done.
    EXPECT_LT(hole->holeRadius, 70);
}

TEST_F(BehavioursTest, AFullHeightNodeGrowsOnlyOnScreensNarrowerThanSixteenToTen) {
    const Ref<Node> node = Build(R"(<rect scale="0.9"><FullUIHeight/></rect>)");
    // On the tall screens the scale is the height over 1920, such as 2340 / 1920 = 1.21875.
    // 1200x1920 is exactly sixteen to ten and does not grow. The wider screens come last, so they
    // also show that the scale returns to the 0.9 the node was built with.
    for (const auto& [size, scale] : {std::pair{Vec2(1080, 1920), 1.0f},
                                      {Vec2(1080, 2340), 1.21875f},
                                      {Vec2(1200, 1920), 0.9f},
                                      {Vec2(1536, 2048), 0.9f}}) {
        engine->SetScreenSize(size);
        RunFrames();
        EXPECT_EQ(node->LocalScale(), Vec3(scale)) << size.x << "x" << size.y;
    }
}

TEST_F(BehavioursTest, AWidenedButtonTakesTouchesInAZoneOfTheSizeItWasGiven) {
    // The width given is smaller than the button, which shows that the zone takes the given size
    // and not the larger of the two.
    const Ref<Node> button = Build(R"(<rect size="200 120"><ExtendButtonArea width="150" height="300"/></rect>)");
    const Ref<Node> zone = button->Child("Button Hit Zone");
    ASSERT_TRUE(zone);
    EXPECT_EQ(zone->Get<RectTransform>()->Size(), Vec2(150, 300));
    EXPECT_EQ(zone->LocalPosition(), Vec3{});
    EXPECT_TRUE(zone->Get<EmptyGraphic>());
}

TEST_F(BehavioursTest, TheDoubleIncomeIconComesToRestWhenSwitchedOff) {
    const Ref<Node> icon = Build(R"(<node scale="1.3" rot="0 0 20"><Animator/><Animation_Double/></node>)");
    const Ref<Animation_Double> animation = icon->Get<Animation_Double>();
    animation->Off();
    EXPECT_FALSE(icon->Get<Animator>()->IsEnabled());
    // Off sets scale 1 and no rotation, not the 1.3 and 20 degrees the node was built with.
    EXPECT_EQ(icon->LocalScale(), Vec3(1));
    EXPECT_EQ(icon->LocalEuler(), Vec3{});
    animation->On();
    EXPECT_TRUE(icon->Get<Animator>()->IsEnabled());
}

TEST_F(BehavioursTest, AGridListIsSizedForItsCellsAndScrollsToARowWithinItsLength) {
    const Ref<Node> list = Build(R"(<rect size="600 1000">
        <ScrollView/><EasyAutoGridNormal dir="vertical" fixedCount="2"/>
        <rect name="content" anchor="top"><GridLayout cell="280 300" spacing="20"/>
          <repeat count="5"><rect/></repeat>
        </rect>
      </rect>)");
    list->Get<EasyAutoGridNormal>()->Init();
    // Five cells in two columns make three rows of 300 + 20, which is 960, so the content is
    // raised to the view height of 1000.
    EXPECT_EQ(list->Child("content")->Get<RectTransform>()->Size(), Vec2(600, 1000));
    list->Child("content")->Get<GridLayout>()->cellSize = {280, 400};
    list->Get<EasyAutoGridNormal>()->Init();
    // With taller cells it is 3 * (400 + 20) = 1260, more than the view. The new cell size counts
    // once Init has run again.
    EXPECT_EQ(list->Child("content")->Get<RectTransform>()->Size(), Vec2(600, 1260));
    list->Get<EasyAutoGridNormal>()->fixedCount = 0;
    list->Get<EasyAutoGridNormal>()->Init();
    // A count of 0 logs an error and is taken as one cell per row: 5 * 420 = 2100.
    EXPECT_EQ(list->Child("content")->Get<RectTransform>()->Size(), Vec2(600, 2100));
    EXPECT_EQ(Log::ErrorCount(), 1);

    // Rows of 300 and gaps of 20 give a list 5 * 320 - 20 = 1580 long in a view 1000 high.
    const Ref<Node> rows = Build(R"(<rect size="600 1000">
        <ScrollView/><IScrollRect top="true"/>
        <rect name="content"><GridLayout cell="600 300" spacing="20"/><repeat count="5"><rect/></repeat></rect>
      </rect>)");
    RunFrames();
    const Ref<IScrollRect> scroll = rows->Get<IScrollRect>();
    const Ref<RectTransform> content = rows->Child("content")->Get<RectTransform>();
    struct Case {
        IScrollRect::PivotEnum pivot;
        bool top;
        int row;
        float y;
    };
    using enum IScrollRect::PivotEnum;
    // The scroll range is 1580 - 1000 = 580. With top set, a row goes to the start of the view:
    // row 1 gives 320, and row 4 would give 1280 but stops at 580. Without it, the row starts at
    // the middle: row 3 gives 960 - 500 = 460, and row 1 stops at 0. A centre pivot shifts the
    // results by half the range, 290, and a bottom pivot turns the sign round.
    for (const auto& [pivot, top, row, y] :
         {Case{Top, true, 1, 320}, Case{Top, true, 4, 580}, Case{Top, false, 1, 0}, Case{Top, false, 3, 460},
          Case{Center, true, 0, -290}, Case{Center, true, 4, 290}, Case{Bottom, true, 1, -320},
          Case{Bottom, false, 4, -580}}) {
        scroll->pivot = pivot;
        scroll->top = top;
        scroll->Init();
        scroll->MoveToIndex(row);
        EXPECT_EQ(content->AnchoredPosition().y, y) << static_cast<int>(pivot) << top << row;
    }
}

}  // namespace
}  // namespace fm
