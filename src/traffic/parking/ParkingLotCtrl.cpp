/*
 * Builds the car park's model and its free-place sign for a world, and rebuilds the model when a
 * car park level is bought. Init loads the levels through the manager, subscribes to the page's
 * events, then makes the lot and the sign; OnCloseGame unsubscribes and lets go of the nodes. The
 * current lot and sign are kept in the manager, where the counting code reads them, while this
 * class holds two nodes of the underground ramp. A paid level arrives as an event and is written
 * to the manager first, and the updated info then picks the model.
 */
#include "traffic/parking/ParkingLotCtrl.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "foundation/GameEvent.h"
#include "foundation/audio/AudioController.h"
#include "foundation/names/NodeName.h"
#include "foundation/names/PathUtil.h"
#include "foundation/names/PrefabPath.h"
#include "foundation/util/EventUtil.h"
#include "scene/camera/CameraActionMgr.h"
#include "scene/hub/ObjMgr.h"
#include "screens/main/tutorial/UIGuide.h"
#include "traffic/parking/ParkingLot.h"
#include "traffic/parking/ParkingLotMgr.h"
#include "traffic/parking/ParkingLotUIEvent.h"
#include "traffic/parking/RemainSpaceUI.h"
#include "traffic/parking/page/ParkingLotUIMgr.h"
#include "traffic/paths/NavPathMgr.h"
#include "traffic/vehicles/PathMgr.h"

