/*
 * Plays effects for a known time and reads the resulting quads back from the draw list. The
 * helpers turn pixels into world units, so the checks can use plain motion formulas. Quads builds
 * the draw list anew at each call and takes its last pass, so a changed field or scale shows
 * without running a frame.
 */
#include "engine/particles/Particles.h"
#include "engine/render/DrawList.h"
#include "support/EngineTest.h"

namespace fm {
namespace {

class ParticlesTest : public EngineTest {
protected:
    /// One unit is 96 pixels, and the origin is in the middle of the screen.
    ParticlesTest() { Build(R"(<node><Camera size="5"/></node>)"); }

    static Ref<Node> Effect(const std::string& fields) { return Build("<node><Particles " + fields + "/></node>"); }
    static const std::vector<ScreenQuad>& Quads() { return BuildDrawList().Passes().back().quads; }
    // The middle of two opposite corners, measured from the screen's centre. A middle at y = 672
    // gives (672 - 480) / 96 = 2.
    static Vec2 Place(const ScreenQuad& quad) {
        return (Vec2(quad.corners[0] + quad.corners[2]) / 2.0f - Vec2(270, 480)) / 96.0f;
    }
    static float Width(const ScreenQuad& quad) { return Distance(quad.corners[0], quad.corners[1]) / 96; }
};

TEST_F(ParticlesTest, ABurstFliesFallsEndsAndRestartsWithinAFrame) {
    const Ref<Node> effect =
        Effect(R"(burst="5" life="1.5" spread="0" speed="3" gravity="2" startSize="1" sizes="1, 0.25")");
    RunFrames(30);
    ASSERT_EQ(Quads().size(), 5u);
    // After one second the height is 3 * 1 - 2 * 1 / 2 = 2. Two thirds of the life are over, so
    // the width has gone from 1 towards 0.25 as far as 0.5.
    EXPECT_NEAR(Place(Quads()[0]).y, 2, 0.01f);
    EXPECT_NEAR(Width(Quads()[0]), 0.5f, 0.01f);

    effect->SetLocalScale(0.5f);
    effect->Get<Particles>()->startSize = 3;
    // Living particles follow both changes: the height is 2 * 0.5, and the width 0.5 * 3 * 0.5 =
    // 0.75.
    EXPECT_NEAR(Place(Quads()[0]).y, 1, 0.01f);
    EXPECT_NEAR(Width(Quads()[0]), 0.75f, 0.01f);

    RunSeconds(1);
    EXPECT_TRUE(Quads().empty());
    effect->SetActive(false);
    effect->SetActive(true);
    EXPECT_EQ(Quads().size(), 5u);
}

TEST_F(ParticlesTest, ALoopRunsUntilStoppedAndItsParticlesLiveOn) {
    const Ref<Particles> effect = Effect(R"(loop="true" rate="10" life="1" autoPlay="false")")->Get<Particles>();
    RunSeconds(1);
    EXPECT_TRUE(Quads().empty());
    effect->Play();
    RunSeconds(60);
    // Playing an effect that already runs must not restart it: the count stays at rate times life,
    // 10 * 1.
    effect->Play();
    EXPECT_NEAR(Quads().size(), 10, 1);
    effect->Stop();
    RunSeconds(0.5f);
    EXPECT_NEAR(Quads().size(), 5, 1);
    RunSeconds(0.6f);
    EXPECT_FALSE(effect->IsPlaying());
}

TEST_F(ParticlesTest, ATrailStaysBehindInTheUi) {
    Build(R"(<rect><Canvas/></rect>)");
    const Ref<Node> effect =
        Build(R"(<node layer="UI"><Particles trail="true" loop="true" rate="10" life="2"/></node>)");
    RunSeconds(0.5f);
    effect->SetPosition({2, 0, -1});
    RunSeconds(0.5f);
    ASSERT_TRUE(BuildDrawList().Passes().back().overlay);
    ASSERT_FALSE(Quads().empty());
    // The life of 2 outlasts the whole run, so the first quad is the oldest particle, left where
    // the node was, and the last is the newest.
    EXPECT_NEAR(Place(Quads().front()).x, 0, 0.01f);
    EXPECT_NEAR(Place(Quads().back()).x, 2, 0.01f);
}

TEST_F(ParticlesTest, ItsNodeGoesOnlyWhenEveryLayerHasEnded) {
    const Ref<Node> hidden = Effect(R"(burst="1" life="0.5" afterwards="hide")");
    const Ref<Node> destroyed = Build(R"(<node><Particles burst="1" life="0.5" afterwards="destroy"/>
        <node><Particles burst="1" delay="1" life="0.5"/></node></node>)");
    // The child's layer starts at 1 and ends at 1.5, so the parent's node must outlive its own
    // particles, still be there at 1.3 and be gone by 1.7.
    RunSeconds(1.3f);
    EXPECT_FALSE(hidden->IsActive());
    EXPECT_TRUE(destroyed);
    RunSeconds(0.4f);
    EXPECT_FALSE(destroyed);
}

}  // namespace
}  // namespace fm
