/*
 * Binds the logical parking places to the nodes of the current car park model and times the
 * arrival of vehicles. When a model is replaced, SetSpace first brings over the old places, then
 * SetParkingLotInfo points them at the new nodes and adds places for the nodes left over. From
 * then on OnUpdate counts time and raises the spawn event.
 */
#include "traffic/parking/ParkingLot.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "foundation/GameEvent.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "state/GameManager.h"
#include "state/IGame.h"
#include "traffic/parking/ParkingLotInfo.h"

namespace fm {
namespace {

constexpr std::string_view kCarSpaceTag = "Space";
constexpr std::string_view kBikeSpaceTag = "bikeSpace";

void PointAt(Space& space, Ref<Node> node) {
    space.spaceTrans = node;
    space.spaceInTrans = node->Child("in");
    space.spawnTrans = node->Child("spawn");
}

}  // namespace

void ParkingLot::SetSpace(const OrderedMap<int, Space>& oldMap) {
    for (const auto& [id, old] : oldMap) {
        if (const Ptr<Space> kept = spaceMap.Find(id)) {
            // A place already known here keeps its own nodes and takes over only whether it is
            // occupied.
            kept->isEmpty = old.isEmpty;
        } else {
            spaceMap[id] = old;
        }
    }
}

void ParkingLot::SetParkingLotInfo(Ref<ParkingLotInfo> info) {
    parkInfo = info;
    InitSpaceTransDic();
    InitSpace();
    // Starting at the full interval makes the first check succeed: with a rate of 10, one frame of
    // 0.02 gives 10.02.
    timer = info ? info->rate : 0;
}

void ParkingLot::DoDestroy() {
    parkInfo = nullptr;
    spaceMap.Clear();
    allSpaceTransLst.clear();
    allBikeSpaceTransLst.clear();
    // Comes last, because this component belongs to the node being destroyed.
    node->DestroyNow();
}

// Makes no difference between kinds, so a free bicycle place is enough.
bool ParkingLot::HasEmptySpace() const {
    for (const auto& [id, space] : spaceMap) {
        if (space.isEmpty) return true;
    }
    return false;
}

Ref<Node> ParkingLot::cameraFocusPoint() {
    if (!cameraFocusPoint_) cameraFocusPoint_ = node->Child("cameraFocusPoint");
    return cameraFocusPoint_;
}

void ParkingLot::OnUpdate() {
    const GameManager& game = GameManager::Instance();
    if (game.gameState() != GameState::Play || !parkInfo) return;
    // The count goes on while the gates are shut, so a vehicle may come at once when they open.
    timer += Time::Delta();
    if (!UIGuide::CanComeCar() || game.isLoadingScene()) return;
    // With a rate of 10 and addAdEffect at 0.2, a vehicle is due after 8 seconds.
    if (timer <= parkInfo->rate * (1 - UIMainMenuPanel::addAdEffect)) return;
    GameEvent::doSpawnCarEvent.Raise();
    // Time beyond the interval is dropped, so a long wait brings one vehicle, not several.
    timer = 0;
    if (IGame::GetUIMain()) UIGuide::ComeCar();
}

void ParkingLot::InitSpaceTransDic() {
    allSpaceTransLst = Node::FindAllWithTag(kCarSpaceTag);
    allBikeSpaceTransLst = Node::FindAllWithTag(kBikeSpaceTag);
}

void ParkingLot::InitSpace() {
    if (allSpaceTransLst.empty() || allBikeSpaceTransLst.empty()) {
        Log::Error("路点为空！！！");
        return;
    }
    for (auto& [id, space] : spaceMap) {
        // Must be a reference: nodes taken here have to vanish from the member list, or AddSpaces
        // would create a second place for them. With 4 known car places and 6 nodes, 2 are left to
        // add.
        List<Ref<Node>>& free = space.carType == CarType::bycicle ? allBikeSpaceTransLst : allSpaceTransLst;
        if (free.empty()) continue;
        PointAt(space, free.front());
        free.erase(free.begin());
    }
    AddSpaces(CarType::car, allSpaceTransLst);
    AddSpaces(CarType::bycicle, allBikeSpaceTransLst);
    allSpaceTransLst.clear();
    allBikeSpaceTransLst.clear();
}

void ParkingLot::AddSpaces(CarType type, const List<Ref<Node>>& places) {
    // Read before the map grows. As ids run from 0 without gaps, the count is the next free id:
    // after 6 car places, the first bicycle place gets 6.
    const int first = spaceMap.Count();
    for (int i = 0; i < places.Count(); ++i) {
        Space space;
        space.spaceId = first + i;
        space.carType = type;
        space.isEmpty = true;
        PointAt(space, places[i]);
        spaceMap[space.spaceId] = space;
    }
}

}  // namespace fm