namespace fm {
namespace {

constexpr const char* kModelName = "tingCheChang";
constexpr float kTapVolume = 0.5f;
constexpr float kFocusDelay = 0.2f;
constexpr double kMillisecondsPerSecond = 1000;
/// The first barriers of the ramp lift one way, the others the other.
constexpr int kBarriersLiftedForward = 2;
constexpr Vec3 kForwardBarrier{90, 0, 0};
constexpr Vec3 kBackwardBarrier{-90, 0, 0};

void RefreshNavMesh() {
    NavPathMgr::Instance().RefreshNavMesh(false);
}

// A missing node is created under that name, so the lot gets a parent even in a scene that lacks
// one.
Ref<Node> FindOrMakeNode(const std::string& name) {
    const Ref<Node> found = Node::Find(name);
    return found ? found : Node::Create(name);
}

/// Shows a node below "Mesh" when the scene has it.
void ShowMeshPart(Ref<Node>& kept, std::string_view path, bool shown) {
    // A hit is kept in the caller's reference and spares later calls the search; a miss is tried
    // again next time.
    if (!kept) kept = Node::Find(path);
    if (kept) kept->SetActive(shown);
}

}  // namespace

ParkingLotCtrl::ParkingLotCtrl() : mgr(ParkingLotMgr::Instance()) {}

void ParkingLotCtrl::Init() {
    mgr.InitParkingLotInfo();
    ParkingLotUIEvent::onLvUpSuccess.Add(this, &ParkingLotCtrl::OnLvUpSuccess);
    ParkingLotUIEvent::onRateLvUpSuccess.Add(this, &ParkingLotCtrl::OnRateLvUpSuccess);
    ParkingLotUIEvent::refreshParkingLotUI.Add(this, &ParkingLotCtrl::OnRefreshParkingLotUI);
    // The lot comes before the sign: CreateSign shows a count at once, and without a lot the
    // manager counts 0 places above ground.
    if (const Ref<ParkingLotInfo> info = mgr.GetParkingLotInfo()) CreateParkingLot(info);
    CreateSign();
}

void ParkingLotCtrl::OnCloseGame() {
    mgr.OnCloseGame();
    ParkingLotUIEvent::onLvUpSuccess.Remove(this, &ParkingLotCtrl::OnLvUpSuccess);
    ParkingLotUIEvent::onRateLvUpSuccess.Remove(this, &ParkingLotCtrl::OnRateLvUpSuccess);
    ParkingLotUIEvent::refreshParkingLotUI.Remove(this, &ParkingLotCtrl::OnRefreshParkingLotUI);
    // The scene takes its nodes along; new ones are looked up in the next.
    mgr.parkingLot = nullptr;
    mgr.remainSpaceUI = nullptr;
    tongdao = nullptr;
    zhedang = nullptr;
}

void ParkingLotCtrl::CreateParkingLot(Ref<ParkingLotInfo> info) {
    if (!info) return;
    const Template model = Template::Find(PathUtil::GetParkingLotPrefabPath(info->modelName));
    if (!model) {
        Log::Error("No parking lot model found: {}", info->modelName);
        return;
    }
    const Ref<Node> lot = model.Instantiate(FindOrMakeNode(info->gridName));
    lot->SetPosition(info->pos);
    lot->SetRotation(Quat{});
    lot->SetParent(FindOrMakeNode(NodeName::parkingLotNode));
    lot->SetName(kModelName);

    const Ref<ParkingLot> parkingLot = lot->GetOrAdd<ParkingLot>();
    // On a level-up the old lot hands over its places before it is destroyed. The first build of a
    // world skips this, because OnCloseGame emptied the reference.
    if (const Ref<ParkingLot> old = mgr.GetParkingLot(); old && old != parkingLot) {
        // The old places must be gone before the new ones are searched for.
        parkingLot->SetSpace(old->spaceMap);
        old->DoDestroy();
    }
    parkingLot->SetParkingLotInfo(info);
    mgr.parkingLot = parkingLot;
    // Runs after the swap, so the mesh is refreshed for the new model.
    RefreshNavMesh();

    // The click box belongs to the model, so a rebuilt lot needs the tap handler attached anew.
    if (const Ref<Node> clickBox = lot->Descendant("ClickBox")) {
        EventUtil::Instance().AddClickEvent(clickBox, {this, [this](const PointerEvent&) { OnTap(); }});
    }
    // Raised once mgr.parkingLot points at the new lot, so that listeners asking the manager get
    // its places.
    GameEvent::refreshParkingLot.Raise();
    GameEvent::refreshCarState.Raise();

    const bool isOpen = info->parkLv >= PathMgr::parkLvUnder;
    if (const Ref<Node> barriers = Node::Find("Mesh/luguansuo"); barriers && isOpen) {
        for (int i = 0; i < barriers->ChildCount(); ++i) {
            // Children 0 and 1 turn to +90 degrees about x, children from 2 on to -90. Below the
            // opening level the loop is skipped and the barriers keep their pose.
            barriers->Child(i)->SetLocalEuler(i < kBarriersLiftedForward ? kForwardBarrier : kBackwardBarrier);
        }
    }
    ShowUnderground(isOpen);
    if (const Ref<ObjMgr> hub = ObjMgr::Current()) hub->UpdateParkEffectObj();
}

void ParkingLotCtrl::ShowUnderground(bool isOpen) {
    ShowMeshPart(tongdao, "Mesh/dixiatongdao", isOpen);
    ShowMeshPart(zhedang, "Mesh/zhedangwu", !isOpen);
}

void ParkingLotCtrl::OnLvUpSuccess() {
    const Ref<ParkingLotInfo> info = mgr.GetParkingLotInfo();
    if (!info) return;
    const int next = info->parkLv + 1;
    mgr.parkingLotLv.Set(next);
    // Refills the same info object from the new row, so CreateParkingLot below reads the new model
    // name, position and level through the reference fetched above.
    mgr.SetParkingLotLv(next);
    CreateParkingLot(info);
}

// The arrival rate has no part in choosing the model, so nothing is rebuilt here.
void ParkingLotCtrl::OnRateLvUpSuccess() {
    const Ref<ParkingLotInfo> info = mgr.GetParkingLotInfo();
    if (!info) return;
    const int next = info->parkRateLv + 1;
    mgr.parkingLotRateLv.Set(next);
    mgr.SetParkingLotRateLv(next);
}

void ParkingLotCtrl::OnRefreshParkingLotUI() {
    if (mgr.remainSpaceUI) mgr.remainSpaceUI->RefreshRemainSpaceTxt(mgr.GetRemainSpaceCount());
}

void ParkingLotCtrl::OnTap() {
    if (ObjMgr::isPower || !UIGuide::PatkCanOpen()) return;
    ParkingLotUIEvent::showParkingLotPanel.Raise();
    AudioController::Instance().SoundPlay(AudioName::OpenUI, kTapVolume);
    const Ref<ParkingLot> lot = mgr.GetParkingLot();
    const Ref<CameraActionMgr> camera = CameraActionMgr::Current();
    if (lot && camera) {
        if (const Ref<Node> focus = lot->cameraFocusPoint())
            camera->FocusCameraOnTarget(focus->Position(), kFocusDelay, true);
    }
    // Real time is in seconds and the tick in milliseconds: 12.5 becomes 12500.
    if (mgr.GetParkingLotInfo()) ParkingLotUIMgr::Instance().SetUIOpenTick(Time::Real() * kMillisecondsPerSecond);
}

void ParkingLotCtrl::CreateSign() {
    const Ref<Node> parent = Node::Find(NodeName::RemainSpaceUINode);
    const Template sign = Template::Find(PrefabPath::RemainSpaceUI);
    // Failure leaves remainSpaceUI null, and OnRefreshParkingLotUI then does nothing.
    if (!parent || !sign) {
        Log::Error("No free-space sign found: {}", PrefabPath::RemainSpaceUI);
        return;
    }
    mgr.remainSpaceUI = sign.Instantiate(parent)->GetInChildren<RemainSpaceUI>(true);
    OnRefreshParkingLotUI();
}

}  // namespace fm
