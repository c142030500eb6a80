/*
 * Checks a camera rig that pans, zooms, focuses on a point, follows a node and takes scripted
 * moves, built alone from a small markup scene and fed with made-up pointer, wheel and touch
 * input. Input changes the rig's goals, m_CameraOffset and size, while the node and its Camera
 * catch up over later frames. The tests therefore read the goals straight after a drag, and the
 * real position or view size after Settle(). The flags of the boost and the tutorial are static,
 * so the fixture resets them before it builds the rig.
 */
#include "app/GameComponents.h"
#include "engine/core/Screen.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "scene/camera/CameraActionMgr.h"
#include "scene/hub/ObjMgr.h"
#include "screens/main/tutorial/UIGuide.h"
#include "support/EngineTest.h"

namespace fm {
namespace {

/// The first world's camera rig, on a screen 540 wide, so that a pixel counts as two.
class CameraActionMgrTest : public EngineTest {
protected:
    CameraActionMgrTest() {
        RegisterGameComponents();
        ObjMgr::isPower = false;
        UIGuide::isGuide = false;
        // The view falls at 45 degrees from a height of 6.95, so it meets the ground after 6.95 *
        // 1.4142 = 9.829, which is where audioTrigger sits in front of the camera.
        rig = Build(R"(
            <node name="Main Camera" pos="-4.614 6.95 2.814" rot="45 135 0">
              <Camera size="2"/>
              <CameraActionMgr size="2" useMouse="true" xMin="-8.014" xMax="-2.314" zMin="-1.686" zMax="6.414"/>
              <node name="audioTrigger" pos="0 0 9.829"/>
            </node>)")
                  ->Get<CameraActionMgr>();
        RunFrames();
    }

    /// Drags the mouse by that many pixels, up and right being positive, over a few frames.
    void Drag(Vec2 way, Vec2 from = {270, 480}) {
        // The press gets a frame of its own and the way is cut into quarters, so the rig sees a
        // held pointer moving and not a jump. The release repeats the last point and adds no way.
        InputFeed::PointerDown(from);
        RunFrames();
        for (int step = 1; step <= 4; ++step) {
            InputFeed::PointerMove(from + way * (step / 4.0f));
            RunFrames();
        }
        InputFeed::PointerUp(from + way);
        RunFrames();
    }

    /// The point of the ground in the middle of the screen.
    Vec3 Middle() const {
        // This starts from the node, not from the goal, so it is exact only once the camera rests.
        // From (-2.314, 6.95, -1.686) the view runs 4.914 along both x and z before it meets the
        // ground, which gives (2.6, 0, -6.6).
        const Vec3 ground = rig->node->Position() + rig->node->Forward() * rig->cameraForwardDis;
        return {ground.x, 0, ground.z};
    }

    /// Runs until the camera rests, for at most 10 s.
    void Settle() {
        // One frame runs even while isMove is still false, since a goal set just before may be
        // taken up only then. The cap makes a camera that does not come to rest fail the next
        // check instead of hanging the test.
        for (int frame = 0; frame < 300 && (frame == 0 || rig->isMove); ++frame) RunFrames();
    }

