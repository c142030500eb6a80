/*
 * Checks how an animator picks a clip from its parameters, moves child nodes and model parts along
 * keys, and calls component methods at set times. Make builds a node from clip markup with a child
 * to move and a listener; a test then sets parameters, runs frames and reads the clip's name, the
 * child or a part's height. The sums below rest on frames of 1/30 second and a clip length of one
 * second where none is given.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Markup.h"
#include "engine/model/ModelPart.h"
#include "engine/scene/Schema.h"
#include "support/EngineTest.h"

namespace fm {
namespace {

class ClipListener : public Component {
public:
    // A clip event names its method as text, so Hit must be in the schema to be reached.
    static void Describe(Schema& schema) { schema.Method("Hit", &ClipListener::Hit); }

    // Counts before calling onHit, because that callback may destroy the node and this component
    // with it.
    void Hit() {
        ++hits;
        if (onHit) onHit();
    }

    int hits = 0;
    std::function<void()> onHit;
};

class AnimatorTest : public EngineTest {
protected:
    void Make(const std::string& clips) {
        node = Build("<node><Animator>" + clips + R"(</Animator><node name="ship"/></node>)");
        animator = node->Get<Animator>();
        listener = node->Add<ClipListener>();
    }

    std::string ClipAfter(float seconds) {
        RunSeconds(seconds);
        return std::string(animator->ClipName());
    }

    static float Height(const Poser& poser) {
        PartPose pose;
        poser.PosePart("lid", pose);
        return pose.position.y;
    }

    Ref<Node> node;
    Ref<Animator> animator;
    Ref<ClipListener> listener;
};

TEST_F(AnimatorTest, ParametersChooseTheClipAndTriggersPlayOnce) {
    Make(R"(<clip name="wave" on="wave"/><clip name="push" when="walk cart=2"/><clip name="walk" when="walk !ride"/>
            <clip name="idle"/>)");
    animator->SetBool("unknown", true);
    EXPECT_EQ(ClipAfter(0.1f), "idle");
    animator->SetTrigger("wave");
    EXPECT_EQ(ClipAfter(0.9f), "wave");
    EXPECT_EQ(ClipAfter(0.3f), "idle");

    // A parameter that changes while wave plays cuts it short. With cart at 2 both push and walk
    // match, and push wins as the clip listed first.
    animator->SetTrigger("wave");
    RunFrames();
    animator->SetBool("walk", true);
    EXPECT_EQ(ClipAfter(0.1f), "walk");
    animator->SetInt("cart", 2);
    EXPECT_EQ(ClipAfter(0.1f), "push");
}

TEST_F(AnimatorTest, AShipLandsHoversLeavesAndStartsOverWhenShownAgain) {
    Make(R"(<clip name="land" when="come=0" length="2" next="hover">
              <keys node="ship" pos="0 2 0, 0" ease="linear"/><event at="2" call="Hit"/></clip>
            <clip name="hover"/>
            <clip name="leave" when="come=1" loop="false"><keys node="ship" active="true, false"/></clip>)");
    const Ref<Node> ship = node->Child("ship");
    // After 1 s of 2 the ship is halfway from height 2 to 0. The event at 2 s, the very end of the
    // clip, must still fire once as hover takes over.
    RunSeconds(1);
    EXPECT_NEAR(ship->LocalPosition().y, 1, 0.05f);
    EXPECT_EQ(ClipAfter(5), "hover");
    EXPECT_EQ(listener->hits, 1);
    EXPECT_EQ(ship->LocalPosition(), Vec3());

    animator->SetInt("come", 1);
    EXPECT_EQ(ClipAfter(3), "leave");
    EXPECT_FALSE(ship->IsActive());

    // Hiding the node also resets its parameters: come was 1, yet land needs come=0. After 0.1 s
    // the ship has sunk from 2 to about 1.9.
    node->SetActive(false);
    node->SetActive(true);
    EXPECT_EQ(ClipAfter(0.1f), "land");
    EXPECT_GT(ship->LocalPosition().y, 1.8f);
}

TEST_F(AnimatorTest, EventsFireOnceALoopAtAnySpeedAndWaitWhileDisabled) {
    Make(R"(<clip length="0.1"><event at="0.05" call="Hit"/></clip>)");
    // Thirty frames are one second, which speed 10 turns into 100 loops of 0.1 s, so several loops
    // pass within a frame and none may lose its event. The disabled frames add nothing; the last
    // three add 10.
    animator->speed = 10;
    RunFrames(30);
    EXPECT_EQ(listener->hits, 100);
    animator->SetEnabled(false);
    RunFrames(3);
    animator->SetEnabled(true);
    RunFrames(3);
    EXPECT_EQ(listener->hits, 110);
}

TEST_F(AnimatorTest, AnEventMayHideRestartOrDestroyItsNode) {
    const std::function<void()> actions[] = {
        [&] { node->SetActive(false); },
        [&] { node->SetActive(false), node->SetActive(true); },
        [&] { node->DestroyNow(); },
    };
    for (const auto& action : actions) {
        Make(R"(<clip><event at="0.5" call="Hit"/><event at="0.5" call="Hit"/></clip>)");
        int hits = 0;
        // What the first event does must stop the second, due at the same moment. The count is a
        // local because the listener may be destroyed before it is read.
        listener->onHit = [&] { ++hits, action(); };
        RunSeconds(0.8f);
        EXPECT_EQ(hits, 1);
        if (node) node->DestroyNow();
    }
}

TEST_F(AnimatorTest, PartsFadeBetweenClipsAndLoopsLeadBackToTheirFirstKey) {
    Make(
        R"(<clip when="up"><keys part="lid" pos="0 4 0"/></clip><clip><keys part="lid" pos="0, 0 1 0" ease="linear"/></clip>)");
    // The looping clip's keys stand at 0 and 0.5 s, and the way back to the first fills the rest.
    // 24 frames are 0.8 s, 0.6 of the way back, so the height is 1 - 0.6 = 0.4.
    RunFrames(24);
    EXPECT_NEAR(Height(*animator), 0.4f, 1e-3f);
    animator->SetBool("up", true);
    RunFrames();
    EXPECT_GT(Height(*animator), 0.5f);
    EXPECT_LT(Height(*animator), 3);
    RunSeconds(0.2f);
    EXPECT_EQ(Height(*animator), 4);
}

TEST_F(AnimatorTest, AClipPlayerHoldsItsLastPose) {
    const Ref<ClipPlayer> player = Node::Create("box")->Add<ClipPlayer>();
    // Without a loop the second key falls at the clip's end, and its pose stays after playing
    // stops.
    player->Play(AnimationClip::Read(Markup::Parse(R"(<clip loop="false"><keys part="lid" pos="0, 0 1 0"/></clip>)")));
    RunSeconds(1.5f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(Height(*player), 1);
}

TEST_F(AnimatorTest, RefusesBrokenClips) {
    for (const char* clip :
         {R"(<clip next="none"/>)", R"(<clip when="a=b"/>)", R"(<clip length="0"/>)",
          R"(<clip><keys node="boat" pos="0"/></clip>)", R"(<clip><event at="2" call="Hit"/></clip>)",
          R"(<clip><keys part="a" at="0.5, 0.2" pos="0, 1"/></clip>)"}) {
        EXPECT_NE(AssetErrorOf([&] { Make(clip); }), "") << clip;
    }
}

}  // namespace
}  // namespace fm
