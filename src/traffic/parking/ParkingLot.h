#pragma once

#include "engine/core/List.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "traffic/parking/Space.h"

namespace fm {

struct ParkingLotInfo;

/// The car park in the scene. It keeps the places, and asks for a vehicle whenever the arrival interval has passed.
class ParkingLot : public Component {
public:
    /// Takes over the places of the model that this one replaces. Call it before `SetParkingLotInfo`.
    void SetSpace(const OrderedMap<int, Space>& oldMap);
    /// Finds the places in the scene, and lets the next vehicle come at once.
    void SetParkingLotInfo(Ref<ParkingLotInfo> info);
    /// Destroys the model at once.
    void DoDestroy();

    bool HasEmptySpace() const;
    Ref<Node> cameraFocusPoint();

    Ref<ParkingLotInfo> parkInfo;
    /// The ids run from 0 without gaps.
    OrderedMap<int, Space> spaceMap;

private:
    void OnUpdate() override;

    void InitSpaceTransDic();
    void InitSpace();
    void AddSpaces(CarType type, const List<Ref<Node>>& places);

    // The places of the model that no `Space` stands for yet.
    List<Ref<Node>> allSpaceTransLst;
    List<Ref<Node>> allBikeSpaceTransLst;
    float timer = 0;
    Ref<Node> cameraFocusPoint_;
};

}  // namespace fm
