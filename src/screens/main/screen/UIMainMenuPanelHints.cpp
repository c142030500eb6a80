// The main screen's hints, which start short tutorials at the next thing to do, and its three warnings: the newest
// farm can take ten price levels, the parking lot is full, customers queue at the gate.

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/storage/Preferences.h"
#include "farm/customers/Customer.h"
#include "farm/customers/CustomerMgr.h"
#include "farm/farms/FarmInfo.h"
#include "foundation/save/ISave.h"
#include "foundation/ui/PageParts.h"
#include "foundation/ui/VoUIPage.h"
#include "scene/camera/CameraActionMgr.h"
#include "scene/hub/ObjMgr.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "shop/analytics/KelAnalystic.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/builtin/BtnShowState.h"
#include "state/config/builtin/ValueClass.h"
#include "traffic/gate/ChannelPanel.h"
#include "traffic/gate/GateMgr.h"
#include "traffic/parking/ParkingLotMgr.h"

namespace fm {
namespace {

constexpr const char* kGuideUpgradeKey = "Game_GuideUpgrade";
constexpr const char* kGuideRebornKey = "Game_GuideReborn";
constexpr const char* kGuideDoorKey = "Game_GuideDoor";
constexpr const char* kGuideWatchDoubleKey = "Game_GuideWatchDouble";
constexpr const char* kGuideWatchDoubleOverKey = "Game_GuideWatchDoubleOver";
constexpr const char* kGuideOnlineTaskKey = "Game_GuideOnlineTask";
constexpr const char* kOpenDecorateKey = "openDecorate";
/// The arrow anchors of the parking lot and of the gate.
constexpr int kParkAnchor = 3;
constexpr int kGateAnchor = 4;
// Must equal the number of Check values, because UpdateIsWarning takes its turn counter modulo
// this.
constexpr int kChecks = 3;
constexpr int kFirstWorld = 1;

// The values that the turn counter runs through, so their order is the order in which the checks
// take turns.
enum Check { kCheckFarm = 0, kCheckPark = 1, kCheckGate = 2 };

// A missing first farm reads as level 0, so it stays below any threshold above 0.
int FirstFarmLevel() {
    const Ref<FarmInfo> farm = Data::GetFarmInfo(0);
    return farm ? farm->priceLv : 0;
}

void PressedWarning(const char* button) {
    KelAnalystic::Analystic("main_ui_new", {{"btn_pos", button}});
}

/// Shows the scene arrow at an anchor and takes the camera there.
void PointAt(int anchor) {
    // The arrow needs neither the hub nor the camera, so it shows even when one of them is absent
    // and the view stays where it is.
    if (const Ref<IGame> game = IGame::Current()) game->ShowArrow(anchor);
    const Ref<ObjMgr> hub = ObjMgr::Current();
    const Ref<CameraActionMgr> camera = CameraActionMgr::Current();
    if (!hub || !camera) return;
    if (const Ref<Node> target = hub->GetArrowChild(anchor)) camera->FocusCameraOnTarget(target, 0);
}

void HideArrow() {
    if (const Ref<IGame> game = IGame::Current()) game->HiddenArrow();
}

}  // namespace

void UIMainMenuPanel::DescribeHints(Schema& schema) {
    schema.OptionalField("btnWarningPark", &UIMainMenuPanel::btnWarningPark);
    schema.OptionalField("btnWarningDoor", &UIMainMenuPanel::btnWarningDoor);
    schema.OptionalField("btnWarningUpgrade", &UIMainMenuPanel::btnWarningUpgrade);
    schema.OptionalField("btnNewLand", &UIMainMenuPanel::btnNewLand);
}

// UpdateGuide tests these copies on its turns and not the stored values, so they have to be loaded
// before it runs or a tutorial already seen could start again.
void UIMainMenuPanel::GuideDataInit() {
    guideUpgrade = Preferences::GetInt(kGuideUpgradeKey, 0);
    guideReborn = Preferences::GetInt(kGuideRebornKey, 0);
    guideDoor = Preferences::GetInt(kGuideDoorKey, 0);
    guideWatchDouble = Preferences::GetInt(kGuideWatchDoubleKey, 0);
    guideWatchDoubleOver = Preferences::GetInt(kGuideWatchDoubleOverKey, 0);
}

// The member stops the hint for the rest of this run and the stored value stops it in later runs,
// so the two are set together.
void UIMainMenuPanel::SetGuideUpgrade() {
    guideUpgrade = 1;
    Preferences::SetInt(kGuideUpgradeKey, 1);
}

void UIMainMenuPanel::SetGuideDoor() {
    guideDoor = 1;
    Preferences::SetInt(kGuideDoorKey, 1);
}

// Gives at most one of the four one-time tutorials per turn, in the order tested. Each is marked
// as seen on the turn it starts, so the next one due waits for a later turn.
void UIMainMenuPanel::UpdateGuide() {
    // A running tutorial holds the clock where it is. An open window, tested further down, costs
    // the whole turn instead: the count is already back at 0 and a full guideTime has to pass
    // again.
    if (UIGuide::isGuide || ObjMgr::isPowerReady) return;
    guideTimeCount += Time::Delta();
    if (guideTimeCount <= guideTime) return;
    guideTimeCount = 0;
    if (IGame::ViewIsOpen() || ObjMgr::isPower) return;

    // This mark is read from the save on each turn, with no copy in a member, and the tutorial
    // belongs to the first world only.
    if (ISave::GetInt(kGuideOnlineTaskKey, 0) == 0 && FirstFarmLevel() >= ValueClass::onlinetask[0] &&
        IGame::worldIdCur == kFirstWorld) {
        ISave::SetInt(kGuideOnlineTaskKey, 1);
        IGame::SetStateNormal();
        UIGuide::ComeAirGet();
        return;
    }
    if (guideUpgrade == 0 && Data::CanUpgradeNextFarm()) {
        UIGuide::ComeUpgradeFarm();
        SetGuideUpgrade();
        return;
    }
    if (guideReborn == 0 && Data::NextWorldEnough()) {
        UIGuide::ComeReborn(btnNewLand);
        guideReborn = 1;
        Preferences::SetInt(kGuideRebornKey, 1);
        return;
    }
    if (guideDoor == 0 && FirstFarmLevel() >= ValueClass::guideGateLv[0]) {
        SetGuideDoor();
        UIGuide::ComeUpgradeDoor();
        return;
    }
    // Reached only when no one-time tutorial was due. Nothing here returns early or marks anything
    // as seen, so these calls repeat on every such turn.
    if (ISave::GetInt(kOpenDecorateKey, 0) == 1) UIGuide::GuideZhuangshi();
    ShowGuideDoubleOver();
    UIGuide::ComeGuideManager();
}

// Runs the warnings by warningState. In 0 nothing shows, and every hintInterval one check has its
// turn; in 1 a warning shows until kWarningSeconds are over; in 2 its button has been pressed and
// no clock runs, so the arrow stays until one of the CloseGuide methods goes back to 0.
void UIMainMenuPanel::UpdateIsWarning() {
    if (!UIGuide::guideComplete) return;
    switch (warningState) {
        case 1:
            warningTimeCount += Time::Delta();
            if (warningTimeCount > kWarningSeconds) {
                warningTimeCount = 0;
                isWarning = false;
                SetShown(btnWarningPark, false);
                SetShown(btnWarningDoor, false);
                SetShown(btnWarningUpgrade, false);
                warningState = 0;
            }
            break;
        case 0:
            warningTimeCount += Time::Delta();
            if (warningTimeCount > hintInterval) {
                warningTimeCount = 0;
                // Moves on before it checks: from 0 the next turn is 1, the parking lot, then 2,
                // the gate, then 0, the farm. A check that finds nothing leaves the state at 0, so
                // the next one comes a full hintInterval later.
                under = (under + 1) % kChecks;
                switch (under) {
                    case kCheckFarm: CheckUpgradeFarm(); break;
                    case kCheckPark: CheckPark(); break;
                    default: CheckDoor(); break;
                }
            }
            break;
        default: break;
    }
}

void UIMainMenuPanel::CheckUpgradeFarm() {
    if (!Data::CanFarmUpgrade10()) return;
    isWarning = true;
    SetShown(btnWarningUpgrade, true);
    warningState = 1;
}

void UIMainMenuPanel::CheckPark() {
    // One free space left already counts as full; with two left nothing shows.
    if (ParkingLotMgr::Instance().GetRemainSpaceCount() > 1 || Data::ParkMax()) return;
    isWarning = true;
    SetShown(btnWarningPark, true);
    warningState = 1;
}

// Looks for one channel with enough customers standing idle on their way to the check point;
// others in its queue are not counted. The first such channel ends the search, since a single
// button warns for all of them.
void UIMainMenuPanel::CheckDoor() {
    const CustomerMgr& customers = CustomerMgr::Instance();
    for (const auto& [channel, queue] : GateMgr::Instance().channelQueueDic()) {
        int waiting = 0;
        for (const int id : queue) {
            // A customer may have gone between its queueing and this check.
            const Ref<Customer> customer = customers.GetCustomerByGUID(id);
            if (!customer) continue;
            if (customer->_curState == CustomerState::Idle &&
                customer->_curWorkType == CustomerWorkType::GoToCheckPoint) {
                ++waiting;
            }
        }
        if (waiting >= BtnShowState::ChannelWaiter[0]) {
            ShowGuideDoor();
            return;
        }
    }
}

// Can still decline: another warning may be up, or the gate's page may be open already, where a
// pointer to it would be pointless. The state then stays as it was.
void UIMainMenuPanel::ShowGuideDoor() {
    if (isWarning || Data::DoorMax()) return;
    const Ref<ChannelPanel> gate = VoUIPage::GetPage<ChannelPanel>();
    if (gate && gate->isActive()) return;
    isWarning = true;
    SetShown(btnWarningDoor, true);
    warningState = 1;
}

// Leaves isWarning set, which keeps the other warnings away while the arrow is up. The count is
// cleared here because state 2 does not touch it, so after the close a full hintInterval passes
// before the next check.
void UIMainMenuPanel::BtnWarningPark() {
    isPark = true;
    SetShown(btnWarningPark, false);
    PointAt(kParkAnchor);
    warningTimeCount = 0;
    warningState = 2;
    PressedWarning("Btn_WarningPark");
}

void UIMainMenuPanel::BtnWarningDoor() {
    isDoor = true;
    SetShown(btnWarningDoor, false);
    PointAt(kGateAnchor);
    warningTimeCount = 0;
    warningState = 2;
    PressedWarning("Btn_WarningDoor");
}

void UIMainMenuPanel::BtnWarningUpgrade() {
    isUpgradeFarm = true;
    SetShown(btnWarningUpgrade, false);
    const Ref<FarmInfo> newest = Data::GetLastFarmInfo();
    const Ref<IGame> game = IGame::Current();
    // Without a newest farm no arrow appears, yet the state still goes to 2 and waits for
    // CloseGuideUpgrade.
    if (newest && game) game->ShowArrowFarm(newest->farmId, true);
    warningTimeCount = 0;
    warningState = 2;
    PressedWarning("Btn_WarningUpgrade");
}

void UIMainMenuPanel::CloseGuidePark() {
    // Only a pressed warning is closed here; one not pressed runs out in UpdateIsWarning. Without
    // this test a call would hide an arrow and clear a state that belong to another warning.
    if (!isPark) return;
    isPark = false;
    timeContinuePark = timeContinueParkCount = 0;
    HideArrow();
    SetShown(btnWarningPark, false);
    isWarning = false;
    warningState = 0;
}

void UIMainMenuPanel::CloseGuideUpgrade() {
    if (!isUpgradeFarm) return;
    isUpgradeFarm = false;
    timeUpgradeFarm = timeUpgradeFarmCount = 0;
    HideArrow();
    SetShown(btnWarningUpgrade, false);
    isWarning = false;
    warningState = 0;
}

void UIMainMenuPanel::CloseGuideDoor() {
    if (!isDoor) return;
    isDoor = false;
    HideArrow();
    SetShown(btnWarningDoor, false);
    isWarning = false;
    warningState = 0;
}

void UIMainMenuPanel::CloseGuideParkOnOpen() {
    CloseGuidePark();
}

void UIMainMenuPanel::CloseGuideUpgradeOnOpen() {
    CloseGuideUpgrade();
}

void UIMainMenuPanel::CloseGuideDoorOnOpen() {
    CloseGuideDoor();
}

// A second way to the parking warning, which counts seconds short of space while no window is
// open. Seconds add up across breaks: a spell with free spaces pauses the count and does not clear
// it.
void UIMainMenuPanel::UpdateGuidePark() {
    if (isPark || isWarning || IGame::ViewIsOpen()) return;
    if (ParkingLotMgr::Instance().GetRemainSpaceCount() > 1) return;
    timeContinuePark += Time::Delta();
    if (timeContinuePark < 1) return;
    // The part above one second is dropped. With frames of 0.4 s the sum reaches 1.2 on the third
    // frame, which counts as one, and the next second starts from 0.
    timeContinuePark = 0;
    if (++timeContinueParkCount < kParkWarningCount || Data::ParkMax()) return;
    timeContinueParkCount = 0;
    isWarning = true;
    SetShown(btnWarningPark, true);
    warningState = 1;
}

// Counts like UpdateGuidePark, but only while the ten levels can be taken, and a pressed upgrade
// warning holds it until CloseGuideUpgrade clears both counters.
void UIMainMenuPanel::UpdateUpgradeFarm() {
    if (isUpgradeFarm || isWarning || IGame::ViewIsOpen()) return;
    if (!Data::CanFarmUpgrade10()) return;
    timeUpgradeFarm += Time::Delta();
    if (timeUpgradeFarm < 1) return;
    timeUpgradeFarm = 0;
    if (++timeUpgradeFarmCount < kUpgradeWarningCount) return;
    timeUpgradeFarmCount = 0;
    isWarning = true;
    SetShown(btnWarningUpgrade, true);
    warningState = 1;
}

}  // namespace fm
