#include <string>

#include "engine/render/Camera.h"
#include "scene/camera/CameraActionMgr.h"
#include "support/GameTest.h"

namespace fm {
namespace {

class CameraByTouchTest : public GameTest {
protected:
    /// The point of the ground that the middle of the view will show once the camera has come to rest.
    static Vec3 MiddleToBe() {
        const CameraActionMgr& rig = CameraActionMgr::Instance();
        const Vec3 ground = rig.m_CameraOffset + rig.node->Forward() * rig.cameraForwardDis;
        return {ground.x, 0, ground.z};
    }

    /// Drags the finger across the screen so often that the camera meets its bounds.
    void DragFar(const std::string& from, const std::string& to) {
        for (int i = 0; i < 12; ++i) Do("drag " + from + " " + to);
    }
};

TEST_F(CameraByTouchTest, EveryWorldsViewReachesTheEdgesOfItsGroundAndNoFurther) {
    struct Bounds {
        float west, east, north, south;
    };
    constexpr Bounds kBounds[] = {
        {-3.1f, 2.6f, -6.6f, 1.5f},  {-3.1f, 2.6f, -8.2f, 1.5f},  {-3.1f, 2.6f, -10.6f, 1.5f},
        {-3.1f, 2.6f, -10.6f, 1.5f}, {-3.1f, 2.6f, -12.4f, 1.5f}, {-3.1f, 2.6f, -12.4f, 1.5f},
        {-3.1f, 6.2f, -12.4f, 1.5f}, {-5.8f, 6.2f, -12.4f, 1.5f}, {-5.8f, 6.2f, -12.4f, 1.5f},
    };
    constexpr float kClose = 0.002f;
    for (int world = 1; world <= 9; ++world) {
        const Bounds& bounds = kBounds[world - 1];
        const std::string where = "world " + std::to_string(world);
        Do(world == 1 ? "ready" : "scene mainScene" + std::to_string(world));
        Do("wait 1");
        EXPECT_NEAR(MiddleToBe().x, 0.3f, kClose) << where;
        EXPECT_NEAR(MiddleToBe().z, -2.1f, kClose) << where;

        // Up the screen is +x and -z; to its right is -x and -z. The ground follows the finger.
        DragFar("270,860", "270,100");
        EXPECT_NEAR(MiddleToBe().x, bounds.west, kClose) << where;
        EXPECT_NEAR(MiddleToBe().z, bounds.south, kClose) << where;
        DragFar("270,100", "270,860");
        EXPECT_NEAR(MiddleToBe().x, bounds.east, kClose) << where;
        EXPECT_NEAR(MiddleToBe().z, bounds.north, kClose) << where;
        DragFar("490,480", "50,480");
        EXPECT_NEAR(MiddleToBe().x, bounds.west, kClose) << where;
        EXPECT_NEAR(MiddleToBe().z, bounds.north, kClose) << where;
        DragFar("50,480", "490,480");
        EXPECT_NEAR(MiddleToBe().x, bounds.east, kClose) << where;
        EXPECT_NEAR(MiddleToBe().z, bounds.south, kClose) << where;
        Do("wait 3");
        EXPECT_FALSE(CameraActionMgr::Instance().isMove) << where;
    }
}

TEST_F(CameraByTouchTest, TheWheelZoomsBetweenTheNearestAndTheWidestView) {
    Do("ready");
    const CameraActionMgr& rig = CameraActionMgr::Instance();
    Do("wheel 4\nwait 2");
    EXPECT_FLOAT_EQ(Camera::Main()->size, rig.maxSize - 0.4f);
    Do("wheel 40\nwait 2");
    EXPECT_FLOAT_EQ(Camera::Main()->size, rig.minSize);
    Do("wheel -40\nwait 2");
    EXPECT_FLOAT_EQ(Camera::Main()->size, rig.maxSize);
    EXPECT_FALSE(rig.isMove);
}

}  // namespace
}  // namespace fm
