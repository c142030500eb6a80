/*
 * Connects the hub scene's anchors and templates to the game state: for-sale signs, walking
 * managers, the power boost, and effects and sounds played at fixed places. The signs and walkers
 * are brought into line with the saved state by methods that can be called again, since they add
 * or remove only what differs. A boost runs from Power, through the countdown in ItemPower, back
 * to PowerOver. The money, car park and gate effects share the TakeTurn limit but keep separate
 * times, so one does not hold up another.
 */
#include "scene/hub/ObjMgr.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/storage/SaveFile.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "farm/crops/CropMgr.h"
#include "farm/farms/FarmGrid.h"
#include "farm/farms/FarmGridMgr.h"
#include "farm/farms/FarmInfo.h"
#include "foundation/save/ISave.h"
#include "foundation/save/SaveKey.h"
#include "foundation/ui/VoUIPage.h"
#include "foundation/util/GOUtil.h"
#include "scene/airport/VipSpaceDingDan.h"
#include "scene/box/BoxConterller.h"
#include "scene/building/ItemAddSpeed.h"
#include "scene/building/SceneObjMgr.h"
#include "scene/camera/CameraActionMgr.h"
#include "scene/effects/EffectController.h"
#include "scene/effects/EffectMgr.h"
#include "scene/effects/EffectStage.h"
#include "scene/hub/ItemPower.h"
#include "scene/hub/ManagerWay.h"
#include "scene/hub/UnlockObj.h"
#include "screens/main/menu/TopFixedPanel.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "shop/vip/VipSpace.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/builtin/ManagerExcel.h"
#include "traffic/parking/ParkingLotMgr.h"

