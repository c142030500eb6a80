#include <ostream>
#include <string>

#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "farm/farms/FarmInfo.h"
#include "scene/airport/AirPortObjMgr.h"
#include "scene/camera/CameraActionMgr.h"
#include "screens/main/tasks/TaskMgr.h"
#include "screens/main/tasks/TaskUIEvent.h"
#include "screens/main/tutorial/UIGuide.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "support/GameTest.h"

namespace fm {
namespace {

constexpr const char* kManagersOpen =
    R"(put save farmInfoSaveDataKey [{"priceLv":260,"tradeLv":1,"waiterLv":1,"farmerLv":1,"productSpeedLv":1,)"
    R"("vipCustomerLv":0,"vipFarmerLv":0,"cropStrengthenLv":0,"isBuy":true}])";

class UIGuideArrivalTest : public GameTest {};

struct ManagerStart {
    const char* name;
    bool sideTutorials;
    bool ownsManager;
    bool shows;
};

void PrintTo(const ManagerStart& start, std::ostream* out) {
    *out << start.name;
}

class ManagerTutorialStart : public GameTest, public testing::WithParamInterface<ManagerStart> {};

// The manager tutorial starts once, when managers open, for a player who has none; the flag that keeps managers open
// is set in every case, also in a run without the side tutorials.
TEST_P(ManagerTutorialStart, OnlyForAPlayerWithoutManagers) {
    const ManagerStart& c = GetParam();
    Do(kManagersOpen);
    Do("ready");
    UIGuide::sideTutorials = c.sideTutorials;
    if (c.ownsManager) IGame::GetManager(0);
    UIGuide::ComeGuideManager();
    EXPECT_EQ(UIGuide::isGuide, c.shows);
    EXPECT_EQ(UIGuide::guideId == 600, c.shows);
    EXPECT_TRUE(UIGuide::IsManagerGuide());
    // Managers stay open from now on, also once the first farm starts over in a new world.
    Data::GetFarmInfo(0)->priceLv = 1;
    EXPECT_TRUE(Data::IsOpenManager());
    UIGuide::CloseGuide();
    // Once is all.
    UIGuide::ComeGuideManager();
    EXPECT_FALSE(UIGuide::isGuide);
}

INSTANTIATE_TEST_SUITE_P(UIGuideArrival, ManagerTutorialStart,
                         testing::Values(ManagerStart{"NewToManagers", true, false, true},
                                         ManagerStart{"OwnsOneAlready", true, true, false},
                                         ManagerStart{"SideTutorialsLeftOut", false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class LastManagerStep : public GameTest, public testing::WithParamInterface<bool> {};

// The last manager step keeps the walking manager in its hole by following it, and gives the view back however the
// step ends: by a tap, or by another step shown in its place.
TEST_P(LastManagerStep, LetsTheViewGo) {
    const bool replaced = GetParam();
    Do(kManagersOpen);
    Do("ready");
    IGame::GetManager(0);
    IGame::SetManagerWorking(0, 0);
    const Ref<CameraActionMgr> camera = CameraActionMgr::Current();
    ASSERT_TRUE(camera);
    const float zoom = camera->size;
    UIGuide::guideId = 606;
    UIGuide::GuideManager7();
    RunSeconds(1);
    ASSERT_EQ(UIGuide::guideId, 607);
    EXPECT_TRUE(camera->isFollowTarget);
    EXPECT_TRUE(Node::Find("guideManagerHole"));
    if (replaced) {
        UIGuide::Current()->ShowGuide(
            155, "1645", 3, nullptr, [] { UIGuide::CloseGuide(); }, "", false, false, 1, GuideShowType::Default);
    } else {
        Do("tap guideManagerHole");
    }
    RunSeconds(0.5);
    EXPECT_FALSE(camera->isFollowTarget);
    EXPECT_EQ(camera->size, zoom);
    EXPECT_FALSE(Node::Find("guideManagerHole"));
}

INSTANTIATE_TEST_SUITE_P(UIGuideArrival, LastManagerStep, testing::Bool(),
                         [](const auto& info) { return info.param ? "Replaced" : "Tapped"; });

class PackStepTakenOver : public GameTest, public testing::WithParamInterface<bool> {};

// The starter pack's step that points at its button gives way when another window takes the main screen while it
// waits: the task page, or the farm that the main task's way opens (from the task page or its tip). The button is out
// of reach then, and the step would wait for a touch that cannot come. The window plays on, and the button opens the
// pack afterwards with no step.
TEST_P(PackStepTakenOver, GivesWay) {
    const bool taskPage = GetParam();
    Do("sidetutorials\n"
       R"(put save farmInfoSaveDataKey [{"priceLv":60,"tradeLv":1,"waiterLv":1,"farmerLv":1,"productSpeedLv":1,)"
       R"("vipCustomerLv":0,"vipFarmerLv":0,"cropStrengthenLv":0,"isBuy":true}])"
       "\nput pref Game_GuideDoor 1\nput pref Game_GuideOnlineTask 1\nput pref Game_GuideUpgrade 1\n"
       "put pref Game_GuideWatchDouble 1\nput pref Game_GuideWatchDoubleOver 1\n"
       // The main task asks for the first farm's level 100, so that its way opens that farm.
       "put pref Game_MainTaskCurNew1 1\n"
       "ready\nwait 2\ntap xiaoMaiTian/ClickBox\nwait 1\ntap btnBack\nuntil guideStep == 501 within 3\nwait 1.2\n"
       "tap btnFullScreen\nuntil guideStep == 502 within 3\nwait 1\nexpect tappable newPlayerBtn");
    if (taskPage) {
        TaskUIEvent::showTaskUIPanel.Raise();
    } else {
        TaskMgr::Instance().GetAction();
    }
    Do("wait 0.5\nexpect inGuide == false");
    if (taskPage) Do("tap btnBuyLand\nwait 1");
    Do("expect visible uiFarmUp\ntap btnBack\nwait 1\nexpect inGuide == false\ntap newPlayerBtn\nwait 1");
    Do("expect visible newPlayerPanel\nexpect inGuide == false\nexpect faults == 0\nexpect errors == 0");
}

INSTANTIATE_TEST_SUITE_P(UIGuideArrival, PackStepTakenOver, testing::Bool(),
                         [](const auto& info) { return info.param ? "ByTheTaskPage" : "ByTheMainTasksWay"; });

// A world without the helicopter's flight still comes to the guide's greeting once its page of the map is closed, and
// the arrival ends with the helicopter visits free to come again.
TEST_F(UIGuideArrivalTest, ArrivalWithoutTheFlightStillGreets) {
    Do("sidetutorials\nready\nworld 2\nready");
    EXPECT_TRUE(UIGuide::IsZhuansheng());
    EXPECT_EQ(Preferences::GetInt("Game_GuideZhuangsheng", 0), 1);
    const Ref<AirPortObjMgr> airport = AirPortObjMgr::Current();
    ASSERT_TRUE(airport && airport->airPort);
    airport->airPort->Destroy();
    Do("wait 1\ntap btnClose\nwait 2");
    ASSERT_EQ(UIGuide::guideId, 190);
    Do("wait 1\ntap btnFullScreen\nwait 1.5\ntap btnFullScreen\nwait 1");
    EXPECT_EQ(UIGuide::guideId, 191);
    EXPECT_FALSE(UIGuide::isGuide);
    EXPECT_FALSE(UIGuide::isZhuansheng);
}

}  // namespace
}  // namespace fm
