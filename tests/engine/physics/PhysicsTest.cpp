/*
 * Casts rays at box colliders and watches a trigger while another box moves in and out of it.
 * Scenes are built from markup and queried at once, so a ray has to see the current transforms and
 * active states without a frame in between. Trigger events need frames, because they are raised in
 * fixed steps.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

namespace fm {
namespace {

class PhysicsTest : public EngineTest {
protected:
    /// The name of what a ray straight down from a height of 10 hits.
    static std::string HitBelow(float x, float z, float range = INFINITY, std::uint32_t mask = kAllLayers) {
        // The direction has length 2 on purpose: the range has to count world units, not multiples
        // of the direction.
        const auto hit = Physics::Raycast({{x, 10, z}, {0, -2, 0}}, range, mask);
        return hit ? hit->node->Name() : "";
    }
};

TEST_F(PhysicsTest, RayTakesTheNearestRunningSolidBoxOfItsLayersAndRange) {
    const Ref<Node> scene = Build(R"(<node>
        <node name="low" layer="11"><BoxCollider/></node>
        <node name="high" pos="0 2 0" scale="2"><BoxCollider center="0 1 0" size="1"/></node>
        <node name="trigger" pos="0 7 0"><BoxCollider isTrigger="true"/></node>
        <node name="around" pos="0 10 0"><BoxCollider/></node>
        <node name="behind" pos="0 12 0"><BoxCollider/></node>
    </node>)");
    const auto hit = Physics::Raycast({{0, 10, 0}, {0, -2, 0}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->node->Name(), "high");
    // The box's centre is at 2 + 2 * 1 = 4 and its half height is 1, so its top is at 5. The
    // trigger above it is passed through, and so is the box that the ray starts in.
    EXPECT_EQ(hit->point, Vec3(0, 5, 0));
    EXPECT_EQ(HitBelow(0, 0, 4.9f), "");
    EXPECT_EQ(HitBelow(0, 0, 1000, LayerMask(11)), "low");
    EXPECT_EQ(HitBelow(1.1f, 0), "");
    hit->node->SetActive(false);
    EXPECT_EQ(HitBelow(0, 0), "low");
    scene->DestroyNow();
    EXPECT_EQ(HitBelow(0, 0), "");
}

TEST_F(PhysicsTest, RayFollowsTurnsMirrorsAndZeroScales) {
    const Ref<Node> plank = Build(R"(<node name="plank" rot="0 45 0"><BoxCollider size="0.2 1 4"/></node>)");
    for (const Vec3& scale : {Vec3(1), Vec3(-1, 1, 1), Vec3(1, 0, 1)}) {
        plank->SetLocalScale(scale);
        // The long side lies along the diagonal and reaches 2 from the middle. The point (1, 1) is
        // 1.41 along it, while (1, -1) is 1.41 across it, where the plank is only 0.1 wide to each
        // side.
        EXPECT_EQ(HitBelow(1, 1), "plank");
        EXPECT_EQ(HitBelow(1, -1), "");
    }
    plank->SetLocalScale(0);
    EXPECT_EQ(HitBelow(0, 0), "");
    EXPECT_FALSE(Physics::Raycast({}));
}

TEST_F(PhysicsTest, ABoxWithNoSizeFitsTheModelsBelowItEvenWhileScaledToNothing) {
    const Ref<Node> barn = Build(R"(<node name="barn" scale="0">
        <node pos="2 0 0" scale="2"><ModelView><box size="0.1"/></ModelView></node>
    </node>)");
    barn->Add<BoxCollider>();
    barn->SetLocalScale(1);
    // The model's box is 0.1 * 2 = 0.2 wide around x = 2 and so ends at 2.1. The collider was
    // added at scale 0, so its fit must not be lost in that scale.
    EXPECT_EQ(HitBelow(2.09f, 0), "barn");
    EXPECT_EQ(HitBelow(2.11f, 0), "");
    EXPECT_EQ(HitBelow(0, 0), "");
}

TEST_F(PhysicsTest, TriggerTellsOfEnterStayAndExitInFixedSteps) {
    const Ref<Node> zone = Build(R"(<node rot="0 45 0"><BoxCollider size="2" isTrigger="true"/></node>)");
    const Ref<Node> probe = Build(R"(<node pos="1.2 0 1.2"><BoxCollider size="0.1" isTrigger="true"/></node>)");
    BoxCollider& trigger = *zone->Get<BoxCollider>();
    std::string notes;
    int stays = 0;
    trigger.onTriggerEnter.Add(zone, [&](Ref<BoxCollider> other) { notes += other->node == probe ? "in " : "? "; });
    trigger.onTriggerStay.Add(zone, [&](Ref<BoxCollider>) { ++stays; });
    trigger.onTriggerExit.Add(zone, [&](Ref<BoxCollider> other) { notes += other ? "out " : "gone"; });
    RunFrames(3);
    // The probe is within the upright bounds of the turned zone, which reach 1.41, but 1.7 from
    // its middle along the diagonal, where the side is at 1. Only a test of the turned box keeps
    // them apart.
    EXPECT_EQ(notes, "");

    probe->SetPosition({1.2f, 0, 0});
    RunFrames(30);
    // One second holds about 50 fixed steps, and the first of them raises enter instead of stay.
    EXPECT_NEAR(stays, 49, 1);
    probe->SetPosition({5, 0, 0});
    RunFrames();
    EXPECT_EQ(notes, "in out ");

    // This listener runs after the one that notes "in ". The exit still has to come, with an empty
    // reference, and no stay before it.
    trigger.onTriggerEnter.Add(zone, [&](Ref<BoxCollider> other) { other->node->DestroyNow(); });
    probe->SetPosition({});
    stays = 0;
    RunFrames(3);
    EXPECT_EQ(notes, "in out in gone");
    EXPECT_EQ(stays, 0);
}

}  // namespace
}  // namespace fm