namespace fm {
namespace {

constexpr float kPowerFollowSpeed = 10;
constexpr int kPowerFarm = 0;
constexpr float kMoneyFlightSeconds = 1;
constexpr float kLotEffectScale = 2;
constexpr Vec3 kFarmUpOffset{0.6f, 0, -0.8f};

constexpr const char* kManagerFolder = "Prefabs/Manager/";
constexpr const char* kGateManagerModel = "manager100";
constexpr float kGateManagerScale = 1.7f;
constexpr int kGateManagerId = 101;
// A farm's walker uses the child of managerPath at its farm id. The sign places cover ids 0 to 10,
// and the gate's path comes right after them.
constexpr int kGatePath = 11;
constexpr const char* kManagerOutKey = "ManagerOut";

// Decorations of the car park that its larger levels build over.
constexpr int kBallGoneAbove = 7;
constexpr int kRingsGoneFrom = 5;

/// The farm ids of this world, which run from 0 without a gap.
int WorldFarmCount() {
    return FarmGridMgr::Instance().GetWorldFarms().Count();
}

/// The middle of a farm, where its level-up plays.
Ref<Node> FarmFocusPoint(int farmId) {
    const Ref<FarmGrid> grid = FarmGridMgr::Instance().GetFarmGridById(farmId);
    return grid ? grid->cameraFocusPoint() : nullptr;
}

List<Ref<Node>> PathOf(Ref<Node> paths, int index) {
    const Ref<Node> path = paths ? paths->Child(index) : nullptr;
    // A missing path gives an empty list, and a walker with an empty path stands still.
    return path ? path->Children() : List<Ref<Node>>{};
}

void DestroyIfThere(std::string_view name) {
    if (const Ref<Node> found = Node::Find(name)) found->Destroy();
}

/// A copy of a placed sound, which plays when it is shown and then goes.
void PlayCopy(Ref<Node> sound, Vec3 at) {
    if (!sound) return;
    const Ref<Node> copy = sound->Clone(sound->Parent());
    copy->SetPosition(at);
    copy->GetOrAdd<EffectController>()->poolNumber = 0;
    copy->SetActive(true);
}

}  // namespace

// Indexed by farm id. PlaceSign does not move the sign of a farm whose id is past the end of this
// list.
const List<Vec3> ObjMgr::unlockPos = {
    {1.24f, 0, -3.5f},   {-0.82f, 0, -3.22f},     {1.08f, 0, -6.22f},       {-1.05f, 0, -5.27f},
    {-1.18f, 0, -7.67f}, {-0.24f, 0, -10.22f},    {1.78f, 0.1f, -8.5f},     {0.46f, 0, -12.15f},
    {6, 0, -7.91f},      {-4.65f, 0.09f, -9.09f}, {-5.05f, 0.035f, -4.09f},
};

// tempCanvas, debugger, godCar, arrowPos and unloclObj are used below without a test, so the scene
// has to set them. The optional objects that this class uses are tested first.
void ObjMgr::Describe(Schema& schema) {
    schema.Field("isTempCanvas", &ObjMgr::isTempCanvas);
    schema.Field("isMoney", &ObjMgr::isMoney);
    schema.Field("isGod", &ObjMgr::isGod);
    schema.Field("isBoxTest", &ObjMgr::isBoxTest);
    schema.Field("tempCanvas", &ObjMgr::tempCanvas);
    schema.Field("debugger", &ObjMgr::debugger);
    schema.Field("godCar", &ObjMgr::godCar);

    schema.Field("trainEndPos", &ObjMgr::trainEndPos);
    schema.Field("buildPos", &ObjMgr::buildPos);
    schema.Field("arrowPos", &ObjMgr::arrowPos);
    schema.Field("arrowPosFarm", &ObjMgr::arrowPosFarm);
    schema.Field("spaceEnter", &ObjMgr::spaceEnter);
    schema.Field("spaceLeave", &ObjMgr::spaceLeave);
    schema.Field("spaceLeave2", &ObjMgr::spaceLeave2);
    schema.Field("spaceLeave3", &ObjMgr::spaceLeave3);
    schema.Field("powerTipPos", &ObjMgr::powerTipPos);
    schema.Field("powerFarmPos", &ObjMgr::powerFarmPos);
    schema.Field("effectLot", &ObjMgr::effectLot);
    schema.Field("effectGate", &ObjMgr::effectGate);
    schema.Field("managerPath", &ObjMgr::managerPath);
    schema.Field("airplaneCome0", &ObjMgr::airplaneCome0);
    schema.Field("airplaneCome1", &ObjMgr::airplaneCome1);
    schema.Field("airplaneCome2", &ObjMgr::airplaneCome2);
    schema.OptionalField("vipSpaceDingdan", &ObjMgr::vipSpaceDingdan);
    schema.OptionalField("vipSpace", &ObjMgr::vipSpace);

    schema.Field("unloclObj", &ObjMgr::unloclObj);
    schema.Field("itemMoney", &ObjMgr::itemMoney);
    schema.Field("itemPower", &ObjMgr::itemPower);
    schema.Field("itemEffectBoxOpen", &ObjMgr::itemEffectBoxOpen);
    schema.OptionalField("unlockObjAnim", &ObjMgr::unlockObjAnim);
    schema.OptionalField("audioEnter", &ObjMgr::audioEnter);
    schema.OptionalField("audioLeave", &ObjMgr::audioLeave);
    schema.OptionalField("audioLeave2", &ObjMgr::audioLeave2);
    schema.OptionalField("audioLeave3", &ObjMgr::audioLeave3);
    schema.OptionalField("effectFarmUp", &ObjMgr::effectFarmUp);
    schema.OptionalField("boxController", &ObjMgr::boxController);
}

void ObjMgr::OnCreate() {
    SceneSingleton::OnCreate();
    // This happens whatever isTempCanvas says; that flag only decides in OnStart whether the
    // debugger is shown.
    tempCanvas->SetActive(true);
    // The box stands on the hub's first box place unless it names places of its own.
    if (boxController && !boxController->boxPos) boxController->boxPos = node->Child("boxPos");
    if (boxController && boxController->boxPos && boxController->boxPos->Child(0)) {
        boxController->node->SetPosition(boxController->boxPos->Child(0)->Position());
    }
}

void ObjMgr::OnStart() {
    if (isTempCanvas) debugger->SetActive(true);
    if (isGod) {
        godCar->SetActive(true);
    } else {
        // Without isGod the car is gone from here on, so later code must not count on godCar.
        godCar->DestroyNow();
    }
}

Ref<Node> ObjMgr::GetArrowChild(int index) const {
    return arrowPos->Child(index);
}

// For-sale signs.

void ObjMgr::UpdateUnlockObj() {
    const int openCount = Data::openList.Count();
    // There is one sign for each farm not yet open. Farms are taken to open in id order: with 11
    // farms and 3 open, 8 signs stand for ids 3 to 10. The lower bound of 0 covers a list of open
    // farms longer than this world's.
    const int needed = std::max(0, WorldFarmCount() - openCount);
    while (unlockObjList.Count() > needed) {
        // The front sign belongs to the farm that opened first. When the open count goes from 3 to
        // 4, the sign of farm 3 goes and the others keep their farms.
        if (unlockObjList.front()) unlockObjList.front()->node->Destroy();
        unlockObjList.erase(unlockObjList.begin());
    }
    while (unlockObjList.Count() < needed) {
        const Ref<Node> sign = unloclObj.Instantiate(node);
        unlockObjList.push_back(sign->Get<UnlockObj>());
    }
    if (unlockObjAnim && needed == 0) unlockObjAnim->SetActive(false);
    // Old signs are set up again along with new ones, so that their prices, names and places match
    // the current state.
    for (int i = 0; i < unlockObjList.Count(); ++i) PlaceSign(i, openCount + i);
}

void ObjMgr::PlaceSign(int index, int farmId) {
    const Ref<UnlockObj> sign = unlockObjList[index];
    if (!sign) return;
    sign->Init(Data::GetFarmPrice(farmId), Data::GetFarmName(farmId));
    if (unlockPos.HasIndex(farmId)) sign->node->SetPosition(unlockPos[farmId]);
    // Only the next farm to buy, at index 0, keeps its arrow and gets the highlight.
    if (index > 0) {
        sign->arrow->SetActive(false);
        return;
    }
    // While the next farm is being built, neither its sign nor the highlight shows.
    const Ref<SceneObjMgr> buildings = SceneObjMgr::Current();
    // Without a SceneObjMgr nothing counts as being built, and the sign shows.
    const bool shown = !(buildings && buildings->isBuilding(farmId));
    sign->node->SetActive(shown);
    if (!unlockObjAnim) return;
    unlockObjAnim->SetPosition(sign->node->Position());
    unlockObjAnim->SetActive(shown);
}

void ObjMgr::UpdateUnlockObjArrow() {
    // UpdateUnlockObj keeps the sign of the next farm in front, the only one whose arrow is left
    // on.
    if (unlockObjList.empty() || !unlockObjList.front()) return;
    unlockObjList.front()->UpdateArrow();
}

// Walking managers.

void ObjMgr::InitManagerFarm() {
    for (const Ref<FarmInfo>& farm : FarmGridMgr::Instance().GetFarmInfos()) {
        // Closed managers end the loop but not the method: the gate's manager below has a
        // condition of its own.
        if (!Data::IsOpenManager()) break;
        if (!farm) continue;
        const auto working = IGame::managerWorking.Find(farm->farmId);
        // A farm gets a walker only when a manager is assigned to it and it is open.
        if (!working || !Data::openList.Contains(farm->farmId)) continue;
        AddManagerFarm(farm->farmId, *working);
    }
    UpdateManagerOut();
}

void ObjMgr::AddManagerFarm(int farmId, int managerIndex) {
    // A farm that already has a walker keeps it, even for another managerIndex. To change the
    // manager, call RemoveManagerFarm first.
    if (managerFarm.Contains(farmId)) return;
    if (!IGame::managerId.HasIndex(managerIndex)) {
        Log::Error("The manager {1} of farm {0} does not exist", farmId, managerIndex);
        return;
    }
    // The model is found in two steps: managerIndex selects an entry of managerId, and that entry
    // is the row in the manager table. If managerId[2] were 5, manager 2 would use modelName[5].
    // Both indexes are checked, as either could be out of range.
    const int row = IGame::managerId[managerIndex];
    if (!ManagerExcel::modelName.HasIndex(row)) {
        Log::Error("The manager table has no row {}", row);
        return;
    }
    const Ref<ManagerWay> walker = SpawnWalker(ManagerExcel::modelName[row], farmId);
    // Nothing is recorded on failure, so a later call can try again.
    if (!walker) return;
    if (walker->itemAddSpeed) walker->itemAddSpeed->farmId = farmId;
    managerFarm[farmId] = walker;
}

void ObjMgr::RemoveManagerFarm(int farmId) {
    const auto walker = managerFarm.Find(farmId);
    if (!walker) return;
    // The entry can outlive its walker, so the reference is tested, but the entry is removed in
    // both cases. Otherwise AddManagerFarm would refuse this farm from then on.
    if (*walker) (*walker)->node->Destroy();
    managerFarm.Remove(farmId);
}

void ObjMgr::UpdateManagerOut() {
    if (managerOutObj) return;
    // Once the saved new player gift flag has been seen, ManagerOut is saved as 1, and later calls
    // no longer look at the gift flag.
    if (ISave::GetInt(kManagerOutKey) != 1) {
        if (!SaveFile::Load(SaveKey::hasNewPlayerGiftKey, false)) return;
        ISave::SetInt(kManagerOutKey, 1);
    }
    const Ref<ManagerWay> walker = SpawnWalker(kGateManagerModel, kGatePath);
    if (!walker) return;
    walker->node->SetLocalScale(kGateManagerScale);
    if (walker->itemAddSpeed) {
        // For the gate's manager, farmId holds the position of id 101 in the manager table, not a
        // farm. If the table has no such id, it is 0.
        const auto row = std::ranges::find(ManagerExcel::id, kGateManagerId);
        walker->itemAddSpeed->farmId =
            row == ManagerExcel::id.end() ? 0 : static_cast<int>(row - ManagerExcel::id.begin());
    }
    // Set only after a successful spawn; until then each call tries again, and afterwards the test
    // at the top stops a second gate manager.
    managerOutObj = walker->node;
}

Ref<ManagerWay> ObjMgr::SpawnWalker(std::string_view modelName, int pathIndex) {
    const Ref<Node> model = GOUtil::CreateGO(std::string(kManagerFolder).append(modelName), Ref<Node>{}, false);
    if (!model) return nullptr;
    model->SetPosition({});
    // A model that brings its own ManagerWay keeps the speed and rest time set there; others get
    // the defaults.
    const Ref<ManagerWay> walker = model->GetOrAdd<ManagerWay>();
    // This has to follow the reset to the origin, because it moves the walker to the first point
    // of its path.
    walker->SetPath(PathOf(managerPath, pathIndex));
    return walker;
}

Ref<ManagerWay> ObjMgr::GetManagerByFarmID(int farmId) const {
    const auto walker = managerFarm.Find(farmId);
    return walker ? *walker : nullptr;
}

// The power boost.

void ObjMgr::Power() {
    if (const Ref<CameraActionMgr> camera = CameraActionMgr::Current()) {
        camera->CameraFollowTarget(powerFarmPos ? powerFarmPos->Child(0) : nullptr, kPowerFollowSpeed);
    }
    // The countdown is made once and kept. It hides itself at the end, and Init shows it again
    // with a full count.
    if (!powerUI && itemPower) {
        powerUI = itemPower.Instantiate(IGame::GetRootBubble());
        powerUI->SetLocalScale(1);
    }
    if (powerUI) {
        if (const Ref<ItemPower> countdown = powerUI->Get<ItemPower>()) countdown->Init(kPowerFarm);
    }
    // PowerOver does nothing unless this is set, so a boost that does not set it could not be
    // ended.
    isPower = true;
    CropMgr::Instance().Power(kPowerFarm);
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->BtnHidden();
}

void ObjMgr::PowerOver() {
    // A second call, or one without a boost, must not stop the camera or bring back the menu
    // buttons.
    if (!isPower) return;
    isPower = false;
    isPowerReady = false;
    // A box that still stands on the map keeps its flag, or a tap on it would open nothing.
    if (boxController && ISave::GetInt("Game_HaveBox") != 1) boxController->isBox = false;
    CropMgr::Instance().PowerOver(kPowerFarm);
    if (const Ref<CameraActionMgr> camera = CameraActionMgr::Current()) {
        camera->StopCameraFollow();
        // The next drag starts where the finger is, not where the sweep began.
        camera->touchStart = Input::PointerPosition();
    }
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->BtnShow();
}

void ObjMgr::PlayMoney(Vec2 inputPos) {
    // The turn is used up even if the template or the root turns out to be missing.
    if (!TakeTurn(effectTime)) return;
    const Ref<Node> root = IGame::GetRootBubble();
    if (!itemMoney || !root) return;
    const Ref<Node> icon = itemMoney.Instantiate(root);
    icon->SetLocalScale(1);
    icon->SetPosition(Canvas::ScreenToUi(inputPos));
    // It lands on the top bar's coin picture, or in the middle of the screen while there is no top bar.
    const Ref<TopFixedPanel> topBar = VoUIPage::GetPage<TopFixedPanel>();
    const Vec3 coinIcon = topBar && topBar->coinIconImg ? topBar->coinIconImg->node->Position() : Vec3{};
    // Only x and y come from the target; the icon keeps its own depth during the flight.
    const Vec3 to{coinIcon.x, coinIcon.y, icon->Position().z};
    Tween::Move(icon, to, kMoneyFlightSeconds).OnComplete([icon] {
        // The burst takes its place from the icon, so the icon is destroyed after it.
        if (const Ref<EffectMgr> effects = EffectMgr::Current()) effects->PlayBaoji(icon->Position(), 1);
        icon->Destroy();
    });
}

// Effects and sounds at the anchors.

bool ObjMgr::TakeTurn(float& lastTime) const {
    const auto now = static_cast<float>(Time::Real());
    // A lastTime of 0 means never played, so the first call passes. With an effectTimeMax of 0.5,
    // a call at 10.0 plays, one at 10.3 is refused and one at 10.5 plays. A refusal leaves
    // lastTime alone, so steady calls cannot put the effect off for ever.
    if (lastTime > 0 && now - lastTime < effectTimeMax) return false;
    lastTime = now;
    return true;
}

void ObjMgr::PlayEffectLot() {
    if (!TakeTurn(effectTime0) || !effectLot) return;
    if (const Ref<EffectMgr> effects = EffectMgr::Current()) effects->PlayLot(effectLot->Position(), kLotEffectScale);
}

void ObjMgr::PlayEffectGate(int gateId) {
    // All gates share this one time, so an effect at one gate also holds back the others for
    // effectTimeMax.
    if (!TakeTurn(effectTime1)) return;
    const Ref<Node> anchor = effectGate ? effectGate->Child(gateId) : nullptr;
    if (!anchor) {
        Log::Error("Gate {} has no place for its effect", gateId);
        return;
    }
    if (const Ref<EffectMgr> effects = EffectMgr::Current()) effects->PlayLot(anchor->Position(), kLotEffectScale);
}

void ObjMgr::PlayFarmUp(int farmId) {
    const Ref<Node> focus = FarmFocusPoint(farmId);
    if (!effectFarmUp || !focus) return;
    // There is one such effect for all farms. A level-up on another farm moves it there, and Show
    // starts it from the beginning.
    effectFarmUp->SetPosition(focus->Position() + kFarmUpOffset);
    EffectStage::Show(effectFarmUp);
}

void ObjMgr::UpdateParkEffectObj() {
    const Ref<ParkingLotInfo> info = ParkingLotMgr::Instance().GetParkingLotInfo();
    if (!info) return;
    // Levels 5 to 7 remove only the rings, and from level 8 the ball goes too. Repeated calls do
    // no harm, since a name that is no longer found is skipped.
    if (info->parkLv > kBallGoneAbove) DestroyIfThere("fx--qiu");
    if (info->parkLv >= kRingsGoneFrom) {
        DestroyIfThere("fx--huan");
        DestroyIfThere("fx--huan1");
    }
}

void ObjMgr::PlayAudioEnter() {
    // The test is needed here because the position is read before PlayCopy makes its own test.
    if (audioEnter) PlayCopy(audioEnter, audioEnter->Position());
}

void ObjMgr::PlayAudioLeave(int farmId) {
    const Ref<Node> leave = Data::GetSpaceLeave(farmId);
    // The farm decides only where the copy is placed; the sound is the same for every farm.
    if (leave) PlayCopy(audioLeave, leave->Position());
}

}  // namespace fm
