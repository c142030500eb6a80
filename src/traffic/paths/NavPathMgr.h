#pragma once

#include <optional>

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "foundation/Singleton.h"
#include "state/config/records/ConfigEnums.h"
#include "traffic/paths/Road.h"

namespace fm {

class Node;
struct NavSettings;
struct Space;

/// Knows the world's way points, and turns them into roads for vehicles and destinations for customers. Each list is
/// read from the scene at its first use and forgotten when the world closes. A position of zero means "none".
class NavPathMgr : public Singleton<NavPathMgr> {
public:
    using WayPoints = List<Ref<Node>>;

    /// Every point of a road lies at this height.
    static constexpr float kRoadHeight = 0.01f;
    /// What the game asks of the navigation mesh: the whole area about the origin, and the finest detail. The engine
    /// builds only where there is floor, in a cell of its own choosing.
    static NavSettings MeshSettings();

    /// From the entrance to the place's node, and on to where the vehicle stands.
    Road GetEnterParkNavWPLst(const Space& space);
    /// From where the vehicle stands, back to the place's node, and out of the world.
    Road GetQuitParkNavWPLst(const Space& space);
    /// As far as a vehicle that finds no place comes.
    Road GetPartrolNavWPLst(CarType type);
    /// Its way from there out of the world.
    Road GetLeaveNavWPLst(CarType type);

    /// A place in a channel's queue, which grows towards +z.
    Vec3 GetGateEnterPointByIdx(int channelIdx, int queueIdx);
    /// A random spot at which to wait behind a channel's queue.
    Vec3 GetGateEnterPatrolPoint(int channelIndex);
    /// The nearest way out through the gate; the earlier of two as near.
    Vec3 GetGateQuitPoint(Vec3 customerPos);

    /// A farm's stand point; a negative index gives the last, where newcomers look in. For a farm in space it is the
    /// pad that leads there.
    Vec3 GetFarmGridCheckPoint(int gridId, int idleIndex = -1) const;
    /// Place `length` in a farm's queue. All queues of a farm share their places.
    Vec3 GetFarmGridEnterPoint(int gridId, int queueIdx, int length) const;
    /// Each farm's trade point. Null, and logged, before the first farm is registered.
    Ptr<const OrderedMap<int, Ref<Node>>> farmGridEnterPoints() const;
    /// Takes the trade point of a farm that stands in the scene.
    void RefreshFarmGridEnterPoint(int gridId);

    /// Null if the farm has none.
    Ref<Node> GetBalanceStationEnterTrans(int gridId) const;
    void SetBalanceStationEnterPoint(int gridId, Ref<Node> enterPoint);
    Ref<Node> balanceGetOffPoint();

    /// Call it whenever what can be walked on has changed. Every later step and query sees the new mesh, and all the
    /// calls of one frame are served by one rebuild, so both values of `asyncUpdate` come to the same. Agents keep
    /// their destinations through it.
    void RefreshNavMesh(bool asyncUpdate = false);

    // Each reads its lists anew.
    void InitGateWayPoint();
    void InitCarWayPointLst();
    void InitBikeWayPointLst();
    void OnChangeParkingLot();

    void OnCloseGame();

    const WayPoints& carEnterWayPoints();
    const WayPoints& bikeEnterWayPoints();
    // These two run against the traffic: the last point of the road comes first.
    const WayPoints& carQuitWayPoints();
    const WayPoints& bikeQuitWayPoints();
    /// One for each channel.
    const WayPoints& gateEnterPoints();
    const WayPoints& gateQuitPoints();

    OrderedMap<int, Ref<Node>> balanceStationEnterPoints;

private:
    friend Singleton;
    NavPathMgr() = default;

    // These log a list that is empty, and give null then.
    const WayPoints* WayIn(CarType type);
    /// In driving order.
    std::optional<WayPoints> WayOut(CarType type);

    std::optional<WayPoints> carEnter_;
    std::optional<WayPoints> carQuit_;
    std::optional<WayPoints> bikeEnter_;
    std::optional<WayPoints> bikeQuit_;
    std::optional<WayPoints> gateEnter_;
    std::optional<WayPoints> gateQuit_;
    /// Made when the first farm is registered.
    bool hasFarmGridEnterPoints_ = false;
    OrderedMap<int, Ref<Node>> farmGridEnterPoints_;
    Ref<Node> balanceGetOffPoint_;
};

}  // namespace fm