    Ref<CameraActionMgr> rig;
};

TEST_F(CameraActionMgrTest, AFingerDragsTheGroundAlongAndTheCameraStopsAtTheWorldsBounds) {
    const Vec3 start = rig->m_CameraOffset;
    // 100 pixels down the screen are 200 on a phone, 0.6 along the view, of which the ground takes 0.42 up the screen.
    Drag({0, -100});
    EXPECT_NEAR(rig->m_CameraOffset.x - start.x, 0.3f, 1e-4f);
    EXPECT_NEAR(rig->m_CameraOffset.z - start.z, -0.3f, 1e-4f);
    EXPECT_EQ(rig->m_CameraOffset.y, start.y);
    Drag({-100, 0});
    // Sideways nothing is foreshortened: the whole 0.6 lies on the ground, and the yaw of 135
    // degrees splits it into 0.6 * 0.7071 = 0.424 on both axes.
    EXPECT_NEAR(rig->m_CameraOffset.x - start.x, 0.3f - 0.6f * 0.7071f, 1e-4f);
    EXPECT_NEAR(rig->m_CameraOffset.z - start.z, -0.3f - 0.6f * 0.7071f, 1e-4f);
    Settle();
    EXPECT_LT(Distance(rig->node->Position(), rig->m_CameraOffset), 0.005f);

    // One such drag is worth 1.2 on both axes, so twenty ask for 24 where the bounds leave 5.7 in
    // x and 8.1 in z. The goal has to stop exactly in the corner.
    for (int i = 0; i < 20; ++i) Drag({0, -400});
    EXPECT_FLOAT_EQ(rig->m_CameraOffset.x, rig->xMax);
    EXPECT_FLOAT_EQ(rig->m_CameraOffset.z, rig->zMin);
    Settle();
    EXPECT_NEAR(Middle().x, 2.6f, 0.002f);
    EXPECT_NEAR(Middle().z, -6.6f, 0.002f);
    for (int i = 0; i < 20; ++i) Drag({0, 400});
    EXPECT_FLOAT_EQ(rig->m_CameraOffset.x, rig->xMin);
    EXPECT_FLOAT_EQ(rig->m_CameraOffset.z, rig->zMax);

    // With isTest set the bounds no longer hold: from the corner just reached, this drag carries
    // the goal about 1.2 past xMin.
    rig->isTest = true;
    Drag({0, 400});
    EXPECT_LT(rig->m_CameraOffset.x, rig->xMin - 0.5f);
}

TEST_F(CameraActionMgrTest, ADragThatBeginsOnAPageOrInTheTutorialLeavesTheCameraAlone) {
    Build(R"(<rect name="canvas"><Canvas/>
               <rect name="panel" anchor="bottom-fill" size="960"><Image/></rect>
             </rect>)");
    RunFrames();
    const Vec3 start = rig->m_CameraOffset;
    // Where the press lands decides: y = 200 is on the panel, while y = 900 further down is above
    // it.
    Drag({0, 200}, {270, 200});
    EXPECT_EQ(rig->m_CameraOffset, start);
    UIGuide::isGuide = true;
    Drag({0, -200}, {270, 900});
    EXPECT_EQ(rig->m_CameraOffset, start);
    UIGuide::isGuide = false;
    // Repeating the same drag with the flag cleared shows that the flag, and not the place of the
    // press, held the camera before.
    Drag({0, -200}, {270, 900});
    EXPECT_NE(rig->m_CameraOffset, start);
}

TEST_F(CameraActionMgrTest, TheWheelAndThePinchZoomWithinTheirLimits) {
    const Ref<Camera> camera = rig->node->Get<Camera>();
    InputFeed::PointerMove({270, 480});
    // A notch is worth 0.1, so five take the size from 2 to 1.5. The rig's size is the goal and
    // changes first; the camera's own size arrives with Settle().
    InputFeed::Wheel(5);
    RunFrames();
    EXPECT_FLOAT_EQ(rig->size, 1.5f);
    EXPECT_TRUE(rig->isMove);
    Settle();
    EXPECT_FLOAT_EQ(camera->size, 1.5f);
    // Forty notches back would give 1.5 + 4 = 5.5, so the result has to be the limit itself.
    InputFeed::Wheel(-40);
    RunFrames();
    EXPECT_FLOAT_EQ(rig->size, rig->maxSize);

    // Two fingers spread apart: the view comes nearer, down to the least size.
    InputFeed::TouchDown(0, {200, 480});
    InputFeed::TouchDown(1, {340, 480});
    RunFrames();
    // Taken with both fingers down, so that the comparison after the pinch shows that two fingers
    // zoom without panning.
    const Vec3 place = rig->m_CameraOffset;
    for (int step = 1; step <= 3; ++step) {
        InputFeed::TouchMove(0, {200 - step * 2.0f, 480});
        InputFeed::TouchMove(1, {340 + step * 2.0f, 480});
        RunFrames();
    }
    EXPECT_LT(rig->size, rig->maxSize);
    EXPECT_GT(rig->size, rig->minSize);
    EXPECT_FLOAT_EQ(rig->scaleActionDelay, 0.3f);
    // The fingers go on from where the first three steps left them, from a gap of 152 pixels to
    // one of 260, which is more than the zoom can use.
    for (int step = 4; step <= 60; ++step) {
        InputFeed::TouchMove(0, {200 - step * 2.0f, 480});
        InputFeed::TouchMove(1, {340 + step * 2.0f, 480});
        RunFrames();
    }
    EXPECT_FLOAT_EQ(rig->size, rig->minSize);
    EXPECT_EQ(rig->m_CameraOffset, place);
    InputFeed::TouchUp(0, {80, 480});
    InputFeed::TouchUp(1, {460, 480});
    RunFrames();
}

TEST_F(CameraActionMgrTest, AFocusWaitsItsDelayThenGlidesUntilThePointIsInTheMiddle) {
    const Vec3 start = rig->m_CameraOffset;
    const Vec3 trigger = rig->audioTrigger->Position();
    const Vec3 farm{1.24f, 0, -3.5f};
    rig->FocusCameraOnTarget(farm, 0.2f, true);
    // Speed, zoom goal and listener change at once, before the delay runs; only the way of the
    // camera waits for it.
    EXPECT_EQ(rig->speed, 7);
    EXPECT_TRUE(rig->isFocus);
    EXPECT_FLOAT_EQ(rig->size, 1.8f);
    EXPECT_LT(Distance(rig->audioTrigger->Position(), trigger + Vec3(0.6f, 0, -0.6f)), 1e-4f);
    RunSeconds(0.15f);
    EXPECT_EQ(rig->m_CameraOffset, start);

    // A tap on the scene is dropped while the camera glides.
    RunSeconds(0.1f);
    EXPECT_TRUE(CameraActionMgr::IsCameraMoving());
    Settle();
    EXPECT_FALSE(rig->isMove);
    EXPECT_FALSE(rig->isFocus);
    // The camera has to stand at (1.24 - 4.914, -3.5 + 4.914) = (-3.674, 1.414) for this, which is
    // inside the bounds, so the point can be met exactly.
    EXPECT_LT(Distance(Middle(), farm), 0.005f);
    const Vec3 onScreen = Camera::Main()->WorldToScreen(farm);
    EXPECT_NEAR(onScreen.x, Screen::Width() / 2.0f, 1.5f);
    EXPECT_NEAR(onScreen.y, Screen::Height() / 2.0f, 1.5f);
    EXPECT_FLOAT_EQ(Camera::Main()->size, 1.8f);
    EXPECT_EQ(rig->speed, 7);

    // A point beyond the bounds is brought as near as they let it.
    rig->FocusCameraOnTarget(Vec3{20, 0, 0}, 0, false);
    Settle();
    EXPECT_FLOAT_EQ(rig->node->Position().x, rig->xMax);
}

TEST_F(CameraActionMgrTest, ClosingAPageGivesBackOnlyTheZoomThatItsFocusRemembered) {
    // Nothing has been remembered yet, so the reset must leave a zoom alone that was set by other
    // means.
    rig->size = 1.2f;
    rig->ResetAudioTriggerLocalPos();
    EXPECT_FLOAT_EQ(rig->size, 1.2f);

    const Vec3 trigger = rig->audioTrigger->LocalPosition();
    rig->FocusCameraOnTarget(Vec3{}, 0, true);
    // A second focus must not remember the 1.8 of the first, or the reset would give back 1.8 in
    // place of 1.2. The two calls after it have no node to go to and must change nothing.
    rig->FocusCameraOnTarget(Vec3{}, 0, true);
    rig->FocusCameraOnTarget("no such node", 0);
    rig->FocusCameraOnTarget(Ref<Node>{}, 0);
    Settle();
    EXPECT_FLOAT_EQ(Camera::Main()->size, 1.8f);
    rig->ResetAudioTriggerLocalPos();
    EXPECT_FLOAT_EQ(rig->size, 1.2f);
    EXPECT_LT(Distance(rig->audioTrigger->LocalPosition(), trigger), 1e-4f);
    // The memory is used up by the first reset; a second one finds nothing to give back.
    rig->ResetAudioTriggerLocalPos();
    EXPECT_FLOAT_EQ(rig->size, 1.2f);

    // Without a listener to move, the zoom still comes back.
    rig->audioTrigger->DestroyNow();
    rig->FocusCameraOnTarget(Vec3{}, 0, true);
    rig->ResetAudioTriggerLocalPos();
    EXPECT_FLOAT_EQ(rig->size, 1.2f);
}

TEST_F(CameraActionMgrTest, AFollowKeepsTheTargetInTheMiddleAndIgnoresDrags) {
    const Ref<Node> car = Node::Create("car");
    car->SetPosition({0.5f, 0, -1});
    rig->CameraFollowTarget(car, 7);
    Settle();
    EXPECT_LT(Distance(Middle(), car->Position()), 0.005f);
    // The target moves while a finger drags; both places keep the camera inside its bounds, so the
    // middle can meet the car and any offset left would come from the drag.
    car->SetPosition({0.2f, 0, -2.5f});
    Drag({0, 300});
    Settle();
    EXPECT_LT(Distance(Middle(), car->Position()), 0.005f);

    car->DestroyNow();
    // With the target gone the goal must stay where it is, not jump to some default place.
    const Vec3 left = rig->m_CameraOffset;
    RunFrames(5);
    EXPECT_EQ(rig->m_CameraOffset, left);
    rig->StopCameraFollow();
    Drag({0, 100});
    EXPECT_NE(rig->m_CameraOffset, left);
}

TEST_F(CameraActionMgrTest, APressThatSweptTheBoostedFarmKeepsTheCameraStillUntilItIsReleased) {
    const Ref<Node> farm = Node::Create("farm");
    // The follow stands in for the one that runs during a boost, and it is stopped together with
    // the boost below.
    rig->CameraFollowTarget(farm, 10);
    ObjMgr::isPower = true;
    InputFeed::PointerDown({270, 480});
    RunFrames(3);
    EXPECT_TRUE(rig->tempPower);

    // The boost ends under the finger.
    ObjMgr::isPower = false;
    rig->StopCameraFollow();
    // The finger is still down and now moves 280 pixels, which would pan the camera if tempPower
    // did not outlast isPower until the release.
    const Vec3 still = rig->m_CameraOffset;
    InputFeed::PointerMove({270, 200});
    RunFrames(3);
    EXPECT_EQ(rig->m_CameraOffset, still);
    InputFeed::PointerUp({270, 200});
    RunFrames();
    EXPECT_FALSE(rig->tempPower);
    Drag({0, -100}, {270, 200});
    EXPECT_NE(rig->m_CameraOffset, still);
}

TEST_F(CameraActionMgrTest, AScriptedMoveHoldsTheRigUntilItsTurnIsDone) {
    const Vec3 there{-5, 6.95f, 3};
    rig->SetPos(there, false);
    EXPECT_TRUE(rig->isUsing);
    RunSeconds(2.1f);
    EXPECT_LT(Distance(rig->node->Position(), there), 1e-4f);
    // The move has arrived but isUsing is still set, so a drag between the move and the turn must
    // not shift the rig.
    Drag({0, -200});
    EXPECT_LT(Distance(rig->node->Position(), there), 1e-4f);

    bool turned = false;
    // The rig already has this rotation. The turn must run its course all the same, because its
    // end calls back and clears isUsing.
    rig->SetRotate(FromEuler({45, 135, 0}), {rig, [&] { turned = true; }});
    RunSeconds(2.1f);
    EXPECT_TRUE(turned);
    EXPECT_FALSE(rig->isUsing);

    // With true the node is placed within the call, so no frame runs before the check.
    rig->SetPos({-4, 6.95f, 2}, true);
    EXPECT_EQ(rig->node->Position(), Vec3(-4, 6.95f, 2));
}

}  // namespace
}  // namespace fm
